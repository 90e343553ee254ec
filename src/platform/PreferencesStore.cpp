#include "platform/PreferencesStore.h"

namespace tv {

Preferences readPreferences(const SettingsStore& store) {
    const QString none = QStringLiteral("None");
    Preferences prefs;
    prefs.attributedFiles = store.read(QStringLiteral("Settings"), QStringLiteral("AttributedFiles"), none);
    // Nothing stored (a first start) means messages on, so nobody loses a file
    // to a silent Copy As before they have seen the preferences; a stored
    // "Enable" keeps them on, "Disable" or anything else off.
    const QString settings = QStringLiteral("Settings"), msgs = QStringLiteral("Msgs");
    prefs.messagesPreferred =
        !store.contains(settings, msgs) || store.read(settings, msgs, QString()) == QStringLiteral("Enable");
    prefs.messagesEnabled = prefs.messagesPreferred;
    prefs.startupFolder = store.read(QStringLiteral("StartUp"), QStringLiteral("Folder"), none);
    prefs.startupDrive = store.read(QStringLiteral("StartUp"), QStringLiteral("Drive"), none);
    prefs.autoExit = store.read(QStringLiteral("Auto Exit"), QStringLiteral("Auto Exit"), QStringLiteral("False"));
    return prefs;
}

}  // namespace tv
