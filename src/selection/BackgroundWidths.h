#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <QString>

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
    using Batch = std::vector<Measured>;
    static constexpr std::size_t kBatch = 512;

    void handOver();
    void work(WidthMeasureMaker maker);

    // The batches are made here and only filled in by the thread: memory
    // the thread takes from its own heap stays held by the process after
    // the thread has ended.
    Batch batch_;                 // the caller's, not yet handed over
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Batch> queued_;   // handed over, under mutex_
    bool done_ = false;           // under mutex_
    std::vector<Batch> measured_;     // the thread's until it has ended
    std::thread thread_;
};

}  // namespace tv
