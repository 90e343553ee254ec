#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "runs/BlockPlanner.h"

// A pass's entries are planned in blocks of rising size, each entry once, in
// the order the run reaches them, whether the next block is planned on a
// second thread or when the run gets to it.
namespace tv {
namespace {

struct Planned {
    std::size_t start, size;
    bool otherThread;
};

TEST(BlockPlanner, PlansEveryEntryOnceInBlocksOfRisingSize) {
    for (const std::size_t entries : {std::size_t(1), std::size_t(1024), std::size_t(1025), std::size_t(200000)}) {
        for (const bool ahead : {false, true}) {
            SCOPED_TRACE(std::to_string(entries) + (ahead ? " entries, ahead" : " entries, when reached"));
            const std::thread::id run = std::this_thread::get_id();
            std::mutex mutex;
            std::vector<Planned> blocks;
            std::vector<int> plannedTimes(entries, 0);
            std::size_t sealed = 0;
            {
                BlockPlanner planner(
                    entries,
                    [&](PlannedBlock& block, const std::atomic<bool>&) {
                        ASSERT_EQ(block.first.size(), block.size);
                        ASSERT_EQ(block.rowNames.size(), block.size);
                        for (std::size_t j = block.start; j < block.end(); ++j) ++plannedTimes[j];
                        block.first[0].candidate = block.start;   // marks whose plan this is
                        std::lock_guard<std::mutex> lock(mutex);
                        blocks.push_back({block.start, block.size, std::this_thread::get_id() != run});
                    },
                    ahead,
                    [&](PlannedBlock& block) {
                        // Sealed where it was planned, as a whole block.
                        EXPECT_NE(std::this_thread::get_id(), run);
                        EXPECT_EQ(block.first[0].candidate, block.start);
                        block.rowsWritten = true;
                        std::lock_guard<std::mutex> lock(mutex);
                        ++sealed;
                    });
                for (std::size_t i = 0; i < entries; ++i) {
                    bool fresh = false;
                    const PlannedBlock& block = planner.blockFor(i, fresh);
                    ASSERT_TRUE(block.holds(i)) << i;
                    ASSERT_EQ(fresh, block.start == i) << i;
                    ASSERT_EQ(block.first[0].candidate, block.start) << i;
                    if (!fresh) continue;
                    // A block planned elsewhere reaches the run sealed; one
                    // planned here carries no seal of an earlier one.
                    std::lock_guard<std::mutex> lock(mutex);
                    const auto planned = std::find_if(blocks.begin(), blocks.end(),
                                                      [&](const Planned& b) { return b.start == i; });
                    ASSERT_NE(planned, blocks.end()) << i;
                    ASSERT_EQ(block.rowsWritten, planned->otherThread) << i;
                }
            }
            for (std::size_t j = 0; j < entries; ++j) ASSERT_EQ(plannedTimes[j], 1) << j;
            std::size_t expectedSize = BlockPlanner::kFirstBlockEntries, at = 0, elsewhere = 0;
            for (const Planned& b : blocks) {
                EXPECT_EQ(b.start, at);
                EXPECT_EQ(b.size, std::min(expectedSize, entries - at));
                at += b.size;
                expectedSize = std::min(2 * expectedSize, BlockPlanner::kLargestBlockEntries);
                elsewhere += b.otherThread;
            }
            EXPECT_EQ(at, entries);
            EXPECT_EQ(elsewhere > 0, ahead && entries > BlockPlanner::kFirstBlockEntries);
            EXPECT_EQ(sealed, elsewhere);
        }
    }
}

// A run that ends (fails, is cancelled) while the next block is being
// planned stops the planning: the plan sees stop and the thread is gone.
TEST(BlockPlanner, ARunThatEndsStopsThePlanningOfTheNextBlock) {
    std::atomic<bool> planningNext{false}, sawStop{false};
    {
        BlockPlanner planner(
            100000,
            [&](PlannedBlock& block, const std::atomic<bool>& stop) {
                if (block.start == 0) return;
                planningNext = true;
                while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                sawStop = true;
            },
            true);
        bool fresh = false;
        planner.blockFor(0, fresh);
        while (!planningNext) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(sawStop);
}

}  // namespace
}  // namespace tv
