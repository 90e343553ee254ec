/*
 * Tests how manual.html is found in an ordered list of folders, and how its HTML is cut into
 * sections that a keyword search looks through. The location test works on files in a temporary
 * folder. The index tests share one HTML text, and a search answers with positions in the section
 * list, not with the sections themselves.
 */
#include <gtest/gtest.h>

#include "platform/ManualIndex.h"
#include "platform/ManualLocation.h"
#include "support/TempDir.h"

namespace tv {
namespace {

TEST(ManualLocationTest, BesideTheProgramFirstThenTheInstalledShareFolders) {
    EXPECT_EQ(manualFolders("/opt/tv/bin"),
              (QStringList{"/opt/tv/bin", "/opt/tv/share/doc/tessavane", "/opt/tv/share/tessavane"}));

    test::TempDir dir;
    const QStringList folders = manualFolders(dir.folder() + "bin");
    EXPECT_TRUE(findManual(folders).isEmpty());
    // Without a manual the home page still names where it is installed.
    EXPECT_EQ(homePageUrl(folders), QUrl::fromLocalFile(dir.folder() + "share/doc/tessavane/manual.html"));

    // The manuals appear from the least preferred folder to the most preferred, so each new one
    // has to win over those already there.
    dir.makeFile("share/tessavane/manual.html", "<html/>");
    EXPECT_EQ(findManual(folders), dir.folder() + "share/tessavane/manual.html");
    dir.makeFile("share/doc/tessavane/manual.html", "<html/>");
    EXPECT_EQ(findManual(folders), dir.folder() + "share/doc/tessavane/manual.html");
    dir.makeFile("bin/manual.html", "<html/>");
    EXPECT_EQ(findManual(folders), dir.folder() + "bin/manual.html");
    EXPECT_EQ(homePageUrl(folders), QUrl::fromLocalFile(dir.folder() + "bin/manual.html"));

    // A folder of that name is no manual.
    test::TempDir other;
    other.makeFolder("manual.html");
    EXPECT_TRUE(findManual({other.path()}).isEmpty());
}

const QString kManual = R"(<html><body>
<h1 id="top">TessaVane Manual</h1><p>Intro &amp; more.</p>
<h2 id="prefix">Add Prefix</h2><p>Puts text before every <b>name</b>.</p>
<h3 class="x" id="prefix-example">Example</h3><p>photo.jpg becomes new_photo.jpg</p>
<h2>Unanchored heading stays in the section above</h2><p>Read-only files</p>
<h2 id="attributes">Attributes</h2><p>Read-only, hidden
 and archive bits; a prefix is not needed.</p>
</body></html>)";

// Five headings give four sections: the one without an id starts none, and its title and paragraph
// join the text of "prefix-example".
TEST(ManualIndexTest, SectionsRunFromOneAnchoredHeadingToTheNext) {
    const QList<ManualSection> sections = manualSections(kManual);
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[0].anchor, "top");
    EXPECT_EQ(sections[0].title, "TessaVane Manual");
    EXPECT_EQ(sections[0].text, "Intro & more.");
    EXPECT_EQ(sections[1].title, "Add Prefix");
    EXPECT_EQ(sections[1].level, 2);
    EXPECT_EQ(sections[2].anchor, "prefix-example");
    EXPECT_EQ(sections[2].level, 3);
    EXPECT_TRUE(sections[2].text.contains("Unanchored heading"));
    EXPECT_EQ(sections[3].text, "Read-only, hidden and archive bits; a prefix is not needed.");
}

TEST(ManualIndexTest, KeywordSearchPutsTitleMatchesFirstAndNeedsEveryWord) {
    const QList<ManualSection> sections = manualSections(kManual);
    // Section 1 has the word in its title and section 3 only in its text. Section 2 has it only in
    // its anchor, "prefix-example", which does not count as a match.
    EXPECT_EQ(searchManual(sections, "PREFIX"), (QList<int>{1, 3}));
    EXPECT_EQ(searchManual(sections, "read-only hidden"), (QList<int>{3}));
    EXPECT_EQ(searchManual(sections, "new_photo"), (QList<int>{2}));
    // A query of blanks has no words and finds nothing, rather than everything.
    EXPECT_TRUE(searchManual(sections, "  ").isEmpty());
    EXPECT_TRUE(searchManual(sections, "prefix zebra").isEmpty());
}

}  // namespace
}  // namespace tv
