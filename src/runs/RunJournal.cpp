#include "runs/RunJournal.h"

#include <cerrno>
#include <cstring>

#include <QFile>

#include "platform/DurableWrite.h"
#include "platform/PosixPath.h"

namespace tv {

void RunJournal::beginPass() {
    ++pass_;
    block_ = nullptr;
}

void RunJournal::planRow(PlannedBlock& block, std::uint32_t pass, std::size_t entry, const QString& from,
                         const QString& to, const QString& newName) const {
    if (posix::encodePath(from, block.fromBytes) || posix::encodePath(to, block.toBytes)) return;
    // The file as it is when its row is planned: a file put in its place
    // later, or one that was never there, is not this run's to move back.
    const std::optional<FileState> state = fileStateAt(block.fromBytes);
    appendJournalRenameRow(block.rows, salt_, pass, entry, state ? state->identity : FileIdentity{},
                           block.fromBytes, block.toBytes);
    if (block.holds(entry)) block.rowNames[entry - block.start] = newName;
}

bool RunJournal::put(const QByteArray& bytes, Sync sync) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (dropped_) return false;
    const bool durable = sync == Sync::Now;
    // Nothing to write, and everything written is on the disk already.
    if (bytes.isEmpty() && (!durable || !unsynced_)) return true;
    if (!file_.isOpen()) {
        // Runs cut short before this one learn that what changes from now on
        // is not theirs.
        markLaterRun(folder_);
        if (!file_.create(folder_, salt_)) {
            failure_ = QString::fromLocal8Bit(std::strerror(errno));
            dropped_ = true;
            return false;
        }
    }
    if (!file_.append(bytes, durable)) {
        failure_ = QString::fromLocal8Bit(std::strerror(errno));
        dropped_ = true;
        return false;
    }
    if (durable)
        unsynced_ = false;
    else if (sync == Sync::Later)
        unsynced_ = true;
    return true;
}

void RunJournal::writeAhead(PlannedBlock& block) {
    if (!writing() || block.rows.isEmpty()) return;
    block.rowsWritten = put(block.rows, Sync::Now);
}

bool RunJournal::blockReached(PlannedBlock& block) {
    block_ = nullptr;
    if (folder_.isEmpty()) return true;
    if (!writing()) return false;
    if (block.rowsWritten) {
        // Rows of entries left alone in the block before, written since the
        // block's own rows went, are on the disk before its first rename,
        // as they are when the block's rows are written now.
        if (!put(QByteArray(), Sync::Now)) return false;
    } else if (!block.rows.isEmpty() && !put(block.rows, Sync::Now)) {
        return false;
    }
    // The run has come this far: no entry after the block was renamed yet,
    // and every one before it was renamed before this moment. Needed only
    // once a rename of the block is on the disk, which a sync before it
    // (the next block's, or the file system's own) brings along.
    // A block without rows of its own gets its row with the first one
    // written for it, if any: a pass with nothing to rename makes no file.
    block_ = &block;
    reachedWritten_ = false;
    return block.rows.isEmpty() || putReached();
}

bool RunJournal::putReached() {
    JournalRow reached;
    reached.kind = RowKind::Reached;
    reached.pass = pass_;
    reached.entry = block_->start;
    reached.end = block_->end();
    reached.time = timeNow();
    reachedWritten_ = put(journalRow(salt_, reached), Sync::Never);
    return reachedWritten_;
}

void RunJournal::renamedIn(const QString& folder) {
    // Entries come folder by folder: the last one is the common answer.
    if (folder == lastRenamedIn_) return;
    lastRenamedIn_ = folder;
    renamedFolders_.insert(folder);
}

void RunJournal::finish() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The renames are made durable before the journal that could undo them
    // goes: a power cut then leaves them or the journal.
    if (file_.isOpen())
        for (const QString& folder : renamedFolders_) syncFolder(QFile::encodeName(folder));
    renamedFolders_.clear();
    lastRenamedIn_.clear();
    file_.remove();
    dropped_ = true;
    block_ = nullptr;
}

QString RunJournal::path() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return file_.path();
}

QString RunJournal::failure() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failure_;
}

QString* RunJournal::rowNameOf(std::size_t entry) const {
    return block_ && block_->holds(entry) ? &block_->rowNames[entry - block_->start] : nullptr;
}

bool RunJournal::holdsRow(std::size_t entry, const QString& newName) const {
    if (folder_.isEmpty()) return true;
    if (dropped_) return false;
    const QString* planned = rowNameOf(entry);
    return planned && !planned->isNull() && *planned == newName;
}

bool RunJournal::aboutToRename(std::size_t entry, const QString& from, const QString& to, const QString& newName) {
    if (holdsRow(entry, newName)) return true;
    if (!writing()) return false;
    single_.rows.resize(0);
    planRow(single_, pass_, entry, from, to, newName);
    // A path without bytes for the system cannot be renamed either.
    if (single_.rows.isEmpty()) return true;
    if (block_ && !reachedWritten_ && !putReached()) return false;
    if (!put(single_.rows, Sync::Now)) return false;
    if (QString* planned = rowNameOf(entry)) *planned = newName;
    return true;
}

void RunJournal::leftAlone(std::size_t entry) {
    if (!writing()) return;
    QString* planned = rowNameOf(entry);
    if (!planned || planned->isNull()) return;
    *planned = QString();
    JournalRow row;
    row.kind = RowKind::LeftAlone;
    row.pass = pass_;
    row.entry = entry;
    put(journalRow(salt_, row), Sync::Later);
}

}  // namespace tv
