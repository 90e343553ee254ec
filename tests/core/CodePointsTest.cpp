#include <gtest/gtest.h>

#include "core/CodePoints.h"
#include "core/TextRules.h"

namespace tv {
namespace {

TEST(CodePoints, PairIsOneCodePointAndRoundTrips) {
    const QString name = QString::fromUtf8("a😀b");
    const CodePoints cps = toCodePoints(name);
    ASSERT_EQ(cps.size(), 3u);
    EXPECT_EQ(cps[1], U'\U0001F600');
    EXPECT_EQ(fromCodePoints(cps), name);
}

TEST(CodePoints, LoneSurrogatesSurviveUnchanged) {
    // A malformed name must come back exactly as it was, not with U+FFFD.
    QString name;
    name += QLatin1Char('a');
    name += QChar(0xD800);  // high surrogate without its partner
    name += QLatin1Char('b');
    name += QChar(0xDC00);  // low surrogate on its own
    const CodePoints cps = toCodePoints(name);
    EXPECT_EQ(cps.size(), 4u);
    EXPECT_EQ(fromCodePoints(cps), name);

    CommandSet set;
    set.prefix = "X";
    set.startPos = "3";
    QString expected = name;
    expected.insert(2, QLatin1Char('X'));
    EXPECT_EQ(applyPrefix(name, set).name, expected);
}

}  // namespace
}  // namespace tv
