#pragma once

#include <optional>

#include <QString>

// Runs without a screen: from cron, over ssh, from a system service. The
// platform is chosen before the application object exists, since Qt ends the
// program when it cannot open the one it was given.
namespace tv {

// True without a screen (the offscreen platform): nobody can answer a
// message or close the program.
bool runsWithoutScreen();

// What the environment offers the window: a display, none, or a platform
// the user chose himself.
struct DisplayEnvironment {
    QString display;          // DISPLAY
    QString waylandDisplay;   // WAYLAND_DISPLAY
    QString platform;         // QT_QPA_PLATFORM
    static DisplayEnvironment current();
};

enum class StartChoice {
    AsConfigured,   // a display, or a platform of the user's choice
    Offscreen,      // no display, setting numbers given: run them unattended
    Refuse,         // no display, nothing to run: the window cannot open
};

StartChoice chooseStart(const DisplayEnvironment& env, bool hasArguments);

// The one line printed when the window cannot open.
QString needsDisplayText();

// Acts on chooseStart for the real environment: selects the offscreen
// platform, or prints needsDisplayText to standard error and gives the exit
// status 1. Runs before the application object exists.
std::optional<int> prepareDisplay(bool hasArguments);

// On the offscreen platform standard error carries the program's own
// messages only: Qt's warnings go nowhere unless QT_LOGGING_RULES asks for
// them (and then all but the pointless ones about raising windows). Runs before the application object exists, so the warnings of its
// construction are caught too.
void quietenToolkitMessages();

}  // namespace tv
