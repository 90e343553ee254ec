// The program as a person runs it: the main window, on the offscreen
// platform, lists a folder of empty files, Add All fills the rename list and
// Rename gives every file the prefix "new_", its run journal kept on disk as
// the program keeps it. Beside it, in the same process: a C walk of the same
// folder (readdir and fstatat) and a renameat2 loop over pre-built names in
// a fresh folder of the same files.
//
// Lines, each against the C rename loop unless said otherwise:
//   window_rename_listing_<n>       the window lists the folder (against the C walk)
//   window_rename_add_all_<n>       Add All pressed until its end status
//   window_rename_add_all_to_run_<n> that status until the first rename
//   window_rename_<n>               Rename pressed until the window shows the result
//   window_rename_loop_<n>          of that, the first rename to the last one
//   window_rename_extent_<n>        Rename pressed until the rename list's extent
//                                   counts every new name (no goal: the names
//                                   are measured on threads after the result shows)
//   window_rename_bytes_<n>         memory held after the run, per file
// 100,000 files always; 1,000,000 with --large (about 3 GB of disk and a
// few minutes). The folders go under TMPDIR.

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include "BenchUtil.h"
#include "CWalk.h"
#include "SelectionBench.h"
#include "app/ListModels.h"
#include "app/MainWindow.h"
#include "platform/PosixFileSystem.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The program's file service, noting when the first rename of a run starts.
class TimedFileSystem : public PosixFileSystem {
public:
    std::optional<Clock::time_point> firstRename;
    Clock::time_point lastRename;

protected:
    int renameNoReplace(const QByteArray& from, const QByteArray& to) override {
        if (!firstRename) firstRename = Clock::now();
        const int e = PosixFileSystem::renameNoReplace(from, to);
        lastRename = Clock::now();
        return e;
    }
};

QByteArray fileName(int i) { return QByteArray("Photo_") + QByteArray::number(i).rightJustified(7, '0') + ".jpg"; }

void makeFolder(const QByteArray& folder, int count) {
    ::mkdir(folder.constData(), 0755);
    for (int i = 0; i < count; ++i) tv::bench::touch(folder + '/' + fileName(i));
}

// Adds prefix to every name of the folder, which carries oldPrefix now.
double timeCLoop(const QByteArray& folder, int count, const QByteArray& oldPrefix, const QByteArray& prefix) {
    std::vector<QByteArray> from, to;
    from.reserve(std::size_t(count));
    to.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        from.push_back(folder + '/' + oldPrefix + fileName(i));
        to.push_back(folder + '/' + prefix + oldPrefix + fileName(i));
    }
    return tv::bench::timeOnce([&] {
        for (std::size_t i = 0; i < from.size(); ++i)
            if (::syscall(SYS_renameat2, AT_FDCWD, from[i].constData(), AT_FDCWD, to[i].constData(),
                          RENAME_NOREPLACE) != 0)
                std::perror("renameat2");
    });
}

// Memory the process holds now, with what malloc keeps for later given back.
std::size_t residentBytes() {
    ::malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return std::size_t(resident) * std::size_t(::sysconf(_SC_PAGESIZE));
}

// Lets the views lay themselves out and paint, as they would on screen.
void settle(QWidget* window) {
    QCoreApplication::processEvents();
    for (auto* view : window->findChildren<StateListView*>()) view->doItemsLayout();
    window->repaint();
}

void printBytes(const std::string& name, double bytes, double goal) {
    std::printf("%s: %.0f bytes per file (goal <= %g)\n", name.c_str(), bytes, goal);
    std::fflush(stdout);
}

