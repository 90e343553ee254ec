#include "SelectionFixture.h"

namespace tv::test {
namespace {

struct Browsing : FakeSelection {
    Browsing() {
        fs.file("/etc.conf");
        fs.file("/mnt/usb/photo.jpg");
        fs.folder("/mnt/empty");
    }
    void expectUnavailable(std::size_t at, const QString& root) {
        ASSERT_LT(at, prompt.asked().size());
        const auto& q = prompt.asked()[at];
        EXPECT_EQ(q.text, root + " is unavailable.");
        EXPECT_EQ(q.title, "");
        EXPECT_EQ(q.buttons, PromptButtons::Ok);
        EXPECT_EQ(q.icon, PromptIcon::Warning);
    }
};

TEST_F(Browsing, DriveIsAvailableOnlyForAnAbsoluteRootWithEntries) {
    fs.failListing("/mnt/locked");
    fs.folder("/mnt/locked");
    struct Case { QString root; bool available; };
    for (const Case& c : {Case{"/", true}, {"/mnt/usb/", true}, {"/mnt/usb", true}, {"/mnt/empty/", false},
                          {"/mnt/missing/", false}, {"/mnt/locked/", false}, {"mnt/usb/", false}, {"", false},
                          {"/mnt/usb/photo.jpg", false}})
        EXPECT_EQ(sel.DriveIsAvailable(c.root), c.available) << c.root.toStdString();
}

TEST_F(Browsing, ChangeDriveRootsTheTreeAndListsTheRoot) {
    sel.ChangeDrive("/mnt/usb");
    EXPECT_EQ(sel.driveText, "/mnt/usb");
    EXPECT_EQ(sel.treeRoot, "/mnt/usb/");
    EXPECT_EQ(sel.selectedFolder, "/mnt/usb/");
    EXPECT_EQ(sel.listedFolder, "/mnt/usb/");
    EXPECT_EQ(Selection::LastGoodDrive(), "/mnt/usb/");
    EXPECT_EQ(selectFilePaths(), (QStringList{"/mnt/usb/photo.jpg"}));
}

TEST_F(Browsing, AnUnavailableDriveGoesBackToTheLastGoodOne) {
    sel.ChangeDrive("/mnt/usb");
    prompt.then(PromptAnswer::Ok);
    sel.ChangeDrive("/mnt/empty");
    ASSERT_EQ(prompt.asked().size(), 1u);
    expectUnavailable(0, "/mnt/empty/");
    EXPECT_EQ(sel.driveText, "/mnt/usb/");
    EXPECT_EQ(sel.treeRoot, "/mnt/usb/");
    EXPECT_EQ(Selection::LastGoodDrive(), "/mnt/usb/");
}

TEST_F(Browsing, BeforeAnyGoodDriveAFailureFallsBackToTheFileSystemRoot) {
    prompt.then(PromptAnswer::Ok);
    sel.ChangeDrive("/mnt/missing");
    ASSERT_EQ(prompt.asked().size(), 1u);
    expectUnavailable(0, "/mnt/missing/");
    EXPECT_EQ(sel.driveText, "/");
    EXPECT_EQ(sel.treeRoot, "/");
    EXPECT_EQ(Selection::LastGoodDrive(), "/");
}

TEST_F(Browsing, AFallbackThatFailsItselfEndsAfterItsOwnMessage) {
    Selection::LastGoodDrive() = "/mnt/gone/";
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    sel.ChangeDrive("/mnt/empty");
    ASSERT_EQ(prompt.asked().size(), 2u);
    expectUnavailable(0, "/mnt/empty/");
    expectUnavailable(1, "/mnt/gone/");
    EXPECT_EQ(sel.driveText, "/mnt/gone/");
}

TEST_F(Browsing, SelectingTheListedFolderKeepsTheLists) {
    sel.selectedFolder = "/mnt/usb";
    sel.SelectFolder();
    sel.selectList.files[0].selected = true;
    fs.file("/mnt/usb/new.jpg");
    sel.SelectFolder();
    ASSERT_EQ(sel.selectList.files.size(), 1u);
    EXPECT_TRUE(sel.selectList.files[0].selected);
    sel.RefreshSelectLists();
    EXPECT_EQ(sel.selectList.files.size(), 2u) << "a refresh reads the folder again";
}

TEST_F(Browsing, RefreshListsFilesByFilterHiddenAndSystemIncludedSortedByName) {
    fs.file("/w/b.txt");
    fs.file("/w/.hidden.txt", 0, AttrHidden);
    fs.file("/w/Sys.TXT", 0, AttrSystem);
    fs.file("/w/a.doc");
    fs.file("/w/A.txt");
    fs.folder("/w/zeta");
    fs.folder("/w/Alpha");
    fs.folder("/w/a folder with a long name");
    sel.view.selectListTooltip = "old";
    sel.selectedFolder = "/w";
    sel.filter = "*.txt";
    sel.SelectFolder();
    EXPECT_EQ(selectFilePaths(), (QStringList{"/w/.hidden.txt", "/w/A.txt", "/w/b.txt", "/w/Sys.TXT"}));
    EXPECT_EQ(sel.selectList.files[0].folder, "/w/");
    EXPECT_EQ(selectFolderPaths(), (QStringList{"/w/a folder with a long name", "/w/Alpha", "/w/zeta"}));
    EXPECT_TRUE(sel.view.selectListTooltip.isEmpty());
    EXPECT_EQ(sel.view.fileSelectExtent, 7 * QString(".hidden.txt").size() + 10);
    EXPECT_EQ(sel.view.folderSelectExtent, 7 * QString("/w/a folder with a long name").size() + 10);

    sel.setFilter("*.doc;a*");
    EXPECT_EQ(selectFilePaths(), (QStringList{"/w/a.doc", "/w/A.txt"}));
}

TEST_F(Browsing, TheFolderSelectExtentCarriesOnFromTheFileSelectList) {
    fs.file("/w/a-rather-long-file-name.txt");
    fs.folder("/w/s");
    sel.selectedFolder = "/w/";
    sel.SelectFolder();
    EXPECT_EQ(sel.view.fileSelectExtent, 7 * QString("a-rather-long-file-name.txt").size() + 10);
    EXPECT_EQ(sel.view.folderSelectExtent, sel.view.fileSelectExtent);
}

TEST_F(Browsing, AFolderThatCannotBeListedShowsNothing) {
    fs.file("/w/a");
    fs.failListing("/w");
    sel.selectedFolder = "/w";
    sel.SelectFolder();
    EXPECT_TRUE(sel.selectList.files.empty());
    EXPECT_TRUE(sel.selectList.folders.empty());
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(Browsing, ToggleFolderModeThereAndBack) {
    sel.renameList.appendFile({"/d/a", "a", "/d/"});
    CommandSet c;
    c.prefix = "x";
    c.incBy = "5";
    c.setHidden = true;
    c.extMode = "Add Ext.";

    sel.ToggleFolderMode(c);
    EXPECT_EQ(sel.renameList.mode(), ListMode::Folders);
    EXPECT_EQ(sel.view.modeButtonCaption, "Show Files");
    EXPECT_EQ(sel.view.heading, "Folder Select Window");
    EXPECT_EQ(sel.view.countCaption, "Folders Selected");
    EXPECT_EQ(sel.view.countLabel, "0");
    EXPECT_FALSE(sel.view.removeAllEnabled);
    EXPECT_FALSE(sel.view.fileOnlyFieldsEnabled);
    EXPECT_FALSE(sel.view.copyAsEnabled);
    EXPECT_FALSE(sel.view.renameEnabled) << "Rename keeps its state";
    EXPECT_EQ(status.statusText(), "Select Folders To Be Renamed");
    EXPECT_TRUE(c.prefix.isEmpty());
    EXPECT_EQ(c.incBy, "1");
    EXPECT_FALSE(c.setHidden);
    EXPECT_EQ(c.extMode, "Add Ext.");

    c.suffix = "y";
    sel.ToggleFolderMode(c);
    EXPECT_EQ(sel.renameList.mode(), ListMode::Files);
    EXPECT_EQ(sel.view.modeButtonCaption, "Show Folders");
    EXPECT_EQ(sel.view.heading, "File Select Window");
    EXPECT_EQ(sel.view.countCaption, "Files Selected");
    EXPECT_EQ(sel.view.countLabel, "1");
    EXPECT_TRUE(sel.view.removeAllEnabled);
    EXPECT_TRUE(sel.view.fileOnlyFieldsEnabled);
    EXPECT_TRUE(sel.view.copyAsEnabled);
    EXPECT_TRUE(sel.view.renameEnabled);
    EXPECT_EQ(status.statusText(), "Select Files To Be Renamed");
    EXPECT_TRUE(c.suffix.isEmpty());
    EXPECT_EQ(sel.renameList.files().size(), 1u) << "the lists are not touched";
}

TEST_F(Browsing, ToggleKeepsRenameEnabledAndDropsTheOtherListsSelection) {
    sel.renameList.appendFile({"/d/a", "a", "/d/"});
    CommandSet c;
    sel.clickRenameEntry(0, false, c);
    sel.view.renameEnabled = true;
    sel.ToggleFolderMode(c);
    EXPECT_TRUE(sel.view.renameEnabled);
    EXPECT_EQ(sel.view.renameListSelected, -1);
    sel.RemoveSelected();  // must not remove file 0 through the folder list
    EXPECT_EQ(sel.renameList.files().size(), 1u);
}

}  // namespace
}  // namespace tv::test
