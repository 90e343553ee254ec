/*
 * Runs a measuring job over a batch of names and checks both ways it can end. In the first test
 * wait() hands back the finished widths; in the second the object goes out of scope while its
 * threads are still working. The counters are atomic because the callbacks that raise them can run
 * on the measuring threads.
 */
#include "selection/MeasuringThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tv {
namespace {

// Entry numbers are twice the index, so a mix-up of position and entry shows. Lengths run from 0
// to 29, so empty names occur too.
MeasuringThreads::Names namesOf(std::size_t count) {
    MeasuringThreads::Names names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(MeasuringThreads::Name{i * 2, QString(int(i % 30), 'n')});
    return names;
}

TEST(MeasuringThreadsTest, EveryNameIsMeasuredAndTheLastThreadTellsOnce) {
    std::atomic<int> told = 0;
    MeasuringThreads widths([] { return WidthMeasure([](const QString& name) { return 3.0 * double(name.size()); }); },
                         namesOf(5001), [&] { ++told; });
    const MeasuringThreads::Names& measured = widths.wait();
    ASSERT_EQ(measured.size(), 5001u);
    for (std::size_t i = 0; i < measured.size(); ++i) {
        ASSERT_EQ(measured[i].entry, i * 2);
        ASSERT_EQ(measured[i].width, 3.0 * double(i % 30)) << i;
    }
    EXPECT_TRUE(widths.done());
    EXPECT_EQ(told, 1);
}

// A listing replaced while its names are measured: the threads stop within
// a few names, and nobody is told of widths that are not wanted any more.
TEST(MeasuringThreadsTest, OneGoneBeforeItsThreadsAreDoneStopsThemAndTellsNobody) {
    std::atomic<int> told = 0;
    std::atomic<int> measuredCount = 0;
    const auto slow = [&] {
        return WidthMeasure([&](const QString&) {
            ++measuredCount;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return 1.0;
        });
    };
    const auto started = std::chrono::steady_clock::now();
    {
        // The inner block makes the destructor run before the checks. Waiting for the first
        // measured name ensures that work is under way by then; all 100000 names would need 20
        // seconds of sleep in total.
        MeasuringThreads widths(slow, namesOf(100000), [&] { ++told; });
        while (measuredCount == 0) std::this_thread::yield();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_LT(measuredCount, 100000);
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace tv
