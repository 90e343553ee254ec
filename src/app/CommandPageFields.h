#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "core/CommandSet.h"

// The controls of the three command pages: which field each one shows, its
// object name, the label beside it, its tooltip and its row. Every window
// that shows the pages builds them from this one table, so the labels and
// tooltips cannot drift apart.
namespace tv {

enum class FieldControl { Edit, Choice, Check };

struct CommandPageField {
    CommandPage page = CommandPage::TextCommands;
    FieldControl control = FieldControl::Edit;
    const char* objectName = "";
    QString label;                          // beside an edit or choice; a check box's caption; empty for Ext, Ext Mode
    QString accessibleName;                 // the label, or the field's name where it has none
    QString toolTip;
    QString CommandSet::*text = nullptr;    // Edit and Choice
    bool CommandSet::*flag = nullptr;       // Check
    QStringList choices;                    // Choice, in display order
    bool fileOnly = false;                  // disabled while the rename list shows folders
    int row = 0;                            // Edit and Choice: row of the page; Check: top in twips
};

const std::vector<CommandPageField>& commandPageFields();

// Layout of a page, in twips within its 3000 x 3360 area.
namespace pagelayout {
inline constexpr double kLabelLeft = 60;
inline constexpr double kLabelWidth = 1740;
inline constexpr double kBoxLeft = 1830;
inline constexpr double kBoxWidth = 1110;
inline constexpr double kBoxHeight = 285;
inline constexpr double kTop = 60;
inline constexpr double kTextStep = 360;
inline constexpr double kNumberStep = 330;
inline constexpr double kCheckLeft = 240;
}  // namespace pagelayout

}  // namespace tv
