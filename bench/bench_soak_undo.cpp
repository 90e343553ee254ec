// Soak: 100,000 files (on tmpfs where there is one), ten rename passes of
// random kinds, each followed by Undo, then the heap in use compared with
// what it was before the first pass.
//
// Between the two measurements the program holds the same lists: the select
// list of the folder and the rename list of all its files (added again after
// the last Undo, which empties it). Only the rename history grows by design
// (one line per rename for the whole program run), so it is emptied before
// the second measurement. The ratio is
//     heap in use at the end (history emptied) / heap in use at the start;
// near 1 means that ten passes and undos leave nothing behind. The goal
// allows 10% for the allocator's own bookkeeping.
//   bench_soak_undo [files]      (default 100000)
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchUtil.h"
#include "SelectionBench.h"
#include "platform/PosixFileSystem.h"
#include "runs/Runs.h"

namespace {

using namespace tv;

using tv::bench::NoSimulation;

// Yes to the Undo question; anything else is not expected here.
class UndoPrompt : public Prompt {
public:
    PromptAnswer ask(const QString& text, const QString&, PromptButtons, PromptIcon) override {
        if (text == QStringLiteral("Undo Last Rename Operation ??")) return PromptAnswer::Yes;
        ++unexpected;
        if (unexpected <= 5) std::fprintf(stderr, "soak_undo: unexpected message: %s\n", qPrintable(text));
        return PromptAnswer::Ok;
    }
    int unexpected = 0;
};

std::size_t heapInUse() { return mallinfo2().uordblks; }

double megabytes(std::size_t bytes) { return double(bytes) / (1 << 20); }

// One random pass: its commands and the page they are on.
void randomPass(std::mt19937& random, CommandSet& c, CommandPage& page) {
    const QString letters = QStringLiteral("abcxyzQRS_-");
    auto text = [&](int length) {
        QString t;
        for (int i = 0; i < length; ++i) t += letters[int(random() % letters.size())];
        return t;
    };
    c = CommandSet{};
    page = CommandPage::TextCommands;
    switch (random() % 6) {
    case 0: c.prefix = text(1 + int(random() % 3)); break;
    case 1: c.suffix = text(1 + int(random() % 3)); break;
    case 2:
        c.search = QString::number(random() % 10);
        c.replace = text(2);
        c.mode = QStringLiteral("All Occurrences");
        break;
    case 3: c.ext = text(3); break;
    case 4:
        page = CommandPage::NumberCommands;
        c.prefixNum = QStringLiteral("0001");
        break;
    default: c.caseMode = QStringLiteral("UPPER CASE"); break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A count of files may be given; run.sh's --large is not one.
    const int given = argc > 1 ? std::atoi(argv[1]) : 0;
    const int files = given > 0 ? given : 100000;
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/tv-soak-XXXXXX"));
    const QString folder = dir.path() + QLatin1Char('/');
    QStringList original;
    for (int i = 0; i < files; ++i) {
        original << QStringLiteral("file%1.dat").arg(i, 6, 10, QLatin1Char('0'));
        QFile f(folder + original.back());
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "soak_undo: cannot create %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }

    PosixFileSystem fs;
    UndoPrompt prompt;
    MemoryStatusReporter status;
    NoSimulation simulation;
    AppState state(fs, prompt, status, simulation, [](const QString& t) { return 7.0 * double(t.size()); });
    state.prefs.messagesEnabled = false;
    state.selection.ChangeDrive(QStringLiteral("/"));
    state.selection.selectedFolder = dir.path();
    state.selection.listedFolder = dir.path();
    state.selection.RefreshSelectLists();
    state.selection.AddAll();
    malloc_trim(0);
    const std::size_t start = heapInUse();

    std::mt19937 random(20261213);
    qint64 renamed = 0;
    const double seconds = bench::timeOnce([&] {
        for (int pass = 0; pass < 10; ++pass) {
            if (state.selection.renameList.files().empty()) state.selection.AddAll();
            randomPass(random, state.commands, state.page);
            RenameRun(state);
            renamed += qint64(state.journal.rows.size());
            UndoLastRename(state);
        }
    });
    state.selection.AddAll();
    malloc_trim(0);
    const std::size_t end = heapInUse();
    const std::size_t historyLines = std::size_t(state.history.lines.size());
    state.history.lines.clear();
    malloc_trim(0);
    const std::size_t endWithoutHistory = heapInUse();

    QStringList names;
    fs.ListFiles(dir.path(), QStringLiteral("*"), true, names);
    original.sort(Qt::CaseInsensitive);
    if (names != original || prompt.unexpected > 0)
        std::printf("soak_undo: FAILED: the names after ten undos are not the names before (%lld differ)\n",
                    static_cast<long long>(names.size() == original.size() ? -1 : names.size() - original.size()));
    std::printf("soak_undo: %d files, %lld renames undone in %.1f s; heap %.1f MB at the start, %.1f MB at the end "
                "with %zu history lines, %.1f MB without them\n",
                files, static_cast<long long>(renamed), seconds, megabytes(start), megabytes(end), historyLines,
                megabytes(endWithoutHistory));
    bench::printRatio("soak_undo", double(endWithoutHistory) / double(start), 1.1);
    return 0;
}
