/*
 * Runs the recursive search over a small in-memory tree and checks the file list, the folder list,
 * the status line and the prompts it leaves behind. RecurseFolders is the whole command, working
 * from selectedFolder and filter, while FindFiles is called directly where the returned byte total
 * and the two counters matter. Failures are planted in the fake file system before a search, and
 * the prompt is given its answer before the call that will ask.
 */
#include <limits>

#include "SelectionFixture.h"

namespace tv::test {
namespace {

struct RecursiveSearch : FakeSelection {
    // The expected totals contain comma separators, so the locale is fixed for the tests of this
    // fixture.
    LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};

    // Listings come back in the order made here, as an unsorted file
    // system gives them.
    RecursiveSearch() {
        fs.file("/s/f1.txt", 10);
        fs.folder("/s/a");
        fs.folder("/s/b");
        fs.file("/s/f2.dat", 20);
        // A folder with attributes has to be made before its contents. Adding no.txt first would
        // create a plain /s/sys, and the later folder call would append the name a second time and
        // replace the node with an empty one.
        fs.folder("/s/sys", AttrSystem);
        fs.file("/s/sys/no.txt", 100);
        fs.folder("/s/a/a1");
        fs.file("/s/a/x.txt", 5);
        fs.file("/s/a/a1/y.txt", 7);
        fs.file("/s/b/z.txt", 3);
        fs.folder("/s/b/.h", AttrHidden);
        fs.file("/s/b/.h/in.txt", 1);
        sel.selectedFolder = "/s";
    }
};

// Folders go in at the top of the list as they are found: scanning /s gives b, a; then a's scan
// puts a1 above them, and b's scan puts .h above that.
TEST_F(RecursiveSearch, ListsFilesDepthFirstAndFoldersInReverseOfFound) {
    status.forget();
    sel.RecurseFolders();
    EXPECT_EQ(selectFilePaths(), (QStringList{"/s/f1.txt", "/s/f2.dat", "/s/a/x.txt", "/s/a/a1/y.txt", "/s/b/z.txt",
                                              "/s/b/.h/in.txt"}));
    EXPECT_EQ(selectFolderPaths(), (QStringList{"/s/b/.h", "/s/a/a1", "/s/b", "/s/a"}));
    EXPECT_EQ(sel.selectList.files[2].folder, "/s/a/");
    // The sizes are 10 + 20 + 5 + 7 + 3 + 1 = 46. The five folders are the start folder and the
    // four listed ones; sys is left out because of its system attribute, .h is kept although
    // hidden.
    EXPECT_EQ(status.texts, (QStringList{"Recursing SubFolder Files, Please Wait!!",
                                         "6 Files Found In 5 Folders   Total Size = 46 Bytes"}));
    EXPECT_FALSE(status.busy());
    EXPECT_EQ(fs.scans(), 2 * 5) << "each searched folder is scanned twice";
    // The longest file name has 6 characters, at 7 pixels each plus a margin of 10.
    EXPECT_EQ(sel.view.fileSelectExtent, 7 * 6 + 10);
    // "/s/b/.h" (49 pixels) is not wider than the 52 carried over.
    EXPECT_EQ(sel.view.folderSelectExtent, 7 * 6 + 10);
    EXPECT_EQ(sel.listedFolder, "") << "the search does not change the listed folder";
}

TEST_F(RecursiveSearch, AFilterMatchesFilesAtEveryDepthButEveryFolderIsListed) {
    sel.filter = "*.txt";
    std::uint64_t files = 0, dirs = 0;
    // The total is 46 less the 20 bytes of f2.dat. FindFiles counts only the folders it finds
    // below the start, hence 4 here where the status line of the full command says 5.
    EXPECT_EQ(sel.FindFiles("/s/", "*.txt", files, dirs), 26u);
    EXPECT_EQ(files, 5u);
    EXPECT_EQ(dirs, 4u);
    EXPECT_EQ(selectFolderPaths().size(), 4);
    EXPECT_EQ(selectFilePaths(), (QStringList{"/s/f1.txt", "/s/a/x.txt", "/s/a/a1/y.txt", "/s/b/z.txt",
                                              "/s/b/.h/in.txt"}));
}

TEST_F(RecursiveSearch, FindFilesInsertsFoldersAboveWhatTheListHeld) {
    sel.selectList.folders = {{"/old1", false}, {"/old2", false}};
    std::uint64_t files = 0, dirs = 0;
    sel.FindFiles("/s/a", "*", files, dirs);
    EXPECT_EQ(selectFolderPaths(), (QStringList{"/s/a/a1", "/old1", "/old2"}));
    EXPECT_EQ(selectFilePaths(), (QStringList{"/s/a/x.txt", "/s/a/a1/y.txt"}));
}

TEST_F(RecursiveSearch, AFailingSubfolderIsReportedOnceAndTheRestIsSearched) {
    fs.failListing("/s/a");
    prompt.then(PromptAnswer::Ok);
    sel.RecurseFolders();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Error: 13 - Permission denied");
    EXPECT_EQ(prompt.asked()[0].title, "Unexpected Error");
    EXPECT_EQ(prompt.asked()[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(selectFilePaths(), (QStringList{"/s/f1.txt", "/s/f2.dat", "/s/b/z.txt", "/s/b/.h/in.txt"}));
    // The folder that cannot be read stays listed and counted, since the scan of its parent had
    // already found it. Only its contents are missing: 46 - 5 - 7 = 34 bytes.
    EXPECT_EQ(selectFolderPaths(), (QStringList{"/s/b/.h", "/s/b", "/s/a"}));
    EXPECT_EQ(status.statusText(), "4 Files Found In 4 Folders   Total Size = 34 Bytes");
}

TEST_F(RecursiveSearch, SubfoldersComeFromTheScanWithoutAskingEachOneAgain) {
    // The scan already tells folders, hidden and system entries apart; an
    // entry whose attributes could not be read on their own costs nothing,
    // neither itself nor its siblings.
    fs.folder("/s/a/pagefile.sys");
    fs.failAttributes("/s/a/pagefile.sys");
    fs.failAttributes("/s/b");
    sel.RecurseFolders();
    EXPECT_TRUE(prompt.asked().empty());
    // The sixth folder is pagefile.sys, which is listed because it carries no system attribute;
    // its name plays no part.
    EXPECT_EQ(status.statusText(), "6 Files Found In 6 Folders   Total Size = 46 Bytes");
    EXPECT_TRUE(selectFolderPaths().contains("/s/b"));
    EXPECT_FALSE(selectFolderPaths().contains("/s/sys")) << "system folders are still left out";
}

TEST_F(RecursiveSearch, AListingThatFailsPartWayKeepsWhatItHadRead) {
    // /s's folder scan stops after "a": "a" is counted and listed, and the
    // rest of /s (b, its files, the search of a) is not searched.
    fs.failListingAfter("/s", 1);
    prompt.then(PromptAnswer::Ok);
    sel.RecurseFolders();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Error: 5 - Input/output error");
    EXPECT_EQ(selectFolderPaths(), (QStringList{"/s/a"}));
    // Not even f1.txt is listed, because the folder scan comes before the file scan and its
    // failure ends the work on /s.
    EXPECT_TRUE(sel.selectList.files.empty());
    EXPECT_EQ(status.statusText(), "0 Files Found In 2 Folders   Total Size = 0 Bytes");

    // /s/a's file scan stops after x.txt: x.txt is kept, w.txt is never
    // read, and a1 is listed but not searched.
    fs.failListingAfter("/s", 99);
    fs.file("/s/a/w.txt", 2);
    // The limit counts admitted entries only. The folder scan of /s/a admits just a1 and so
    // completes; the file scan admits x.txt and fails on reaching w.txt.
    fs.failListingAfter("/s/a", 1);
    prompt.then(PromptAnswer::Ok);
    sel.RecurseFolders();
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(selectFilePaths(),
              (QStringList{"/s/f1.txt", "/s/f2.dat", "/s/a/x.txt", "/s/b/z.txt", "/s/b/.h/in.txt"}));
    // a1 counts as a folder although it was not searched, and y.txt's 7 bytes are absent: 10 + 20
    // + 5 + 3 + 1 = 39.
    EXPECT_EQ(status.statusText(), "5 Files Found In 5 Folders   Total Size = 39 Bytes");
}

TEST_F(RecursiveSearch, TheErrorIsShownWithMessagesOff) {
    prefs.messagesEnabled = false;
    fs.failListing("/s");
    prompt.then(PromptAnswer::Ok);
    sel.RecurseFolders();
    EXPECT_EQ(prompt.asked().size(), 1u);
    // The start folder is counted even when it cannot be listed.
    EXPECT_EQ(status.statusText(), "0 Files Found In 1 Folders   Total Size = 0 Bytes");
}

TEST_F(RecursiveSearch, AStartFolderWithoutSubfolders) {
    sel.selectedFolder = "/s/a/a1";
    sel.RecurseFolders();
    EXPECT_EQ(status.statusText(), "1 Files Found In 1 Folders   Total Size = 7 Bytes");
    // The start folder is in the count but never in the list.
    EXPECT_TRUE(sel.selectList.folders.empty());

    sel.filter = "*.none";
    sel.RecurseFolders();
    EXPECT_EQ(status.statusText(), "0 Files Found In 1 Folders   Total Size = 0 Bytes");
    // A second search replaces the files of the first, so y.txt is gone even though nothing
    // matched.
    EXPECT_TRUE(sel.selectList.files.empty());
}

TEST_F(RecursiveSearch, WithMessagesOnTheQuestionDecides) {
    prefs.messagesEnabled = true;
    sel.selectList.files = {{"kept.txt", "/k/", true}};
    // Values no listing here would give, so that a recomputed extent can be told from an untouched
    // one.
    sel.view.fileSelectExtent = 999;
    sel.view.folderSelectExtent = 999;
    prompt.then(PromptAnswer::No);
    sel.RecurseFolders();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Get SubFolders and Files That Matches File Spec..??");
    EXPECT_EQ(prompt.asked()[0].title, "");
    EXPECT_EQ(prompt.asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(selectFilePaths(), (QStringList{"/k/kept.txt"}));
    EXPECT_EQ(sel.view.fileSelectExtent, 7 * 8 + 10) << "the extents are set again";
    EXPECT_EQ(sel.view.folderSelectExtent, 7 * 8 + 10);

    prompt.then(PromptAnswer::Yes);
    sel.RecurseFolders();
    // Six and not seven: after Yes the search drops kept.txt, which No had left in place.
    EXPECT_EQ(sel.selectList.files.size(), 6u);
}

TEST_F(RecursiveSearch, TotalsAbove2GiBAreReportedInFull) {
    fs.file("/big/one.bin", std::uint64_t(1) << 31);
    fs.file("/big/two.bin", std::uint64_t(1) << 32);
    fs.file("/big/three.bin", 1);
    sel.selectedFolder = "/big";
    sel.RecurseFolders();
    // 2147483648 + 4294967296 + 1 does not fit in 32 bits, signed or unsigned, so a narrower sum
    // anywhere on the way would show.
    EXPECT_EQ(status.statusText(), "3 Files Found In 1 Folders   Total Size = 6,442,450,945 Bytes");
}

TEST(GroupedNumber, GroupsByThreeWithTheLocaleSeparator) {
    {
        LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        struct Case { std::uint64_t value; const char* text; };
        // The values sit on both sides of a group boundary, as 999 and 1000 do, and end with the
        // largest 64-bit number.
        for (Case c : {Case{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"},
                       {1234567, "1,234,567"}, {2147483648ull, "2,147,483,648"},
                       {std::numeric_limits<std::uint64_t>::max(), "18,446,744,073,709,551,615"}})
            EXPECT_EQ(groupedNumber(c.value), c.text) << c.value;
    }
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(groupedNumber(1234567), "1.234.567");
    }
    {
        // The C locale still groups: the pattern always does.
        LocaleScope c(QLocale::c());
        EXPECT_EQ(groupedNumber(1234567), "1,234,567");
    }
}

}  // namespace
}  // namespace tv::test
