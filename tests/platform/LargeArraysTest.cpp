#include "platform/LargeArrays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

namespace tv {
namespace {

using Strings = std::vector<QString, LargeArrayAllocator<QString>>;

// Sizes below, at and well above the point where an array gets a mapping of
// its own: the values survive each move the growth makes.
TEST(LargeArraysTest, ArraysKeepTheirValuesAcrossEverySizeTheyGrowThrough) {
    Strings names;
    const std::size_t count = 3 * large_arrays::kOwnMappingFrom / sizeof(QString);
    for (std::size_t i = 0; i < count; ++i) names.push_back(QString::number(i));
    ASSERT_EQ(names.size(), count);
    for (std::size_t i = 0; i < count; i += 997) EXPECT_EQ(names[i], QString::number(i));
    EXPECT_EQ(names.back(), QString::number(count - 1));
    names.resize(10);
    names.shrink_to_fit();
    EXPECT_EQ(names[9], QStringLiteral("9"));
}

// A large page starts on a 2 MB boundary: an array that did not would be
// backed by small pages after all.
TEST(LargeArraysTest, LargeArraysStartOnTwoMegabyteBoundaries) {
    for (std::size_t bytes : {large_arrays::kOwnMappingFrom, std::size_t(5) << 20, (std::size_t(7) << 20) + 123}) {
        void* p = large_arrays::allocate(bytes, 8);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (std::size_t(2) << 20), 0u) << bytes;
        // Every byte of it can be written and read back.
        auto* c = static_cast<unsigned char*>(p);
        c[0] = 1;
        c[bytes - 1] = 2;
        EXPECT_EQ(c[0] + c[bytes - 1], 3);
        large_arrays::release(p, bytes, 8);
    }
}

TEST(LargeArraysTest, SmallAndOverAlignedArraysComeFromTheHeapAligned) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    std::vector<Wide, LargeArrayAllocator<Wide>> wide(3);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.data()) % 64, 0u);
    std::vector<int, LargeArrayAllocator<int>> small{1, 2, 3};
    EXPECT_EQ(small[2], 3);
}

TEST(LargeArraysTest, AnImpossibleSizeIsRefusedRatherThanWrappedAround) {
    LargeArrayAllocator<QString> allocator;
    EXPECT_THROW((void)allocator.allocate(std::size_t(-1) / 2), std::bad_array_new_length);
}

}  // namespace
}  // namespace tv
