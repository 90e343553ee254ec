#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include <QString>

#include "platform/LargeArrays.h"
#include "selection/HorizontalExtent.h"

namespace tv {

// Measures many names on two threads of their own, so that a large folder's
// list, or a rename list a run has just renamed, is shown before every name
// in it has been measured; its horizontal extent follows once they are.
// Measuring a name shapes its text and takes longer than listing or
// renaming it does.
class MeasuringThreads {
public:
    struct Name {
        std::size_t entry;  // the name's position in the list it was taken from
        QString name;
        double width = 0;
    };
    using Names = std::vector<Name, LargeArrayAllocator<Name>>;

    // Fewer names are measured sooner where they are wanted than threads
    // are started for them and waited for.
    static constexpr std::size_t kWorthItFrom = 8192;

    // measured is called on one of the threads once every name has been
    // measured, unless the job is stopped first.
    MeasuringThreads(const WidthMeasureMaker& maker, Names names, std::function<void()> measured);
    ~MeasuringThreads();  // stops the threads and waits for them
    MeasuringThreads(const MeasuringThreads&) = delete;
    MeasuringThreads& operator=(const MeasuringThreads&) = delete;

    bool done() const { return left_.load(std::memory_order_acquire) == 0; }
    // Waits until every name is measured.
    const Names& wait();

private:
    void measure(const WidthMeasureMaker& maker, std::size_t from, std::size_t to);

    Names names_;
    std::function<void()> measured_;
    std::atomic<bool> stop_{false};
    std::atomic<int> left_{2};
    std::thread threads_[2];
};

}  // namespace tv
