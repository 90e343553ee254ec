#include <gtest/gtest.h>

#include "core/KnownMatches.h"

namespace tv {
namespace {

// What the check before a run found is what the run's rule then uses, for
// the pattern checked and while it is in use, whatever part of the name the
// rule's start leaves for the pattern.
TEST(KnownMatches, RuleTakesWhatTheCheckFoundWhileInUse) {
    KnownMatches known(R"((\d+))");
    EXPECT_TRUE(known.check("IMG_12.jpg", 1));
    EXPECT_TRUE(known.check("x9y", 3));
    EXPECT_TRUE(known.check("short", 9));   // nothing the pattern sees
    EXPECT_FALSE(KnownMatches::lookup(R"((\d+))", "IMG_12.jpg"));
    {
        const KnownMatches::InUse inUse(known);
        const SearchPattern::Found* found = KnownMatches::lookup(R"((\d+))", "IMG_12.jpg");
        ASSERT_TRUE(found);
        EXPECT_FALSE(found->gaveUp);
        EXPECT_EQ(found->offsets, (std::vector<qsizetype>{4, 6, 4, 6}));
        EXPECT_TRUE(KnownMatches::lookup(R"((\d+))", "y"));
        EXPECT_FALSE(KnownMatches::lookup(R"((\d+))", "x9y"));
        EXPECT_FALSE(KnownMatches::lookup(R"(\d+)", "IMG_12.jpg"));
    }
    EXPECT_FALSE(KnownMatches::lookup(R"((\d+))", "IMG_12.jpg"));
}

// The check gives up where the rule would, and says so.
TEST(KnownMatches, CheckTellsWhereMatchingGivesUp) {
    KnownMatches known("(a+)+b");
    EXPECT_TRUE(known.check("aab", 1));
    EXPECT_FALSE(known.check(QString(30, 'a') + "c.b", 1));
    EXPECT_TRUE(known.check(QString(30, 'a') + "c.b", 30));
}

}  // namespace
}  // namespace tv
