#include "runs/RunJournal.h"

#include "platform/PosixPath.h"

namespace tv {

void RunJournal::beginPass() {
    ++pass_;
    block_ = nullptr;
}

void RunJournal::planRow(PlannedBlock& block, std::uint32_t pass, std::size_t entry, const QString& from,
                         const QString& to, const QString& newName) {
    if (posix::encodePath(from, block.fromBytes) || posix::encodePath(to, block.toBytes)) return;
    appendJournalRenameRow(block.rows, pass, entry, block.fromBytes, block.toBytes);
    if (block.holds(entry)) block.rowNames[entry - block.start] = newName;
}

bool RunJournal::put(const QByteArray& bytes, bool durable) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (dropped_) return false;
    // Nothing to write, and everything written is on the disk already.
    if (bytes.isEmpty() && (!durable || !unsynced_)) return true;
    if (!file_.isOpen() && !file_.create(folder_)) {
        dropped_ = true;
        return false;
    }
    if (!file_.append(bytes, durable)) {
        file_.remove();
        dropped_ = true;
        return false;
    }
    unsynced_ = !durable;
    return true;
}

void RunJournal::writeAhead(PlannedBlock& block) {
    if (!writing() || block.rows.isEmpty()) return;
    block.rowsWritten = put(block.rows, true);
}

void RunJournal::blockReached(PlannedBlock& block) {
    block_ = nullptr;
    if (!writing()) return;
    if (block.rowsWritten) {
        // Rows of entries left alone in the block before, written since the
        // block's own rows went, are on the disk before its first rename,
        // as they are when the block's rows are written now.
        if (!put(QByteArray(), true)) return;
    } else if (!block.rows.isEmpty() && !put(block.rows, true)) {
        return;
    }
    block_ = &block;
}

void RunJournal::finish() {
    std::lock_guard<std::mutex> lock(mutex_);
    file_.remove();
    dropped_ = true;
    block_ = nullptr;
}

QString RunJournal::path() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return file_.path();
}

QString* RunJournal::rowNameOf(std::size_t entry) const {
    return block_ && block_->holds(entry) ? &block_->rowNames[entry - block_->start] : nullptr;
}

bool RunJournal::holdsRow(std::size_t entry, const QString& newName) const {
    if (!writing()) return true;
    const QString* planned = rowNameOf(entry);
    return planned && !planned->isNull() && *planned == newName;
}

void RunJournal::aboutToRename(std::size_t entry, const QString& from, const QString& to, const QString& newName) {
    if (holdsRow(entry, newName)) return;
    single_.rows.resize(0);
    planRow(single_, pass_, entry, from, to, newName);
    if (single_.rows.isEmpty() || !put(single_.rows, true)) return;
    if (QString* planned = rowNameOf(entry)) *planned = newName;
}

void RunJournal::leftAlone(std::size_t entry) {
    if (!writing()) return;
    QString* planned = rowNameOf(entry);
    if (!planned || planned->isNull()) return;
    *planned = QString();
    put(journalLeftAloneRow(pass_, entry), false);
}

}  // namespace tv
