#include "runs/RunJournal.h"

#include "platform/PosixPath.h"

namespace tv {

void RunJournal::beginPass(std::size_t entries, Plan plan) {
    ++pass_;
    plan_ = std::move(plan);
    entries_ = entries;
    blockStart_ = blockEnd_ = 0;
    blockEntries_ = kFirstBlockEntries;
    plannedTo_.clear();
}

bool RunJournal::appendRow(QByteArray& out, std::size_t entry, const QString& from, const QString& to) {
    // The bytes the rename gives the system; a path that has none cannot
    // be renamed, so it needs no row.
    if (posix::encodePath(from, fromBytes_) || posix::encodePath(to, toBytes_)) return false;
    appendJournalRenameRow(out, pass_, entry, fromBytes_, toBytes_);
    return true;
}

bool RunJournal::put(const QByteArray& bytes, bool durable) {
    if (!file_.isOpen() && !file_.create(folder_)) {
        dropped_ = true;
        return false;
    }
    if (!file_.append(bytes, durable)) {
        file_.remove();
        dropped_ = true;
        return false;
    }
    return true;
}

void RunJournal::writeBlock(std::size_t first, const QString& from, const QString& to) {
    blockStart_ = first;
    blockEnd_ = std::min(entries_, first + blockEntries_);
    if (blockEnd_ <= first) blockEnd_ = first + 1;
    blockEntries_ = std::min(2 * blockEntries_, kLargestBlockEntries);
    plannedTo_.assign(blockEnd_ - blockStart_, QString());
    QByteArray block;
    if (appendRow(block, first, from, to)) plannedTo_[0] = to;
    for (std::size_t j = first + 1; j < blockEnd_; ++j) {
        const std::optional<RunPaths> planned = plan_ ? plan_(j) : std::nullopt;
        if (planned && appendRow(block, j, planned->from, planned->to)) plannedTo_[j - first] = planned->to;
    }
    put(block, true);
}

void RunJournal::aboutToRename(std::size_t entry, const QString& from, const QString& to) {
    if (!writing()) return;
    if (entry < blockStart_ || entry >= blockEnd_) {
        writeBlock(entry, from, to);
        return;
    }
    QString& planned = plannedTo_[entry - blockStart_];
    if (!planned.isNull() && planned == to) return;
    QByteArray row;
    if (appendRow(row, entry, from, to) && put(row, true)) planned = to;
}

void RunJournal::leftAlone(std::size_t entry) {
    if (!writing() || entry < blockStart_ || entry >= blockEnd_) return;
    QString& planned = plannedTo_[entry - blockStart_];
    if (planned.isNull()) return;
    planned = QString();
    put(journalLeftAloneRow(pass_, entry), false);
}

}  // namespace tv
