#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "batch/BatchHost.h"
#include "platform/BatchSettingsFile.h"
#include "runs/AppState.h"

// Running saved batch settings from the command line: each argument names a
// setting number; the setting is loaded onto the main window's state and its
// action started, with questions switched off.
namespace tv {

// How long the run shows a simulation, and waits before it ends the program.
inline constexpr int kBatchWaitMilliseconds = 5000;

struct BatchRun {
    AppState& state;
    BatchSettingsFile& file;
    BatchHost& host;
    // Nobody is there to close the program (no screen): it ends by itself
    // after the run whatever the arguments, and at once without any.
    bool unattended = false;
    // A dry run: each setting's Rename and Copy As run as their simulation,
    // whatever its Simulation Mode says.
    bool simulateOnly = false;
};

// How many arguments the run reads when the caller names no other number.
inline constexpr int kMaxArgs = 100;

// The arguments of a command-line text: runs of characters other than blank
// and tab, at most MaxArgs of them; the rest of the text is ignored.
QStringList splitCommandLine(const QString& text, int MaxArgs);

// A bare whole number: an optional sign and decimal digits, within 32 bits.
// Anything else (blanks, "3x", "Setting #3", a number too large) is none.
std::optional<int> settingNumber(const QString& argument);

// True when every argument the run reads (the first MaxArgs) is a setting
// number. A command line with anything else runs nothing at all.
bool allSettingNumbers(const QStringList& arguments, int MaxArgs = kMaxArgs);

// Runs every setting number of the arguments (as the program got them, one
// argument each, never split again) in order, then ends the program when
// the last number was above 0 and the Auto Exit preference is "True". An
// argument that is not a setting number refuses the whole command line
// before any setting runs. Returns the arguments read.
QStringList GetCommandLine(BatchRun& run, const QStringList& arguments, std::optional<int> MaxArgs = std::nullopt);

// Refuses the command line before anything runs: the error message
// (titled "TessaVane Command Line Error"), and the end of an unattended
// program after the wait.
void RefuseCommandLine(BatchRun& run, const QString& message);

// The same over a command-line text, split at blanks and tabs first.
QStringList GetCommandLine(BatchRun& run, const QString& commandLine, std::optional<int> MaxArgs = std::nullopt);

// Loads the setting of section onto the state and starts its action.
void RunBatchSetting(BatchRun& run, const QString& section);

}  // namespace tv
