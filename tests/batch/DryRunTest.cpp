#include <gtest/gtest.h>

#include "batch/DryRun.h"

namespace tv::test {
namespace {

// Each escaped field reads back to exactly one text and never holds a raw
// tab or line break, so a script can split the lines.
TEST(DryRunEscapingTest, SeparatorsBackslashesAndBytesAreEscaped) {
    const struct {
        QString text;
        const char* escaped;
    } cases[] = {
        {"/plain/name.txt", "/plain/name.txt"},
        {"/a\tb\nc\rd", "/a\\tb\\nc\\rd"},
        {"/back\\slash\\t", "/back\\\\slash\\\\t"},
        {QString("/bell") + QChar(7) + QChar(0x7F), "/bell\\x07\\x7F"},
        {QString::fromUtf8("/caf\xC3\xA9 \xE2\x82\xAC"), "/caf\xC3\xA9 \xE2\x82\xAC"},
        {QString("/") + QChar(0xFFFD), "/\\xEF\\xBF\\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(escapeLineField(c.text).toUtf8(), QByteArray(c.escaped)) << c.escaped;
}

TEST(DryRunEscapingTest, BytesThatAreNotUtf8AreWrittenOneByOne) {
    const struct {
        QByteArray bytes;
        const char* escaped;
    } cases[] = {
        {"/ok\xC3\xA9", "/ok\xC3\xA9"},
        {"/bad\xFF\xFE.txt", "/bad\\xFF\\xFE.txt"},
        {"/cut\xC3", "/cut\\xC3"},                          // a sequence cut short
        {"/overlong\xC0\xAF", "/overlong\\xC0\\xAF"},       // "/" in two bytes
        {"/surrogate\xED\xA0\x80", "/surrogate\\xED\\xA0\\x80"},
        {"/tab\tand\\\xFF", "/tab\\tand\\\\\\xFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(escapeLineBytes(c.bytes).toUtf8(), QByteArray(c.escaped)) << c.escaped;
}

}  // namespace
}  // namespace tv::test
