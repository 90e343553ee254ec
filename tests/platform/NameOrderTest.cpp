#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <QStringList>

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

TEST(NameOrder, NamesSharingLongBeginningsSortAsTheFullComparisonDoes) {
    // Names built from a few pieces, so many share their first 16, 32 or 48
    // units and differ after them only in case, in length or in one letter.
    const QStringList pieces{"2024-06-01_", "IMG_", "img_", "new_", "NEW_", "0", "1", "a", "A", "ß", "ss", ".jpg", ".JPG"};
    std::mt19937 random(7);
    QStringList names;
    for (int i = 0; i < 3000; ++i) {
        QString name;
        const int count = 1 + int(random() % 12);
        for (int p = 0; p < count; ++p) name += pieces[qsizetype(random() % pieces.size())];
        names.append(name);
    }
    QStringList sorted = names;
    sortNamesIgnoringCase(sorted);
    EXPECT_EQ(sorted, sortedByDefinition(names));
}

// Large lists are sorted in two parts on two threads: split at a median
// of their beginnings, with most names sharing the median's beginning, or
// with every name sharing its first sixteen units (one part only). Every
// name beginning alike, as after a run gave them one prefix, in a small
// list and a large one: with the beginning's case differing from name to
// name, and one name that is the beginning alone.
TEST(NameOrder, LargeListsSortAsTheFullComparisonDoes) {
    const QStringList pieces{"IMG_", "img_", "0", "1", "a", "A", "ß", "ss", "Ä", ".jpg", ".JPG"};
    const struct {
        const char* what;
        QString beginning;   // put in front of every name
        int shareMedian;     // of every ten names, how many are the same sixteen units
        int count = 40000;
        bool caseVaries = false;  // each letter of the beginning upper or lower by chance
    } cases[] = {
        {"varied beginnings", "", 0},
        {"most names share the median's beginning", "", 8},
        {"every name shares its first sixteen units", "2024-06-01_IMG_0001_", 0},
        {"a small list begins alike but for case", "new_New_Photo_00", 0, 3000, true},
        {"a large list begins alike but for case", "Holiday SS 2024 - ", 0, 40000, true},
    };
    std::mt19937 random(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList names;
        if (c.caseVaries) names.append(c.beginning);
        for (int i = 0; i < c.count; ++i) {
            QString name = c.beginning;
            if (c.caseVaries)
                for (QChar& unit : name) unit = random() % 2 ? unit.toUpper() : unit.toLower();
            if (int(random() % 10) < c.shareMedian) name += "0000000000000000";
            const int count = 1 + int(random() % 8);
            for (int p = 0; p < count; ++p) name += pieces[qsizetype(random() % pieces.size())];
            names.append(name);
        }
        QStringList sorted = names;
        sortNamesIgnoringCase(sorted);
        ASSERT_EQ(sorted, sortedByDefinition(names));
    }
}

}  // namespace
}  // namespace tv
