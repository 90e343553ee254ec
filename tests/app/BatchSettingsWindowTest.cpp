/*
 * Drives the batch settings window through its own controls, by clicks, typed keys and tree
 * selections, and checks what the controls, the form behind them and the two settings files hold
 * afterwards. Google Test builds a new fixture for each test, so every test starts with a freshly
 * opened window on drive "/" and its own temporary folders. Questions are answered from a scripted
 * prompt, whose answers must be queued before the click that asks.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>

#include "support/Controls.h"
#include "PageFields.h"
#include "app/Beep.h"
#include "app/BatchSettingsWindow.h"
#include "app/FolderTreeModel.h"
#include "support/TempDir.h"
#include "support/TestState.h"

namespace tv::test {
namespace {

// TestState is a base class and so is built before the members: state already exists when main is
// bound to it and the window is created from it.
class BatchSettingsWindowTest : public ::testing::Test, protected TestState<> {
protected:
    BatchSettingsWindowTest() {
        // The window opens from main's selection, so the drive has to be set before open().
        main.selection.ChangeDrive("/");
        files.makeFile("a.txt");
        window.open();
    }

    template <typename T>
    T* find(const char* name) {
        return controlOf<T>(window, QString::fromLatin1(name));
    }
    // A check box takes a mouse click only on its box and caption, so the
    // button's own click stands for it.
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    bool checked(const char* name) { return find<QCheckBox>(name)->isChecked(); }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }

    // The order of these members matters. file and store take their paths from program, and window
    // uses main, file and store, so it is declared last and destroyed first.
    TempDir program;
    TempDir files;
    AppState& main = state;   // the main window's, which the window opens from
    BatchSettingsFile file{program.path()};
    SettingsStore store{program.folder() + "prefs.ini"};
    BatchSettingsWindow window{main, file, store};
};

TEST_F(BatchSettingsWindowTest, EveryControlHasAnObjectAndAnAccessibleName) {
    EXPECT_EQ(window.windowTitle(), "TessaVane Batch Settings");
    // The lower bound keeps the check from passing on a window in which hardly any control was
    // found.
    EXPECT_GT(expectEveryControlNamed(window), 40);
    EXPECT_EQ(find<QLabel>("versionLabel")->text(), "Version 3.4.2");
    EXPECT_EQ(find<QComboBox>("settingSelector")->count(), 100);
    EXPECT_EQ(find<QComboBox>("settingSelector")->currentText(), "Setting #1");
    EXPECT_EQ(text("filterBox"), "*.*");
}

// The same pages as the main window's, their boxes named as boxes.
TEST_F(BatchSettingsWindowTest, ThePagesShowTheTablesFields) { expectPagesFromTheTable(window, ControlNames::Boxes); }

// Copy As is checked first, so that the change made by going to the number page can be seen; there
// the box is also disabled.
TEST_F(BatchSettingsWindowTest, NumberUnchecksCopyAsWhichChecksRename) {
    click("filesPageButton");
    click("copyAsBox");
    EXPECT_TRUE(checked("copyAsBox"));
    EXPECT_FALSE(checked("renameBox"));
    click("numberPageButton");
    EXPECT_FALSE(checked("copyAsBox"));
    EXPECT_TRUE(checked("renameBox"));
    EXPECT_FALSE(find<QCheckBox>("copyAsBox")->isEnabled());
    EXPECT_EQ(find<QLabel>("pageCaption")->text(), "Number Commands");
    EXPECT_EQ(find<QStackedWidget>("commandPages")->currentWidget()->objectName(), "NumberCommands");
}

TEST_F(BatchSettingsWindowTest, KeyFiltersDropRefusedKeys) {
    click("filesPageButton");
    // In files mode a prefix loses the dot but keeps the backslash.
    QTest::keyClicks(find<QLineEdit>("prefixBox"), "a.b\\");
    EXPECT_EQ(text("prefixBox"), "ab\\");
    QTest::keyClicks(find<QLineEdit>("searchBox"), "x?.");
    EXPECT_EQ(text("searchBox"), "x.");
    // The box opens with "1" and typing goes on behind it: the 2 makes "12" and the x is dropped.
    QTest::keyClicks(find<QLineEdit>("incByBox"), "2x");
    EXPECT_EQ(text("incByBox"), "12");
    QTest::keyClick(find<QLineEdit>("incByBox"), Qt::Key_Backspace);
    EXPECT_EQ(text("incByBox"), "1");
    click("renameFolders");
    EXPECT_FALSE(checked("renameFiles"));
    EXPECT_EQ(find<QLabel>("previewCaption")->text(), "Folder Select Window");
    // In folders mode the backslash is refused as well, unlike in the prefix typed above in files
    // mode.
    QTest::keyClicks(find<QLineEdit>("suffixBox"), "c\\d");
    EXPECT_EQ(text("suffixBox"), "cd");
    // The form must hold the filtered text too, not just the box.
    EXPECT_EQ(window.form().commands.suffix, "cd");
}

// A pattern is typed as it is written, in folders mode too; Replace With
// takes its group references there.
TEST_F(BatchSettingsWindowTest, RegularExpressionModeTakesThePatternsCharacters) {
    click("filesPageButton");
    click("renameFolders");
    find<QComboBox>("modeBox")->setCurrentText("Regular Expression");
    // Makes sure the mode reached the form before keys are typed, since the filter depends on it.
    ASSERT_EQ(window.form().commands.mode, "Regular Expression");
    const int before = beepCount();
    QTest::keyClicks(find<QLineEdit>("searchBox"), R"(^(a|b)?\d*.)");
    QTest::keyClicks(find<QLineEdit>("replaceBox"), R"(x\1?)");
    EXPECT_EQ(text("searchBox"), R"(^(a|b)?\d*.)");
    EXPECT_EQ(window.form().commands.search, R"(^(a|b)?\d*.)");
    EXPECT_EQ(text("replaceBox"), R"(x\1)");
    // The whole pattern passes without a beep; the one beep is for the question mark refused in
    // the replace box.
    EXPECT_EQ(beepCount() - before, 1);
}

// The selector is editable, so a setting can go by a typed name instead of one of the hundred
// listed ones.
TEST_F(BatchSettingsWindowTest, ATypedSectionNameSavesAndLoads) {
    QComboBox* selector = find<QComboBox>("settingSelector");
    selector->lineEdit()->clear();
    QTest::keyClicks(selector->lineEdit(), "my job");
    QTest::keyClicks(find<QLineEdit>("prefixBox"), "new_");
    // One answer is for the message after saving, the other for the one after loading.
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    click("saveSettingButton");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "my job has been saved!!");
    EXPECT_EQ(file.read("my job", "Prefix"), "new_");
    // Emptied so that "new_" can only come back from the file.
    find<QLineEdit>("prefixBox")->clear();
    click("getSettingButton");
    EXPECT_EQ(prompt.asked()[1].text, "my job has been loaded!!");
    EXPECT_EQ(text("prefixBox"), "new_");
}

// Sets a prefix and clicks the simulation box first, so that clearing has something to undo.
TEST_F(BatchSettingsWindowTest, ClearSettingShowsItsEndState) {
    click("filesPageButton");
    click("renameBox");
    QTest::keyClicks(find<QLineEdit>("prefixBox"), "x");
    click("simulationModeBox");
    prompt.then(PromptAnswer::Ok);
    click("clearSettingButton");
    EXPECT_TRUE(checked("renameBox"));
    EXPECT_FALSE(checked("copyAsBox"));
    EXPECT_FALSE(checked("simulationModeBox"));
    EXPECT_EQ(text("prefixBox"), "");
    EXPECT_EQ(text("incByBox"), "1");
    // The cleared state is also written to the file, under the setting selected at opening.
    EXPECT_EQ(file.read("Setting #1", "Rename"), "Yes");
}

TEST_F(BatchSettingsWindowTest, DoneStoresAutoExitAndCloses) {
    click("closeAfterBox");
    click("doneButton");
    EXPECT_FALSE(window.isVisible());
    // The fallback is "False", so "True" proves that Done wrote the value.
    EXPECT_EQ(store.read("Auto Exit", "Auto Exit", "False"), "True");
}

// open() on a window still showing leaves its fields alone; after close() it takes them from the
// main window's commands again.
TEST_F(BatchSettingsWindowTest, OpeningAgainKeepsWhatIsTyped) {
    QTest::keyClicks(find<QLineEdit>("suffixBox"), "kept");
    window.open();
    EXPECT_EQ(text("suffixBox"), "kept");
    window.close();
    main.commands.suffix = "from main";
    window.open();
    EXPECT_EQ(text("suffixBox"), "from main");
}

TEST_F(BatchSettingsWindowTest, ThePreviewFollowsTheTreeAndTheFilter) {
    EXPECT_EQ(find<QComboBox>("driveList")->currentText(), "/");
    EXPECT_TRUE(find<QListWidget>("filePreview")->isVisible());
    EXPECT_FALSE(find<QListWidget>("folderPreview")->isVisible());
    // Made after the window opened, yet listed with a.txt once the folder is selected, as the
    // preview is read at that point.
    files.makeFile("b.log");
    QTreeView* tree = find<QTreeView>("folderTree");
    auto* model = static_cast<FolderTreeModel*>(tree->model());
    tree->setCurrentIndex(model->indexOfFolder(files.path()));
    EXPECT_EQ(window.form().previewFolder, files.path());
    QListWidget* preview = find<QListWidget>("filePreview");
    ASSERT_EQ(preview->count(), 2);
    EXPECT_EQ(preview->item(0)->text(), "a.txt");
    QLineEdit* filter = find<QLineEdit>("filterBox");
    filter->clear();
    QTest::keyClicks(filter, "*.log");
    ASSERT_EQ(preview->count(), 1);
    EXPECT_EQ(preview->item(0)->text(), "b.log");
}

// The tree shows the drive's root as its one top entry: after a subfolder
// it can be chosen again.
TEST_F(BatchSettingsWindowTest, TheDrivesRootStaysInTheTreeAndCanBeChosenAgain) {
    files.makeFolder("sub");
    // Closed first, because opening a window that is still showing keeps its state and would not
    // take up the new drive.
    window.close();
    main.selection.ChangeDrive(files.path());
    window.open();
    QTreeView* tree = find<QTreeView>("folderTree");
    auto* model = static_cast<FolderTreeModel*>(tree->model());
    ASSERT_EQ(model->rowCount(tree->rootIndex()), 1);
    const QModelIndex top = model->index(0, 0, tree->rootIndex());
    // As the drive's root, the folder is given as folder(), the form to which a name can be
    // appended directly; below "/" the same folder shows as path().
    EXPECT_EQ(model->folderOf(top), files.folder());
    tree->setCurrentIndex(model->indexOfFolder(files.folder() + "sub"));
    EXPECT_EQ(window.form().previewFolder, files.folder() + "sub");
    tree->setCurrentIndex(top);
    EXPECT_EQ(window.form().previewFolder, files.folder());
    ASSERT_EQ(find<QListWidget>("filePreview")->count(), 1);
    // state lives in the base class and outlives files, so its drive is moved off the temporary
    // folder first.
    main.selection.ChangeDrive("/");
}

// Each preview list's rows are as wide as the extent the form works out; the
// folder list's goes on from the file list's.
TEST_F(BatchSettingsWindowTest, ThePreviewListsTakeTheirHorizontalExtents) {
    // A name of 154 characters, long enough for the file list to need a scroll extent.
    files.makeFile(QString(150, QLatin1Char('n')) + ".txt");
    files.makeFolder("s");
    QTreeView* tree = find<QTreeView>("folderTree");
    tree->setCurrentIndex(static_cast<FolderTreeModel*>(tree->model())->indexOfFolder(files.path()));
    const BatchSettingsForm& f = window.form();
    ASSERT_GT(f.filePreviewExtent, 0);
    // The folder list's extent starts from the file list's, so it can be equal or larger, even
    // with short folder names.
    ASSERT_GE(f.folderPreviewExtent, f.filePreviewExtent);
    for (const auto& [name, extent] : {std::pair{"filePreview", f.filePreviewExtent},
                                       std::pair{"folderPreview", f.folderPreviewExtent}}) {
        QListWidget* list = find<QListWidget>(name);
        // An empty list would pass the row loop without checking anything.
        ASSERT_GT(list->count(), 0) << name;
        for (int row = 0; row < list->count(); ++row)
            EXPECT_EQ(list->sizeHintForIndex(list->model()->index(row, 0)).width(), extent) << name;
    }
}

// Keys that insert no character move and edit in a digits box: Delete
// deletes, Tab moves on; a letter still beeps.
TEST_F(BatchSettingsWindowTest, DigitBoxesTakeTabAndDeleteAndRefuseLetters) {
    // Focus is reported for the active window, so without this the focus check at the end would
    // say nothing about Tab.
    QApplication::setActiveWindow(&window);
    QLineEdit* incBy = find<QLineEdit>("incByBox");
    incBy->setText("12");
    incBy->setFocus();
    // setText leaves the cursor at the end, where Delete has nothing to remove; from position 0 it
    // turns "12" into "2".
    incBy->setCursorPosition(0);
    // The beep count runs on through the whole program, so the test compares differences.
    const int before = beepCount();
    QTest::keyClick(incBy, Qt::Key_Delete);
    EXPECT_EQ(incBy->text(), "2");
    QTest::keyClick(incBy, Qt::Key_A);
    EXPECT_EQ(incBy->text(), "2");
    EXPECT_EQ(beepCount() - before, 1);
    QTest::keyClick(incBy, Qt::Key_Tab);
    EXPECT_EQ(beepCount() - before, 1);
    EXPECT_NE(QApplication::focusWidget(), incBy);
}

// Picking the drive already shown keeps the tree where it is.
TEST_F(BatchSettingsWindowTest, PickingTheShownDriveChangesNothing) {
    auto* tree = find<QTreeView>("folderTree");
    auto* model = qobject_cast<FolderTreeModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    const QModelIndex folder = model->indexOfFolder(files.path());
    ASSERT_TRUE(folder.isValid());
    tree->setCurrentIndex(folder);
    // The tree must have left the drive's root first, otherwise a jump back to the root would go
    // unnoticed.
    ASSERT_EQ(window.form().treeFolder, files.path());
    auto* drives = find<QComboBox>("driveList");
    // QComboBox sends this signal even when the entry picked is the current one, so emitting it
    // stands for picking the shown drive again.
    emit drives->textActivated(drives->currentText());
    EXPECT_EQ(window.form().treeFolder, files.path());
}

}  // namespace
}  // namespace tv::test
