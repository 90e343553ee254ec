#include "runs/RunJournal.h"

#include "platform/PosixPath.h"

namespace tv {

void RunJournal::beginPass(std::size_t entries, Plan plan) {
    waitForNextBlock();
    ++pass_;
    plan_ = std::move(plan);
    entries_ = entries;
    blockEntries_ = kFirstBlockEntries;
    block_ = Block();
    next_ = Block();
}

void RunJournal::finish() {
    waitForNextBlock();
    file_.remove();
    dropped_ = true;
}

void RunJournal::drop() {
    file_.remove();
    dropped_ = true;
}

bool RunJournal::put(const QByteArray& bytes, bool durable) {
    if (!file_.isOpen() && !file_.create(folder_)) {
        dropped_ = true;
        return false;
    }
    bool written;
    {
        const std::lock_guard lock(appending_);
        written = file_.append(bytes, false);
    }
    if (!written || (durable && !file_.sync())) {
        waitForNextBlock();
        drop();
        return false;
    }
    return true;
}

RunJournal::Block RunJournal::nextBlock(std::size_t first) {
    Block block;
    block.start = first;
    block.end = std::min(entries_, first + blockEntries_);
    if (block.end <= first) block.end = first + 1;
    blockEntries_ = std::min(2 * blockEntries_, kLargestBlockEntries);
    block.plannedTo.assign(block.end - block.start, QString());
    return block;
}

void RunJournal::writeBlock(std::size_t first, const QString& from, const QString& to) {
    block_ = nextBlock(first);
    // The rows go into the memory the last block used: fresh memory costs
    // a page fault per page, more than the rows themselves.
    bytes_.resize(0);
    auto add = [&](std::size_t entry, const QString& f, const QString& t) {
        if (posix::encodePath(f, fromBytes_) || posix::encodePath(t, toBytes_)) return;
        appendJournalRenameRow(bytes_, pass_, entry, fromBytes_, toBytes_);
        block_.plannedTo[entry - first] = t;
    };
    add(first, from, to);
    for (std::size_t j = first + 1; j < block_.end; ++j) {
        const std::optional<RunPaths> planned = plan_ ? plan_(j) : std::nullopt;
        if (planned) add(j, planned->from, planned->to);
    }
    if (put(bytes_, true)) planNextBlock();
}

void RunJournal::planNextBlock() {
    if (!writing() || !plan_ || block_.end >= entries_) return;
    next_ = nextBlock(block_.end);
    // Planned here, where the run's state may be read; only the bytes, the
    // write and the sync are left to the writer.
    std::vector<Row> rows;
    rows.reserve(next_.end - next_.start);
    for (std::size_t j = next_.start; j < next_.end; ++j) {
        std::optional<RunPaths> planned = plan_(j);
        if (!planned || !posix::encodable(planned->from) || !posix::encodable(planned->to)) continue;
        next_.plannedTo[j - next_.start] = planned->to;
        rows.push_back(Row{j, std::move(planned->from), std::move(planned->to)});
    }
    writerFailed_ = false;
    writer_ = std::thread([this, rows = std::move(rows), pass = pass_] {
        QByteArray& bytes = nextBytes_;
        bytes.resize(0);
        QByteArray fromBytes, toBytes;
        for (const Row& row : rows) {
            posix::encodePath(row.from, fromBytes);
            posix::encodePath(row.to, toBytes);
            appendJournalRenameRow(bytes, pass, row.entry, fromBytes, toBytes);
        }
        bool written;
        {
            const std::lock_guard lock(appending_);
            written = file_.append(bytes, false);
        }
        writerFailed_ = !written || !file_.sync();
    });
}

void RunJournal::waitForNextBlock() {
    if (!writer_.joinable()) return;
    writer_.join();
    if (writerFailed_) {
        next_ = Block();
        drop();
    }
}

bool RunJournal::reach(std::size_t entry) {
    if (block_.holds(entry)) return true;
    if (!writer_.joinable() && !next_.holds(entry)) return false;
    waitForNextBlock();
    if (!writing() || !next_.holds(entry)) {
        next_ = Block();
        return false;
    }
    block_ = std::move(next_);
    next_ = Block();
    planNextBlock();
    return true;
}

void RunJournal::aboutToRename(std::size_t entry, const QString& from, const QString& to) {
    if (!writing()) return;
    if (!reach(entry)) {
        if (writing()) writeBlock(entry, from, to);
        return;
    }
    QString& planned = block_.plannedTo[entry - block_.start];
    if (!planned.isNull() && planned == to) return;
    if (!posix::encodePath(from, fromBytes_) && !posix::encodePath(to, toBytes_)) {
        bytes_.resize(0);
        appendJournalRenameRow(bytes_, pass_, entry, fromBytes_, toBytes_);
        if (put(bytes_, true)) planned = to;
    }
}

void RunJournal::leftAlone(std::size_t entry) {
    if (!writing() || !reach(entry)) return;
    QString& planned = block_.plannedTo[entry - block_.start];
    if (planned.isNull()) return;
    planned = QString();
    put(journalLeftAloneRow(pass_, entry), false);
}

}  // namespace tv
