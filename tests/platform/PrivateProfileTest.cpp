/*
 * Checks lookup and change of INI text held in a QByteArray. profileValue finds one key in one
 * section of the buffer, and setProfileValues edits the same buffer in place and returns false
 * when it refuses the section name. Reading is covered by a table in which one row is one test.
 * The write tests compare the whole buffer, so a stray change to a line they did not ask to change
 * also fails, and several then read the result back through profileValue.
 */
#include <gtest/gtest.h>

#include "platform/PrivateProfile.h"

namespace tv {
namespace {

// The tests pass ini through QByteArray(const char*), which stops at the first NUL, so a row
// cannot hold a NUL byte in its text.
struct ReadCase {
    const char* ini;
    const char* section;
    const char* key;
    // A missing section or key and a key with an empty value both expect "". QString's == also
    // treats null and empty as equal, so the table does not tell these results apart.
    QString expected;
};

// A case prints as the text it reads from, with its line ends shown.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << QByteArray(c.ini).replace('\r', "\\r").replace('\n', "\\n").toStdString() << "\" [" << c.section
        << "] " << c.key;
}

class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReadTest, ReadsAsTheProfileServiceDoes) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(profileValue(QByteArray(c.ini), c.section, c.key), c.expected) << c.ini;
}

// Of two equal keys, or two equal sections that both hold the key, the first one wins. One outer
// pair of matching quotes goes, so ""x"" gives "x" with its inner quotes, while a lone or mixed
// quote stays. Bytes that are not UTF-8 map as in Windows-1252, where \x80 is the euro sign, and
// \x81, which has no character there, becomes U+0081. The last row has a code page line before a
// UTF-8 one: a choice made once for the whole text would garble k.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(
        ReadCase{"", "Setting #1", "Prefix", ""},                                          // no file
        ReadCase{"[Setting #1]\nPrefix=a\n", "Setting #2", "Prefix", ""},                  // no section
        ReadCase{"[Setting #1]\nPrefix=a\n", "Setting #1", "Suffix", ""},                  // no key
        ReadCase{"[Setting #1]\nPrefix=new_\n", "Setting #1", "Prefix", "new_"},
        ReadCase{"[Setting #1]\r\nPrefix=new_\r\n", "Setting #1", "Prefix", "new_"},       // CR LF
        ReadCase{"[Setting #1]\nPrefix=  a b \t\n", "Setting #1", "Prefix", "a b"},        // blanks trimmed
        ReadCase{"[Setting #1]\nPrefix=\" a \"\n", "Setting #1", "Prefix", " a "},          // one pair of quotes
        ReadCase{"[Setting #1]\nPrefix='x'\n", "Setting #1", "Prefix", "x"},
        ReadCase{"[Setting #1]\nPrefix=\"\"x\"\"\n", "Setting #1", "Prefix", "\"x\""},    // only one pair
        ReadCase{"[Setting #1]\nPrefix=\"x'\n", "Setting #1", "Prefix", "\"x'"},          // unmatched
        ReadCase{"[Setting #1]\nPrefix=\"\n", "Setting #1", "Prefix", "\""},
        ReadCase{"[Setting #1]\nPrefix=\n", "Setting #1", "Prefix", ""},
        ReadCase{"[Setting #1]\nPrefix=a=b\n", "Setting #1", "Prefix", "a=b"},
        ReadCase{"[Setting #7]\nPrefix=a\n", "setting #7", "PREFIX", "a"},                 // names without case
        ReadCase{"  [ Setting #7 ]  \n  Prefix  =a\n", "Setting #7", "Prefix", "a"},
        ReadCase{"[Setting #1]\n;Prefix=c\nPrefix=a\nPrefix=b\n", "Setting #1", "Prefix", "a"},  // first key
        ReadCase{"[A]\nk=1\n[B]\nk=2\n[A]\nk=3\n", "B", "k", "2"},
        ReadCase{"[A]\nk=1\n[B]\nk=2\n[A]\nk=3\n", "A", "k", "1"},                          // first section
        ReadCase{"[A]\n[B]\nk=2\n", "A", "k", ""},                                          // not from the next
        ReadCase{"\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},                                  // byte order mark
        ReadCase{"[A]\nk=\xC3\xA9t\xC3\xA9\n", "A", "k", QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
        ReadCase{"[A]\nk=1", "A", "k", "1"},                                                // no last line end
        // Lines that are not UTF-8 were written in a Windows code page.
        ReadCase{"[A]\nk=caf\xE9\n", "A", "k", QString::fromUtf8("caf\xC3\xA9")},
        ReadCase{"[A]\nk=\x80 \x9F \x81\n", "A", "k", QString::fromUtf8("\xE2\x82\xAC \xC5\xB8 \xC2\x81")},
        ReadCase{"[Caf\xE9]\nk=1\n", "Caf\xC3\xA9", "k", "1"},
        ReadCase{"[A]\nS\xFC=1\n", "A", "S\xC3\xBC", "1"},
        ReadCase{"[A]\nj=caf\xE9\nk=caf\xC3\xA9\n", "A", "k", QString::fromUtf8("caf\xC3\xA9")}));  // per line

