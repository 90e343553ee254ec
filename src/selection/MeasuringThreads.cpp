#include "selection/MeasuringThreads.h"

#include <utility>

#include "platform/ThreadPriority.h"

namespace tv {

MeasuringThreads::MeasuringThreads(const WidthMeasureMaker& maker, Names names, std::function<void()> measured)
    : names_(std::move(names)), measured_(std::move(measured)) {
    const std::size_t half = names_.size() / 2;
    threads_[0] = std::thread([this, maker, half] { measure(maker, 0, half); });
    threads_[1] = std::thread([this, maker, half] { measure(maker, half, names_.size()); });
}

MeasuringThreads::~MeasuringThreads() {
    stop_.store(true, std::memory_order_relaxed);
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

const MeasuringThreads::Names& MeasuringThreads::wait() {
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
    return names_;
}

void MeasuringThreads::measure(const WidthMeasureMaker& maker, std::size_t from, std::size_t to) {
    // Another listing may replace this one while it is measured: the thread
    // looks every so many names whether it is still wanted.
    constexpr std::size_t kLookEvery = 256;
    // The list shows without the widths: the window is drawn first.
    giveWayToOtherThreads();
    const WidthMeasure measure = maker();
    for (std::size_t i = from; i < to; ++i) {
        if ((i - from) % kLookEvery == 0 && stop_.load(std::memory_order_relaxed)) return;
        names_[i].width = measure(names_[i].name);
    }
    // The last thread to end tells.
    if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1 && !stop_.load(std::memory_order_relaxed) && measured_)
        measured_();
}

}  // namespace tv
