#include <gtest/gtest.h>

#include "RuleOutcome.h"
#include "core/PatternRule.h"
#include "core/TextRules.h"

namespace tv {
namespace {

using test::kFailure;
using test::kRefused;
using test::kSkip;
using test::labelOf;
using test::outcome;

const QString kPattern = QString::fromLatin1(kRegularExpressionMode);

struct PatternCase {
    const char* label;
    QString name;
    QString search;
    QString replace;
    QString startPos;
    std::string expected;
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.label; }

class PatternReplace : public ::testing::TestWithParam<PatternCase> {};

// Through the search and replace rule, as every run calls it.
TEST_P(PatternReplace, Applies) {
    const PatternCase& c = GetParam();
    const CommandSet set{.search = c.search, .replace = c.replace, .mode = kPattern, .startPos = c.startPos};
    EXPECT_EQ(outcome(applySearchReplace(c.name, set)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TextRules, PatternReplace,
    ::testing::Values(
        PatternCase{"groups_swapped", "IMG_1234.jpg", R"((\w+?)_(\d+))", R"(\2-\1)", "", "1234-IMG.jpg"},
        PatternCase{"whole_match", "abc.txt", "b", R"([\0])", "", "a[b]c.txt"},
        PatternCase{"escaped_backslash", "a.txt", "a", R"(x\\y)", "", R"(x\y.txt)"},
        PatternCase{"other_backslash_kept", "abc", "b", R"(\n)", "", R"(a\nc)"},
        PatternCase{"trailing_backslash_kept", "abc", "b", R"(x\)", "", R"(ax\c)"},
        PatternCase{"missing_group_is_empty", "abc", "b", R"(<\5>)", "", "a<>c"},
        PatternCase{"idle_group_is_empty", "abc", "(x)?b", R"([\1])", "", "a[]c"},
        PatternCase{"every_match", "a_b_c", "_", "-", "", "a-b-c"},
        PatternCase{"no_skipping_after_long_replace", "aa", "a", "bc", "", "bcbc"},
        PatternCase{"anchor_start", "aXa.txt", "^a", "b", "", "bXa.txt"},
        PatternCase{"anchor_end", "report.TXT", R"(\.TXT$)", ".txt", "", "report.txt"},
        PatternCase{"anchor_at_start_pos", "aXa.txt", "^a", "b", "3", "aXb.txt"},
        PatternCase{"before_start_pos_kept", "a1b2", R"(\d)", "#", "3", "a1b#"},
        PatternCase{"start_pos_0_is_none", "a1b2", R"(\d)", "#", "0", "a#b#"},
        PatternCase{"start_pos_beyond_skips", "abc", ".", "x", "4", kSkip},
        PatternCase{"start_pos_text_fails", "abc", ".", "x", "z", kFailure},
        PatternCase{"unicode_word", "Café Crème.txt", R"(\w+)", "X", "", "X X.X"},
        PatternCase{"unicode_upper_letter", "Été à.txt", R"(\p{Lu})", "_", "", "_té à.txt"},
        PatternCase{"emoji_is_one_character", "😀b", "^.", "X", "", "Xb"},
        PatternCase{"emoji_start_pos", "😀ab", "a", "X", "2", "😀Xb"},
        PatternCase{"case_sensitive", "ABC", "b", "-", "", kSkip},
        PatternCase{"case_insensitive_asked", "ABC", "(?i)b", "-", "", "A-C"},
        PatternCase{"empty_match_everywhere", "abc", "x*", "-", "", "-a-b-c-"},
        PatternCase{"empty_match_after_match", "abc", "b*", "-", "", "-a--c-"},
        PatternCase{"whole_then_empty", "abc", ".*", "X", "", "XX"},
        PatternCase{"empty_result_is_refused", "abc", ".*", "", "", kRefused},
        PatternCase{"matches_nothing", "abc.txt", R"(\d)", "x", "", kSkip},
        PatternCase{"bad_pattern_changes_nothing", "a(b", "(b", "x", "", kSkip},
        PatternCase{"dot_is_any_character", "a.b", ".", "", "", kRefused},
        PatternCase{"slash_result_is_refused", "a_b", "_", "/", "", kRefused},
        PatternCase{"dot_result_is_refused", "abc", ".+", ".", "", kRefused},
        PatternCase{"dot_dot_result_is_refused", "abc", ".+", "..", "", kRefused},
        PatternCase{"dots_in_a_name_are_fine", "abc", ".+", "...", "", "..."},
        PatternCase{"same_name_skips", "abc", "b", "b", "", kSkip},
        PatternCase{"same_name_through_groups_skips", "IMG_1.jpg", R"((\w+)_(\d))", R"(\1_\2)", "", kSkip},
        PatternCase{"same_name_after_start_pos_skips", "a1b2", R"(\d)", R"(\0)", "3", kSkip}),
    labelOf<PatternCase>);

// A name the pattern cannot be matched against in PCRE2's limits (here
// (a+)+b, which tries every way to split the a's before the "c") refuses the
// entry with a message naming the pattern and the name, even where a match
// before it was found: a partly replaced name is not the pattern's result.
TEST(PatternReplace, MatchThatGivesUpRefusesTheName) {
    const QString hard = QString(30, 'a') + "c.b";
    for (const QString& name : {hard, "ab_" + hard}) {
        const CommandSet set{.search = "(a+)+b", .replace = "X", .mode = kPattern};
        const RuleResult r = applySearchReplace(name, set);
        ASSERT_TRUE(r.isRefused()) << test::outcome(r);
        EXPECT_EQ(r.error, "The Search pattern \"(a+)+b\" cannot be matched against \"" + name +
                               "\": matching gave up after too many steps");
    }
    // The same pattern on names it can match in time.
    EXPECT_EQ(outcome(applySearchReplace("aab.txt", {.search = "(a+)+b", .replace = "X", .mode = kPattern})),
              "X.txt");
}

// The refusal of a result that is no name names the pattern and both names.
TEST(PatternReplace, UnusableResultMessageNamesPatternAndNames) {
    const RuleResult r = applySearchReplace("a_b", {.search = "_", .replace = "/", .mode = kPattern});
    ASSERT_TRUE(r.isRefused());
    EXPECT_EQ(r.error, R"(The Search pattern "_" makes "a_b" into "a/b", which cannot be a name)");
}

// The other modes keep their literal search: a "." is a dot there.
TEST(PatternReplace, OnlyItsModeReadsPatterns) {
    for (const QString mode : {"First Occurrence", "All Occurrences", "regular expression"}) {
        const CommandSet set{.search = "a.", .replace = "-", .mode = mode};
        EXPECT_EQ(outcome(applySearchReplace("abca.", set)), "abc-") << mode.toStdString();
    }
}

// The simulation and the folder run give a first position of their own.
TEST(PatternReplace, GivenFirstPositionWinsOverStartPos) {
    const CommandSet set{.search = "a", .replace = "b", .mode = kPattern, .startPos = "2"};
    EXPECT_EQ(outcome(applySearchReplace("aXa", set, 1)), "bXb");
    EXPECT_EQ(outcome(applySearchReplace("aXa", set)), "aXb");
}

// A pattern used for one name and then another is not mixed up with it.
TEST(PatternReplace, ChangedPatternIsCompiledAgain) {
    CommandSet set{.search = "a", .replace = "1", .mode = kPattern};
    EXPECT_EQ(outcome(applySearchReplace("ab", set)), "1b");
    set.search = "b";
    EXPECT_EQ(outcome(applySearchReplace("ab", set)), "a1");
}

TEST(SearchPatternError, NamesPatternErrorAndPosition) {
    const CommandSet bad{.search = "ab(c", .mode = kPattern};
    const std::optional<QString> error = searchPatternError(bad);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith("The Search pattern \"ab(c\" is not a valid regular expression: "))
        << error->toStdString();
    EXPECT_TRUE(error->contains("missing closing parenthesis")) << error->toStdString();
    EXPECT_TRUE(error->endsWith("(at character 5)")) << error->toStdString();
    // A pattern that holds "%0" or "%1" is quoted as typed, not filled in.
    const std::optional<QString> percent = searchPatternError({.search = "%0%1(", .mode = kPattern});
    ASSERT_TRUE(percent);
    EXPECT_TRUE(percent->startsWith("The Search pattern \"%0%1(\" is not a valid regular expression: "))
        << percent->toStdString();
    EXPECT_TRUE(percent->endsWith("(at character 6)")) << percent->toStdString();

    // Only a pattern that is used and does not compile is an error.
    EXPECT_FALSE(searchPatternError({.search = "ab(c", .mode = "All Occurrences"}));
    EXPECT_FALSE(searchPatternError({.search = "", .mode = kPattern}));
    EXPECT_FALSE(searchPatternError({.search = "ab(c)", .mode = kPattern}));
    EXPECT_TRUE(searchPatternError({.search = "[", .mode = kPattern}));
    EXPECT_TRUE(searchPatternError({.search = "a{2,1}", .mode = kPattern}));
    EXPECT_TRUE(searchPatternError({.search = "(?<n>a)(?<n>b)", .mode = kPattern}));
}

TEST(CommandSetChoices, ReplaceModeOffersPatterns) {
    EXPECT_EQ(modeChoices(), QStringList({"First Occurrence", "All Occurrences", "Regular Expression"}));
}

}  // namespace
}  // namespace tv
