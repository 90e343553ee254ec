#include "selection/BackgroundWidths.h"

#include <utility>

namespace tv {

BackgroundWidths::BackgroundWidths(WidthMeasureMaker maker)
    : thread_([this, maker = std::move(maker)]() mutable { work(std::move(maker)); }) {
    batch_.reserve(kBatch);
}

BackgroundWidths::~BackgroundWidths() {
    if (thread_.joinable()) finish([](const Measured&) {});
}

void BackgroundWidths::add(std::size_t entry, const QString& name) {
    batch_.push_back(Measured{entry, name, 0.0});
    if (batch_.size() >= kBatch) handOver();
}

void BackgroundWidths::handOver() {
    if (batch_.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(batch_));
    }
    batch_ = Batch();
    batch_.reserve(kBatch);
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
    thread_.join();
    for (const Batch& batch : measured_)
        for (const Measured& m : batch) each(m);
    measured_.clear();
}

void BackgroundWidths::work(WidthMeasureMaker maker) {
    const WidthMeasure measure = maker();
    std::vector<Batch> taken;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return done_ || !queued_.empty(); });
            if (queued_.empty()) return;  // done, and nothing left
            taken.swap(queued_);
        }
        for (Batch& batch : taken) {
            for (Measured& m : batch) m.width = measure(m.name);
            measured_.push_back(std::move(batch));
        }
        taken.clear();
    }
}

}  // namespace tv
