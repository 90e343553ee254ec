// Undo of a run cut short, on a drive that ignores case (exFAT through FUSE,
// as a USB stick is mounted) against the same undo on the build's own
// file system: 20,000 renames taken back from their journal. Undo looks
// rows up by their file's identity and lists a folder once, so the
// case-insensitive drive must not turn it quadratic. Needs root, /dev/fuse
// and the exFAT tools; says "skipped" without them.

#include <cstdio>

#include <QCoreApplication>
#include <QFile>

#include "BenchUtil.h"
#include "platform/PosixFileSystem.h"
#include "runs/CutRunUndo.h"
#include "support/ExfatMount.h"
#include "support/JournalBuilder.h"
#include "support/TempDir.h"

namespace {

constexpr int kRows = 20000;

QString nameOf(int i) { return QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0')); }

// Seconds of undoing kRows renames (prefix "x_") in folder; -1 on failure.
double undoSeconds(const QString& folder) {
    tv::PosixFileSystem fs;
    for (int i = 0; i < kRows; ++i) {
        QFile f(folder + nameOf(i));
        if (!f.open(QIODevice::WriteOnly)) return -1;
    }
    tv::test::JournalBuilder journal;
    for (int i = 0; i < kRows; ++i) {
        const QString from = folder + nameOf(i);
        const QString to = folder + QStringLiteral("x_") + nameOf(i);
        if (fs.RenamePath(from, to)) return -1;
        journal.rename(1, std::uint64_t(i), from, to);
    }
    journal.reached(1, 0, kRows);
    tv::test::TempDir journals;
    journals.makeFile(QStringLiteral("TessaVane-run-20261215-010203-000-0000000007.journal"), journal.bytes());
    int undone = 0;
    const double seconds = tv::bench::timeOnce([&] {
        undone = tv::undoCutRuns(fs, journals.path(), nullptr, [](const tv::CutRunUndoReport&) {}).undone;
    });
    return undone == kRows ? seconds : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    tv::test::ExfatMount mount;
    if (!mount.mounted()) {
        std::printf("undo_case_insensitive_%d: skipped (%s)\n", kRows, qPrintable(mount.skipReason()));
        return 0;
    }
    tv::test::TempDir plain;
    const double baseline = undoSeconds(plain.folder());
    const double ours = undoSeconds(mount.folder());
    if (baseline < 0 || ours < 0) {
        std::printf("undo_case_insensitive_%d: failed (not every row went back)\n", kRows);
        return 1;
    }
    tv::bench::printComparison("undo_case_insensitive_" + std::to_string(kRows), ours, baseline, 3);
    return 0;
}
