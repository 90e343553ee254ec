#include <gtest/gtest.h>

#include <algorithm>

#include "platform/NameOrder.h"

namespace tv {
namespace {

// The order the listings promise, compared the slow way at every step.
QStringList sortedByDefinition(QStringList names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

TEST(NameOrder, FoldedHeadsSortAsTheFullComparisonDoes) {
    // Case pairs, letters whose folding differs from lower-casing, names
    // that share the sixteen folded units and differ after them, and a
    // shorter name against its own beginning.
    const QStringList names{"b", "B", "a", "Ä", "ä", "é", "E", "z10", "Z2", "_x", "ß", "ss", "Σ", "σ", "ς", "1", "A.b",
                            "abcdefghijklmnopQ", "abcdefghijklmnopq", "ABCDEFGHIJKLMNOPa", "abcdefghijklmnop",
                            "abcdefghijklmnoß", "ABCDEFGHIJKLMNOSS", "IMG_0001.JPG", "img_0001.jpg", "IMG_0001.jpg"};
    QStringList sorted = names;
    sortNamesIgnoringCase(sorted);
    EXPECT_EQ(sorted, sortedByDefinition(names));
}

}  // namespace
}  // namespace tv
