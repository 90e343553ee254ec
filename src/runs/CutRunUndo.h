#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <QString>

#include "platform/FileSystem.h"

// Undoing the rename runs that a crash, a kill or a power cut cut short, from
// the journal files they left in the data folder (see RunJournal.h). Each
// journal is undone newest run first, its passes last first, its entries last
// first. A journal row holds a rename that may or may not have happened; it
// is taken to have happened when its new name is there and its old name is
// free, and then it is renamed back. A rename back never replaces anything;
// one the file system refuses is reported and its row is kept in the journal
// for the next undo. A journal with nothing left to undo is removed.
namespace tv {

// Whether journals of runs cut short are waiting in folder.
bool cutRunsWaiting(const QString& folder);

struct CutRunUndoResult {
    qint64 undone = 0;      // files renamed back
    qint64 notUndone = 0;   // rows reported and kept
};

struct CutRunUndoReport {
    // The file is at newPath and goes back to oldPath.
    QString newPath;
    QString oldPath;
    bool undone = false;
    QString reason;   // why not, when not undone
};

// Undoes every waiting journal in folder. progress(i, n) comes before each
// of the n rows, report after each rename back that was tried (or a row that
// cannot be read as a name).
CutRunUndoResult undoCutRuns(FileSystem& fs, const QString& folder,
                             const std::function<void(std::size_t, std::size_t)>& progress,
                             const std::function<void(const CutRunUndoReport&)>& report);

}  // namespace tv
