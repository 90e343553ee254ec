#include <gtest/gtest.h>

#include "RuleOutcome.h"
#include "core/NumberRules.h"

namespace tv {
namespace {

using test::kSkip;
using test::outcome;

// The copy simulation's number search beside the full rule on the same names:
// the plain style searches the number text alone, looks only at its first
// occurrence and keeps the name around the replacement whatever
// WhileAddingNumb says.
TEST(SearchNumberStyle, FirstPlainOccurrenceAgainstTheFullRule) {
    struct Row {
        QString name;
        CommandSet set;
        std::string full;
        std::string plain;
    };
    const Row rows[] = {
        // '1' first occurs inside '12': the plain search gives up on it.
        {"a12b1.txt", {.searchNum = "1", .endNum = "3", .replaceNum = "7"}, "a12b7.txt", kSkip},
        {"15x5", {.searchNum = "5", .endNum = "5", .replaceNum = "8"}, "15x8", kSkip},
        // No leading zeros in the search or in front of the replacement.
        {"x007.txt", {.searchNum = "007", .endNum = "009", .replaceNum = "0090"}, "x0090.txt", "x0090.txt"},
        {"x7.txt", {.searchNum = "007", .endNum = "009", .replaceNum = "0090"}, kSkip, "x90.txt"},
        {"p3q.txt", {.searchNum = "1", .endNum = "7", .replaceNum = "0090"}, "p0092q.txt", "p92q.txt"},
        // WhileAddingNumb is not read; an unknown text does not stop it either.
        {"a5.b", {.searchNum = "5", .endNum = "5", .replaceNum = "6", .whileAddingNumb = "Remove File Name"}, "6.b",
         "a6.b"},
        {"a5.b", {.searchNum = "5", .endNum = "5", .replaceNum = "6", .whileAddingNumb = "Shout"}, kSkip, "a6.b"},
        // An empty Replace# removes the number; Leading0 and Trailing0 go around it.
        {"f12.txt", {.searchNum = "12", .endNum = "12", .leading0 = "<", .trailing0 = ">"}, "f<>.txt", "f<>.txt"},
        // The first candidate with a counting first occurrence decides.
        {"a2b1.txt", {.searchNum = "1", .endNum = "2", .replaceNum = "5"}, "a2b5.txt", "a2b5.txt"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(outcome(applySearchNumber(row.name, row.set).result), row.full) << row.name.toStdString();
        EXPECT_EQ(outcome(applySearchNumber(row.name, row.set, 0, SearchNumberStyle::FirstPlainOccurrence).result),
                  row.plain)
            << row.name.toStdString();
    }
}

}  // namespace
}  // namespace tv
