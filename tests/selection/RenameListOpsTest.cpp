/*
 * Runs the operations that change or show the rename list (add, add all, drop, remove, click,
 * invert) on a fake file system and checks the lists, the view fields and the recorded status. A
 * test first fills the select list or the fake file system, marks or clicks entries, calls an
 * operation on sel and compares the outcome. The recorder in status keeps what came since the last
 * forget(), so that call goes before the step whose texts or values are compared. Widths are a
 * fixed seven pixels per character, so an expected extent is 7 times the longest text plus 10. The
 * last test builds its own Selection to count measurements by thread.
 */
#include "SelectionFixture.h"

#include <atomic>
#include <thread>

namespace tv::test {
namespace {

// The tests compare these texts whole and in order, so a change of wording or punctuation in
// Selection has to be repeated here.
const QString kCheckingFiles = "Checking If Exists, And Adding File(s), Please Wait!!";
const QString kAddingToEmpty = "Adding Selected Files To List, Please Wait!!";
const QString kMoreFiles = "Add More Files Or Select Rename Commands";
const QString kSelectFiles = "Select Files To Be Renamed";
const QString kCheckingFolders = "Checking If Exists, And Adding Folders, Please Wait!!";
const QString kMoreFolders = "Add More Folders Or Select Rename Commands";
const QString kSelectFolders = "Select Folders To Be Renamed";

// The helpers set up the select list: fiveFiles and toFolders go through Selection's own methods,
// while select and folderSelectList write straight into sel.selectList.
struct RenameListOps : FakeSelection {
    // Five files in /d, the select list as a refresh leaves it.
    void fiveFiles() {
        // The name eeee.txt is longer than the others on purpose, so one known entry decides the
        // extent when it is added.
        for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt", "eeee.txt"}) fs.file(QString("/d/") + n, 1);
        sel.selectedFolder = "/d";
        sel.SelectFolder();
        // A failed ASSERT leaves only this helper, not the test that called it; the test would go
        // on with the wrong list.
        ASSERT_EQ(sel.selectList.files.size(), 5u);
    }
    // Clears the marks in both lists, then marks the given positions in the list the current mode
    // shows. Switch the mode before calling this, and pass only positions that exist, since they
    // are not checked.
    void select(std::initializer_list<int> indexes) {
        for (auto& f : sel.selectList.files) f.selected = false;
        for (auto& f : sel.selectList.folders) f.selected = false;
        for (int i : indexes) {
            if (sel.renameList.mode() == ListMode::Files)
                sel.selectList.files[std::size_t(i)].selected = true;
            else
                sel.selectList.folders[std::size_t(i)].selected = true;
        }
    }
    // Replaces the select list's folders without asking the file system, so the paths need not
    // exist there. The mode stays as it is, and the new entries start unmarked.
    void folderSelectList(const QStringList& paths) {
        sel.selectList.folders.clear();
        for (const QString& p : paths) sel.selectList.folders.push_back({p, false});
    }
    // This is a toggle: a second call in the same test goes back to files mode. The CommandSet is
    // only there for the call and is dropped afterwards.
    void toFolders() {
        CommandSet c;
        sel.ToggleFolderMode(c);
    }
};

TEST_F(RenameListOps, AddSelectedAppendsInSelectListOrderAndEndsWithCountAndStatus) {
    fiveFiles();
    // The positions are given out of order to show that the result follows the select list (0, 2,
    // 4) and not the order of marking.
    select({4, 0, 2});
    status.forget();
    sel.AddSelected();
    EXPECT_EQ(fileFullPaths(), (QStringList{"/d/a.txt", "/d/c.txt", "/d/eeee.txt"}));
    EXPECT_EQ(sel.renameList.files()[1], (RenameEntry{"/d/c.txt", "c.txt", "/d/"}));
    // The middle text appears because the rename list was empty when the add began; the next test
    // adds to a filled list and does not get it.
    EXPECT_EQ(status.texts, (QStringList{kCheckingFiles, kAddingToEmpty, kMoreFiles}));
    EXPECT_EQ(sel.view.countLabel, "3");
    EXPECT_TRUE(sel.view.removeAllEnabled);
    EXPECT_FALSE(status.busy());
    EXPECT_EQ(status.progressValue(), 0);
    EXPECT_TRUE(status.progressVisible()) << "an add leaves the bar visible";
    // eeee.txt has 8 characters, so the extent is 7 * 8 + 10 = 66.
    EXPECT_EQ(sel.view.fileRenameExtent, 7 * 8 + 10) << "widest name eeee.txt";
}

TEST_F(RenameListOps, AddingTheSameSelectionTwiceAddsNothingTheSecondTime) {
    fiveFiles();
    select({1, 3});
    sel.AddSelected();
    status.forget();
    // The marks survive the first add, so the same two entries are offered again and both are
    // refused as already present.
    sel.AddSelected();
    EXPECT_EQ(fileFullPaths(), (QStringList{"/d/b.txt", "/d/d.txt"}));
    EXPECT_EQ(status.texts, (QStringList{kCheckingFiles, kMoreFiles}));
    EXPECT_EQ(sel.view.countLabel, "2");
}

TEST_F(RenameListOps, AddWithNothingSelectedEndsWithTheEndOfAddStatus) {
    fiveFiles();
    // SelectFolder leaves no entry marked, so this add finds nothing to do. The closing text then
    // depends on the rename list being empty, not on the add having run.
    sel.AddSelected();
    EXPECT_TRUE(sel.renameList.files().empty());
    EXPECT_EQ(status.statusText(), kSelectFiles);
    EXPECT_EQ(sel.view.countLabel, "0");
    EXPECT_FALSE(sel.view.removeAllEnabled);

    toFolders();
    sel.AddSelected();
    EXPECT_EQ(status.statusText(), kSelectFolders);
}

TEST_F(RenameListOps, AddAllMovesProgressAlsoForSkippedEntriesAddOnlyForAppended) {
    fiveFiles();
    select({1, 2});
    sel.AddSelected();  // b and c present now
    // This copy holds only b and c, so that Add and Add All can both start from the same list.
    RenameList before = sel.renameList;

    status.forget();
    select({0, 1, 2, 3, 4});
    sel.AddSelected();
    // With five entries, position i stands for i * 25 percent. Entries 1 and 2 are already present
    // and give no value, 0 gives none either, and 3 gives 75. The closing 0 resets the bar.
    EXPECT_EQ(status.values, (std::vector<int>{75, 0})) << "i=3 appended; i=4 is 4 of 4: no value";

    sel.renameList = before;
    status.forget();
    sel.AddAll();
    // Add All reports 25 and 50 for b and c although both are skipped, then 75 for d.txt.
    EXPECT_EQ(status.values, (std::vector<int>{25, 50, 75, 0}));
    // Entries already in the list keep their places; the new ones follow in select list order.
    EXPECT_EQ(fileFullPaths(), (QStringList{"/d/b.txt", "/d/c.txt", "/d/a.txt", "/d/d.txt", "/d/eeee.txt"}));
}

TEST_F(RenameListOps, FoldersModeAddUsesTheAddVariantAndAddAllTheAddAllVariant) {
    toFolders();
    folderSelectList({"/X", "/Y"});
    // Add All puts a folder of equal depth at the end, so /X and /Y keep the order they had in the
    // select list.
    sel.AddAll();
    EXPECT_EQ(folderPaths(), (QStringList{"/X", "/Y"}));
    EXPECT_EQ(sel.view.countLabel, "2");
    EXPECT_EQ(status.statusText(), kMoreFolders);

    folderSelectList({"/Z", "/W"});
    select({0});
    sel.AddSelected();
    // Add puts a folder at least as deep as the first entry at the top, so /Z lands before /X
    // although all three have depth 1.
    EXPECT_EQ(folderPaths(), (QStringList{"/Z", "/X", "/Y"}));

    sel.AddAll();
    // /Z is already present and stays where it is; /W has equal depth and goes to the end under
    // the Add All rule.
    EXPECT_EQ(folderPaths(), (QStringList{"/Z", "/X", "/Y", "/W"}));
    EXPECT_EQ(sel.view.countLabel, "4");
    EXPECT_EQ(sel.view.folderRenameExtent, 7 * 2 + 10);
}

TEST_F(RenameListOps, FoldersModeProgressMovesForEveryEntrySelectedOrNot) {
    toFolders();
    folderSelectList({"/a", "/b", "/c", "/d", "/e"});
    select({0});
    status.forget();
    sel.AddSelected();
    // Only /a is marked, yet positions 1 to 3 of the five report 25, 50 and 75. In files mode the
    // same add would report appended entries only.
    EXPECT_EQ(status.values, (std::vector<int>{25, 50, 75, 0}));
    // Adding folders to an empty list has no extra text for that case, unlike adding files.
    EXPECT_EQ(status.texts, (QStringList{kCheckingFolders, kMoreFolders}));
}

// Adding files and dropping put up the busy pointer; adding folders only
// sets the status, and every add ends with the normal pointer.
TEST_F(RenameListOps, OnlyFileAddsAndDropsShowTheBusyPointer) {
    fiveFiles();
    // Both select lists are filled so that position 0 exists in either mode.
    folderSelectList({"/a", "/b"});
    // The member pointer lets the same checks run over both add operations in both modes.
    struct Case { const char* name; bool folders; void (Selection::*add)(); int busyShown; };
    for (const Case& c : {Case{"files Add", false, &Selection::AddSelected, 1},
                          Case{"files Add All", false, &Selection::AddAll, 1},
                          Case{"folders Add", true, &Selection::AddSelected, 0},
                          Case{"folders Add All", true, &Selection::AddAll, 0}}) {
        SCOPED_TRACE(c.name);
        sel.renameList = RenameList();
        // The mode has to be set before select({0}), which reads it to choose the list to mark.
        sel.renameList.setMode(c.folders ? ListMode::Folders : ListMode::Files);
        select({0});
        status.forget();
        (sel.*c.add)();
        EXPECT_EQ(status.busyShown, c.busyShown);
        EXPECT_FALSE(status.busy());
        EXPECT_EQ(status.statusText(), c.folders ? kMoreFolders : kMoreFiles);
    }
    // The loop ends in folders mode, so this also shows that a drop puts up the busy pointer when
    // folders are shown.
    status.forget();
    sel.AddDropped({"/d/a.txt"});
    EXPECT_EQ(status.busyShown, 1);
    EXPECT_FALSE(status.busy());
}

TEST_F(RenameListOps, DropFillsBothListsWhicheverIsShown) {
    fs.file("/d/one.txt");
    fs.file("/d/two.txt");
    fs.folder("/d/sub");
    // Files and folders are mixed, and /d/missing is unknown to the file system; it must end up in
    // neither list.
    const QStringList drop{"/d/one.txt", "/d/sub", "/d/missing", "/d/two.txt"};
    for (bool foldersShown : {false, true}) {
        SCOPED_TRACE(foldersShown ? "folders mode" : "files mode");
        // Each round starts from an empty list, since the drop would otherwise find everything
        // present from the round before.
        sel.renameList = RenameList();
        if (foldersShown) sel.renameList.setMode(ListMode::Folders);
        sel.AddDropped(drop);
        EXPECT_EQ(fileFullPaths(), (QStringList{"/d/one.txt", "/d/two.txt"}));
        EXPECT_EQ(sel.renameList.files()[1], (RenameEntry{"/d/two.txt", "two.txt", "/d/"}));
        EXPECT_EQ(folderPaths(), (QStringList{"/d/sub"}));
        // The label counts only the list that is shown: one folder or two files.
        EXPECT_EQ(sel.view.countLabel, foldersShown ? "1" : "2");
        EXPECT_EQ(status.statusText(), foldersShown ? kMoreFolders : kMoreFiles);
        // Both extents are kept current whatever the mode: one.txt has 7 characters and gives 59,
        // /d/sub has 6 and gives 52.
        EXPECT_EQ(sel.view.fileRenameExtent, 7 * 7 + 10);
        EXPECT_EQ(sel.view.folderRenameExtent, 7 * 6 + 10);
        EXPECT_EQ(status.progressValue(), 0);
    }
}

TEST_F(RenameListOps, DropReportsStatusAndProgressInItsOrder) {
    fs.file("/d/one.txt");
    fs.file("/d/two.txt");
    fs.folder("/d/sub");
    // The percentage comes from the place in the whole drop: with four paths the first is 25, the
    // second 50, the third 75. The file pass runs before the folder pass, so 50 for /d/sub is
    // recorded after 75.
    sel.AddDropped({"/d/one.txt", "/d/sub", "/d/two.txt", "/d/three"});
    EXPECT_EQ(status.texts, (QStringList{kCheckingFiles, kAddingToEmpty, kCheckingFolders, kMoreFiles}));
    // one: 25 after append; two: 75; sub in the folder pass: 50; end 0.
    EXPECT_EQ(status.values, (std::vector<int>{25, 75, 50, 0}));

    status.forget();
    // Both files are present already. The first of two still reports 50; the second would be 100,
    // which is not recorded, so only the closing 0 follows.
    sel.AddDropped({"/d/one.txt", "/d/two.txt"});
    // Not empty: progress before the presence check too.
    EXPECT_EQ(status.values, (std::vector<int>{50, 0}));
    EXPECT_EQ(sel.view.countLabel, "2");
}

// Onto an empty list a file dropped twice is kept once, but the second copy
// still moves the bar as every file of that pass does.
TEST_F(RenameListOps, ADuplicateDroppedOntoAnEmptyListStillMovesTheProgress) {
    fs.file("/d/one.txt");
    fs.file("/d/two.txt");
    sel.AddDropped({"/d/one.txt", "/d/one.txt", "/d/two.txt", "/d/last"});
    EXPECT_EQ(fileFullPaths(), (QStringList{"/d/one.txt", "/d/two.txt"}));
    // The text of the folder pass is set even though no folder was dropped.
    EXPECT_EQ(status.texts, (QStringList{kCheckingFiles, kAddingToEmpty, kCheckingFolders, kMoreFiles}));
    EXPECT_EQ(status.values, (std::vector<int>{25, 50, 75, 0}));
}

TEST_F(RenameListOps, DroppingAFolderAlreadyPresentAddsNothing) {
    fs.folder("/p/q");
    fs.file("/p/f");
    sel.AddDropped({"/p/q"});
    sel.AddDropped({"/p/q"});
    EXPECT_EQ(folderPaths(), (QStringList{"/p/q"}));
    // A mixed drop is judged entry by entry: the folder already listed is refused while the new
    // file still goes in.
    sel.AddDropped({"/p/f", "/p/q"});
    EXPECT_EQ(folderPaths(), (QStringList{"/p/q"}));
    EXPECT_EQ(fileFullPaths(), (QStringList{"/p/f"}));
}

TEST_F(RenameListOps, DroppedFoldersOfEqualDepthGoToTheEnd) {
    fs.folder("/X");
    fs.folder("/Y");
    fs.folder("/Z");
    fs.folder("/Z/deep");
    sel.AddDropped({"/X", "/Y", "/Z", "/Z/deep"});
    // Drops follow the Add All rule. /X, /Y and /Z have equal depth and keep their order, and
    // /Z/deep, deeper than all of them, goes to the top. Under the Add rule the first three would
    // come out reversed.
    EXPECT_EQ(folderPaths(), (QStringList{"/Z/deep", "/X", "/Y", "/Z"}));
}

TEST_F(RenameListOps, DroppedFileInTheRootGetsTheRootAsFolder) {
    fs.file("/boot.ini");
    sel.AddDropped({"/boot.ini", "/boot.ini"});
    ASSERT_EQ(sel.renameList.files().size(), 1u) << "the same file twice is kept once";
    // The folder part runs up to and including the last slash, which for a file in the root is the
    // slash alone.
    EXPECT_EQ(sel.renameList.files()[0], (RenameEntry{"/boot.ini", "boot.ini", "/"}));
}

TEST_F(RenameListOps, EmptyDropStillEnds) {
    // Even without a path the closing steps run: the status text, the count and the normal
    // pointer.
    sel.AddDropped({});
    EXPECT_EQ(status.statusText(), kSelectFiles);
    EXPECT_EQ(sel.view.countLabel, "0");
    EXPECT_FALSE(status.busy());
}

TEST_F(RenameListOps, RemoveTheLastSelectedEntry) {
    fiveFiles();
    sel.AddAll();
    CommandSet c;
    // The click marks the entry that RemoveSelected takes later, sets its tooltip and enables
    // Remove. The flag tells whether the attribute page is shown, and c receives the boxes read
    // there.
    sel.clickRenameEntry(4, false, c);
    EXPECT_EQ(sel.view.renameListTooltip, "/d/eeee.txt");
    EXPECT_TRUE(sel.view.removeEnabled);
    status.forget();
    sel.RemoveSelected();
    EXPECT_EQ(fileFullPaths(), (QStringList{"/d/a.txt", "/d/b.txt", "/d/c.txt", "/d/d.txt"}));
    EXPECT_EQ(sel.view.countLabel, "4");
    EXPECT_FALSE(sel.view.removeEnabled);
    EXPECT_TRUE(sel.view.removeAllEnabled);
    // The tooltip named the removed entry, so it has to go along with the mark.
    EXPECT_TRUE(sel.view.renameListTooltip.isEmpty());
    EXPECT_TRUE(status.texts.isEmpty()) << "status unchanged";

    status.forget();
    // The first removal cleared the mark, so this call must not take another entry, such as the
    // one that moved into the old position.
    sel.RemoveSelected();  // nothing selected now
    EXPECT_EQ(sel.renameList.files().size(), 4u);
}

TEST_F(RenameListOps, RemovingTheOnlyEntryLeavesAnEmptyList) {
    fiveFiles();
    select({0});
    sel.AddSelected();
    CommandSet c;
    sel.clickRenameEntry(0, false, c);
    sel.RemoveSelected();
    EXPECT_TRUE(sel.renameList.files().empty());
    EXPECT_EQ(sel.view.countLabel, "0");
    EXPECT_FALSE(sel.view.removeEnabled);
    // Removing entry by entry leaves Remove All enabled and the status text as the add left it,
    // even when the list becomes empty. RemoveAll changes both.
    EXPECT_TRUE(sel.view.removeAllEnabled);
    EXPECT_EQ(status.statusText(), kMoreFiles);
}

TEST_F(RenameListOps, RemoveInFoldersModeRemovesFromTheFolderList) {
    toFolders();
    folderSelectList({"/a", "/a/b", "/c"});
    sel.AddAll();
    // /a/b is deeper than /a and goes above it; /c equals the depth of the last entry and goes to
    // the end. Position 1 is therefore /a.
    ASSERT_EQ(folderPaths(), (QStringList{"/a/b", "/a", "/c"}));
    CommandSet c;
    sel.clickRenameEntry(1, true, c);
    EXPECT_EQ(sel.view.folderRenameTooltip, "/a");
    EXPECT_TRUE(sel.view.renameListTooltip.isEmpty());
    sel.RemoveSelected();
    EXPECT_EQ(folderPaths(), (QStringList{"/a/b", "/c"}));
    EXPECT_EQ(sel.view.countLabel, "2");
}

TEST_F(RenameListOps, RemoveTakesTheClickedFolderWhereverLaterAddsPutOthers) {
    // Only this folder is registered, because the drop asks the file system about its paths; the
    // others come from the select list.
    fs.folder("/m/n/o/p");
    toFolders();
    folderSelectList({"/a/b"});
    sel.AddAll();
    CommandSet c;
    sel.clickRenameEntry(0, false, c);
    // Add puts a deeper folder at the top, Add All one of equal depth at the
    // end, and a drop a deeper one at the top again.
    folderSelectList({"/a/b/c"});
    select({0});
    sel.AddSelected();
    folderSelectList({"/q/r"});
    sel.AddAll();
    sel.AddDropped({"/m/n/o/p"});
    ASSERT_EQ(folderPaths(), (QStringList{"/m/n/o/p", "/a/b/c", "/a/b", "/q/r"}));
    // The mark started at 0 on /a/b. /a/b/c above it moved it to 1, /q/r at the end changed
    // nothing, and /m/n/o/p at the top moved it to 2. Had the number stayed 0, the removal would
    // take the wrong folder.
    EXPECT_EQ(sel.view.renameListSelected, 2);
    EXPECT_TRUE(sel.view.removeEnabled);
    sel.RemoveSelected();
    EXPECT_EQ(folderPaths(), (QStringList{"/m/n/o/p", "/a/b/c", "/q/r"}));
}

TEST_F(RenameListOps, RemoveAllEmptiesOnlyTheCurrentList) {
    fiveFiles();
    sel.AddAll();
    toFolders();
    folderSelectList({"/a"});
    sel.AddAll();
    CommandSet c;
    sel.clickRenameEntry(0, false, c);
    sel.RemoveAll();
    EXPECT_TRUE(sel.renameList.folders().empty());
    // The five files were added before the mode changed and must survive, along with their extent.
    EXPECT_EQ(sel.renameList.files().size(), 5u);
    EXPECT_EQ(status.statusText(), kSelectFolders);
    EXPECT_EQ(sel.view.countLabel, "0");
    EXPECT_FALSE(sel.view.removeAllEnabled);
    EXPECT_FALSE(sel.view.removeEnabled);
    EXPECT_TRUE(sel.view.folderRenameTooltip.isEmpty());
    EXPECT_EQ(sel.view.folderRenameExtent, 0);
    EXPECT_GT(sel.view.fileRenameExtent, 0);

    toFolders();  // back to files
    sel.RemoveAll();
    EXPECT_TRUE(sel.renameList.files().empty());
    EXPECT_EQ(status.statusText(), kSelectFiles);
    EXPECT_EQ(sel.view.fileRenameExtent, 0);
}

TEST_F(RenameListOps, ClickOnTheAttributePageReadsTheBits) {
    fs.file("/d/ro", 0, AttrReadOnly | AttrSystem);
    fs.file("/d/ha", 0, AttrHidden | AttrArchive);
    sel.AddDropped({"/d/ro", "/d/ha"});
    CommandSet c;
    c.addToAttrib = true;
    // One click sets all four boxes from the entry's attributes, so bits the entry lacks are
    // cleared as well as set ones raised.
    sel.clickRenameEntry(0, true, c);
    EXPECT_TRUE(c.setReadOnly);
    EXPECT_TRUE(c.setSystem);
    EXPECT_FALSE(c.setHidden);
    EXPECT_FALSE(c.setArchive);
    sel.clickRenameEntry(1, true, c);
    EXPECT_FALSE(c.setReadOnly);
    EXPECT_FALSE(c.setSystem);
    EXPECT_TRUE(c.setHidden);
    EXPECT_TRUE(c.setArchive);
    EXPECT_TRUE(c.addToAttrib) << "not touched";
    EXPECT_EQ(sel.view.countLabel, "2");

    // Off the attribute page nothing is read.
    sel.clickRenameEntry(0, false, c);
    // The box is still true from entry 1. Entry 0 is not hidden, so a read would have cleared it.
    EXPECT_TRUE(c.setHidden);
}

TEST_F(RenameListOps, ClickOnAFileThatIsGoneLeavesTheBoxes) {
    fiveFiles();
    sel.AddAll();
    // Points the entry at a path the fake file system does not have, as if the file had vanished
    // after it was listed.
    sel.renameList.replaceFile(0, "/d/gone", "gone");
    CommandSet c;
    c.setHidden = true;
    sel.clickRenameEntry(0, true, c);
    // With no attributes to read, the box keeps the value set above, while the tooltip still shows
    // the listed path.
    EXPECT_TRUE(c.setHidden);
    EXPECT_EQ(sel.view.renameListTooltip, "/d/gone");
}

TEST_F(RenameListOps, ClickOnTheSelectListShowsTheLastSelectedPath) {
    fiveFiles();
    select({1, 3});
    sel.clickSelectList();
    // Several entries may be marked; the one furthest down the list, position 3, gives the
    // tooltip.
    EXPECT_EQ(sel.view.selectListTooltip, "/d/d.txt");
    toFolders();
    folderSelectList({"/a", "/b", "/c"});
    select({0, 1});
    sel.clickSelectList();
    EXPECT_EQ(sel.view.folderSelectTooltip, "/b");
}

TEST_F(RenameListOps, InvertSelectionFlipsEveryEntry) {
    fiveFiles();
    select({0, 3});
    status.forget();
    sel.InvertSelection();
    std::vector<bool> flags;
    for (const auto& f : sel.selectList.files) flags.push_back(f.selected);
    EXPECT_EQ(flags, (std::vector<bool>{false, true, true, false, true}));
    EXPECT_EQ(status.texts, (QStringList{"Inverting Selection, Please Wait!!", "To Add Files Click Add ->"}));
    // As with Add All, the value comes from the position: 1, 2 and 3 of five give 25, 50 and 75,
    // and 0 resets the bar.
    EXPECT_EQ(status.values, (std::vector<int>{25, 50, 75, 0}));
    EXPECT_FALSE(status.progressVisible()) << "files mode hides the bar";
    EXPECT_FALSE(status.busy());

    toFolders();
    folderSelectList({"/a", "/b"});
    select({1});
    sel.InvertSelection();
    EXPECT_TRUE(sel.selectList.folders[0].selected);
    EXPECT_FALSE(sel.selectList.folders[1].selected);
    EXPECT_TRUE(status.progressVisible()) << "folders mode leaves the bar";
}

TEST_F(RenameListOps, InvertSelectionOnAnEmptyList) {
    sel.InvertSelection();
    EXPECT_TRUE(sel.selectList.files.empty());
    // The closing text is set even when there was no entry to flip.
    EXPECT_EQ(status.statusText(), "To Add Files Click Add ->");
}

TEST_F(RenameListOps, ListTextsFollowTheMode) {
    fiveFiles();
    select({0});
    sel.AddSelected();
    // Files are shown by name alone, folders by their full path.
    EXPECT_EQ(sel.renameListTexts(), (QStringList{"a.txt"}));
    EXPECT_EQ(sel.selectListTexts().size(), 5);
    toFolders();
    folderSelectList({"/a"});
    sel.AddAll();
    EXPECT_EQ(sel.renameListTexts(), (QStringList{"/a"}));
    EXPECT_EQ(sel.selectListTexts(), (QStringList{"/a"}));
}

// Many names a run gives, of files not listed, are measured on threads after
// it: the extent leaves them out until the threads are done, then counts
// each entry's width for the name it has then. Each name is measured once,
// none here but the one renamed again while the threads measured its old
// name.
TEST_F(RenameListOps, ManyNamesARunGivesAreMeasuredOnThreadsAfterIt) {
    int measuredHere = 0;
    // Shares the fixture's file system, status, prompt and preferences but has its own lists. The
    // measure given here counts the calls that do not go through the thread measure.
    Selection counted(fs, status, prompt, prefs, [&](const QString& text) {
        ++measuredHere;
        return 7.0 * double(text.size());
    });
    // Several threads may write these at once, so they are atomic. They are destroyed before
    // counted, so the measuring has to be finished before the test ends.
    std::atomic<int> measuredThere = 0;
    std::atomic<bool> onTheCaller = false;
    std::atomic<int> told = 0;
    const std::thread::id caller = std::this_thread::get_id();
    // Takes a function that returns the measure for the threads, not the measure itself.
    counted.setThreadMeasure([&]() -> WidthMeasure {
        return [&](const QString& text) {
            ++measuredThere;
            if (std::this_thread::get_id() == caller) onTheCaller = true;
            return 7.0 * double(text.size());
        };
    });
    counted.setWidthsMeasuredNotifier([&] { ++told; });
    // 100 names past kWorthItFrom, so that there are enough of them for the threads to be used.
    const std::size_t count = MeasuringThreads::kWorthItFrom + 100;
    // The width 1.0 is given along with the name, so nothing is measured here, and a leftover old
    // width would fail the check at the end.
    for (std::size_t i = 0; i < count; ++i) counted.renameList.appendFile("/d/", QString("f%1.txt").arg(i), 1.0f);
    for (std::size_t i = 0; i < count; ++i) counted.fileRenamed(i, "n_" + counted.renameList.files().name(i));
    // A second pass renames one entry again, shorter, and one longer.
    counted.fileRenamed(3, "s");
    counted.fileRenamed(4, QString(40, QChar('w')));
    counted.updateRenameListExtent();
    EXPECT_EQ(measuredHere, 0);
    EXPECT_TRUE(counted.measuringWidths());
    // Every entry was renamed and waits for its width, so none is left to give the extent a value.
    EXPECT_EQ(counted.view.fileRenameExtent, 0);

    // Entry 5 went to the threads under its old name. That result no longer fits, so finishing
    // measures the new name here, which is the one call counted in measuredHere.
    counted.fileRenamed(5, QString(50, QChar('z')));
    counted.finishRenamedWidths();
    EXPECT_FALSE(counted.measuringWidths());
    EXPECT_EQ(measuredHere, 1);
    EXPECT_EQ(measuredThere, int(count));
    EXPECT_FALSE(onTheCaller);
    EXPECT_EQ(told, 1);
    const FileEntries& files = counted.renameList.files();
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(files.width(i), float(7 * files.name(i).size())) << files.name(i).toStdString();
    // The 50 characters of entry 5 win over the 40 of entry 4, giving 360 rather than 290.
    EXPECT_EQ(counted.view.fileRenameExtent, 7 * 50 + 10);
}

}  // namespace
}  // namespace tv::test
