#pragma once

#include <vector>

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

// What a key of a batch setting holds, which also says how a value read back
// is applied: a text as it stands, a choice by applyChoice, a check box on
// for exactly "Yes", the page by pageFromDisplayTab.
enum class SettingKind { Text, Choice, YesNo, Page };

// Where a key's value belongs. The command set's keys are applied the same
// way by every reader; the others each reader applies itself, to its own
// drive, folder, filter, boxes and mode.
enum class SettingTarget { Command, Drive, Dir, Filter, Recurse, Simulate, Rename, Copy, DisplayTab, ShowFolders };

struct SettingKey {
    const char* key;
    SettingKind kind;
    SettingTarget target = SettingTarget::Command;
    QString CommandSet::*text = nullptr;         // Text and Choice keys of the command set
    bool CommandSet::*flag = nullptr;            // YesNo keys of the command set
    const QStringList& (*choices)() = nullptr;   // Choice
};

// The 34 keys of a setting, in the order a save writes them; each reader
// reads them in its own order.
const std::vector<SettingKey>& settingKeys();
// The entry of a key; a key not in the table is a fault of the program.
const SettingKey& settingKey(const char* key);

// A value read back into the command set's field of key.
void applyCommandValue(CommandSet& commands, const SettingKey& key, const QString& value);
// The value a save writes for the command set's field of key.
QString commandValue(const CommandSet& commands, const SettingKey& key);

}  // namespace tv
