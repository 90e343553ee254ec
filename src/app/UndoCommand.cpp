/*
 * Answers an undo request from the command line and turns its outcome into an exit status. The
 * arguments alone decide whether the request is taken; only then is an application object created
 * and the data folder looked up. Undoing and discarding both report item by item through a
 * callback, with results on standard output and failures on standard error.
 */
#include "app/UndoCommand.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>

#include "batch/DryRun.h"
#include "platform/DataFolder.h"
#include "platform/PosixFileSystem.h"
#include "runs/CutRunUndo.h"

namespace tv {

namespace {

void print(std::FILE* to, const QString& text) {
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), to);
    // Flushing after each line keeps results and errors in the order printed when both streams go
    // to the same place.
    std::fflush(to);
}

// Paths as the dry run prints them: one line each, whatever a name holds.
QString shown(const QString& path) { return escapeLineField(path); }

int discard(const QString& folder) {
    bool failed = false;
    const int discarded = discardCutRuns(folder, [&](const CutRunUndoReport& r) {
        if (r.undone) {
            print(stdout, QStringLiteral("Discarded: ") + shown(r.journal));
        } else {
            failed = true;
            print(stderr, QStringLiteral("Not discarded: ") + shown(r.journal) + QStringLiteral(": ") + r.reason);
        }
    });
    // A failed discard has already printed its own line, so a count of 0 means an empty folder
    // only when nothing failed.
    if (discarded == 0 && !failed) print(stdout, QStringLiteral("Nothing To Undo in ") + shown(folder));
    return failed ? 1 : 0;
}

}  // namespace

std::optional<int> answerUndoRequest(int argc, char* argv[]) {
    // An empty result tells main to go on with its normal start. That includes "--undo" followed
    // by anything but "--discard".
    if (argc < 2 || argc > 3 || std::strcmp(argv[1], "--undo") != 0) return std::nullopt;
    const bool discarding = argc == 3 && std::strcmp(argv[2], "--discard") == 0;
    if (argc == 3 && !discarding) return std::nullopt;
    // The data folder depends on the program's folder, which only an
    // application object knows; this one opens no window.
    QCoreApplication core(argc, argv);
    const QString folder = dataFolder();
    if (discarding) return discard(folder);
    if (!cutRunsWaiting(folder)) {
        print(stdout, QStringLiteral("Nothing To Undo in ") + shown(folder));
        return 0;
    }
    PosixFileSystem fs;
    const CutRunUndoResult result = undoCutRuns(fs, folder, nullptr, [](const CutRunUndoReport& r) {
        // A report that names a journal concerns that whole journal; the others concern one file,
        // so this test comes first.
        if (!r.journal.isEmpty())
            print(stderr, QStringLiteral("Journal kept: ") + shown(r.journal) + QStringLiteral(": ") + r.reason);
        else if (r.undone)
            print(stdout, shown(r.newPath) + QStringLiteral("   Renamed To   ") + shown(r.oldPath));
        else
            print(stderr, QStringLiteral("Not undone: ") + shown(r.newPath) + QStringLiteral("   To   ") +
                              shown(r.oldPath) + QStringLiteral(": ") + r.reason);
    });
    print(stdout, QString::number(result.undone) + QStringLiteral(" File(s) Renamed Back"));
    if (result.notUndone > 0)
        print(stderr, QString::number(result.notUndone) +
                          QStringLiteral(" rename(s) could not be undone; they stay in the journal for the next "
                                         "undo"));
    if (!result.complete())
        print(stderr, QStringLiteral("To give up what is kept: tessavane --undo --discard"));
    // The same test decides the hint above, so status 1 comes with it.
    return result.complete() ? 0 : 1;
}

}  // namespace tv
