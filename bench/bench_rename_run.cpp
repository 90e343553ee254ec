// A prefix pass of the Rename run over 100,000 files with messages off,
// beside a plain renameat2 loop over the same names; the same run keeping
// its journal on disk (written ahead and made durable a block at a time),
// against the loop and against the run without it; and the run over
// 100,000 against 50,000 files, which should grow no worse than linearly.
//
// Each timing renames the first count files of the folder once. The run and
// the baseline take turns on the same files: the run adds "p", the baseline
// takes it off again, so both rename the same number of equally long names in
// an equally full folder. The scaling compares 100,000 with 50,000 files of
// the same folder, so that it measures the run, not the folder's size.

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

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

using namespace tv;

using tv::bench::NoSimulation;

// A folder of count empty files named f000000, f000001, ...
struct FileFolder {
    FileFolder(const QString& root, int count) : path(root + QStringLiteral("/files/")) {
        QDir().mkpath(path);
        names.reserve(count);
        for (int i = 0; i < count; ++i) {
            names.push_back(QStringLiteral("f%1").arg(i, 6, 10, QLatin1Char('0')));
            QFile f(path + names.back());
            if (!f.open(QIODevice::WriteOnly)) std::fprintf(stderr, "cannot create %s\n", qPrintable(f.fileName()));
        }
    }
    QString path;                 // ends in "/"
    std::vector<QString> names;   // the names while no prefix is on
};

class Bench {
public:
    explicit Bench(const QString& emptyFolder)
        : state(fs, prompt, status, simulation, [](const QString& t) { return 7.0 * double(t.size()); }) {
        state.prefs.messagesEnabled = false;
        state.commands.prefix = QStringLiteral("p");
        state.selection.selectedFolder = emptyFolder;
        state.selection.listedFolder = emptyFolder;
    }

    // The run adds "p" to the first count names of the folder.
    double timeRun(const FileFolder& folder, std::size_t count, const QString& journalFolder = {}) {
        state.runJournalFolder = journalFolder;
        auto setup = [&] {
            state.selection.renameList.clearFiles();
            for (std::size_t i = 0; i < count; ++i) {
                const QString& name = folder.names[i];
                state.selection.renameList.appendFile({folder.path + name, name, folder.path});
            }
            state.history.lines.clear();
            state.journal.rows.clear();
        };
        return tv::bench::timeBest(1, setup, [&] { RenameRun(state); });
    }

    // The baseline takes the "p" off again with renameat2, never replacing.
    static double timeBaseline(const FileFolder& folder, std::size_t count) {
        std::vector<QByteArray> from, to;
        auto setup = [&] {
            from.clear();
            to.clear();
            for (std::size_t i = 0; i < count; ++i) {
                const QString& name = folder.names[i];
                from.push_back(QFile::encodeName(folder.path + QLatin1Char('p') + name));
                to.push_back(QFile::encodeName(folder.path + name));
            }
        };
        return tv::bench::timeBest(1, setup, [&] {
            for (std::size_t i = 0; i < from.size(); ++i)
                if (::syscall(SYS_renameat2, AT_FDCWD, from[i].constData(), AT_FDCWD, to[i].constData(),
                              RENAME_NOREPLACE) != 0)
                    std::perror("renameat2");
        });
    }

    PosixFileSystem fs;
    tv::bench::NoPrompt prompt;
    MemoryStatusReporter status;
    NoSimulation simulation;
    AppState state;
};

}  // namespace

int main() {
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/tv-bench-rename-XXXXXX"));
    if (!root.isValid()) return 1;
    const QString empty = root.path() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    constexpr std::size_t kFiles = 100000;
    FileFolder folder(root.path(), int(kFiles));
    Bench bench(empty);

    // The journal in a folder of its own on the same disk, as the data
    // folder usually is.
    const QString journals = root.path() + QStringLiteral("/journals");
    QDir().mkpath(journals);

    constexpr int kRounds = 5;
    double ours = 1e300, baseline = 1e300, ours50 = 1e300, journal = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        ours = std::min(ours, bench.timeRun(folder, kFiles));
        baseline = std::min(baseline, Bench::timeBaseline(folder, kFiles));
        journal = std::min(journal, bench.timeRun(folder, kFiles, journals));
        baseline = std::min(baseline, Bench::timeBaseline(folder, kFiles));
        ours50 = std::min(ours50, bench.timeRun(folder, kFiles / 2));
        Bench::timeBaseline(folder, kFiles / 2);  // names back without the prefix
    }
    tv::bench::printComparison("rename_run", ours, baseline, 1.5);
    tv::bench::printComparison("rename_run_journal", journal, baseline, 1.25);
    // The journal's own cost: the run with it against the run without.
    tv::bench::printComparison("rename_journal_cost", journal, ours, 1.07);
    tv::bench::printRatio("rename_run_scaling", ours / ours50, 2.2);
    return 0;
}