void runSize(const QString& root, int count, int rounds) {
    const std::string n = std::to_string(count);
    const QByteArray ours = QFile::encodeName(root) + "/window";
    const QByteArray theirs = QFile::encodeName(root) + "/loop";
    const QString data = root + QStringLiteral("/data");
    QDir().mkpath(data);
    makeFolder(ours, count);
    makeFolder(theirs, count);

    TimedFileSystem fs;
    MainWindow window(fs, Preferences{}, false, QSize(800, 600));
    window.startupTimer().stop();
    window.show();
    settle(&window);
    AppState& state = window.state();
    state.runJournalFolder = data;
    state.prefs.messagesEnabled = false;
    state.commands.prefix = QStringLiteral("new_");
    window.showState();
    auto* addAll = window.findChild<QPushButton*>(QStringLiteral("addAllButton"));
    auto* rename = window.findChild<QPushButton*>(QStringLiteral("renameButton"));
    std::optional<Clock::time_point> added;
    window.statusReporter().setTextObserver([&](const QString& text) {
        if (text == QStringLiteral("Add More Files Or Select Rename Commands")) added = Clock::now();
    });
    const std::size_t before = residentBytes();

    // Listing: the window chooses the folder and shows it.
    double walk = 1e300, listing = 1e300;
    for (int i = 0; i < 3; ++i) {
        walk = std::min(walk, tv::bench::timeCWalk(ours));
        state.selection.selectedFolder = QFile::decodeName(ours);
        state.selection.listedFolder.clear();
        listing = std::min(listing, tv::bench::timeOnce([&] {
            state.selection.SelectFolder();
            window.showState();
            settle(&window);
        }));
    }

    double addAllTime = 1e300, toRun = 1e300, renameTime = 1e300, renames = 1e300, extentTime = 1e300, loop = 1e300,
           bytes = 0;
    QByteArray prefixes;
    for (int round = 0; round < rounds; ++round) {
        state.selection.RemoveAll();
        window.showState();
        settle(&window);
        added.reset();
        fs.firstRename.reset();
        const Clock::time_point pressAdd = Clock::now();
        addAll->click();
        settle(&window);
        const Clock::time_point pressRename = Clock::now();
        rename->click();
        settle(&window);
        const Clock::time_point shown = Clock::now();
        // Waited for here, so the measuring threads neither run beside the
        // C loop nor count as memory held.
        while (state.selection.measuringWidths()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        extentTime = std::min(extentTime, seconds(pressRename, Clock::now()));
        if (!added || !fs.firstRename || state.history.lines.size() != qsizetype(count) * (round + 1)) {
            std::fprintf(stderr, "window_rename_%s: the run did not rename every file\n", n.c_str());
            return;
        }
        addAllTime = std::min(addAllTime, seconds(pressAdd, *added));
        toRun = std::min(toRun, seconds(*added, *fs.firstRename));
        renameTime = std::min(renameTime, seconds(pressRename, shown));
        renames = std::min(renames, seconds(*fs.firstRename, fs.lastRename));
        if (round == 0) {
            const std::size_t after = residentBytes();
            bytes = double(after - std::min(before, after)) / count;
        }
        loop = std::min(loop, timeCLoop(theirs, count, prefixes, "new_"));
        prefixes += "new_";
    }

    tv::bench::printComparison("window_rename_listing_" + n, listing, walk, 1.3);
    tv::bench::printComparison("window_rename_add_all_" + n, addAllTime, loop, 0.2);
    tv::bench::printComparison("window_rename_add_all_to_run_" + n, toRun, loop, 0.2);
    tv::bench::printComparison("window_rename_" + n, renameTime, loop, 1.25);
    tv::bench::printComparison("window_rename_loop_" + n, renames, loop, 1.2);
    std::printf("window_rename_extent_%s: %.4f s\n", n.c_str(), extentTime);
    printBytes("window_rename_bytes_" + n, bytes, 600);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bool large = false;
    for (int i = 1; i < argc; ++i) large = large || std::strcmp(argv[i], "--large") == 0;
    QApplication app(argc, argv);
    {
        QTemporaryDir root(QDir::tempPath() + QStringLiteral("/tv-bench-window-rename-XXXXXX"));
        if (!root.isValid()) return 1;
        runSize(root.path(), 100000, 3);
    }
    if (large) {
        QTemporaryDir root(QDir::tempPath() + QStringLiteral("/tv-bench-window-rename-XXXXXX"));
        if (!root.isValid()) return 1;
        runSize(root.path(), 1000000, 1);
    }
    return 0;
}
