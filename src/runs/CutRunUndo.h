#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <QString>

#include "platform/FileSystem.h"

// Undoing the rename runs that a crash, a kill or a power cut cut short, from
// the journal files they left in the data folder (see RunJournal.h). Each
// journal is undone newest run first, its passes last first, its entries last
// first. A journal row holds a rename that may or may not have happened. It
// is taken back only when the file at its new name is the very file the row
// names (device, inode and size), the run had come to its entry, and nothing
// renamed it since (its status-change time against the times the journal
// holds); then it is renamed back, never replacing anything. A row whose
// rename did not happen (the file is still under its old name, or neither
// name is there) ends quietly. Every other row is reported and kept in the
// journal for the next undo, and so is a journal that cannot be read or
// trusted: nothing is dropped unsaid. A journal with nothing left to undo is
// removed, once what was renamed back is on the disk.
namespace tv {

namespace undoReasons {
inline const QString kNotThisRunsFile = QStringLiteral("not this run's file");
inline const QString kRenamedSince = QStringLiteral("renamed since");
inline const QString kFolderMissing = QStringLiteral("its folder is not there");
inline const QString kOldNameTaken = QStringLiteral("its old name is taken");
inline const QString kNotNamed = QStringLiteral("the journal names it in bytes the program cannot name exactly");
inline const QString kNotAbsolute = QStringLiteral("the journal does not name it by an absolute path");
}  // namespace undoReasons

// Whether journals of runs cut short are waiting in folder.
bool cutRunsWaiting(const QString& folder);

// What the waiting journals of folder hold, for a question about them.
struct WaitingCutRuns {
    int journals = 0;
    qint64 renames = 0;     // rename rows, whether or not they happened
    QString newestTime;     // when the newest run began, local time, or empty
};
WaitingCutRuns waitingCutRuns(const QString& folder);

struct CutRunUndoResult {
    qint64 undone = 0;          // files renamed back
    qint64 notUndone = 0;       // rows reported and kept
    qint64 journalsKept = 0;    // journals reported as a whole and kept
    bool complete() const { return notUndone == 0 && journalsKept == 0; }
};

struct CutRunUndoReport {
    // A row: the file is at newPath and goes back to oldPath.
    QString newPath;
    QString oldPath;
    bool undone = false;
    QString reason;    // why not, when not undone
    // A report on a journal as a whole (newPath and oldPath empty): its path.
    QString journal;
};

// Undoes every waiting journal in folder. progress(i, n) comes before each
// of the n rows, report after each rename back that was tried, each row
// kept, and each journal kept as a whole.
CutRunUndoResult undoCutRuns(FileSystem& fs, const QString& folder,
                             const std::function<void(std::size_t, std::size_t)>& progress,
                             const std::function<void(const CutRunUndoReport&)>& report);

// Removes every waiting journal of folder without undoing anything: the user
// no longer wants them. report tells each one (journal and, when it could
// not be removed, reason). Returns how many went.
int discardCutRuns(const QString& folder, const std::function<void(const CutRunUndoReport&)>& report);

}  // namespace tv
