/*
 * Checks the text rules, from prefix and suffix to letter case, by applying each directly to a
 * name and comparing the result as one string. Most cases are RuleCase rows: each rule has a
 * parameterized suite whose single test body feeds the row's name and command set to the rule and
 * its result to outcome(). Plain tests cover what a row cannot express, such as extra arguments
 * and a very long name. Many rows sit on a boundary between a skip, where a rule does not apply,
 * and a failure, where a field cannot be used.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RuleOutcome.h"
#include "core/TextRules.h"

namespace tv {
namespace {

using test::kFailure;
using test::kSkip;
using test::labelOf;
using test::outcome;

// One row: a rule applied to a name under a command set.
struct RuleCase {
    // Ends up in the gtest name, so it must be unique within its table even after labelOf has
    // replaced special characters with "_".
    const char* label;
    QString name;
    // Rows name only the fields that matter to them; the others keep the defaults of CommandSet,
    // so a changed default can change what a row tests.
    CommandSet set;
    std::string expected;
};

// Must stay in the namespace of RuleCase for gtest to find it; a failing row is then printed by
// its label and not as bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.label; }

// Only this exact text asks for all occurrences; the row with the mode "all" replaces just the
// first.
const QString kAll = "All Occurrences";

// ---------------------------------------------------------------- prefix

class Prefix : public ::testing::TestWithParam<RuleCase> {};
TEST_P(Prefix, Applies) { EXPECT_EQ(outcome(applyPrefix(GetParam().name, GetParam().set)), GetParam().expected); }

// Start Pos counts characters from 1 and the prefix goes in front of that character, so position 3
// in "abcd" gives abXcd. The position must lie on a character: 5 skips instead of appending. Zero,
// however it is written, means no position. The largest 64-bit number still reads and is merely
// too far, so it skips, while one more cannot be read and fails. An empty prefix skips before
// Start Pos is read, so even "zz" does no harm there.
INSTANTIATE_TEST_SUITE_P(
    TextRules, Prefix,
    ::testing::Values(
        RuleCase{"plain", "abcd", {.prefix = "X"}, "Xabcd"},
        RuleCase{"pos3", "abcd", {.prefix = "X", .startPos = "3"}, "abXcd"},
        RuleCase{"pos4_before_last", "abcd", {.prefix = "X", .startPos = "4"}, "abcXd"},
        RuleCase{"pos5_beyond_skips", "abcd", {.prefix = "X", .startPos = "5"}, kSkip},
        RuleCase{"pos0_is_no_position", "abcd", {.prefix = "X", .startPos = "0"}, "Xabcd"},
        RuleCase{"pos00_is_no_position", "abcd", {.prefix = "X", .startPos = "00"}, "Xabcd"},
        RuleCase{"pos1_same_as_none", "abcd", {.prefix = "X", .startPos = "1"}, "Xabcd"},
        RuleCase{"huge_pos_skips", "abcd", {.prefix = "X", .startPos = "18446744073709551615"}, kSkip},
        RuleCase{"overflowing_pos_fails", "abcd", {.prefix = "X", .startPos = "18446744073709551616"}, kFailure},
        RuleCase{"text_pos_fails", "abcd", {.prefix = "X", .startPos = "2a"}, kFailure},
        RuleCase{"empty_prefix_skips_without_reading", "abcd", {.startPos = "zz"}, kSkip},
        // An emoji is one position and is never split.
        RuleCase{"after_emoji", "😀bc", {.prefix = "X", .startPos = "2"}, "😀Xbc"},
        RuleCase{"before_emoji", "a😀", {.prefix = "X", .startPos = "2"}, "aX😀"},
        RuleCase{"emoji_name_too_short", "😀", {.prefix = "X", .startPos = "2"}, kSkip},
        RuleCase{"accented", "été", {.prefix = "à", .startPos = "3"}, "étàé"}),
    labelOf<RuleCase>);

// ---------------------------------------------------------------- suffix

class Suffix : public ::testing::TestWithParam<RuleCase> {};
TEST_P(Suffix, Applies) { EXPECT_EQ(outcome(applySuffix(GetParam().name, GetParam().set)), GetParam().expected); }

// The base is what stands before the first dot, and Start Pos counts backwards from its end:
// position 1 is the end itself and position 2 is in front of the last character. For "abcd" and 2
// the suffix goes in after 4 - 2 + 1 = 3 characters, giving abcXd. The count may equal the length
// of the base but not exceed it. ".profile" has an empty base, so a plain suffix goes in front of
// the dot, but position 1 already skips.
INSTANTIATE_TEST_SUITE_P(
    TextRules, Suffix,
    ::testing::Values(
        RuleCase{"first_dot_splits", "report.final.doc", {.suffix = "_v2"}, "report_v2.final.doc"},
        RuleCase{"no_dot", "README", {.suffix = "1"}, "README1"},
        RuleCase{"pos_counts_from_end_of_base", "abcd.txt", {.suffix = "X", .startPos = "2"}, "abcXd.txt"},
        RuleCase{"pos_length_of_base", "abcd.txt", {.suffix = "X", .startPos = "4"}, "aXbcd.txt"},
        RuleCase{"pos_beyond_base_skips", "abcd.txt", {.suffix = "X", .startPos = "5"}, kSkip},
        RuleCase{"dot_name", ".profile", {.suffix = "X"}, "X.profile"},
        RuleCase{"dot_name_empty_base_skips", ".profile", {.suffix = "X", .startPos = "1"}, kSkip},
        RuleCase{"no_dot_pos", "abcd", {.suffix = "X", .startPos = "2"}, "abcXd"},
        RuleCase{"no_dot_pos_beyond", "abcd", {.suffix = "X", .startPos = "5"}, kSkip},
        RuleCase{"text_pos_fails", "abcd", {.suffix = "X", .startPos = "x"}, kFailure},
        RuleCase{"emoji_before_cut", "ab😀.txt", {.suffix = "X", .startPos = "2"}, "abX😀.txt"},
        RuleCase{"emoji_at_end", "ab😀", {.suffix = "X", .startPos = "1"}, "ab😀X"},
        RuleCase{"emoji_is_one_position", "😀😀", {.suffix = "X", .startPos = "2"}, "😀X😀"}),
    labelOf<RuleCase>);

// ------------------------------------------------------- search and replace

class SearchReplace : public ::testing::TestWithParam<RuleCase> {};
// Leaves out the optional first position, so in this table the search starts where the row's Start
// Pos says.
TEST_P(SearchReplace, Applies) {
    EXPECT_EQ(outcome(applySearchReplace(GetParam().name, GetParam().set)), GetParam().expected);
}

// Each replacement changes the name that the next search runs on, so positions refer to the grown
// or shrunken text. In all_from_start_pos the first replacement turns "aaaa" into abcaa; the a at
// 4 is passed over and the one at 5 replaced, which gives abcabc. Three b's replaced by "bb" end
// as five, after two replacements. Replacing b by b still counts as a new name here, not as a
// skip.
INSTANTIATE_TEST_SUITE_P(
    TextRules, SearchReplace,
    ::testing::Values(
        RuleCase{"all", "a_b_c", {.search = "_", .replace = "-", .mode = kAll}, "a-b-c"},
        RuleCase{"first", "a_b_c", {.search = "_", .replace = "-"}, "a-b_c"},
        RuleCase{"unknown_mode_is_first", "a_b_c", {.search = "_", .replace = "-", .mode = "all"}, "a-b_c"},
        RuleCase{"all_empty_replace", "xax", {.search = "x", .mode = kAll}, "a"},
        RuleCase{"case_sensitive_skips", "ABC", {.search = "b", .replace = "x"}, kSkip},
        RuleCase{"start_beyond_skips", "xxx", {.search = "x", .replace = "y", .startPos = "4"}, kSkip},
        RuleCase{"start_pos", "abcabc", {.search = "b", .replace = "X", .startPos = "3"}, "abcaXc"},
        // The next search starts after the previous start, not after the
        // occurrence, so the second 'a' is passed over.
        RuleCase{"advance_quirk_long_replace", "aa", {.search = "a", .replace = "bc", .mode = kAll}, "bca"},
        RuleCase{"stops_at_last_position", "abca", {.search = "a", .replace = "XY", .mode = kAll}, "XYbcXY"},
        RuleCase{"one_char_replace", "aaa", {.search = "a", .replace = "b", .mode = kAll}, "bbb"},
        RuleCase{"growing_replace_ends", "bbb", {.search = "b", .replace = "bb", .mode = kAll}, "bbbbb"},
        RuleCase{"replace_equals_search", "abc", {.search = "b", .replace = "b", .mode = kAll}, "abc"},
        RuleCase{"text_pos_fails", "abc", {.search = "b", .startPos = "-1"}, kFailure},
        RuleCase{"emoji_search", "a😀b😀", {.search = "😀", .replace = "-", .mode = kAll}, "a-b-"},
        RuleCase{"emoji_counts_one_position", "x😀x", {.search = "x", .replace = "-", .startPos = "3"}, "x😀-"},
        // A one-character Replace advances by one, however many UTF-16 units
        // the character takes.
        RuleCase{"emoji_replace_advances_one", "aa", {.search = "a", .replace = "😀", .mode = kAll}, "😀😀"},
        // The advance starts from Start Pos, not from position 1.
        RuleCase{"all_from_start_pos", "aaaa", {.search = "a", .replace = "bc", .mode = kAll, .startPos = "2"},
                 "abcabc"},
        RuleCase{"accents_exact", "Éé", {.search = "é", .replace = "e"}, "Ée"}),
    labelOf<RuleCase>);

TEST(TextRules, FirstSearchStartReplacesStartPos) {
    // The folder run starts at its own position; Start Pos is not read then.
    const CommandSet set{.search = "b", .replace = "Z", .startPos = "not a number"};
    // Position 3 is the character after the slash, so the b in front of it stays, as when only the
    // last part of a path may change.
    EXPECT_EQ(outcome(applySearchReplace("b/b", set, 3)), "b/Z");
    EXPECT_EQ(outcome(applySearchReplace("b/b", set, 1)), "Z/b");
    // One past the end of the three characters skips, just as a Start Pos that is too large does.
    EXPECT_EQ(outcome(applySearchReplace("b/b", set, 4)), kSkip);
    // Without the argument the rule goes back to Start Pos, and its text cannot be read.
    EXPECT_EQ(outcome(applySearchReplace("b/b", set)), kFailure);
}

// The replacement contains the search text, so each step adds another match. The search must move
// past what it has just put in, or it would never end.
TEST(TextRules, AllOccurrencesOnLongNameTerminates) {
    const QString name(5000, QLatin1Char('a'));
    const CommandSet set{.search = "a", .replace = "aa", .mode = kAll};
    const RuleResult r = applySearchReplace(name, set);
    // Stops the test here on any other result, since the size below only means something for a new
    // name.
    ASSERT_TRUE(r.isNewName());
    EXPECT_GT(r.name.size(), name.size());
}

// ---------------------------------------------------------------- remove

class Remove : public ::testing::TestWithParam<RuleCase> {};
TEST_P(Remove, Applies) { EXPECT_EQ(outcome(applyRemove(GetParam().name, GetParam().set)), GetParam().expected); }

// The rule needs Start Pos and Remove both filled and skips if either is empty. The range must fit
// in the name: 5 and 2 reach character 6 of "abcdef", but 5 and 3 would need a seventh and skip.
// That check comes before the one for position 0, which is why 0 with 5 characters of "abc" skips
// while 0 with 2 of "abcdef" fails. For huge_count_skips, 1 plus the largest number would wrap to
// 0 in 64 bits and seem to fit. Removing everything gives an empty new name, not a skip.
INSTANTIATE_TEST_SUITE_P(
    TextRules, Remove,
    ::testing::Values(
        RuleCase{"middle", "abcdef", {.startPos = "3", .remove = "2"}, "abef"},
        RuleCase{"end", "abcdef", {.startPos = "5", .remove = "2"}, "abcd"},
        RuleCase{"beyond_skips", "abcdef", {.startPos = "5", .remove = "3"}, kSkip},
        RuleCase{"zero_count", "abcdef", {.startPos = "3", .remove = "0"}, "abcdef"},
        RuleCase{"covers_extension", "ab.txt", {.startPos = "2", .remove = "4"}, "at"},
        RuleCase{"pos0_fails", "abcdef", {.startPos = "0", .remove = "2"}, kFailure},
        RuleCase{"pos0_zero_count_fails", "abcdef", {.startPos = "0", .remove = "0"}, kFailure},
        RuleCase{"pos0_skipped_when_short", "abc", {.startPos = "0", .remove = "5"}, kSkip},
        RuleCase{"no_remove_skips", "abc", {.startPos = "1"}, kSkip},
        RuleCase{"no_start_skips", "abc", {.remove = "1"}, kSkip},
        RuleCase{"text_remove_fails", "abc", {.startPos = "1", .remove = "one"}, kFailure},
        RuleCase{"text_start_fails", "abc", {.startPos = "x", .remove = "1"}, kFailure},
        RuleCase{"huge_fields_do_not_wrap", "abc",
                 {.startPos = "18446744073709551615", .remove = "18446744073709551615"}, kSkip},
        RuleCase{"huge_count_skips", "abc", {.startPos = "1", .remove = "18446744073709551615"}, kSkip},
        RuleCase{"whole_name", "abc", {.startPos = "1", .remove = "3"}, ""},
        RuleCase{"emoji_removed_whole", "a😀c", {.startPos = "2", .remove = "1"}, "ac"},
        RuleCase{"emoji_kept_whole", "😀bc", {.startPos = "2", .remove = "1"}, "😀c"},
        RuleCase{"emoji_length_counts_once", "😀bc", {.startPos = "3", .remove = "2"}, kSkip}),
    labelOf<RuleCase>);

// ------------------------------------------------------------- extension

class Extension : public ::testing::TestWithParam<RuleCase> {};
TEST_P(Extension, Applies) {
    EXPECT_EQ(outcome(applyExtension(GetParam().name, GetParam().set)), GetParam().expected);
}

// Renaming cuts at the first dot and not the last, so archive.tar.gz loses both parts and becomes
// archive.zip. Adding keeps the whole name and puts the extension behind a dot. The mode text is
// compared exactly: "add ext." is not the adding mode and renames.
INSTANTIATE_TEST_SUITE_P(
    TextRules, Extension,
    ::testing::Values(RuleCase{"rename_no_dot", "README", {.ext = "txt"}, "README.txt"},
                      RuleCase{"rename_after_first_dot", "archive.tar.gz", {.ext = "zip"}, "archive.zip"},
                      RuleCase{"add", "a.txt", {.ext = "bak", .extMode = "Add Ext."}, "a.txt.bak"},
                      RuleCase{"add_no_dot", "README", {.ext = "bak", .extMode = "Add Ext."}, "README.bak"},
                      RuleCase{"unknown_mode_renames", "a.txt", {.ext = "md", .extMode = "add ext."}, "a.md"},
                      RuleCase{"dot_name", ".profile", {.ext = "x"}, ".x"},
                      RuleCase{"empty_ext_skips", "a.txt", {}, kSkip},
                      RuleCase{"emoji_ext", "😀.txt", {.ext = "😀"}, "😀.😀"}),
    labelOf<RuleCase>);

// ------------------------------------------------------------------ case

class Case : public ::testing::TestWithParam<RuleCase> {};
TEST_P(Case, Applies) { EXPECT_EQ(outcome(applyCase(GetParam().name, GetParam().set)), GetParam().expected); }

// The rule compares these texts exactly, letter case included; "Upper Case" in the table below
// selects nothing and skips.
const QString kUpper = "UPPER CASE";
const QString kLower = "lower case";
const QString kProper = "Proper Case";

// Proper case raises the first letter and each letter after a space and lowers the rest, so a dot,
// a hyphen, an underscore or a digit starts no word. Case mapping may change the length: ß becomes
// SS, and "straße" grows from six to seven letters, so code must not assume one character out for
// each one in. A name that already has the wanted case still comes back as a new name; only a case
// mode that selects no rule skips.
INSTANTIATE_TEST_SUITE_P(
    TextRules, Case,
    ::testing::Values(
        RuleCase{"proper_words", "MY FILE.TXT", {.caseMode = kProper}, "My File.txt"},
        RuleCase{"proper_only_space_starts_word", "hello-world.TXT", {.caseMode = kProper}, "Hello-world.txt"},
        RuleCase{"proper_dot_underscore_digit", "a.b_c1d", {.caseMode = kProper}, "A.b_c1d"},
        RuleCase{"proper_double_space", "x  y", {.caseMode = kProper}, "X  Y"},
        RuleCase{"proper_slash_not_a_word_start", "a/b c", {.caseMode = kProper}, "A/b C"},
        RuleCase{"proper_accented", "ÉCOLE ÉTÉ", {.caseMode = kProper}, "École Été"},
        RuleCase{"proper_sharp_s", "ßa ßb", {.caseMode = kProper}, "SSa SSb"},
        RuleCase{"proper_emoji_first", "😀 ABC", {.caseMode = kProper}, "😀 Abc"},
        RuleCase{"upper_accented", "éa.txt", {.caseMode = kUpper}, "ÉA.TXT"},
        RuleCase{"upper_full_mapping", "straße", {.caseMode = kUpper}, "STRASSE"},
        RuleCase{"lower_accented", "ÉCOLE.TXT", {.caseMode = kLower}, "école.txt"},
        RuleCase{"lower_greek", "ΑΒΓ", {.caseMode = kLower}, "αβγ"},
        RuleCase{"unchanged_still_a_name", "abc", {.caseMode = kLower}, "abc"},
        RuleCase{"leave_as_is_skips", "abc", {}, kSkip},
        RuleCase{"unknown_text_skips", "abc", {.caseMode = "Upper Case"}, kSkip}),
    labelOf<RuleCase>);

// The last argument makes a slash start a word as well. Without it the leading slash takes the
// place of the first letter, so "home" stays lower case, and only DOCS, which follows a space,
// gets a capital.
TEST(TextRules, ProperCaseAfterSlashForWholePaths) {
    const CommandSet set{.caseMode = kProper};
    EXPECT_EQ(outcome(applyCase("/home/USER/my DOCS", set, true)), "/Home/User/My Docs");
    EXPECT_EQ(outcome(applyCase("/home/USER/my DOCS", set, false)), "/home/user/my Docs");
}

// Runs over the offered choices instead of a fixed list, so a choice added later is expected to
// select a rule unless it is "Leave As Is".
TEST(TextRules, CaseRuleSelectedOnlyForTheThreeRules) {
    for (const QString& text : caseChoices()) {
        const CommandSet set{.caseMode = text};
        EXPECT_EQ(caseRuleSelected(set), text != "Leave As Is") << text.toStdString();
    }
    // A text that differs from a choice only in letter case selects no rule.
    EXPECT_FALSE(caseRuleSelected(CommandSet{.caseMode = "upper case"}));
}

}  // namespace
}  // namespace tv
