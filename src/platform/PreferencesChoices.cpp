/*
 * Translates between the stored preferences and the tick boxes, and saves a startup folder once
 * the user agrees. Opening fills the boxes from prefs and the store; applying writes the ticked
 * choices back to both, so the two stay in step.
 */
#include "platform/PreferencesChoices.h"

namespace tv {

namespace {
const QString kSettings = QStringLiteral("Settings");
const QString kMsgs = QStringLiteral("Msgs");
const QString kAttributedFiles = QStringLiteral("AttributedFiles");
const QString kAsk = QStringLiteral("Ask");
const QString kSkip = QStringLiteral("Skip");
const QString kRenameAll = QStringLiteral("RenameAll");
}  // namespace

PreferencesChoices openPreferencesChoices(Preferences& prefs, const SettingsStore& store) {
    PreferencesChoices choices;
    choices.enableAll = prefs.messagesEnabled;
    choices.disableAll = !prefs.messagesEnabled;

    prefs.attributedFiles = store.read(kSettings, kAttributedFiles, QStringLiteral("None"));
    // A reference, so the tests below see the value just read into prefs.
    const QString& policy = prefs.attributedFiles;
    // Never set acts like asking, so the window shows it that way.
    choices.ask = policy == QStringLiteral("None") || policy == kAsk;
    // Matching is exact: a stored "skip" leaves all three boxes of this frame unticked.
    choices.skip = policy == kSkip;
    choices.renameAll = policy == kRenameAll;
    return choices;
}

void applyPreferencesChoices(const PreferencesChoices& choices, Preferences& prefs, SettingsStore& store) {
    // Should both boxes be set, enabling wins.
    if (choices.enableAll) {
        store.write(kSettings, kMsgs, QStringLiteral("Enable"));
        prefs.messagesEnabled = true;
        prefs.messagesPreferred = true;
    } else if (choices.disableAll) {
        store.write(kSettings, kMsgs, QStringLiteral("Disable"));
        prefs.messagesEnabled = false;
        prefs.messagesPreferred = false;
    }

    // Stays empty when no box is ticked, which keeps an unknown stored policy as it is. A stored
    // "None" opens with ask ticked, so applying it unchanged stores "Ask".
    QString policy;
    if (choices.ask) policy = kAsk;
    else if (choices.skip) policy = kSkip;
    else if (choices.renameAll) policy = kRenameAll;
    if (!policy.isEmpty()) {
        store.write(kSettings, kAttributedFiles, policy);
        prefs.attributedFiles = policy;
    }
}

bool setStartupDirectory(Prompt& prompt, SettingsStore& store, const QString& driveText,
                         const QString& selectedFolder) {
    const QString question = QStringLiteral("Click Yes To Have TessaVane StartUp in Folder  ") + selectedFolder;
    // Any answer but Yes returns before the first write, so drive and folder are written together
    // or left alone.
    if (prompt.ask(question, QStringLiteral("TessaVane"), PromptButtons::YesNo) != PromptAnswer::Yes) return false;
    store.write(QStringLiteral("StartUp"), QStringLiteral("Drive"), driveText);
    store.write(QStringLiteral("StartUp"), QStringLiteral("Folder"), selectedFolder);
    return true;
}

}  // namespace tv
