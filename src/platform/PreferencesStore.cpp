#include "platform/PreferencesStore.h"

namespace tv {

Preferences readPreferences(const SettingsStore& store) {
    const QString none = QStringLiteral("None");
    Preferences prefs;
    prefs.attributedFiles = store.read(QStringLiteral("Settings"), QStringLiteral("AttributedFiles"), none);
    // Only "Enable" switches messages on; "Disable", the default and anything
    // else leave them off.
    prefs.messagesEnabled =
        store.read(QStringLiteral("Settings"), QStringLiteral("Msgs"), none) == QStringLiteral("Enable");
    prefs.startupFolder = store.read(QStringLiteral("StartUp"), QStringLiteral("Folder"), none);
    prefs.startupDrive = store.read(QStringLiteral("StartUp"), QStringLiteral("Drive"), none);
    prefs.autoExit = store.read(QStringLiteral("Auto Exit"), QStringLiteral("Auto Exit"), QStringLiteral("False"));
    return prefs;
}

}  // namespace tv
