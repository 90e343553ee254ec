// The simulation of a prefix and a suffix step over 100,000 files with
// messages off, beside the Rename run of the same two passes over the same
// list. The simulation looks each new name up where the run renames, so it
// should take well under the run's time.
//
// Both start from the same folder and the same list. The run's renames are
// taken back after each timing (untimed), so every round sees the same files.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchUtil.h"
#include "SelectionBench.h"
#include "platform/PosixFileSystem.h"
#include "runs/Runs.h"
#include "simulation/RunSimulation.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

using namespace tv;

using tv::bench::NoSimulation;

class Bench {
public:
    Bench(const QString& root, int count)
        : folder(root + QStringLiteral("/files/")),
          state(fs, prompt, status, simulation, [](const QString& t) { return 7.0 * double(t.size()); }) {
        const QString empty = root + QStringLiteral("/empty");
        QDir().mkpath(empty);
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i) {
            names.push_back(QStringLiteral("f%1.txt").arg(i, 6, 10, QLatin1Char('0')));
            QFile f(folder + names.back());
            if (!f.open(QIODevice::WriteOnly)) std::fprintf(stderr, "cannot create %s\n", qPrintable(f.fileName()));
        }
        state.prefs.messagesEnabled = false;
        state.commands.prefix = QStringLiteral("p");
        state.commands.suffix = QStringLiteral("s");
        state.selection.selectedFolder = empty;
        state.selection.listedFolder = empty;
    }

    void listFiles() {
        state.selection.renameList.clearFiles();
        for (const QString& name : names) state.selection.renameList.appendFile({folder + name, name, folder});
        state.history.lines.clear();
        state.journal.rows.clear();
    }

    double timeSimulation() {
        std::size_t lines = 0;
        const double t = tv::bench::timeBest(1, [&] { listFiles(); }, [&] {
            lines = std::size_t(RunSimulation(state, SimulationKind::Rename, state.commands,
                                              [](const QString& t) { return 7.0 * double(t.size()); })
                                    .lines.size());
        });
        if (lines != names.size()) std::fprintf(stderr, "simulation listed %zu lines\n", lines);
        return t;
    }

    double timeRun() {
        const double t = tv::bench::timeBest(1, [&] { listFiles(); }, [&] { RenameRun(state); });
        renameBack();
        return t;
    }

    // Takes the run's "p" and "s" off again, untimed.
    void renameBack() {
        for (const QString& name : names) {
            const QByteArray from = QFile::encodeName(folder + QLatin1Char('p') + name.chopped(4) +
                                                      QStringLiteral("s.txt"));
            const QByteArray to = QFile::encodeName(folder + name);
            if (::syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0)
                std::perror("renameat2");
        }
    }

    QString folder;  // ends in "/"
    std::vector<QString> names;
    PosixFileSystem fs;
    tv::bench::NoPrompt prompt;
    MemoryStatusReporter status;
    NoSimulation simulation;
    AppState state;
};

}  // namespace

int main() {
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/tv-bench-simulation-XXXXXX"));
    if (!root.isValid()) return 1;
    Bench bench(root.path(), 100000);

    constexpr int kRounds = 3;
    double ours = 1e300, baseline = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        ours = std::min(ours, bench.timeSimulation());
        baseline = std::min(baseline, bench.timeRun());
    }
    tv::bench::printComparison("simulation_vs_rename_run", ours, baseline, 0.6);
    return 0;
}
