/*
 * Exercises the batch settings form directly through its fields and methods, with a scripted
 * prompt in place of message boxes and temporary folders for the settings file and the files to
 * preview. Every test calls open() before it touches the form, because load() copies the starting
 * values from the main window's state. SaveSetting then carries the form's values into the INI
 * file under the current setting name, and GetSetting carries them back. Answers are queued with
 * prompt.then() ahead of the call that asks, and the boxes asked are checked afterwards by their
 * position in the prompt's record.
 */
#include <gtest/gtest.h>

#include "batch/BatchSettingsForm.h"
#include "support/Fifo.h"
#include "support/TempDir.h"
#include "support/TestState.h"

namespace tv::test {
namespace {

// GoogleTest builds a new fixture for each test, so the folders, the settings file and the form do
// not carry over from one test to the next.
class BatchSettingsFormTest : public ::testing::Test, protected TestState<> {
protected:
    // The entries are picked to tell the preview rules apart: .hidden.txt matches "*.txt" but must
    // still be left out, b.log drops out under that filter, and sub belongs to the folder preview
    // alone.
    BatchSettingsFormTest() {
        main.selection.ChangeDrive("/");
        files.makeFile("a.txt");
        files.makeFile(".hidden.txt");
        files.makeFile("b.log");
        files.makeFolder("sub");
    }

    void open() { form.load(main); }
    // The index counts all boxes asked since the test began, from zero. A failed ASSERT_LT leaves
    // this helper only, so the calling test carries on after it.
    void expectMessage(std::size_t i, const QString& text, const QString& title, PromptIcon icon) {
        ASSERT_LT(i, prompt.asked().size());
        EXPECT_EQ(prompt.asked()[i].text, text);
        EXPECT_EQ(prompt.asked()[i].title, title);
        EXPECT_EQ(prompt.asked()[i].icon, icon);
    }
    // Reads through the settings file instead of the form, so it shows what was really stored. The
    // default section is the name the form opens with.
    QString saved(const QString& key, const QString& section = "Setting #1") { return file.read(section, key); }

