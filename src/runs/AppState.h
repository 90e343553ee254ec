#pragma once

#include "core/CommandSet.h"
#include "core/Preferences.h"
#include "platform/FileSystem.h"
#include "platform/PhotoDates.h"
#include "platform/Prompt.h"
#include "platform/StatusReporter.h"
#include "runs/HistoryLog.h"
#include "runs/SimulationOpener.h"
#include "runs/UndoJournal.h"
#include "selection/Selection.h"

// Everything the main window owns while the program runs, without widgets.
// The runs read and change it and talk to the user only through the
// interfaces it holds.
namespace tv {

// What the window shows around the command pages beside the CommandSet:
// the heading over the pages and the two controls the page buttons and
// typing enable.
struct CommandPageView {
    QString heading = QStringLiteral("Rename Commands");
    bool simulationEnabled = true;   // the "Simulation Mode" box
    // The "Clear Commands" button. Clearing is always safe, and a command
    // chosen with the mouse or loaded from a setting must be clearable too.
    bool clearEnabled = true;
    // The entry each of the four choice lists has selected (Mode, Ext Mode,
    // Case, WhileAddingNumb), which typing over a list's text leaves as it
    // was; the commands hold the text as typed. The batch settings window
    // opens with these entries.
    CommandSet selectedChoices;
};

struct AppState {
    AppState(FileSystem& fs, Prompt& prompt, StatusReporter& status, SimulationOpener& simulation,
             WidthMeasure measure)
        : fs(fs), prompt(prompt), status(status), simulation(simulation),
          selection(fs, status, prompt, prefs, std::move(measure)) {}

    FileSystem& fs;
    Prompt& prompt;
    StatusReporter& status;
    SimulationOpener& simulation;

    CommandSet commands;
    CommandPage page = CommandPage::TextCommands;
    bool simulationMode = false;   // the "Simulation Mode" box
    CommandPageView pageView;
    Preferences prefs;             // MessagesEnabled lives here
    Selection selection;           // select lists and the RenameList
    HistoryLog history;
    UndoJournal journal;
    // Where rename runs keep their journal file while they work, so a run
    // cut short can be undone after a restart (the program's data folder);
    // empty: no file is kept.
    QString runJournalFolder;
    // Where the date fields of the rename texts read a file's times.
    FileDateSource* fileDates = &diskFileDates();
};

}  // namespace tv
