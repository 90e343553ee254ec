#include "app/TypedChoice.h"

#include <QComboBox>
#include <QCompleter>

namespace tv {

void makeTypedChoice(QComboBox* combo) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The completion an editable control comes with ignores case, and on
    // leaving the box it would turn "upper case" into "UPPER CASE".
    if (QCompleter* completer = combo->completer()) completer->setCaseSensitivity(Qt::CaseSensitive);
}

}  // namespace tv
