#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/NumberRules.h"
#include "platform/LargeArrays.h"

// A pass's renames, planned a block of entries at a time before the block's
// first rename: the journal rows the block needs on the disk first, and
// (for the file runs) each entry's first candidate name, so the run applies
// each rule once. While the run renames one block, a second thread may plan
// the next: the renames wait for the disk far more than for the rules.
namespace tv {

struct PlannedBlock {
    std::size_t start = 0;
    std::size_t size = 0;
    // Per entry: what its journal row names as its new name or path, or null
    // when the block has no row for it.
    std::vector<QString, LargeArrayAllocator<QString>> rowNames;
    // Per entry, where the planner gives it: the rule's first candidate.
    std::vector<SearchNumberResult, LargeArrayAllocator<SearchNumberResult>> first;
    // The block's journal rows, to be made durable before its first rename.
    QByteArray rows;
    // Whether the rows are on the disk already, written ahead of the run.
    bool rowsWritten = false;
    // Room for a row's paths, kept from row to row.
    QByteArray fromBytes, toBytes;

    std::size_t end() const { return start + size; }
    bool holds(std::size_t i) const { return i >= start && i - start < size; }
};

class BlockPlanner {
public:
    // A pass's first block covers 1,024 entries, each next one twice as many
    // as the one before, up to 65,536: a short run waits for few entries'
    // rows, and a long one makes the disk sync a handful of times rather
    // than once per thousand renames.
    static constexpr std::size_t kFirstBlockEntries = 1024;
    static constexpr std::size_t kLargestBlockEntries = 65536;

    // Fills in the block of block.size entries from block.start (rowNames
    // and first come sized, null and skip); may stop early, leaving the rest
    // as it is, once stop is set.
    using Plan = std::function<void(PlannedBlock& block, const std::atomic<bool>& stop)>;
    // Called on the second thread once it has planned a whole block, before
    // the run is given it: the block's journal rows go to the disk there,
    // while the run renames the block before it.
    using Seal = std::function<void(PlannedBlock& block)>;

    // ahead: the next block is planned on a second thread. plan must then
    // read nothing that the renames of earlier entries change.
    BlockPlanner(std::size_t entries, Plan plan, bool ahead, Seal seal = {});
    ~BlockPlanner();
    BlockPlanner(const BlockPlanner&) = delete;
    BlockPlanner& operator=(const BlockPlanner&) = delete;

    // The planned block that holds entry i; entries are asked for in rising
    // order. fresh tells whether it is another block than the last call's.
    PlannedBlock& blockFor(std::size_t i, bool& fresh);

private:
    void planHere(PlannedBlock& block, std::size_t start);
    void size(PlannedBlock& block, std::size_t start);
    void requestNext();
    void work();

    std::size_t entries_;
    Plan plan_;
    Seal seal_;
    std::size_t nextSize_ = kFirstBlockEntries;
    PlannedBlock current_;
    bool haveCurrent_ = false;

    // The second thread: it owns next_ from a request until it says done.
    PlannedBlock next_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
    bool done_ = false;
    bool ended_ = false;  // the thread has planned the last block and ends
    std::atomic<bool> stop_{false};
};

}  // namespace tv