    // path() has no slash at its end while folder() has one, so names are appended straight to
    // folder().
    TempDir program;
    TempDir files;
    AppState& main = state;   // the main window's, which the form opens from
    // Members are built in the order they are declared. The file needs the program folder, and the
    // form is handed the file and the store, so the form has to stay last.
    BatchSettingsFile file{program.path()};
    SettingsStore store{program.folder() + "prefs.ini"};
    BatchSettingsForm form{fs, prompt, file, store, sevenPixelsPerCharacter};
};

TEST_F(BatchSettingsFormTest, OpensFromTheMainWindow) {
    main.page = CommandPage::AttributeCommands;
    main.commands.prefix = "pre";
    main.commands.incBy = "";
    main.commands.mode = "All Occurrences";   // chosen from the list
    // The list entry has to be set as well as the text, because the form takes its choices from
    // the selected entries and not from what is typed in the box.
    main.pageView.selectedChoices.mode = "All Occurrences";
    main.commands.setHidden = true;
    main.simulationMode = true;
    // This stored value, not the main window's state, is what turns closeAfter on below.
    store.write("Auto Exit", "Auto Exit", "True");
    open();
    // The main window's attribute page is not taken over. The form starts on NumberCommands under
    // the caption "Rename Commands"; pressPage is what sets page and caption together.
    EXPECT_EQ(form.page, CommandPage::NumberCommands);
    EXPECT_EQ(form.pageCaption, "Rename Commands");
    EXPECT_EQ(form.commands.prefix, "pre");
    // An empty increment is carried over as it is and not replaced by a default. The hidden
    // attribute and the simulation switch, by contrast, are not taken from the main window.
    EXPECT_EQ(form.commands.incBy, "");
    EXPECT_EQ(form.commands.mode, "All Occurrences");
    EXPECT_FALSE(form.commands.setHidden);
    EXPECT_FALSE(form.simulation);
    EXPECT_TRUE(form.closeAfter);
    EXPECT_TRUE(form.renameFiles);
    EXPECT_FALSE(form.renameFolders);
    EXPECT_EQ(form.treeRoot, "/");
    EXPECT_EQ(form.previewFolder, "/");
    EXPECT_EQ(form.settingName, "Setting #1");
    EXPECT_EQ(BatchSettingsForm::settingNames().size(), 100);

    // A second opening starts afresh.
    form.pressPage(CommandPage::AttributeCommands);
    // The attribute page has switched Simulate off as a choice, and the name is no longer the
    // default, so the checks below can pass only if load() resets both.
    form.settingName = "typed";
    open();
    EXPECT_EQ(form.pageCaption, "Rename Commands");
    EXPECT_TRUE(form.simulationEnabled && form.copyAsEnabled && form.renameFoldersEnabled);
    EXPECT_EQ(form.settingName, "Setting #1");
    EXPECT_EQ(BatchSettingsForm::settingNames().back(), "Setting #100");
}

TEST_F(BatchSettingsFormTest, ThePreviewLeavesHiddenFilesOut) {
    open();
    ASSERT_TRUE(form.selectFolder(files.path()));
    EXPECT_EQ(form.filePreview, (QStringList{"a.txt", "b.log"}));
    // The file preview holds bare names, but the folder preview holds full paths.
    EXPECT_EQ(form.folderPreview, QStringList{files.folder() + "sub"});
    form.setFilter("*.txt");
    EXPECT_EQ(form.filePreview, QStringList{"a.txt"});
    // An extent is the longest text at seven pixels a character plus 10: "a.txt" has 5 characters,
    // so 7 * 5 + 10 = 45. For the folder preview the 3 stands for the length of "sub", added to
    // the path before it.
    EXPECT_EQ(form.filePreviewExtent, 7 * 5 + 10);
    EXPECT_EQ(form.folderPreviewExtent, 7 * int(files.folder().size() + 3) + 10);
    // A folder that cannot be selected returns false and leaves the last good preview folder in
    // place.
    EXPECT_FALSE(form.selectFolder(files.folder() + "gone"));
    EXPECT_EQ(form.previewFolder, files.path());
}

// The steps build on one another, since each check box reaction starts from the state the previous
// one left. Moving a step changes what the later checks prove.
TEST_F(BatchSettingsFormTest, CheckBoxReactions) {
    open();
    form.pressPage(CommandPage::TextCommands);
    form.setRename(true);
    EXPECT_FALSE(form.copyAs);
    form.setCopyAs(true);
    EXPECT_FALSE(form.rename);
    form.setRename(true);   // text page: exactly one of the two
    EXPECT_FALSE(form.copyAs);
    form.setRenameFolders(true);
    EXPECT_FALSE(form.renameFiles);
    EXPECT_EQ(form.previewCaption, "Folder Select Window");
    EXPECT_TRUE(form.folderPreviewShown);
    form.setRenameFiles(true);
    EXPECT_FALSE(form.renameFolders);
    EXPECT_EQ(form.previewCaption, "File Select Window");

    // Checking Copy As first turns Rename off, so that the Rename seen after the page change must
    // come from that change.
    form.setCopyAs(true);
    form.pressPage(CommandPage::NumberCommands);   // Number unchecks Copy As and so checks Rename
    EXPECT_FALSE(form.copyAs);
    EXPECT_TRUE(form.rename);
    EXPECT_FALSE(form.copyAsEnabled);
    EXPECT_FALSE(form.renameFoldersEnabled);
    EXPECT_EQ(form.pageCaption, "Number Commands");
    form.setRename(false);   // off the text page Rename alone changes nothing else
    EXPECT_FALSE(form.copyAs);

    // Simulate is set by hand to show that the attribute page clears the value as well as
    // disabling the box.
    form.simulation = true;
    form.pressPage(CommandPage::AttributeCommands);
    EXPECT_FALSE(form.simulation);
    EXPECT_FALSE(form.simulationEnabled);
    EXPECT_EQ(form.pageCaption, "Attribute Commands");
    // Going back to the text page gives back all the boxes the other two pages had disabled.
    form.pressPage(CommandPage::TextCommands);
    EXPECT_TRUE(form.simulationEnabled && form.copyAsEnabled && form.renameFoldersEnabled && form.getSettingEnabled);
}

// What a field accepts depends on the field and on whether files or folders are renamed, so the
// same key can get a different answer after the mode changes.
TEST_F(BatchSettingsFormTest, KeyFilters) {
    open();
    EXPECT_FALSE(form.acceptsKey(CommandField::Prefix, '.'));
    EXPECT_TRUE(form.acceptsKey(CommandField::Prefix, '\\'));
    EXPECT_FALSE(form.acceptsKey(CommandField::Search, '?'));
    EXPECT_FALSE(form.acceptsKey(CommandField::Replace, '*'));
    EXPECT_TRUE(form.acceptsKey(CommandField::Search, '.'));
    EXPECT_TRUE(form.acceptsKey(CommandField::StartPos, 'x'));
    EXPECT_TRUE(form.acceptsKey(CommandField::Remove, '*'));
    EXPECT_FALSE(form.acceptsKey(CommandField::IncBy, 'a'));
    // Character 8 is Backspace. A field limited to numbers must still let it through, or a typed
    // digit could not be removed.
    EXPECT_TRUE(form.acceptsKey(CommandField::IncBy, QChar(8)));
    EXPECT_FALSE(form.acceptsKey(CommandField::Ext, '.'));
    form.pressPage(CommandPage::TextCommands);
    // With folders chosen, the backslash that Prefix accepted above is refused.
    form.setRenameFolders(true);
    EXPECT_FALSE(form.acceptsKey(CommandField::Prefix, '\\'));
    EXPECT_FALSE(form.acceptsKey(CommandField::Search, '|'));
    EXPECT_TRUE(form.acceptsKey(CommandField::Ext, '/'));
}

TEST_F(BatchSettingsFormTest, SaveWritesTheKeysInOrderAndGetReadsThemBack) {
    open();
    form.pressPage(CommandPage::TextCommands);
    ASSERT_TRUE(form.selectFolder(files.path()));
    form.setFilter("*.txt");
    form.commands.prefix = "new_";
    form.commands.caseMode = "UPPER CASE";
    form.commands.extMode = "Add Ext.";
    form.commands.setReadOnly = true;
    form.recurse = true;
    // On the text page this also unchecks Rename, which is why the file holds Copy=Yes next to
    // Rename=No.
    form.setCopyAs(true);
    prompt.then(PromptAnswer::Ok);
    form.SaveSetting();
    expectMessage(0, "Setting #1 has been saved!!", "TessaVane Message", PromptIcon::Information);
    EXPECT_EQ(saved("Dir"), files.path());
    EXPECT_EQ(saved("Filter"), "*.txt");
    EXPECT_EQ(saved("Copy"), "Yes");
    EXPECT_EQ(saved("Rename"), "No");
    EXPECT_EQ(saved("Display Tab"), "Rename");
    EXPECT_EQ(saved("Ext Mode"), "Add Ext.");
    EXPECT_EQ(saved("SetReadOnly"), "Yes");
    // The raw file is read here, because lookups by key would not show the order. Section headings
    // have no equals sign and are skipped; comparing the whole list also catches a missing, extra
    // or repeated key.
    QStringList keysInFile;
    for (const QByteArray& line : program.read("TessaVane.INI").split('\n'))
        if (line.contains('=')) keysInFile << QString::fromUtf8(line.left(line.indexOf('=')));
    EXPECT_EQ(keysInFile, batchSettingKeys());

    // A second form starts from the main window's values, so whatever matches the first form
    // afterwards must have come through the file.
    BatchSettingsForm other{fs, prompt, file, store, sevenPixelsPerCharacter};
    other.load(main);
    other.pressPage(CommandPage::TextCommands);
    prompt.then(PromptAnswer::Ok);
    other.GetSetting();
    expectMessage(1, "Setting #1 has been loaded!!", "TessaVane Message", PromptIcon::Information);
    EXPECT_EQ(other.previewFolder, files.path());
    EXPECT_EQ(other.filter, "*.txt");
    EXPECT_EQ(other.filePreview, QStringList{"a.txt"});
    EXPECT_EQ(other.commands, form.commands);
    EXPECT_TRUE(other.copyAs);
    EXPECT_FALSE(other.rename);
    EXPECT_TRUE(other.recurse);
}

// A setting that is not in the file loads as all empty values and is still reported as loaded; it
// is no error as long as the file itself exists.
TEST_F(BatchSettingsFormTest, GetOfANeverSavedNumberResetsTheBoxes) {
    open();
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    form.SaveSetting();   // the file exists from here on
    form.settingName = "Setting #42";
    form.commands.prefix = "x";
    form.commands.mode = "All Occurrences";
    form.setRenameFolders(true);
    form.GetSetting();
    expectMessage(1, "Setting #42 has been loaded!!", "TessaVane Message", PromptIcon::Information);
    // A new CommandSet has an increment of its own, but a missing key reads as empty, so it is
    // cleared before the comparison.
    CommandSet empty;
    empty.incBy.clear();
    EXPECT_EQ(form.commands, empty);
    EXPECT_EQ(form.filter, "");
    EXPECT_EQ(form.previewFolder, "/");
    // With no stored tab name the load ends on the attribute page.
    EXPECT_EQ(form.page, CommandPage::AttributeCommands);
    EXPECT_TRUE(form.renameFiles);
    EXPECT_FALSE(form.renameFolders);
}

// A stored value equal to the first entry of its list does not move the list, so the choice shown
// before the load stays. This differs from a missing value, which puts the list back to its
// default, as the test before this one shows.
TEST_F(BatchSettingsFormTest, AStoredFirstChoiceLeavesTheShownChoice) {
    open();
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    form.SaveSetting();   // every choice at its first entry
    form.commands.mode = "All Occurrences";
    form.commands.caseMode = "Proper Case";
    form.commands.extMode = "Add Ext.";
    form.commands.whileAddingNumb = "Remove Extension";
    form.GetSetting();
    EXPECT_EQ(form.commands.mode, "All Occurrences");
    EXPECT_EQ(form.commands.caseMode, "Proper Case");
    EXPECT_EQ(form.commands.extMode, "Add Ext.");
    EXPECT_EQ(form.commands.whileAddingNumb, "Remove Extension");
}

TEST_F(BatchSettingsFormTest, RegularExpressionModeSavesAndLoads) {
    open();
    // The pattern is (\d+). Its backslash and brackets must come back from the INI file unchanged.
    form.commands.search = R"((\d+))";
    form.commands.mode = "Regular Expression";
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    form.SaveSetting();
    EXPECT_EQ(saved("Mode"), "Regular Expression");
    // Moves the list away from the saved entry so that the load has something to change.
    form.commands.mode = "All Occurrences";
    form.GetSetting();
    EXPECT_EQ(form.commands.mode, "Regular Expression");
    EXPECT_EQ(form.commands.search, R"((\d+))");
}

TEST_F(BatchSettingsFormTest, TypedNamesAndSettingHundredSaveAndLoad) {
    open();
    for (const QString& name : {QString("my job"), QString("Setting #100")}) {
        form.settingName = name;
        form.commands.suffix = name;
        // Each round asks twice, once after the save and once after the load.
        prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
        form.SaveSetting();
        form.commands.suffix.clear();
        form.GetSetting();
        EXPECT_EQ(form.commands.suffix, name);
        // The section is asked for in lower case, so "my job" and "Setting #100" must be found
        // whatever the case of their letters.
        EXPECT_EQ(file.read(name.toLower(), "Suffix"), name);
    }
}

// A FIFO where the file should be: neither Get nor Save waits for it, and
// Get loads nothing instead of emptying the window.
TEST_F(BatchSettingsFormTest, GetAndSaveRefuseASettingsFileThatCannotBeRead) {
    open();
    form.commands.prefix = "kept";
    // The content is a valid setting with another prefix, so reading the FIFO by mistake would
    // show up as "from the fifo" in the form.
    FifoWithWriter fifo(file.path(), "[Setting #1]\nPrefix=from the fifo\n");
    ASSERT_TRUE(fifo.made());
    prompt.then(PromptAnswer::Ok);
    form.GetSetting();
    ASSERT_EQ(prompt.asked().size(), 1u);
    // The two blanks belong to the text: the name of the folder goes between them, and here none
    // has been read.
    expectMessage(0, "Can't Find  or Problem With " + file.path(), "Error Getting Setting", PromptIcon::Error);
    EXPECT_EQ(form.commands.prefix, "kept");

    prompt.then(PromptAnswer::Ok);
    form.SaveSetting();
    ASSERT_EQ(prompt.asked().size(), 2u);
    expectMessage(1, "Can't Find or Problem With " + file.path(), "Error Saving Setting", PromptIcon::Error);
}

TEST_F(BatchSettingsFormTest, GetWithoutAFileOrWithAMissingFolder) {
    open();
    form.commands.prefix = "kept";
    prompt.then(PromptAnswer::Ok);
    form.GetSetting();
    expectMessage(0, "Can't Find " + file.path() + "\n\n(Save Some Settings First)", "TessaVane Warning",
                  PromptIcon::Error);
    EXPECT_EQ(form.commands.prefix, "kept");

    // Writes two keys straight to the file, since the form itself was given no chance to choose a
    // missing folder.
    file.write("Setting #1", {{"Dir", files.folder() + "gone"}, {"Prefix", "p"}});
    // Two boxes come from one load, the error about the folder and then the report that the
    // setting was loaded.
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    form.GetSetting();
    expectMessage(1, "Can't Find " + files.folder() + "gone or Problem With " + file.path(), "Error Getting Setting",
                  PromptIcon::Error);
    expectMessage(2, "Setting #1 has been loaded!!", "TessaVane Message", PromptIcon::Information);
    EXPECT_EQ(form.commands.prefix, "p");   // the load went on
}

// ClearSetting resets the form and also saves the result under the current name, so both the
// fields and the file are checked. The page stays as it was.
TEST_F(BatchSettingsFormTest, ClearSettingEndStates) {
    struct Case {
        CommandPage page;
        bool rename, copyAs;
        bool renameAfter, copyAsAfter;
    };
    // On the text page clearing ends with Rename checked, whichever of the two boxes was on
    // before. On the number page the boxes are not tied together, so the third row goes from
    // Rename on to both off.
    const Case cases[] = {
        {CommandPage::TextCommands, false, true, true, false},
        {CommandPage::TextCommands, true, false, true, false},
        {CommandPage::NumberCommands, true, false, false, false},
    };
    open();
    for (const Case& c : cases) {
        form.pressPage(CommandPage::TextCommands);
        form.setCopyAs(c.copyAs);
        form.setRename(c.rename);
        form.pressPage(c.page);
        // Set once more because pressing a page can itself change Rename. The two assertions after
        // it make sure the row really starts from its stated values.
        form.setRename(c.rename);
        ASSERT_EQ(form.rename, c.rename);
        ASSERT_EQ(form.copyAs, c.copyAs);
        form.commands.prefix = "x";
        form.simulation = true;
        form.setFilter("*.log");
        prompt.then(PromptAnswer::Ok);
        form.ClearSetting();
        EXPECT_EQ(form.rename, c.renameAfter);
        EXPECT_EQ(form.copyAs, c.copyAsAfter);
        EXPECT_EQ(saved("Rename"), yesNo(c.renameAfter));
        EXPECT_EQ(saved("Prefix"), "");
        // Clearing writes the defaults "1" and "*.*", unlike a setting that was never saved, whose
        // increment and filter load as empty.
        EXPECT_EQ(saved("IncBy"), "1");
        EXPECT_EQ(saved("Filter"), "*.*");
        EXPECT_EQ(saved("Dir"), "/");
        EXPECT_EQ(saved("Simulate"), "No");
        EXPECT_EQ(form.page, c.page);
    }
}

TEST_F(BatchSettingsFormTest, AFailedSaveSaysSoOnceAndNeverReportsSuccess) {
    open();
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    form.SaveSetting();
    const QByteArray before = program.read("TessaVane.INI");
    // Makes the write step of the file's atomic save fail. The first save ran without the fault,
    // so there is an older file that must survive byte for byte.
    file.setFault([](AtomicStep step) { return step == AtomicStep::Write; });
    form.commands.prefix = "lost";
    form.SaveSetting();
    // Two boxes in all, one for each save; a third would mean the failed save had also reported
    // success.
    ASSERT_EQ(prompt.asked().size(), 2u);
    expectMessage(1, "Can't Find or Problem With " + file.path(), "Error Saving Setting", PromptIcon::Error);
    EXPECT_EQ(program.read("TessaVane.INI"), before);
}

TEST_F(BatchSettingsFormTest, DoneStoresAutoExit) {
    open();
    form.closeAfter = true;
    form.Done();
    // The fallback is the opposite of the expected value, so a key that was not written fails the
    // check. The "?" further down does the same for a stored "False".
    EXPECT_EQ(store.read("Auto Exit", "Auto Exit", "False"), "True");
    form.closeAfter = false;
    form.Done();
    EXPECT_EQ(store.read("Auto Exit", "Auto Exit", "?"), "False");
}

// Back on the last good drive after an unavailable one, the selector shows
// the mount point as the drive list has it, and a save writes that.
TEST_F(BatchSettingsFormTest, AnUnavailableDriveGoesBackToTheMountPointsOwnText) {
    open();
    form.changeDrive(files.path());
    ASSERT_EQ(form.drive, files.path());
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    form.changeDrive(files.folder() + "gone");
    // The message shows the drive with a slash added at its end.
    EXPECT_EQ(prompt.asked()[0].text, files.folder() + "gone/ is unavailable.");
    EXPECT_EQ(form.drive, files.path());
    // The tree root keeps the slash while the drive text has none; the saved Drive must be the
    // text without it.
    EXPECT_EQ(form.treeRoot, files.folder());
    form.SaveSetting();
    EXPECT_EQ(saved("Drive"), files.path());
    main.selection.ChangeDrive("/");
}

// The choice lists open on the entries the main window's lists have
// selected; a text typed over one of them is not an entry.
TEST_F(BatchSettingsFormTest, OpensWithTheMainWindowsSelectedChoicesNotTheirTypedText) {
    // Neither "All" nor "UPPER" is a full entry. Only the mode has a selected entry set here, so
    // the case list falls back to "Leave As Is".
    main.commands.mode = "All";
    main.commands.caseMode = "UPPER";
    main.pageView.selectedChoices.mode = "All Occurrences";
    open();
    EXPECT_EQ(form.commands.mode, "All Occurrences");
    EXPECT_EQ(form.commands.caseMode, "Leave As Is");
    prompt.then(PromptAnswer::Ok);
    form.SaveSetting();
    EXPECT_EQ(saved("Mode"), "All Occurrences");
    EXPECT_EQ(saved("Case"), "Leave As Is");
}

}  // namespace
}  // namespace tv::test
