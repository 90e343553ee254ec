/*
 * Checks file name filters: a Wildcard is built from one or more patterns separated by semicolons,
 * and a name matches when one of them covers it from start to end, without regard to case.
 */
#include <gtest/gtest.h>

#include "platform/Wildcard.h"

namespace tv {
namespace {

TEST(Wildcard, MatchesFileFilters) {
    struct Case {
        const char* filter;
        const char* name;
        bool match;
    };
    // Blanks around a pattern are dropped and empty patterns are ignored, so "*.txt;;" works like
    // "*.txt", while ";" leaves no pattern and matches nothing. "*a*b" rejects "aba" because the
    // last a is left over.
    const Case cases[] = {
        {"*.*", "a.txt", true},
        {"*.*", "noext", true},
        {"*.*", ".hidden", true},
        {"*", "anything.at.all", true},
        {"*.TXT", "a.txt", true},
        {"*.txt", "A.TXT", true},
        {"*.txt", "a.txt.bak", false},
        {"*.txt", "txt", false},
        {"?.txt", "a.txt", true},
        {"?.txt", "ab.txt", false},
        {"?.txt", ".txt", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a*.*", "abc", true},       // ".*" at the end also stands for no extension
        {"a*.*", "bcd", false},
        {"*.t*", "a", false},
        {"*a*b*", "xxaxxbxx", true},
        {"*a*b", "aab", true},
        {"*a*b", "aba", false},
        {"*.txt;*.doc", "x.doc", true},
        {"*.txt; *.doc", "x.doc", true},
        {"*.txt;*.doc", "x.pdf", false},
        {"*.txt;;", "a.txt", true},
        {"", "a", false},
        {";", "a", false},
        {"   ", "a", false},
        {"É*", "éa", true},
        {"straße.*", "STRASSE.txt", false},  // folding is per character
        {"?", "\xF0\x9F\x98\x80", true},     // one character outside the BMP
        {"[a].txt", "[a].txt", true},        // brackets are plain characters
        {"[a].txt", "a.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wildcard(QString::fromUtf8(c.filter)).matches(QString::fromUtf8(c.name)), c.match)
            << c.filter << " vs " << c.name;
}

TEST(Wildcard, KnowsWhenEverythingMatches) {
    EXPECT_TRUE(Wildcard("*.*").matchesEverything());
    // One pattern that matches everything is enough, whatever stands beside it. An empty filter
    // holds no pattern, so it is the opposite case.
    EXPECT_TRUE(Wildcard("*.txt;*").matchesEverything());
    EXPECT_FALSE(Wildcard("*.txt").matchesEverything());
    EXPECT_FALSE(Wildcard("").matchesEverything());
}

}  // namespace
}  // namespace tv
