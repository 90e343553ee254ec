#include "runs/BlockPlanner.h"

#include <algorithm>
#include <system_error>

namespace tv {

namespace {

// Room for the largest block the pass will plan, taken at once: the blocks
// then grow into memory that is there, rather than moving as they double.
void reserveFor(PlannedBlock& block, std::size_t entries) {
    const std::size_t largest = std::min(entries, BlockPlanner::kLargestBlockEntries);
    block.rowNames.reserve(largest);
    block.first.reserve(largest);
}

}  // namespace

BlockPlanner::BlockPlanner(std::size_t entries, Plan plan, bool ahead, Seal seal)
    : entries_(entries), plan_(std::move(plan)), seal_(std::move(seal)) {
    reserveFor(current_, entries);
    // A pass shorter than one block has nothing to plan ahead.
    if (!ahead || entries <= kFirstBlockEntries) return;
    reserveFor(next_, entries);
    try {
        worker_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        // No thread to be had: every block is planned when it is reached.
    }
}

BlockPlanner::~BlockPlanner() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void BlockPlanner::size(PlannedBlock& block, std::size_t start) {
    block.start = start;
    block.size = std::max<std::size_t>(1, std::min(nextSize_, entries_ > start ? entries_ - start : 0));
    nextSize_ = std::min(2 * nextSize_, kLargestBlockEntries);
    block.rowNames.assign(block.size, QString());
    block.first.assign(block.size, SearchNumberResult{});
    block.rows.resize(0);
    block.rowsWritten = false;
}

void BlockPlanner::planHere(PlannedBlock& block, std::size_t start) {
    size(block, start);
    plan_(block, stop_);
}

PlannedBlock& BlockPlanner::blockFor(std::size_t i, bool& fresh) {
    fresh = !haveCurrent_ || !current_.holds(i);
    if (!fresh) return current_;
    haveCurrent_ = true;
    bool taken = false;
    if (worker_.joinable()) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (requested_) {
            changed_.wait(lock, [this] { return done_; });
            requested_ = done_ = false;
            if (next_.holds(i)) {
                std::swap(current_, next_);
                taken = true;
            }
        }
    }
    if (!taken) planHere(current_, i);
    requestNext();
    return current_;
}

void BlockPlanner::requestNext() {
    if (!worker_.joinable() || current_.end() >= entries_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ended_) return;
        // Emptied here, on the run's thread: the other thread's core also
        // measures the new names, and plans blocks twice the size of the
        // one being renamed, so work given to it makes the renames wait.
        size(next_, current_.end());
        requested_ = true;
        done_ = false;
    }
    changed_.notify_all();
}

void BlockPlanner::work() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || (requested_ && !done_); });
            if (stop_) return;
        }
        plan_(next_, stop_);
        if (seal_ && !stop_) seal_(next_);
        // The pass's last block is planned: the thread ends now, so the end
        // of the pass does not wait for it to be woken and scheduled.
        const bool last = next_.end() >= entries_;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
            ended_ = last;
        }
        changed_.notify_all();
        if (last) return;
    }
}

}  // namespace tv
