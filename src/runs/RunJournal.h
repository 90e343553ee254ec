#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include <QString>
#include <QSet>

#include "platform/RenameJournal.h"
#include "runs/BlockPlanner.h"

// The journal file of one rename run: every rename is on the disk in it
// before the rename itself is done, so a run cut short can be undone after a
// restart. Rows are written ahead a block at a time (the renames the next
// entries of the pass are to get, planned by a BlockPlanner) and the block is
// made durable before its first rename: by the planner's thread, while the
// run renames the block before it, when it plans ahead. A rename that
// differs from its block's row (a later Search# candidate) gets a durable
// row of its own first. When the run ends, the file goes: the journal object
// goes out of scope with the run.
//
// Each row carries the identity of the file it renames, taken when the row
// is planned, and the journal notes each block the run reaches: an undo
// then moves only the files this run moved. Before the file goes, every
// folder the run renamed in is made durable.
//
// With an empty folder no file is kept. A journal that cannot be written (a
// full or read-only disk) fails the run before its next rename that needs a
// row: no rename is ever made that the journal does not hold.
namespace tv {

class RunJournal {
public:
    explicit RunJournal(QString folder) : folder_(std::move(folder)), salt_(JournalSalt::fresh()) {}

    // A new pass; its rows carry the pass's number.
    void beginPass();
    std::uint32_t pass() const { return pass_; }

    // Appends to block.rows the row of entry's rename from -> to, and names
    // newName (a name or a path, as the caller compares them) as the entry's
    // row. A path that has no bytes the system could be given cannot be
    // renamed, so it gets no row. Touches nothing but block: a second
    // thread may plan while the run renames. The row holds the identity of
    // the file at from as it is now.
    void planRow(PlannedBlock& block, std::uint32_t pass, std::size_t entry, const QString& from,
                 const QString& to, const QString& newName) const;

    // A block planned ahead, on the planner's thread: its rows go to the
    // disk, durable, there.
    void writeAhead(PlannedBlock& block);

    // The run reached a block: its rows go to the disk, durable, now, unless
    // they were written ahead, and a row says the run came to it. The block
    // stays the journal's until the next one. False when the journal could
    // not be written: the run must stop before the block's first rename.
    [[nodiscard]] bool blockReached(PlannedBlock& block);

    // Whether the journal needs no row of its own for entry's rename to
    // newName: its block's row names it, or no journal is kept.
    bool holdsRow(std::size_t entry, const QString& newName) const;

    // Called just before the rename of entry from -> to, newName being what
    // planRow would have been given for it. False when the journal could not
    // hold it: the rename must not be made.
    [[nodiscard]] bool aboutToRename(std::size_t entry, const QString& from, const QString& to,
                                     const QString& newName);

    // The run renamed something in folder: it is made durable before the
    // journal goes. Cheap for the same folder again.
    void renamedIn(const QString& folder);

    // Why the journal could not be written, once it could not.
    QString failure() const;

    // The entry was handled without a rename: a row that named it no longer
    // holds. Not made durable on its own; the next block carries it.
    void leftAlone(std::size_t entry);

    // The run has ended: the folders it renamed in are made durable, then
    // the file goes (before the end steps report it).
    void finish();

    // The file's path, while there is one.
    QString path() const;

private:
    bool writing() const { return !folder_.isEmpty() && !dropped_; }
    // How put leaves what it wrote.
    enum class Sync {
        Now,     // on the disk before put returns
        Later,   // with the next durable write
        Never,   // needs no sync of its own (a reached row)
    };
    // Both threads write through here, one at a time. No bytes, Now: only
    // what was written and not yet synced goes to the disk. A failure ends
    // the journal's writing for good.
    bool put(const QByteArray& bytes, Sync sync);
    // The row saying the run reached block_.
    bool putReached();
    // The name entry's row in the block gives it (null: no row), or nullptr
    // when the entry is not in the block.
    QString* rowNameOf(std::size_t entry) const;

    QString folder_;
    JournalSalt salt_;
    mutable std::mutex mutex_;   // file_, unsynced_ and failure_
    RenameJournalFile file_;
    bool unsynced_ = false;      // rows written since the last sync
    QString failure_;
    std::atomic<bool> dropped_{false};
    QSet<QString> renamedFolders_;   // where the run renamed
    QString lastRenamedIn_;
    std::uint32_t pass_ = 0;
    PlannedBlock* block_ = nullptr;
    bool reachedWritten_ = false;   // block_'s reached row
    PlannedBlock single_;   // room for a row outside the planned ones
};

}  // namespace tv
