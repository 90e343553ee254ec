// The command pages in the real window: page buttons, key filters with the
// beep, the buttons typing enables, Clear Commands and the mode switch.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "WindowFixture.h"
#include "PageFields.h"
#include "app/Beep.h"
#include "batch/ListModeSetUp.h"

namespace tv::test {
namespace {

// Each test plays a user against a live window through simulated clicks and key strokes, then
// compares widget text, enabled flags and visibility with the commands and selection kept in
// state(). The table-driven tests call makeWindow for every row, so nothing typed or switched in
// one row reaches the next. The window is shown before any visibility check, because a child
// widget only counts as visible once its window is. Beeps are measured as the difference between
// two beepCount() readings around the typing, not as a total.
class CommandPagesTest : public WindowTest {
protected:
    // The button toggles: a second call brings the window back to files mode, which
    // ShowFoldersAndBackSwitchTheWholeWindow relies on.
    void showFolders() { button("modeButton")->click(); }
};

// Each page button: heading, which page is shown, and the three controls it
// sets, in files and in folders mode, starting with Rename and Copy As on.
TEST_F(CommandPagesTest, PageButtonsFollowTheirTableInBothModes) {
    // The three flags are the expected enabled states after pageButton is clicked, not starting
    // values.
    struct Case {
        bool folders;
        const char* pageButton;
        const char* page;
        const char* heading;
        bool simulation, rename, copyAs;
    };
    // Only the mode separates some rows: the Number page leaves Rename enabled for files but
    // disables it for folders, while Copy As is expected on the Rename Commands page alone, in
    // both modes.
    const Case cases[] = {
        {false, "filesPageButton", "TextCommands", "Rename Commands", true, true, true},
        {false, "numberPageButton", "NumberCommands", "Number Commands", true, true, false},
        {false, "attribPageButton", "AttributeCommands", "Attribute Commands", false, true, false},
        {true, "filesPageButton", "TextCommands", "Rename Commands", true, true, true},
        {true, "numberPageButton", "NumberCommands", "Number Commands", true, false, false},
        {true, "attribPageButton", "AttributeCommands", "Attribute Commands", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageButton) + (c.folders ? " folders" : " files"));
        makeWindow(Preferences{});
        window->show();
        if (c.folders) showFolders();
        // Entering folders mode disables Copy As, so this click gives every row the same start. A
        // false expected further down is then the work of the button under test.
        button("filesPageButton")->click();   // Rename and Copy As on
        // Ticked beforehand so that the attribute rows can show that disabling the box does not
        // untick it.
        find<QCheckBox>("simulationCheck")->click();
        button(c.pageButton)->click();
        EXPECT_EQ(find<QLabel>("pagesHeading")->text(), c.heading);
        // Checks all three pages, so a page left showing beside the right one fails too.
        // QByteArray makes the comparison one of characters; two const char pointers would compare
        // addresses.
        for (const char* page : {"TextCommands", "NumberCommands", "AttributeCommands"})
            EXPECT_EQ(find<QWidget>(page)->isVisible(), QByteArray(page) == c.page) << page;
        EXPECT_EQ(enabled("simulationCheck"), c.simulation);
        EXPECT_TRUE(find<QCheckBox>("simulationCheck")->isChecked());  // the check mark stays
        EXPECT_EQ(enabled("renameButton"), c.rename);
        EXPECT_EQ(enabled("copyAsButton"), c.copyAs);
    }
}

TEST_F(CommandPagesTest, ThePagesShowTheTablesFields) { expectPagesFromTheTable(*window, ControlNames::ByKind); }

TEST_F(CommandPagesTest, RefusedKeysAreDroppedWithABeep) {
    // text is what the box holds once all the keys are sent, including what it started with, and
    // beeps is the number of keys refused.
    struct Case {
        bool folders;
        const char* box;
        const char* keys;
        const char* text;
        int beeps;
    };
    // For "?*r" in Replace With, both "?" and "*" are refused and "r" is kept, which gives "r" and
    // 2 beeps. The backslash rows differ only in mode: Prefix keeps "a\b" for files but drops the
    // backslash for folders.
    const Case cases[] = {
        {false, "incByEdit", "a", "1", 1},        // IncBy starts at "1"
        {false, "prefixEdit", "x.y", "xy", 1},
        {false, "prefixEdit", "a\\b", "a\\b", 0},
        {true, "prefixEdit", "a\\b", "ab", 1},
        {false, "searchEdit", ".*", ".*", 0},
        {false, "replaceEdit", "?*r", "r", 2},
        {true, "replaceEdit", "r?", "r", 1},
        {false, "removeEdit", "1a2", "12", 1},
        {false, "extEdit", "t.x", "tx", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys + (c.folders ? " folders" : ""));
        makeWindow(Preferences{});
        window->show();
        if (c.folders) showFolders();
        QLineEdit* box = edit(c.box);
        const int before = beepCount();
        // keyClicks sends one key event per character, so a refused key costs only itself: "1a2"
        // still ends as "12".
        QTest::keyClicks(box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(beepCount() - before, c.beeps);
    }
}

// In "Regular Expression" mode Search For takes a pattern as it is written,
// in folders mode too, and Replace With its group references.
TEST_F(CommandPagesTest, RegularExpressionModeTakesThePatternsCharacters) {
    for (const bool folders : {false, true}) {
        SCOPED_TRACE(folders ? "folders" : "files");
        makeWindow(Preferences{});
        window->show();
        if (folders) showFolders();
        // Chosen before the typing, since the filter judges each key as it arrives.
        find<QComboBox>("modeCombo")->setCurrentText("Regular Expression");
        const int before = beepCount();
        QTest::keyClicks(edit("searchEdit"), R"(^(IMG|img)_\d+?|x*)");
        QTest::keyClicks(edit("replaceEdit"), R"(p\1*)");
        EXPECT_EQ(edit("searchEdit")->text(), R"(^(IMG|img)_\d+?|x*)");
        EXPECT_EQ(edit("replaceEdit")->text(), R"(p\1)");
        // The one beep belongs to the "*" at the end of the replacement, which leaves "p\1". The
        // search pattern must therefore have passed without any, although it holds "?", "*", "|"
        // and a backslash.
        EXPECT_EQ(beepCount() - before, 1);
    }
}

TEST_F(CommandPagesTest, BackspaceWorksInADigitsOnlyBoxAndTheStateFollowsTheTyping) {
    window->show();
    QLineEdit* incBy = edit("incByEdit");
    incBy->setFocus();
    // Puts the cursor after the starting "1" without selecting it. Backspace then has to delete
    // that digit itself; if the filter swallowed the key, the box would end as "125".
    incBy->end(false);
    const int before = beepCount();
    QTest::keyClick(incBy, Qt::Key_Backspace);
    QTest::keyClicks(incBy, "25");
    EXPECT_EQ(incBy->text(), "25");
    EXPECT_EQ(beepCount(), before);
    EXPECT_EQ(state().commands.incBy, "25");
    QTest::keyClicks(edit("prefixEdit"), "new_");
    EXPECT_EQ(state().commands.prefix, "new_");
}

TEST_F(CommandPagesTest, TypingEnablesTheButtonsItShould) {
    window->show();
    // The Number page disables Copy As. With an empty list a command box
    // does not enable it again.
    button("numberPageButton")->click();
    EXPECT_FALSE(enabled("copyAsButton"));
    QTest::keyClicks(edit("prefixNumEdit"), "1");
    EXPECT_FALSE(enabled("copyAsButton"));
    EXPECT_TRUE(enabled("clearButton"));

    // With a file listed a box that gives no command enables nothing; a
    // command box does, even for a refused key.
    listOneFile();
    // Clicked again so that Copy As is known to be off just before the typing, whatever listing
    // the file did to it.
    button("numberPageButton")->click();
    QTest::keyClicks(edit("endNumEdit"), "3");
    EXPECT_FALSE(enabled("copyAsButton"));
    QTest::keyClicks(edit("prefixNumEdit"), "x");
    EXPECT_TRUE(enabled("copyAsButton"));
    EXPECT_TRUE(enabled("renameButton"));
}

TEST_F(CommandPagesTest, TypingIntoCaseEnablesAllThreeWhateverTheListHolds) {
    // No file is listed here, unlike the second half of the test above, so Rename and Copy As are
    // enabled by the typing alone.
    window->show();
    auto* caseCombo = find<QComboBox>("caseCombo");
    caseCombo->lineEdit()->end(false);
    QTest::keyClicks(caseCombo->lineEdit(), "x");
    EXPECT_TRUE(enabled("renameButton"));
    EXPECT_TRUE(enabled("copyAsButton"));
    EXPECT_TRUE(enabled("clearButton"));
    // The "x" lands behind the starting entry "Leave As Is", and the command takes the combined
    // text as it stands.
    EXPECT_EQ(state().commands.caseMode, "Leave As Isx");
}

TEST_F(CommandPagesTest, ClearCommandsEmptiesTheBoxesAndLeavesExtMode) {
    window->show();
    QTest::keyClicks(edit("prefixEdit"), "p");
    QTest::keyClicks(edit("suffixNumEdit"), "7");
    auto* extMode = find<QComboBox>("extModeCombo");
    extMode->setCurrentIndex(1);
    find<QComboBox>("caseCombo")->setCurrentIndex(2);
    button("attribPageButton")->click();
    find<QCheckBox>("hiddenCheck")->click();
    // Shows that the tick reached the commands; otherwise the comparison after clearing could pass
    // without anything having been cleared.
    EXPECT_TRUE(state().commands.setHidden);

    button("clearButton")->click();
    // A default CommandSet with only extMode changed. Comparing whole sets also catches a field
    // that this test never touched.
    CommandSet expected;
    expected.extMode = "Add Ext.";
    EXPECT_EQ(state().commands, expected);
    EXPECT_EQ(edit("prefixEdit")->text(), "");
    // Cleared means back to the default, which for this box is "1" and not empty text.
    EXPECT_EQ(edit("incByEdit")->text(), "1");
    EXPECT_EQ(extMode->currentText(), "Add Ext.");
    EXPECT_EQ(find<QComboBox>("caseCombo")->currentText(), "Leave As Is");
    EXPECT_FALSE(find<QCheckBox>("hiddenCheck")->isChecked());
    // Clearing must not turn the page: the Attribute page opened above is still the one showing.
    EXPECT_TRUE(find<QWidget>("AttributeCommands")->isVisible());
}

TEST_F(CommandPagesTest, ShowFoldersAndBackSwitchTheWholeWindow) {
    window->show();
    listOneFile();
    QTest::keyClicks(edit("prefixEdit"), "p");
    button("attribPageButton")->click();
    find<QCheckBox>("readOnlyCheck")->click();
    // The Attribute page disables Copy As. Returning to the first page enables it, so the disabled
    // state checked below comes from the mode switch.
    button("filesPageButton")->click();

    showFolders();
    EXPECT_EQ(button("modeButton")->text(), "Show Files");
    EXPECT_EQ(find<QLabel>("selectHeading")->text(), "Folder Select Window");
    EXPECT_EQ(find<QLabel>("countCaption")->text(), "Folders Selected");
    EXPECT_EQ(find<QLabel>("countLabel")->text(), "0");
    EXPECT_EQ(state().status.statusText(), "Select Folders To Be Renamed");
    EXPECT_TRUE(find<QWidget>("folderSelectList")->isVisible());
    EXPECT_FALSE(find<QWidget>("fileSelectList")->isVisible());
    EXPECT_TRUE(find<QWidget>("folderRenameList")->isVisible());
    EXPECT_FALSE(enabled("copyAsButton"));
    EXPECT_FALSE(enabled("removeAllButton"));
    // These controls apply to files only. Two captions are in the list because a label is disabled
    // along with its box.
    for (const char* name : {"extEdit", "extModeCombo", "prefixNumEdit", "incByEdit", "whileAddingNumbCombo",
                             "prefixNumEditLabel", "trailing0EditLabel", "readOnlyCheck", "addToAttribCheck"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_EQ(edit("prefixEdit")->text(), "");
    EXPECT_FALSE(find<QCheckBox>("readOnlyCheck")->isChecked());

    // Typed in folders mode so that the way back has something to clear as well.
    QTest::keyClicks(edit("prefixEdit"), "q");
    showFolders();
    EXPECT_EQ(button("modeButton")->text(), "Show Folders");
    EXPECT_EQ(find<QLabel>("selectHeading")->text(), "File Select Window");
    EXPECT_EQ(find<QLabel>("countCaption")->text(), "Files Selected");
    // The listed file outlives the trip through folders mode, while the commands are reset by the
    // switch in each direction: "p" on the way out, "q" on the way back.
    EXPECT_EQ(find<QLabel>("countLabel")->text(), "1");
    EXPECT_EQ(state().status.statusText(), "Select Files To Be Renamed");
    EXPECT_TRUE(enabled("copyAsButton"));
    EXPECT_TRUE(enabled("renameButton"));
    EXPECT_TRUE(enabled("removeAllButton"));
    for (const char* name : {"extEdit", "extModeCombo", "prefixNumEdit", "readOnlyCheck", "addToAttribCheck"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_EQ(edit("prefixEdit")->text(), "");
    EXPECT_EQ(state().commands, CommandSet{});
}

// A batch setting loaded in folders mode switches the fields that need files
// off, but leaves the attribute boxes as they were.
TEST_F(CommandPagesTest, ALoadedFoldersSettingLeavesTheAttributeBoxesEnabled) {
    window->show();
    button("attribPageButton")->click();
    // Changes the state directly instead of clicking the mode button, which would disable the
    // attribute boxes as well. The window learns of it only through showState, so that call has to
    // come before the checks.
    setUpListMode(state().selection, state().status, ListMode::Folders);
    window->showState();
    EXPECT_FALSE(enabled("prefixNumEdit"));
    EXPECT_FALSE(enabled("extEdit"));
    for (const char* name : {"readOnlyCheck", "hiddenCheck", "archiveCheck", "systemCheck", "addToAttribCheck"})
        EXPECT_TRUE(enabled(name)) << name;
}

// Typing over a choice list's text changes the commands, not the entry the
// list has selected; choosing an entry, or a text the window shows, does.
TEST_F(CommandPagesTest, TheSelectedChoiceIsTheListsEntryNotTheTypedText) {
    window->show();
    auto* mode = find<QComboBox>("modeCombo");
    mode->lineEdit()->clear();
    // "All" is only the beginning of the entry "All Occurrences". The command becomes "All", while
    // the selected choice stays at "First Occurrence" until an entry is really picked.
    QTest::keyClicks(mode->lineEdit(), "All");
    EXPECT_EQ(state().commands.mode, "All");
    EXPECT_EQ(state().pageView.selectedChoices.mode, "First Occurrence");
    mode->setCurrentIndex(1);
    EXPECT_EQ(state().pageView.selectedChoices.mode, "All Occurrences");
    state().commands.caseMode = "Proper Case";   // as a loaded setting sets it
    window->showState();
    EXPECT_EQ(state().pageView.selectedChoices.caseMode, "Proper Case");
}

}  // namespace
}  // namespace tv::test
