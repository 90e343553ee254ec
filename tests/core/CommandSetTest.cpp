/*
 * Checks which typed characters each command box takes and what a new or cleared CommandSet holds.
 * The answer for a key depends on the box, on folders mode and on a last flag for regular
 * expressions, which the parameterised table leaves false and a separate loop sets to true. The
 * other two tests lean on each other: the first fixes the defaults, and the second compares a
 * cleared set with a default one.
 */
#include <gtest/gtest.h>

#include "core/CommandSet.h"

namespace tv {
namespace {

// One keystroke and the answer expected for it. The table fills the members by position, and the
// two bools stand side by side, so swapping them still compiles but turns a row into a different
// claim.
struct KeyCase {
    CommandField field;
    char key;
    bool foldersMode;
    bool accepted;
};

// GoogleTest finds this overload through the namespace of KeyCase, so it has to stay beside the
// struct; without it a failing parameter would be shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    // Looked up by the enumerator's number, so the names must follow the order of CommandField;
    // number 7, for example, prints as PrefixNum. A new field needs its name at the same position.
    static const char* const fields[] = {"Prefix", "Suffix",   "Search",  "Replace", "Remove", "StartPos",
                                         "Ext",    "PrefixNum", "SuffixNum", "ExtNum",  "SearchNum", "EndNum",
                                         "ReplaceNum", "IncBy", "Leading0", "Trailing0"};
    *os << fields[static_cast<int>(c.field)] << " key ";
    // Character 8 has no visible form, so it is spelled out instead of being put between quotes.
    if (c.key == 8)
        *os << "backspace";
    else
        *os << '\'' << c.key << '\'';
    *os << " in " << (c.foldersMode ? "folders" : "files") << " mode";
}

class TypedKeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedKeyFilter, AcceptsOrRefuses) {
    const KeyCase& c = GetParam();
    // The final false is the regular expression flag, so these rows hold for the ordinary replace
    // modes.
    EXPECT_EQ(acceptsTypedKey(c.field, QChar(c.key), c.foldersMode, false), c.accepted)
        << "field " << static_cast<int>(c.field) << " key " << static_cast<int>(c.key) << " folders "
        << c.foldersMode;
}

constexpr char kBackspace = 8;

// Several rows differ only in the mode, which shows that the flag counts: Prefix takes a backslash
// in files mode and refuses it in folders mode, while Ext takes a slash even in folders mode.
INSTANTIATE_TEST_SUITE_P(
    CommandSet, TypedKeyFilter,
    ::testing::Values(
        // Digits-only boxes: digits and backspace, nothing else.
        KeyCase{CommandField::IncBy, 'a', false, false}, KeyCase{CommandField::IncBy, kBackspace, false, true},
        KeyCase{CommandField::IncBy, '7', false, true}, KeyCase{CommandField::IncBy, '-', false, false},
        KeyCase{CommandField::Remove, '.', false, false}, KeyCase{CommandField::StartPos, '0', true, true},
        KeyCase{CommandField::PrefixNum, ' ', false, false}, KeyCase{CommandField::EndNum, '9', false, true},
        KeyCase{CommandField::ReplaceNum, 'x', false, false}, KeyCase{CommandField::SearchNum, kBackspace, true, true},
        KeyCase{CommandField::SuffixNum, '1', false, true}, KeyCase{CommandField::ExtNum, '+', false, false},
        // Prefix and Suffix: the dot set always, the path set in folders mode.
        KeyCase{CommandField::Prefix, '.', false, false}, KeyCase{CommandField::Prefix, '?', false, false},
        KeyCase{CommandField::Prefix, '\\', false, true}, KeyCase{CommandField::Prefix, '\\', true, false},
        KeyCase{CommandField::Suffix, '/', true, false}, KeyCase{CommandField::Suffix, '|', false, true},
        KeyCase{CommandField::Prefix, kBackspace, true, true}, KeyCase{CommandField::Prefix, 'a', true, true},
        // Search refuses nothing in files mode, the path set in folders mode.
        KeyCase{CommandField::Search, '.', false, true}, KeyCase{CommandField::Search, '*', false, true},
        KeyCase{CommandField::Search, ':', true, false}, KeyCase{CommandField::Search, '.', true, true},
        // Replace refuses "?" and "*" in both modes, "." never.
        KeyCase{CommandField::Replace, '?', false, false}, KeyCase{CommandField::Replace, '*', true, false},
        KeyCase{CommandField::Replace, '.', false, true}, KeyCase{CommandField::Replace, '<', true, false},
        KeyCase{CommandField::Replace, '<', false, true},
        // Ext, Leading0, Trailing0: the dot set only, in either mode.
        KeyCase{CommandField::Ext, '*', false, false}, KeyCase{CommandField::Ext, '/', true, true},
        KeyCase{CommandField::Leading0, '.', false, false}, KeyCase{CommandField::Trailing0, '_', true, true}));

