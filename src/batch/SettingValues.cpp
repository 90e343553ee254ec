/*
 * Maps the keys of a saved batch setting to the fields they fill, and converts their values both
 * ways. settingKeys holds the one table; settingKey finds an entry in it, applyCommandValue uses
 * such an entry to write into a CommandSet and commandValue to read out of one. Entries reach
 * their field through a member pointer, so a new command key of an existing kind needs a table row
 * and no new code here.
 */
#include "batch/SettingValues.h"

#include <cstring>

#include "platform/BatchSettingsFile.h"

namespace tv {

// The search starts at 1, so the first entry is not matched by its text. With current 2, an empty
// value gives 0, the text of entry 1 gives 1, and a text found nowhere from entry 1 on gives 2.
int choiceIndexFor(int current, const QString& value, const QStringList& choices) {
    if (value.isEmpty()) return 0;
    for (qsizetype i = 1; i < choices.size(); ++i)
        if (choices[i] == value) return int(i);
    return current;
}

void applyChoice(QString& choice, const QString& value, const QStringList& choices) {
    // -1 cannot be an index, so it marks a value that names no entry, and choice then keeps its
    // text. An empty value yields 0, so choices needs at least one entry.
    const int index = choiceIndexFor(-1, value, choices);
    if (index >= 0) choice = choices[index];
}

CommandPage pageFromDisplayTab(const QString& value) {
    if (value == QStringLiteral("Number")) return CommandPage::NumberCommands;
    if (value == QStringLiteral("Rename")) return CommandPage::TextCommands;
    return CommandPage::AttributeCommands;
}

QString displayTabValue(CommandPage page) {
    switch (page) {
    case CommandPage::TextCommands: return QStringLiteral("Rename");
    case CommandPage::NumberCommands: return QStringLiteral("Number");
    case CommandPage::AttributeCommands: break;
    }
    return QStringLiteral("Attrib");
}

namespace {

SettingKey text(const char* key, QString CommandSet::*field) {
    return {key, SettingKind::Text, SettingTarget::Command, field};
}
SettingKey choice(const char* key, QString CommandSet::*field, const QStringList& (*choices)()) {
    return {key, SettingKind::Choice, SettingTarget::Command, field, nullptr, choices};
}
SettingKey flag(const char* key, bool CommandSet::*field) {
    return {key, SettingKind::YesNo, SettingTarget::Command, nullptr, field};
}
// Leaves both member pointers and choices null: the caller has to act on the target itself.
SettingKey other(const char* key, SettingKind kind, SettingTarget target) { return {key, kind, target}; }

}  // namespace

const std::vector<SettingKey>& settingKeys() {
    using C = CommandSet;
    using K = SettingKind;
    using T = SettingTarget;
    static const std::vector<SettingKey> keys = {
        other("Drive", K::Text, T::Drive),
        other("Dir", K::Text, T::Dir),
        other("Filter", K::Text, T::Filter),
        other("Recurse", K::YesNo, T::Recurse),
        text("Prefix", &C::prefix),
        text("Suffix", &C::suffix),
        text("Search", &C::search),
        text("Replace", &C::replace),
        choice("Mode", &C::mode, modeChoices),
        text("Ext", &C::ext),
        choice("Case", &C::caseMode, caseChoices),
        other("Simulate", K::YesNo, T::Simulate),
        text("Prefix#", &C::prefixNum),
        text("Suffix#", &C::suffixNum),
        text("Search#", &C::searchNum),
        text("End#", &C::endNum),
        text("Replace#", &C::replaceNum),
        text("IncBy", &C::incBy),
        text("Leading0", &C::leading0),
        text("Trailing0", &C::trailing0),
        text("Ext#", &C::extNum),
        other("Rename", K::YesNo, T::Rename),
        other("Copy", K::YesNo, T::Copy),
        other("Display Tab", K::Page, T::DisplayTab),
        other("Show Folders", K::YesNo, T::ShowFolders),
        choice("Ext Mode", &C::extMode, extModeChoices),
        text("Start Pos", &C::startPos),
        text("Remove", &C::remove),
        flag("SetReadOnly", &C::setReadOnly),
        flag("SetHidden", &C::setHidden),
        flag("SetArchive", &C::setArchive),
        flag("SetSystem", &C::setSystem),
        flag("AddToAttrib", &C::addToAttrib),
        choice("WhileAddingNumb", &C::whileAddingNumb, whileAddingNumbChoices),
    };
    return keys;
}

const SettingKey& settingKey(const char* key) {
    for (const SettingKey& k : settingKeys())
        if (std::strcmp(k.key, key) == 0) return k;
    // qFatal ends the program, so no reference is returned for an unknown key.
    qFatal("unknown batch setting key %s", key);
}

// Meant for keys whose target is Command. The others, such as Drive, have null member pointers,
// which must not be dereferenced here.
void applyCommandValue(CommandSet& commands, const SettingKey& key, const QString& value) {
    switch (key.kind) {
    case SettingKind::Text: commands.*key.text = value; break;
    case SettingKind::Choice: applyChoice(commands.*key.text, value, key.choices()); break;
    case SettingKind::YesNo: commands.*key.flag = isYes(value); break;
    case SettingKind::Page: break;
    }
}

QString commandValue(const CommandSet& commands, const SettingKey& key) {
    if (key.flag) return yesNo(commands.*key.flag);
    return key.text ? commands.*key.text : QString();
}

}  // namespace tv
