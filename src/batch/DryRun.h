#pragma once

#include <functional>

#include <QString>

#include "batch/CommandLineSteps.h"
#include "runs/SimulationOpener.h"
#include "selection/HorizontalExtent.h"
#include "simulation/SimulationResults.h"

// A dry run of batch settings from the command line: each setting is loaded
// as the command-line run loads it, and its Rename or Copy As is simulated
// instead of run. Nothing is renamed, copied or written; what the run would
// do goes out as lines of text, one per entry, for a person or a script.
namespace tv {

// Receives each line of the dry run's output, without its line end.
using LineSink = std::function<void(const QString&)>;

// A path or reason made safe for one tab-separated line: backslash, tab,
// line feed and carriage return become \\, \t, \n and \r; other control
// characters and the replacement character U+FFFD (which stands for bytes
// of a name that are not UTF-8) become \xNN of their UTF-8 bytes.
QString escapeLineField(const QString& text);

// The same for a path's bytes on disk: valid UTF-8 is written as text (and
// escaped as above), every other byte as \xNN.
QString escapeLineBytes(const QByteArray& bytes);

// The simulation opener of the dry run: each simulation the setting starts
// runs at once and is written out, under a heading naming the setting and
// the action, as "old path<TAB>new path" or "old path<TAB>reason" ("Unchanged",
// "Already Exists: path", "Refused: why").
class PrintingSimulations : public SimulationOpener {
public:
    PrintingSimulations(LineSink out, WidthMeasure measure) : out_(std::move(out)), measure_(std::move(measure)) {}

    // The state the simulations run over; set before the first setting.
    void setState(AppState& state) { state_ = &state; }
    // The setting whose simulations follow; its heading names it.
    void beginSetting(const QString& section);
    // After the setting: a heading saying so when nothing was simulated.
    void endSetting();

    void openSimulation(SimulationKind kind) override;

private:
    void writeFiles(SimulationKind kind, const SimulationResults& results);
    void writeFolders(const SimulationResults& results);
    void writeEntry(const QString& oldPath, const QString& newPath, const QString& taken, const QString& refusal);
    // One entry's line: its path by its bytes on disk, a tab, then second.
    void writeLine(const QString& oldPath, const QString& second);

    LineSink out_;
    WidthMeasure measure_;
    AppState* state_ = nullptr;
    QString section_;
    int simulated_ = 0;
};

// Runs every setting number of arguments as a dry run, in order, as
// GetCommandLine reads them: numbers 1 to 99 are simulated, others skipped,
// and an argument that is not a number refuses the command line with its
// error message before any setting is simulated. run.state must have been
// built over simulations, and run.simulateOnly is set. Messages go to the
// state's Prompt.
void SimulateCommandLine(BatchRun& run, PrintingSimulations& simulations, const QStringList& arguments);

}  // namespace tv