// This suite can share its name with the table's fixture because gtest registers the table as
// Cases/ProfileReadTest, so the two fixture classes do not clash.
TEST(ProfileReadTest, ALongValueIsCutTo255Characters) {
    const QString value = QString(300, QLatin1Char('x'));
    QByteArray ini = "[A]\nk=" + value.toUtf8() + "\n";
    EXPECT_EQ(profileValue(ini, "A", "k"), QString(255, QLatin1Char('x')));
    // Characters, not bytes or UTF-16 units: an emoji counts once and stays whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QString wide;
    for (int i = 0; i < 300; ++i) wide += emoji;
    ini = "[A]\nk=" + wide.toUtf8() + "\n";
    const QString read = profileValue(ini, "A", "k");
    // An emoji is two UTF-16 units, so 255 whole characters make 510. A cut at 255 units would end
    // in half a surrogate pair.
    EXPECT_EQ(read.size(), 510);
    EXPECT_TRUE(read.endsWith(emoji));
}

TEST(ProfileWriteTest, NewFileNewSectionNewKeys) {
    QByteArray ini;
    // An empty buffer has no line ends to follow, so the new lines end in LF. The keys keep the
    // order of the list, and an empty value still gets its line.
    ASSERT_TRUE(setProfileValues(ini, "Setting #7", {{"Drive", "/"}, {"Dir", "/home"}, {"Prefix", ""}}));
    EXPECT_EQ(ini, QByteArray("[Setting #7]\nDrive=/\nDir=/home\nPrefix=\n"));
}

