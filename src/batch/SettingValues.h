#pragma once

#include <QString>
#include <QStringList>

#include "core/CommandSet.h"

// How the values of a batch setting are read back, shared by the settings
// window and the command-line run. Comparisons are exact.
namespace tv {

// A choice list takes its first entry for an empty value and any later
// entry named exactly; any other value leaves the choice as it was (so a
// stored first entry leaves it too).
void applyChoice(QString& choice, const QString& value, const QStringList& choices);

// The same rule as an index into choices, for a list shown as a box.
int choiceIndexFor(int current, const QString& value, const QStringList& choices);

// "Number": the number page; "Rename": the text page; anything else: the
// attribute page.
CommandPage pageFromDisplayTab(const QString& value);
// "Rename", "Number" or "Attrib" as a save writes them.
QString displayTabValue(CommandPage page);

}  // namespace tv
