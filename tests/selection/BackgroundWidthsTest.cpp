#include "selection/BackgroundWidths.h"

#include <gtest/gtest.h>

#include <vector>

namespace tv {
namespace {

WidthMeasureMaker lengthTimesSeven() {
    return [] { return WidthMeasure([](const QString& name) { return 7.0 * double(name.size()); }); };
}

// Enough names to fill several stretches and more than one chunk: every
// name comes back once, in the order added, with its own width.
TEST(BackgroundWidthsTest, EveryNameComesBackInOrderWithItsWidth) {
    for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(513), std::size_t(70001)}) {
        std::vector<BackgroundWidths::Measured> seen;
        {
            BackgroundWidths widths(lengthTimesSeven());
            for (std::size_t i = 0; i < count; ++i) widths.add(i * 3, QString(int(i % 40), QLatin1Char('x')));
            widths.finish([&](const BackgroundWidths::Measured& m) { seen.push_back(m); });
        }
        ASSERT_EQ(seen.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(seen[i].entry, i * 3);
            ASSERT_EQ(seen[i].name.size(), qsizetype(i % 40));
            ASSERT_EQ(seen[i].width, 7.0 * double(i % 40)) << i;
        }
    }
}

TEST(BackgroundWidthsTest, GoingOutOfScopeUnfinishedWaitsForTheThread) {
    BackgroundWidths widths(lengthTimesSeven());
    for (int i = 0; i < 2000; ++i) widths.add(std::size_t(i), QStringLiteral("name"));
}

}  // namespace
}  // namespace tv