// A file in a Windows code page: the line written is UTF-8, every other line
// keeps its bytes and still reads as before.
TEST(ProfileWriteTest, LinesInACodePageKeepTheirBytes) {
    QByteArray ini = "[Caf\xE9]\r\nk=caf\xE9\r\nj=old\r\n";
    ASSERT_TRUE(setProfileValues(ini, QString::fromUtf8("Caf\xC3\xA9"), {{"j", QString::fromUtf8("n\xC3\xA9")}}));
    // The section line is matched by its decoded name, so j is replaced in place and no second
    // section is added. The new line keeps the CR LF of the old one.
    EXPECT_EQ(ini, QByteArray("[Caf\xE9]\r\nk=caf\xE9\r\nj=n\xC3\xA9\r\n"));
    // The buffer now mixes both encodings, and k still reads correctly because the encoding is
    // chosen line by line.
    EXPECT_EQ(profileValue(ini, QString::fromUtf8("Caf\xC3\xA9"), "k"), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(profileValue(ini, QString::fromUtf8("Caf\xC3\xA9"), "j"), QString::fromUtf8("n\xC3\xA9"));
}

TEST(ProfileWriteTest, ForeignTextSurvivesByteForByte) {
    const QByteArray before =
        "; kept by hand\r\n"
        "[Other]\r\n"
        "Unknown Key = odd  value \r\n"
        "\r\n"
        "[Setting #1]\r\n"
        "Drive=/\r\n"
        "  ; a comment inside\r\n"
        "Prefix = old\r\n"
        "Custom=1\r\n"
        "\r\n"
        "[Last]\r\n"
        "x=y";
    QByteArray ini = before;
    // The section and PREFIX match without regard to case. The line keeps its own spelling up to
    // and including the equals sign, so "Prefix = old" becomes "Prefix =new". Suffix is not there
    // yet and goes after Custom=1, before the blank line that sets off the next section.
    ASSERT_TRUE(setProfileValues(ini, "setting #1", {{"PREFIX", "new"}, {"Suffix", "_s"}}));
    // The last line, x=y, has no line end. It must get one before the new section header, and both
    // it and the new lines take the CR LF used in the rest of the text.
    ASSERT_TRUE(setProfileValues(ini, "Setting #2", {{"Drive", "/mnt"}}));
    const QByteArray expected =
        "; kept by hand\r\n"
        "[Other]\r\n"
        "Unknown Key = odd  value \r\n"
        "\r\n"
        "[Setting #1]\r\n"
        "Drive=/\r\n"
        "  ; a comment inside\r\n"
        "Prefix =new\r\n"
        "Custom=1\r\n"
        "Suffix=_s\r\n"
        "\r\n"
        "[Last]\r\n"
        "x=y\r\n"
        "[Setting #2]\r\n"
        "Drive=/mnt\r\n";
    EXPECT_EQ(ini, expected);
}

TEST(ProfileWriteTest, AKeyAddedToTheLastSectionWithoutALineEnd) {
    // Without a line end added first, the new key would run on from the old value as "k=1j=2". The
    // second half checks the same for a bare section header.
    QByteArray ini = "[A]\nk=1";
    ASSERT_TRUE(setProfileValues(ini, "A", {{"j", "2"}}));
    EXPECT_EQ(ini, QByteArray("[A]\nk=1\nj=2\n"));
    ini = "[A]";
    ASSERT_TRUE(setProfileValues(ini, "A", {{"j", "2"}}));
    EXPECT_EQ(ini, QByteArray("[A]\nj=2\n"));
}

TEST(ProfileWriteTest, AValueCannotBreakIntoNewLinesAndASectionMustBeOneLine) {
    QByteArray ini;
    // Raw line breaks would let one value add a section [B] with its own key k. CR and LF turn
    // into one blank apiece, so the CR LF before k=evil leaves two.
    ASSERT_TRUE(setProfileValues(ini, "A", {{"k", "x\n[B]\r\nk=evil"}}));
    EXPECT_EQ(ini, QByteArray("[A]\nk=x [B]  k=evil\n"));
    EXPECT_EQ(profileValue(ini, "B", "k"), QString());
    QByteArray before = ini;
    // A section name cannot be flattened like a value, so the call fails, and the buffer must stay
    // as it was.
    EXPECT_FALSE(setProfileValues(ini, "A\n[B]", {{"k", "1"}}));
    EXPECT_EQ(ini, before);
}

TEST(ProfileWriteTest, ASectionNameWithBlanksAroundItIsFoundAgain) {
    QByteArray ini;
    ASSERT_TRUE(setProfileValues(ini, " my job ", {{"k", "1"}}));
    // The name is trimmed when it is written, so it must be trimmed when it is looked up too.
    // Otherwise this second call would miss [my job] and append another section.
    ASSERT_TRUE(setProfileValues(ini, " my job ", {{"k", "2"}}));
    EXPECT_EQ(ini, QByteArray("[my job]\nk=2\n"));
    EXPECT_EQ(profileValue(ini, " my job ", " k "), "2");
}

TEST(ProfileWriteTest, WrittenValuesReadBack) {
    QByteArray ini;
    // The second k finds the line the first one just made, so one line is left, with the last
    // value.
    ASSERT_TRUE(setProfileValues(ini, "A", {{"k", "a"}, {"k", "b"}}));
    EXPECT_EQ(ini, QByteArray("[A]\nk=b\n"));
    // The round trip is not exact for such values: the trailing blank and the outer pair of quotes
    // are gone when they are read back.
    ASSERT_TRUE(setProfileValues(ini, "A", {{"sp", "ends with blank "}, {"q", "\"quoted\""}}));
    EXPECT_EQ(profileValue(ini, "A", "sp"), "ends with blank");
    EXPECT_EQ(profileValue(ini, "A", "q"), "quoted");
}

}  // namespace
}  // namespace tv
