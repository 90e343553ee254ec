/*
 * Passes names from the adding thread to one worker, which writes each width beside its name. Full
 * batches are queued as they fill; finishing queues the remainder, sets done_ and joins the worker
 * before the widths are read. The mutex covers the queue and done_, not the chunks.
 */
#include "selection/BackgroundWidths.h"

#include <utility>

#include "platform/ThreadPriority.h"

namespace tv {

BackgroundWidths::BackgroundWidths(WidthMeasureMaker maker)
    : thread_([this, maker = std::move(maker)]() mutable { work(std::move(maker)); }) {}

BackgroundWidths::~BackgroundWidths() {
    // Destroying a std::thread that is still joinable ends the program, so an unfinished one is
    // finished here and its widths dropped.
    if (thread_.joinable()) finish([](const Measured&) {});
}

void BackgroundWidths::add(std::size_t entry, const QString& name) {
    if (chunks_.empty() || chunks_.back()->size() == kChunk) {
        handOver();
        chunks_.push_back(std::make_unique<Chunk>());
        // With the full size reserved, push_back never reallocates, which would leave the queued
        // pointers dangling.
        chunks_.back()->reserve(kChunk);
        handedOver_ = 0;
    }
    Chunk& chunk = *chunks_.back();
    chunk.push_back(Measured{entry, name, 0.0});
    if (chunk.size() - handedOver_ >= kBatch) handOver();
}

void BackgroundWidths::handOver() {
    if (chunks_.empty()) return;
    Chunk& chunk = *chunks_.back();
    if (chunk.size() == handedOver_) return;
    const Stretch stretch{chunk.data() + handedOver_, chunk.size() - handedOver_};
    handedOver_ = chunk.size();
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(stretch);
    }
    wake_.notify_one();
}

void BackgroundWidths::finish(const std::function<void(const Measured&)>& each) {
    if (!thread_.joinable()) return;
    handOver();
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_one();
    // After the join the widths can be read without the lock.
    thread_.join();
    for (const auto& chunk : chunks_)
        for (const Measured& m : *chunk) each(m);
    chunks_.clear();
}

void BackgroundWidths::work(WidthMeasureMaker maker) {
    // The widths are wanted when the run ends; until then the second
    // processor is the planner's first.
    giveWayToOtherThreads();
    const WidthMeasure measure = maker();
    std::vector<Stretch> taken;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return done_ || !queued_.empty(); });
            if (queued_.empty()) return;  // done, and nothing left
            // Takes the whole queue at once, so measuring happens outside the lock and does not
            // hold up add().
            taken.swap(queued_);
        }
        for (const Stretch& stretch : taken)
            for (std::size_t k = 0; k < stretch.count; ++k) stretch.first[k].width = measure(stretch.first[k].name);
        taken.clear();
    }
}

}  // namespace tv
