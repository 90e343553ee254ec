#pragma once

#include <QString>

#include "core/Preferences.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"

// What the preferences window ticks, and what its buttons write. The window
// only shows these boxes and passes its clicks on.
namespace tv {

struct PreferencesChoices {
    // "Messages/Questions"
    bool enableAll = false;
    bool disableAll = false;
    // "Attributed Files"
    bool ask = false;
    bool skip = false;
    bool renameAll = false;
};

// The boxes as the window opens: the message pair from MessagesEnabled in
// memory; the attributed-files policy read again from the store (default
// "None") into prefs, then shown. An unknown stored policy ticks nothing.
PreferencesChoices openPreferencesChoices(Preferences& prefs, const SettingsStore& store);

// Done: each frame with a ticked box writes that choice to the store and to
// prefs; a frame with nothing ticked writes nothing and keeps its value.
void applyPreferencesChoices(const PreferencesChoices& choices, Preferences& prefs, SettingsStore& store);

// "Set Startup Directory To Current Directory": asks, and on Yes writes the
// drive list's text and the selected folder. The values in memory stay as
// they are; the new folder counts from the next start. Returns whether it
// wrote.
bool setStartupDirectory(Prompt& prompt, SettingsStore& store, const QString& driveText,
                         const QString& selectedFolder);

}  // namespace tv
