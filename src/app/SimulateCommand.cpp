#include "app/SimulateCommand.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QStringList>

#include "app/QtPrompt.h"
#include "batch/DryRun.h"
#include "batch/ErrorCountingPrompt.h"
#include "platform/DataFolder.h"
#include "platform/PosixFileSystem.h"
#include "platform/StatusReporter.h"

namespace tv {

namespace {

const char kSimulate[] = "--simulate";

// Nothing to wait for and nothing to show: the dry run ends when its last
// setting is simulated.
class DryRunHost : public BatchHost {
public:
    bool wait(int) override { return true; }
    void showState() override {}
    void exitProgram() override {}
};

void writeLine(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

}  // namespace

std::optional<int> answerSimulateRequest(int argc, char* argv[]) {
    QStringList numbers;
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        // After "--" every argument is a file's name, "--simulate" too.
        if (!asked && std::strcmp(argv[i], "--") == 0) return std::nullopt;
        if (std::strcmp(argv[i], kSimulate) == 0)
            asked = true;
        else
            numbers.append(QString::fromLocal8Bit(argv[i]));
    }
    if (!asked) return std::nullopt;
    if (numbers.isEmpty()) {
        std::fputs("tessavane: --simulate needs the numbers of the settings to simulate, "
                   "for example: tessavane --simulate 3\n",
                   stderr);
        return 1;
    }

    // The program's folder decides where the settings file is; no window.
    QCoreApplication core(argc, argv);
    PosixFileSystem fs;
    QtPrompt messages(/*unattended=*/true);
    ErrorCountingPrompt counter(messages);
    MemoryStatusReporter status;
    // No list is shown, so any width will do for the extents.
    const WidthMeasure measure = [](const QString& text) { return double(text.size()); };
    PrintingSimulations simulations(writeLine, measure);
    AppState state(fs, counter, status, simulations, measure);
    // The settings file where the program keeps it, read only: a missing
    // per-user folder is not made.
    BatchSettingsFile file(dataFolderUncreated());
    DryRunHost host;
    BatchRun run{state, file, host, /*unattended=*/true};

    counter.startCounting(state.prefs);
    SimulateCommandLine(run, simulations, numbers);
    counter.stopCounting();
    std::fflush(stdout);
    return counter.errors() > 0 ? 1 : 0;
}

}  // namespace tv
