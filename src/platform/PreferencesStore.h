#pragma once

#include "core/Preferences.h"
#include "platform/SettingsStore.h"

namespace tv {

// Start-up reading of the preferences, in the order the program reads them:
// "Settings"/"AttributedFiles", "Settings"/"Msgs", "StartUp"/"Folder",
// "StartUp"/"Drive", "Auto Exit"/"Auto Exit".
Preferences readPreferences(const SettingsStore& store);

}  // namespace tv
