// Undo of a run cut short, on a drive that ignores case (exFAT through FUSE,
// as a USB stick is mounted): 20,000 renames taken back from their journal.
// Undo looks rows up by their file's identity and lists a folder once, so it
// must not add a cost of its own that grows with the folder. Two lines: the
// same undo on the build's own file system, and the floor of that drive, a
// renameat2 loop that makes the same renames back on it. Needs root,
// /dev/fuse and the exFAT tools; says "skipped" without them.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <algorithm>

#include <vector>

#include <QCoreApplication>
#include <QFile>

#include "BenchUtil.h"
#include "platform/PosixFileSystem.h"
#include "runs/CutRunUndo.h"
#include "support/ExfatMount.h"
#include "support/JournalBuilder.h"
#include "support/TempDir.h"

namespace {

// The rows to undo: 20,000, or the first argument.
int kRows = 20000;

QString nameOf(int i) { return QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0')); }

// Seconds of renaming every "x_" name back with renameat2 over names
// relative to the open folder, then forth again (not timed); -1 on failure.
double floorSeconds(const QString& folder) {
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return -1;
    std::vector<QByteArray> from, to;
    for (int i = 0; i < kRows; ++i) {
        from.push_back(QFile::encodeName(QStringLiteral("x_") + nameOf(i)));
        to.push_back(QFile::encodeName(nameOf(i)));
    }
    // A FUSE drive may refuse the no-replace flag; its floor is then the
    // plain rename, which is all the kernel offers there.
    long flags = 1;   // RENAME_NOREPLACE
    auto loop = [&](const std::vector<QByteArray>& a, const std::vector<QByteArray>& b) {
        for (int i = 0; i < kRows; ++i) {
            if (::syscall(SYS_renameat2, dir, a[i].constData(), dir, b[i].constData(), flags) == 0) continue;
            if (errno != EINVAL || flags == 0) return false;
            flags = 0;
            --i;
        }
        return true;
    };
    bool ok = true;
    const double seconds = tv::bench::timeOnce([&] { ok = loop(from, to); });
    ok = ok && loop(to, from);
    ::close(dir);
    return ok ? seconds : -1;
}

// Seconds of undoing kRows renames (prefix "x_") in folder; -1 on failure.
// floor, when given, is set to the drive's own time for the same renames.
double undoSeconds(const QString& folder, double* floor = nullptr) {
    tv::PosixFileSystem fs;
    for (int i = 0; i < kRows; ++i) {
        QFile f(folder + nameOf(i));
        if (!f.open(QIODevice::WriteOnly)) return -1;
    }
    for (int i = 0; i < kRows; ++i)
        if (fs.RenamePath(folder + nameOf(i), folder + QStringLiteral("x_") + nameOf(i))) return -1;
    // The floor first: its renames change the files' status times, which
    // the journal written after them then holds as the run's own.
    if (floor) *floor = floorSeconds(folder);
    tv::test::JournalBuilder journal;
    for (int i = 0; i < kRows; ++i)
        journal.rename(1, std::uint64_t(i), folder + nameOf(i), folder + QStringLiteral("x_") + nameOf(i));
    journal.reached(1, 0, kRows);
    tv::test::TempDir journals;
    journals.makeFile(QStringLiteral("TessaVane-run-20261215-010203-000-0000000007.journal"), journal.bytes());
    int undone = 0;
    QStringList reasons;
    const double seconds = tv::bench::timeOnce([&] {
        undone = tv::undoCutRuns(fs, journals.path(), nullptr, [&](const tv::CutRunUndoReport& r) {
                     if (!r.undone && reasons.size() < 3) reasons << r.newPath + ": " + r.reason;
                 }).undone;
    });
    if (undone != kRows)
        std::fprintf(stderr, "%d of %d went back: %s\n", undone, kRows, qPrintable(reasons.join(QStringLiteral("; "))));
    return undone == kRows ? seconds : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc > 1) kRows = std::max(1, std::atoi(argv[1]));
    tv::test::ExfatMount mount;
    if (!mount.mounted()) {
        std::printf("undo_case_insensitive_%d: skipped (%s)\n", kRows, qPrintable(mount.skipReason()));
        return 0;
    }
    tv::test::TempDir plain;
    const double baseline = undoSeconds(plain.folder());
    double floor = -1;
    const double ours = undoSeconds(mount.folder(), &floor);
    if (baseline < 0 || ours < 0 || floor < 0) {
        std::printf("undo_case_insensitive_%d: failed (not every row went back)\n", kRows);
        return 1;
    }
    tv::bench::printComparison("undo_case_insensitive_" + std::to_string(kRows), ours, baseline, 3);
    tv::bench::printComparison("undo_case_insensitive_floor_" + std::to_string(kRows), ours, floor, 1.5);
    return 0;
}
