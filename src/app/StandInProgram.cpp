/*
 * Runs the program's command line behind a plain label instead of the full main window. Messages
 * go to standard error, status texts to standard output, and requests for a simulation window are
 * ignored. The objects of the run are locals of runStandInProgram, so they last for the whole
 * event loop, whose result is turned into the exit status.
 */
#include "app/StandInProgram.h"

#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "app/AppInfo.h"
#include "app/CommandLineRun.h"
#include "app/ProgramArguments.h"
#include "platform/PosixFileSystem.h"
#include "platform/PreferencesStore.h"

namespace tv {

namespace {

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    // Flushed at once, so each line appears while the run is still going, even when the output is
    // a pipe.
    std::fflush(stream);
}

// Nobody answers: the box prints itself and takes the answer that changes
// nothing.
class PrintedPrompt : public Prompt {
public:
    PromptAnswer ask(const QString& text, const QString& title, PromptButtons buttons, PromptIcon) override {
        print(stderr, (title.isEmpty() ? kApplicationTitle : title) + QStringLiteral(": ") + text);
        switch (buttons) {
        case PromptButtons::Ok: return PromptAnswer::Ok;
        case PromptButtons::OkCancel: return PromptAnswer::Cancel;
        case PromptButtons::YesNo: return PromptAnswer::No;
        case PromptButtons::YesNoCancel: return PromptAnswer::Cancel;
        }
        // Reached only by a value outside the cases above; it gives every path a result.
        return PromptAnswer::Ok;
    }
};

class PrintedStatus : public MemoryStatusReporter {
public:
    void setStatusText(const QString& text) override {
        // Compared with the stored text before the base class replaces it, so setting the same
        // status twice in a row prints one line.
        if (text != statusText()) print(stdout, text);
        MemoryStatusReporter::setStatusText(text);
    }
};

class NoSimulationWindow : public SimulationOpener {
public:
    void openSimulation(SimulationKind) override {}
};

}  // namespace

int runStandInProgram(QApplication& app) {
    PosixFileSystem fs;
    PrintedPrompt printed;
    ErrorCountingPrompt prompt(printed);
    PrintedStatus status;
    NoSimulationWindow simulation;
    // No font is measured: each character counts as 7, so a text of 10 gives 70.
    AppState state(fs, prompt, status, simulation, [](const QString& t) { return 7.0 * double(t.size()); });
    state.prefs = readPreferences(SettingsStore());
    state.selection.ChangeDrive(QStringLiteral("/"));

    QLabel label(QStringLiteral("TessaVane  ") + versionText(3, 4, 2));
    label.setWindowTitle(QStringLiteral("TessaVane"));
    label.setMinimumSize(400, 120);
    label.setAlignment(Qt::AlignCenter);
    label.show();

    CommandLineRun run(state, prompt, {}, commandLineText(QCoreApplication::arguments()));
    // Fires only once app.exec is running, so the run starts inside a live event loop. Capturing
    // run by reference works because it stays in scope until exec has returned.
    QTimer::singleShot(500, &label, [&run] { run.start(); });
    return run.exitStatus(app.exec());
}

}  // namespace tv
