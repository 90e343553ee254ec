#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include <QString>

#include "platform/LargeArrays.h"
#include "selection/BackgroundWidths.h"

namespace tv {

// Measures the names of a folder just listed on two threads of their own,
// so that a large folder's list is shown before every name in it has been
// measured; its horizontal extent follows once they are. Measuring a name
// shapes its text and takes longer than listing it does.
class ListingWidths {
public:
    struct Name {
        std::size_t entry;  // the name's position in the list it was taken from
        QString name;
        double width = 0;
    };
    using Names = std::vector<Name, LargeArrayAllocator<Name>>;

    // measured is called on one of the threads once every name has been
    // measured, unless the job is stopped first.
    ListingWidths(const WidthMeasureMaker& maker, Names names, std::function<void()> measured);
    ~ListingWidths();  // stops the threads and waits for them
    ListingWidths(const ListingWidths&) = delete;
    ListingWidths& operator=(const ListingWidths&) = delete;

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
