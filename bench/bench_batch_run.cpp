// A command-line run of one saved setting that adds a prefix to the 100,000
// files of a folder (the listing, Add All and the rename run together, with
// messages off), beside a plain renameat2 loop over the same names.
//
// The run and the baseline take turns on the same files: the run adds "p",
// the baseline takes it off again. Before each run the state looks at an
// empty folder, as a program that has just started does, so the run lists
// the setting's folder itself.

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
#include "batch/CommandLineSteps.h"
#include "platform/PosixFileSystem.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

using namespace tv;

using tv::bench::NoSimulation;

class NoWaitHost : public BatchHost {
public:
    bool wait(int) override { return true; }
    void showState() override {}
    void exitProgram() override {}
};

}  // namespace

int main() {
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/tv-bench-batch-XXXXXX"));
    if (!root.isValid()) return 1;
    const QString empty = root.path() + QStringLiteral("/empty");
    const QString folder = root.path() + QStringLiteral("/files/");
    QDir().mkpath(empty);
    QDir().mkpath(folder);
    constexpr int kFiles = 100000;
    std::vector<QString> names;
    names.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        names.push_back(QStringLiteral("f%1.txt").arg(i, 6, 10, QLatin1Char('0')));
        QFile f(folder + names.back());
        if (!f.open(QIODevice::WriteOnly)) std::fprintf(stderr, "cannot create %s\n", qPrintable(f.fileName()));
    }

    BatchSettingsFile file(root.path());
    file.write(batchSectionName(1), ProfileValues{{QStringLiteral("Drive"), QStringLiteral("/")},
                                                  {QStringLiteral("Dir"), folder.chopped(1)},
                                                  {QStringLiteral("Filter"), QStringLiteral("*.txt")},
                                                  {QStringLiteral("Prefix"), QStringLiteral("p")},
                                                  {QStringLiteral("Rename"), QStringLiteral("Yes")},
                                                  {QStringLiteral("Display Tab"), QStringLiteral("Rename")}});

    PosixFileSystem fs;
    tv::bench::NoPrompt prompt;
    MemoryStatusReporter status;
    NoSimulation simulation;
    NoWaitHost host;
    AppState state(fs, prompt, status, simulation, [](const QString& t) { return 7.0 * double(t.size()); });
    state.selection.ChangeDrive(QStringLiteral("/"));
    BatchRun run{state, file, host, false};

    auto ours = [&] {
        auto setup = [&] {
            state.selection.selectedFolder = empty;
            state.selection.SelectFolder();
            state.selection.setFilter(QStringLiteral("*.*"));
            state.history.lines.clear();
            state.journal.rows.clear();
            state.prefs.messagesEnabled = false;
        };
        return tv::bench::timeBest(1, setup, [&] { RunBatchSetting(run, batchSectionName(1)); });
    };
    auto baseline = [&] {
        std::vector<QByteArray> from, to;
        auto setup = [&] {
            from.clear();
            to.clear();
            for (const QString& name : names) {
                from.push_back(QFile::encodeName(folder + QLatin1Char('p') + name));
                to.push_back(QFile::encodeName(folder + name));
            }
        };
        return tv::bench::timeBest(1, setup, [&] {
            for (std::size_t i = 0; i < from.size(); ++i)
                if (::syscall(SYS_renameat2, AT_FDCWD, from[i].constData(), AT_FDCWD, to[i].constData(),
                              RENAME_NOREPLACE) != 0)
                    std::perror("renameat2");
        });
    };

    constexpr int kRounds = 5;
    double bestOurs = 1e300, bestBaseline = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        bestOurs = std::min(bestOurs, ours());
        bestBaseline = std::min(bestBaseline, baseline());
    }
    if (status.statusText() != QStringLiteral("100000 File(s) Renamed Successfully"))
        std::fprintf(stderr, "unexpected status: %s\n", qPrintable(status.statusText()));
    tv::bench::printComparison("batch_run", bestOurs, bestBaseline, 1.5);
    return 0;
}
