/*
 * Pins down how number fields are read and how the numbers of a command set go into names,
 * comparing each rule's result as one string. Small tests cover the reading of fields and the
 * counting by list position. Two tables then drive the prefix, suffix and extension numbers and
 * the Search# rule, with outcome() making a new name, a skip and a failure comparable. The last
 * test sets applySearchNumber against referenceSearch, a plain candidate loop written here, on
 * random names. The tests share only constants, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <random>

#include "RuleOutcome.h"
#include "core/NumberRules.h"

namespace tv {
namespace {

using test::kFailure;
using test::kSkip;
using test::labelOf;
using test::outcome;

// The spelling of these mode texts matters: for a mode it does not know, the Search# rule gives no
// name, as the unknown_mode_builds_no_name row shows.
const QString kRemoveName = "Remove File Name";
const QString kRemoveExt = "Remove Extension";
// The largest unsigned 64-bit value. One more must fail to read instead of wrapping round to 0.
const QString kMaxText = "18446744073709551615";

// Empty text has no value, which is not the same as 0, and a sign, a space or a stray letter
// spoils the whole field: "1a" is not read as 1. Overflow is judged by the value and not by the
// length, so a hundred zeros and a 1 still give 1.
TEST(NumberRules, ReadNumber) {
    struct Row {
        QString text;
        std::optional<std::uint64_t> value;
    };
    const Row rows[] = {
        {"", std::nullopt},
        {"0", 0},
        {"007", 7},
        {kMaxText, 18446744073709551615ULL},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {QString(100, QLatin1Char('0')) + "1", 1},  // leading zeros never overflow
        {"1a", std::nullopt},
        {" 1", std::nullopt},
        {"+1", std::nullopt},
        {"-1", std::nullopt},
        {"١", std::nullopt},  // a digit, but not one of 0-9
        {"１", std::nullopt},  // full-width digit one
    };
    // The text is streamed because all rows share this one expectation, and a failure would not
    // otherwise tell which row it came from.
    for (const Row& row : rows) EXPECT_EQ(readNumber(row.text), row.value) << row.text.toStdString();
}

// A command set left at its defaults steps by 1, but an incBy set to empty text steps by 0.
// readNumber gives no value for that same empty text, so the two readers cannot stand in for each
// other.
TEST(NumberRules, ReadStepCountsEmptyAsZero) {
    EXPECT_EQ(readStep(CommandSet{}), 1u);
    EXPECT_EQ(readStep(CommandSet{.incBy = ""}), 0u);
    EXPECT_EQ(readStep(CommandSet{.incBy = "12"}), 12u);
    EXPECT_EQ(readStep(CommandSet{.incBy = "x"}), std::nullopt);
}

// The names a pass gives positions 0..count-1 of a list of one name.
std::vector<std::string> numbered(const QString& name, const CommandSet& set, int count,
                                  Padding padding = Padding::ZeroPad) {
    std::vector<std::string> out;
    // k is passed as the list position, so entry k of the result should show start + k * step.
    for (int k = 0; k < count; ++k) out.push_back(outcome(applyPrefixNumber(name, set, k, padding)));
    return out;
}

// A number is start + position * step, so it follows from the position alone and not from earlier
// calls. With ZeroPad the typed field sets the width: "08" and step 2 give 08, and then 10, which
// already fills two digits.
TEST(NumberRules, NumbersBelongToListPositions) {
    using V = std::vector<std::string>;
    EXPECT_EQ(numbered("", {.prefixNum = "1", .incBy = "2"}, 5), (V{"1", "3", "5", "7", "9"}));
    EXPECT_EQ(numbered("", {.prefixNum = "08", .incBy = "2"}, 5), (V{"08", "10", "12", "14", "16"}));
    // The empty step counts as 0, so the start number repeats at each position.
    EXPECT_EQ(numbered("", {.prefixNum = "1", .incBy = ""}, 3), (V{"1", "1", "1"}));
    // NoPad drops even the zeros that were typed in the field.
    EXPECT_EQ(numbered("", {.prefixNum = "001", .incBy = "1"}, 3, Padding::NoPad), (V{"1", "2", "3"}));
    // The field sets a width of three: 1 + 98 = 99 is padded to 099, while 1 + 99 = 100 needs no
    // zero. These positions sit on both sides of that change.
    const CommandSet padded{.prefixNum = "001"};
    EXPECT_EQ(outcome(applyPrefixNumber("", padded, 98, Padding::ZeroPad)), "099");
    EXPECT_EQ(outcome(applyPrefixNumber("", padded, 99, Padding::ZeroPad)), "100");
    EXPECT_EQ(outcome(applyPrefixNumber("", padded, 100, Padding::ZeroPad)), "101");
}

// One row: a number pass at a list position.
struct NumberCase {
    // Becomes part of the gtest name, where labelOf turns anything but letters and digits into
    // "_". Labels in one table must still differ after that.
    const char* label;
    QString name;
    CommandSet set;
    // Counted from 0, so position 0 gives the start number itself.
    std::uint64_t position;
    std::string expected;
};
// gtest finds this through argument-dependent lookup, so it must stay in the namespace of
// NumberCase. Without it gtest would print the raw bytes of a row.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.label; }

class AddNumber : public ::testing::TestWithParam<NumberCase> {};

// Each set fills exactly one of Prefix#, Suffix#, Ext#; the others skip.
TEST_P(AddNumber, Applies) {
    const NumberCase& c = GetParam();
    // All three rules get the same name, set and position, so each row also checks that the rules
    // with an empty number field stay out of the way.
    const RuleResult results[] = {applyPrefixNumber(c.name, c.set, c.position, Padding::ZeroPad),
                                  applySuffixNumber(c.name, c.set, c.position, Padding::ZeroPad),
                                  applyExtNumber(c.name, c.set, c.position, Padding::ZeroPad)};
    int ran = 0;
    for (const RuleResult& r : results) {
        if (r.isSkip()) continue;
        ++ran;
        EXPECT_EQ(outcome(r), c.expected);
        // outcome() folds every failure into one text, so whether it carries a message has to be
        // checked separately.
        if (r.isFailure()) {
            EXPECT_FALSE(r.error.isEmpty());
        }
    }
    // Without this count a row for which all three rules skipped would pass, as the loop would
    // have compared nothing.
    EXPECT_EQ(ran, 1);
}

// The suffix goes before the first dot, and the extension number is appended to the whole name, or
// after a new dot if there is none. Removing the name needs a dot to stop at: "ab" with suffix 7
// stays whole and becomes ab7. The failing step row guards the multiplication: 2 *
// 9223372036854775808 is exactly 2 to the 64th, which would wrap to 0 and pass for a valid number.
// In position_times_step, 10 + 3 * 5 gives 25.
INSTANTIATE_TEST_SUITE_P(
    NumberRules, AddNumber,
    ::testing::Values(
        NumberCase{"prefix_block", "a.txt", {.prefixNum = "001", .leading0 = "IMG_", .trailing0 = "-"}, 0,
                   "IMG_001-a.txt"},
        NumberCase{"prefix_remove_name", "a.txt",
                   {.prefixNum = "001", .leading0 = "IMG_", .trailing0 = "-", .whileAddingNumb = kRemoveName}, 0,
                   "IMG_001-.txt"},
        NumberCase{"prefix_remove_name_no_dot", "README", {.prefixNum = "1", .whileAddingNumb = kRemoveName}, 0,
                   "1README"},
        NumberCase{"prefix_remove_ext_changes_nothing", "a.b", {.prefixNum = "1", .whileAddingNumb = kRemoveExt},
                   0, "1a.b"},
        NumberCase{"suffix_first_dot", "a.b.c", {.suffixNum = "1"}, 0, "a1.b.c"},
        NumberCase{"suffix_no_dot", "README", {.suffixNum = "1"}, 0, "README1"},
        NumberCase{"suffix_remove_name", "a.b.c", {.suffixNum = "7", .whileAddingNumb = kRemoveName}, 0, "7.b.c"},
        NumberCase{"suffix_remove_name_no_dot", "ab", {.suffixNum = "7", .whileAddingNumb = kRemoveName}, 0,
                   "ab7"},
        NumberCase{"ext_appends", "a.txt", {.extNum = "5"}, 0, "a.txt5"},
        NumberCase{"ext_remove_ext", "a.txt", {.extNum = "5", .whileAddingNumb = kRemoveExt}, 0, "a.5"},
        NumberCase{"ext_remove_ext_first_dot", "a.b.c", {.extNum = "5", .whileAddingNumb = kRemoveExt}, 0,
                   "a.5"},
        NumberCase{"ext_no_dot", "README", {.extNum = "5"}, 0, "README.5"},
        NumberCase{"ext_remove_name_changes_nothing", "a.t", {.extNum = "5", .whileAddingNumb = kRemoveName}, 0,
                   "a.t5"},
        NumberCase{"position_times_step", "x", {.suffixNum = "10", .incBy = "5"}, 3, "x25"},
        NumberCase{"emoji_name", "😀.txt", {.suffixNum = "01"}, 1, "😀02.txt"},
        NumberCase{"largest_number", "x", {.prefixNum = kMaxText}, 0, "18446744073709551615x"},
        NumberCase{"number_past_largest_fails", "x", {.prefixNum = kMaxText}, 1, kFailure},
        NumberCase{"step_times_position_past_largest_fails", "x",
                   {.extNum = "0", .incBy = "9223372036854775808"}, 2, kFailure},
        NumberCase{"twenty_digit_field_fails", "x", {.prefixNum = "99999999999999999999"}, 0, kFailure},
        NumberCase{"text_field_fails", "x", {.suffixNum = "1x"}, 0, kFailure},
        NumberCase{"text_step_fails", "x", {.extNum = "1", .incBy = "one"}, 0, kFailure}),
    labelOf<NumberCase>);

// ----------------------------------------------------------------- Search#

struct SearchCase {
    const char* label;
    QString name;
    CommandSet set;
    std::string expected;
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.label; }

class SearchNumber : public ::testing::TestWithParam<SearchCase> {};
TEST_P(SearchNumber, Applies) {
    // Only the result is compared here; the candidate that comes with it has its own tests below.
    EXPECT_EQ(outcome(applySearchNumber(GetParam().name, GetParam().set).result), GetParam().expected);
}

// Candidate k searches for the start number plus k * step and puts in the replace number plus k *
// step, each behind the zeros typed in its own field. For file12.txt with start 1, the texts 1 and
// 2 only occur inside 12 and do not count; 12 is candidate 11, so 100 + 11 gives file111.txt. A
// start of "0" has one typed zero, so its first text is "00" and its second "01". A replacement
// too large fails only when its candidate matches: for "a2" that is candidate 1, one past the
// largest number.
INSTANTIATE_TEST_SUITE_P(
    NumberRules, SearchNumber,
    ::testing::Values(
        SearchCase{"inside_bigger_number_does_not_count", "file12.txt",
                   {.searchNum = "1", .endNum = "20", .replaceNum = "100"}, "file111.txt"},
        SearchCase{"leading_zeros_searched", "photo007.jpg", {.searchNum = "001", .endNum = "010", .replaceNum = "1"},
                   "photo7.jpg"},
        SearchCase{"leading_zeros_replaced", "photo007.jpg",
                   {.searchNum = "001", .endNum = "010", .replaceNum = "0001"}, "photo0007.jpg"},
        SearchCase{"zeros_in_front_of_two_digits", "track10.mp3", {.searchNum = "01", .endNum = "12"}, kSkip},
        SearchCase{"zero_start_searches_00", "a00b01", {.searchNum = "0", .endNum = "5", .replaceNum = "7"},
                   "a7b01"},
        SearchCase{"zero_start_then_01", "a01b", {.searchNum = "0", .endNum = "5", .replaceNum = "7"}, "a8b"},
        SearchCase{"empty_replace_removes", "file12.txt", {.searchNum = "12", .endNum = "12"}, "file.txt"},
        SearchCase{"digit_before_does_not_count", "a112", {.searchNum = "12", .endNum = "12"}, kSkip},
        SearchCase{"zero_before_counts", "a012", {.searchNum = "12", .endNum = "12", .replaceNum = "3"}, "a03"},
        SearchCase{"digit_after_does_not_count", "a123", {.searchNum = "12", .endNum = "12"}, kSkip},
        SearchCase{"later_occurrence_counts", "123-12", {.searchNum = "12", .endNum = "12", .replaceNum = "9"},
                   "123-9"},
        SearchCase{"smallest_candidate_wins", "a9b3", {.searchNum = "1", .endNum = "9", .replaceNum = "10"},
                   "a9b12"},
        SearchCase{"step_skips_numbers", "a4b5",
                   {.searchNum = "1", .endNum = "9", .replaceNum = "10", .incBy = "2"}, "a4b14"},
        SearchCase{"one_replacement_only", "5-5", {.searchNum = "5", .endNum = "5", .replaceNum = "6"}, "6-5"},
        SearchCase{"keep_block", "a5.txt",
                   {.searchNum = "5", .endNum = "5", .replaceNum = "7", .leading0 = "L", .trailing0 = "T"},
                   "aL7T.txt"},
        SearchCase{"remove_extension", "a5b.txt",
                   {.searchNum = "5", .endNum = "5", .replaceNum = "7", .leading0 = "L", .trailing0 = "T",
                    .whileAddingNumb = kRemoveExt},
                   "aL7Tb"},
        SearchCase{"remove_extension_after_without_dot", "a5b",
                   {.searchNum = "5", .endNum = "5", .replaceNum = "7", .whileAddingNumb = kRemoveExt}, "a7"},
        SearchCase{"remove_name", "a5b.txt",
                   {.searchNum = "5", .endNum = "5", .replaceNum = "7", .whileAddingNumb = kRemoveName}, "7.txt"},
        SearchCase{"remove_name_after_dot_skips", "x.a5",
                   {.searchNum = "5", .endNum = "5", .replaceNum = "7", .whileAddingNumb = kRemoveName}, kSkip},
        SearchCase{"remove_name_no_dot_skips", "a5",
                   {.searchNum = "5", .endNum = "5", .replaceNum = "7", .whileAddingNumb = kRemoveName}, kSkip},
        SearchCase{"unknown_mode_builds_no_name", "a5.txt",
                   {.searchNum = "5", .endNum = "5", .replaceNum = "7", .whileAddingNumb = "Keep File Name"}, kSkip},
        SearchCase{"empty_search_skips", "a5", {.endNum = "x"}, kSkip},
        SearchCase{"empty_end_fails", "a5", {.searchNum = "5"}, kFailure},
        SearchCase{"text_end_fails", "a5", {.searchNum = "5", .endNum = "9z"}, kFailure},
        SearchCase{"text_replace_fails", "a5", {.searchNum = "5", .endNum = "9", .replaceNum = "x"}, kFailure},
        SearchCase{"text_step_fails", "a5", {.searchNum = "5", .endNum = "9", .incBy = "?"}, kFailure},
        SearchCase{"overflowing_end_fails", "a5", {.searchNum = "5", .endNum = "18446744073709551616"}, kFailure},
        SearchCase{"inverted_range_has_no_candidates", "a5", {.searchNum = "6", .endNum = "5"}, kSkip},
        SearchCase{"replacement_past_largest_fails", "a2",
                   {.searchNum = "1", .endNum = "2", .replaceNum = kMaxText}, kFailure},
        SearchCase{"emoji_next_to_number", "😀5😀", {.searchNum = "5", .endNum = "5", .replaceNum = "66"},
                   "😀66😀"},
        // More digits than any 64-bit number: only its tails can match.
        SearchCase{"long_digit_run_huge_range", "v12345678901234567890123",
                   {.searchNum = "1", .endNum = kMaxText}, "v12345678901234567890"},
        SearchCase{"huge_range_zero_step", "a7b5", {.searchNum = "5", .endNum = kMaxText, .incBy = ""}, "a7b"}),
    labelOf<SearchCase>);

// The returned candidate is an index from 0, not the number found, and the caller adds 1 to go on.
// Both calls get the original name, so the second result, a1b11, still holds the untouched 1. From
// candidate 2 on, the texts 3, 4 and 5 do not occur and the rule skips.
TEST(NumberRules, SearchNumberResumesAtNextCandidate) {
    const CommandSet set{.searchNum = "1", .endNum = "5", .replaceNum = "10"};
    SearchNumberResult r = applySearchNumber("a1b2", set);
    EXPECT_EQ(outcome(r.result), "a10b2");
    EXPECT_EQ(r.candidate, 0u);
    r = applySearchNumber("a1b2", set, r.candidate + 1);
    EXPECT_EQ(outcome(r.result), "a1b11");
    EXPECT_EQ(r.candidate, 1u);
    EXPECT_EQ(outcome(applySearchNumber("a1b2", set, r.candidate + 1).result), kSkip);
}

TEST(NumberRules, SearchNumberZeroStepResumesWithTheSameText) {
    // With step 0 every candidate searches the same text: the next one open
    // is the one that decides.
    const CommandSet set{.searchNum = "5", .endNum = "9", .replaceNum = "1", .incBy = "0"};
    // 9 - 5 leaves candidates 0 to 4. Starting at 3 must report 3 and not 0, although both search
    // for "5"; starting at 5 is past the range and skips.
    const SearchNumberResult r = applySearchNumber("x5", set, 3);
    EXPECT_EQ(outcome(r.result), "x1");
    EXPECT_EQ(r.candidate, 3u);
    EXPECT_EQ(outcome(applySearchNumber("x5", set, 5).result), kSkip);
}

// A literal reading of the candidate loop, for small ranges: try every k in
// order, search its text from the left and test each occurrence.
std::string referenceSearch(const QString& name, const CommandSet& set, std::uint64_t firstCandidate) {
    // The results are used unchecked, so every field read here must hold a number, and endNum must
    // not be below searchNum: e - s is unsigned and would wrap to a huge range.
    const std::uint64_t s = *readNumber(set.searchNum), e = *readNumber(set.endNum), step = *readStep(set);
    // For "0" this returns the zero itself, and the number is added behind it, which is why a
    // start of 0 searches for "00".
    auto zeros = [](const QString& t) {
        qsizetype n = 0;
        while (n < t.size() && t[n] == '0') ++n;
        return t.left(n);
    };
    // Compares with 0-9 only, as QChar::isDigit would also accept digits of other scripts.
    auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    // The range limits how many candidates there are, not the numbers they reach: start 1, end 3
    // and step 2 try 1, 3 and 5.
    for (std::uint64_t k = firstCandidate; k <= e - s; ++k) {
        const QString text = zeros(set.searchNum) + QString::number(s + k * step);
        // Moves on by one character, not by the length of the text, so overlapping occurrences are
        // tested too: in "000" the text "00" fails at 0, where a digit follows, but counts at 1.
        for (qsizetype at = name.indexOf(text); at >= 0; at = name.indexOf(text, at + 1)) {
            const qsizetype end = at + text.size();
            // The two sides differ: a 0 in front is allowed, so 12 counts in "a012", but any digit
            // behind it, 0 included, makes it part of a bigger number.
            const bool before = at == 0 || !(name[at - 1] >= '1' && name[at - 1] <= '9');
            const bool after = end == name.size() || !isDigit(name[end]);
            if (!before || !after) continue;
            // Stays empty when replaceNum is empty, which removes the number. Reading the empty
            // field would give no value to dereference.
            QString replacement;
            if (!set.replaceNum.isEmpty())
                replacement = zeros(set.replaceNum) + QString::number(*readNumber(set.replaceNum) + k * step);
            // Leading0, Trailing0 and WhileAddingNumb are not read here, so the sets compared with
            // this function must leave them at their defaults.
            return (name.left(at) + replacement + name.mid(end)).toStdString();
        }
    }
    return kSkip;
}

TEST(NumberRules, SearchNumberAgreesWithTheCandidateLoop) {
    // The fixed seed repeats the same rounds with the same standard library; the distribution may
    // map the numbers differently in another one.
    std::mt19937 rng(20240611);
    // Few digits and a doubled 0 make matches and leading zeros frequent, while the other
    // characters break up the digit runs.
    const char alphabet[] = "00123a.-";
    // Gives 0 to n - 1, so n must be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // One or two digits, so the value lies between 0 and 29 and the text is never empty.
    auto randomDigits = [&]() {
        QString t;
        // A first digit of 0-2 gives leading zeros often enough.
        for (int i = 0, n = 1 + pick(2); i < n; ++i) t += QChar('0' + pick(i == 0 ? 3 : 10));
        return t;
    };
    int renamed = 0;
    for (int round = 0; round < 5000; ++round) {
        QString name;
        // Names have 0 to 8 characters, the empty name included. The - 1 leaves out the
        // terminating null of alphabet. The length is drawn once, in the loop's first part, and
        // not anew for each character.
        for (int i = 0, n = pick(9); i < n; ++i) name += QChar(alphabet[pick(sizeof alphabet - 1)]);
        CommandSet set;
        set.searchNum = randomDigits();
        // Adding 0 to 59 keeps the end at or above the start, which referenceSearch relies on, and
        // keeps its loop short.
        set.endNum = QString::number(*readNumber(set.searchNum) + pick(60));
        // About one round in four removes the number instead of replacing it.
        set.replaceNum = pick(4) == 0 ? QString() : randomDigits();
        // Steps 0 to 3 include the case where all candidates search for the same text.
        set.incBy = QString::number(pick(4));
        // May lie past the last candidate when the range is short; both sides must then skip.
        const std::uint64_t first = pick(3);
        const std::string expected = referenceSearch(name, set, first);
        if (expected != kSkip) ++renamed;
        // The message lists every drawn value, so a failing round can be turned into a table row
        // without running the generator again.
        EXPECT_EQ(outcome(applySearchNumber(name, set, first).result), expected)
            << "name " << name.toStdString() << " S " << set.searchNum.toStdString() << " E "
            << set.endNum.toStdString() << " R " << set.replaceNum.toStdString() << " step "
            << set.incBy.toStdString() << " first " << first;
    }
    // The comparison means little unless many names do get a new name.
    EXPECT_GT(renamed, 400) << renamed;
}

}  // namespace
}  // namespace tv