// With the Replace Mode "Regular Expression" Search For takes a pattern's
// syntax in either mode, and Replace With its group references (\1) in
// folders mode; what Replace With gives still becomes a name, so it keeps
// refusing the wildcards and, in folders mode, the rest of the path set.
TEST(TypedKeyFilterPatternMode, SearchTakesPatternsAndReplaceTakesGroupReferences) {
    const struct {
        CommandField field;
        char key;
        bool foldersMode;
        bool accepted;
    } cases[] = {
        {CommandField::Search, '\\', true, true}, {CommandField::Search, '|', true, true},
        {CommandField::Search, '/', true, true},   {CommandField::Search, '?', false, true},
        {CommandField::Search, '*', true, true},   {CommandField::Replace, '\\', true, true},
        {CommandField::Replace, '?', false, false}, {CommandField::Replace, '*', true, false},
        {CommandField::Replace, '|', true, false}, {CommandField::Replace, '/', true, false},
        {CommandField::Prefix, '.', false, false}, {CommandField::Prefix, '\\', true, false},
    };
    // EXPECT keeps the loop going after a failed row, and the streamed text tells which row it
    // was. The two Prefix rows expect the same answers as in the table above, so the flag must not
    // loosen other boxes.
    for (const auto& c : cases)
        EXPECT_EQ(acceptsTypedKey(c.field, QChar(c.key), c.foldersMode, true), c.accepted)
            << "field " << static_cast<int>(c.field) << " key " << c.key << " folders " << c.foldersMode;
}

TEST(CommandSet, DefaultsAreTheFirstChoicesAndIncByOne) {
    const CommandSet set;
    EXPECT_EQ(set.caseMode, caseChoices().first());
    EXPECT_EQ(set.mode, modeChoices().first());
    EXPECT_EQ(set.whileAddingNumb, whileAddingNumbChoices().first());
    EXPECT_EQ(set.extMode, extModeChoices().first());
    EXPECT_EQ(set.incBy, "1");
    // The texts themselves are pinned because they serve as values: CommandSet holds the chosen
    // text, and batch settings store it in that form.
    EXPECT_EQ(caseChoices(), (QStringList{"Leave As Is", "UPPER CASE", "lower case", "Proper Case"}));
    EXPECT_EQ(whileAddingNumbChoices(),
              (QStringList{"Keep File Name and Ext", "Remove File Name", "Remove Extension"}));
}

// Only a field moved off its default can show that clearing reaches it, so a field added to
// CommandSet should also be given another value here.
TEST(CommandSet, ClearCommandsEmptiesEverythingButKeepsExtMode) {
    CommandSet set;
    set.prefix = "p";
    set.search = "s";
    set.startPos = "3";
    set.mode = "All Occurrences";
    set.caseMode = "UPPER CASE";
    set.extMode = "Add Ext.";
    set.prefixNum = "001";
    // Empty is not the cleared state of this field: clearing has to bring back "1".
    set.incBy = "";
    set.leading0 = "IMG_";
    set.whileAddingNumb = "Remove Extension";
    set.setHidden = true;
    set.addToAttrib = true;

    clearCommands(set);

    // Starting from a default set and changing extMode alone makes the one exception explicit; the
    // comparison then covers the whole set at once.
    CommandSet expected;
    expected.extMode = "Add Ext.";
    EXPECT_EQ(set, expected);
}

}  // namespace
}  // namespace tv
