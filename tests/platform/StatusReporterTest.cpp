/*
 * Checks how percentages are rounded to whole numbers and which calls reportRunProgress makes for
 * an entry, as recorded by MemoryStatusReporter.
 */
#include <gtest/gtest.h>

#include "platform/StatusReporter.h"

namespace tv {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case { double in; int out; };
    for (Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {12.5, 12}, {37.5, 38}, {33.333, 33}, {66.67, 67}, {99.5, 100}})
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(RunProgress, FirstEntrySetsNothingAndLastSetsNoValue) {
    MemoryStatusReporter s;
    reportRunProgress(s, 0, 5);
    EXPECT_FALSE(s.progressVisible());
    EXPECT_EQ(s.progressValueSets(), 0);
    // The percentage is 100 * i / (n - 1), so index 1 of 5 gives 100 * 1 / 4 = 25.
    reportRunProgress(s, 1, 5);  // 25
    EXPECT_TRUE(s.progressVisible());
    EXPECT_EQ(s.progressValue(), 25);
    reportRunProgress(s, 4, 5);  // i / (n - 1) == 1: no value
    EXPECT_EQ(s.progressValue(), 25);
    EXPECT_EQ(s.progressValueSets(), 1);
}

TEST(RunProgress, NineEntriesRoundHalvesToEven) {
    MemoryStatusReporter s;
    reportRunProgress(s, 1, 9);  // 12.5 -> 12
    EXPECT_EQ(s.progressValue(), 12);
    reportRunProgress(s, 3, 9);  // 37.5 -> 38
    EXPECT_EQ(s.progressValue(), 38);
}

}  // namespace
}  // namespace tv
