#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QString>

#include "platform/LargeArrays.h"
#include "selection/HorizontalExtent.h"

namespace tv {

// Makes a measure for the thread that calls it: the window's font metrics
// cannot be shared between threads, but a font made on each thread measures
// the same widths.
using WidthMeasureMaker = std::function<WidthMeasure()>;

// Measures the names a run gives the rename list on a second thread while
// the run goes on renaming, so the list's extent after the run does not
// wait for every new name to be measured one after another. Measuring a
// name takes a fraction of the time its rename does, so the thread keeps
// up and finish() rarely waits.
class BackgroundWidths {
public:
    struct Measured {
        std::size_t entry;  // the list position the name was given to
        QString name;
        double width;
    };

    explicit BackgroundWidths(WidthMeasureMaker maker);
    ~BackgroundWidths();  // waits for the thread
    BackgroundWidths(const BackgroundWidths&) = delete;
    BackgroundWidths& operator=(const BackgroundWidths&) = delete;

    // Entry entry is now named name. Handed over a batch at a time.
    void add(std::size_t entry, const QString& name);

    // Waits until every name added is measured, then passes each width to
    // each, in the order the names were added. The thread has ended then.
    void finish(const std::function<void(const Measured&)>& each);

private:
    // The names are written into chunks that never move, and handed over
    // as stretches of a chunk: the thread fills in the widths where they
    // lie, and a run over many files does not take memory batch by batch.
    static constexpr std::size_t kBatch = 512;
    static constexpr std::size_t kChunk = 32768;
    using Chunk = std::vector<Measured, LargeArrayAllocator<Measured>>;
    struct Stretch {
        Measured* first;
        std::size_t count;
    };

    void handOver();
    void work(WidthMeasureMaker maker);

    std::vector<std::unique_ptr<Chunk>> chunks_;  // the caller's; the thread writes only widths
    std::size_t handedOver_ = 0;                  // of the last chunk
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Stretch> queued_;  // handed over, under mutex_
    bool done_ = false;            // under mutex_
    std::thread thread_;
};

}  // namespace tv
