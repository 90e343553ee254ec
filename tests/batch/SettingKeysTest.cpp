// Every key of a batch setting reaches its own field, and no other, through
// both readers (the command-line run and the settings window's Get) and back
// out through the window's Save.
#include "BatchRunFixture.h"

#include <algorithm>

#include "batch/BatchSettingsForm.h"
#include "support/TextWidth.h"

namespace tv::test {
namespace {

class SettingKeysTest : public BatchRunFixture {
protected:
    SettingKeysTest() {
        files.makeFile("a.txt");
        files.makeFile("sub/b.txt");
    }

    // The values of a setting, in the file's key order: each text key holds
    // a value no other key holds; every check box is on but the two that
    // start a run.
    ProfileValues setting() const {
        return {{"Drive", "/"},
                {"Dir", work},
                {"Filter", "*.txt"},
                {"Recurse", "Yes"},
                {"Prefix", "pre"},
                {"Suffix", "suf"},
                {"Search", "sea"},
                {"Replace", "rep"},
                {"Mode", "All Occurrences"},
                {"Ext", "ext"},
                {"Case", "Proper Case"},
                {"Simulate", "Yes"},
                {"Prefix#", "13"},
                {"Suffix#", "14"},
                {"Search#", "15"},
                {"End#", "16"},
                {"Replace#", "17"},
                {"IncBy", "18"},
                {"Leading0", "L19"},
                {"Trailing0", "T20"},
                {"Ext#", "21"},
                {"Rename", "No"},
                {"Copy", "No"},
                {"Display Tab", "Number"},
                {"Show Folders", "Yes"},
                {"Ext Mode", "Add Ext."},
                {"Start Pos", "27"},
                {"Remove", "28"},
                {"SetReadOnly", "Yes"},
                {"SetHidden", "Yes"},
                {"SetArchive", "Yes"},
                {"SetSystem", "Yes"},
                {"AddToAttrib", "Yes"},
                {"WhileAddingNumb", "Remove Extension"}};
    }

    // The command set those values load, with the attribute boxes as given.
    static CommandSet loaded(const std::map<QString, bool>& on) {
        return CommandSet{.prefix = "pre",
                          .suffix = "suf",
                          .search = "sea",
                          .replace = "rep",
                          .mode = "All Occurrences",
                          .ext = "ext",
                          .extMode = "Add Ext.",
                          .caseMode = "Proper Case",
                          .startPos = "27",
                          .remove = "28",
                          .prefixNum = "13",
                          .suffixNum = "14",
                          .extNum = "21",
                          .searchNum = "15",
                          .endNum = "16",
                          .replaceNum = "17",
                          .incBy = "18",
                          .leading0 = "L19",
                          .trailing0 = "T20",
                          .whileAddingNumb = "Remove Extension",
                          .setReadOnly = on.at("SetReadOnly"),
                          .setHidden = on.at("SetHidden"),
                          .setArchive = on.at("SetArchive"),
                          .setSystem = on.at("SetSystem"),
                          .addToAttrib = on.at("AddToAttrib")};
    }

    bool recursed() const {
        const auto& found = state.selection.selectList.files;
        return std::any_of(found.begin(), found.end(), [&](const SelectFile& f) { return f.name == "b.txt"; });
    }

    SettingsStore store{program.folder() + "prefs.ini"};
};

TEST_F(SettingKeysTest, EveryKeyReachesItsOwnFieldThroughBothReadersAndTheSave) {
    const QStringList checkBoxes{"Recurse",     "Simulate",  "Rename",     "Copy",      "Show Folders",
                                 "SetReadOnly", "SetHidden", "SetArchive", "SetSystem", "AddToAttrib"};
    // First every value as above, then each check box turned over alone, so
    // that no two check boxes read alike over the rounds.
    QStringList turned{QString()};
    turned += checkBoxes;
    for (const QString& flipped : turned) {
        SCOPED_TRACE(flipped.isEmpty() ? std::string("as stored") : flipped.toStdString() + " turned over");
        ProfileValues values = setting();
        std::map<QString, bool> on;
        for (auto& [key, value] : values) {
            if (key == flipped) value = isYes(value) ? "No" : "Yes";
            if (checkBoxes.contains(key)) on[key] = isYes(value);
        }
        ASSERT_TRUE(file.write("Setting #1", values));

        // The command line: Rename and Copy start runs, which have tests of
        // their own; here the setting is only loaded.
        if (flipped != "Rename" && flipped != "Copy") {
            run("1");
            EXPECT_EQ(state.commands, loaded(on));
            EXPECT_EQ(state.selection.driveText, "/");
            EXPECT_EQ(state.selection.selectedFolder, work);
            EXPECT_EQ(state.selection.filter, "*.txt");
            EXPECT_EQ(recursed(), on["Recurse"]);
            EXPECT_EQ(state.simulationMode, on["Simulate"]);
            EXPECT_EQ(state.page, CommandPage::NumberCommands);
            EXPECT_EQ(state.selection.renameList.mode() == ListMode::Folders, on["Show Folders"]);
        }

        // The window: Get shows them, Save writes them back unchanged.
        BatchSettingsForm form{fs, prompt, file, store, sevenPixelsPerCharacter};
        form.load(state);
        prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
        form.GetSetting();
        EXPECT_EQ(form.commands, loaded(on));
        EXPECT_EQ(form.drive, "/");
        EXPECT_EQ(form.previewFolder, work);
        EXPECT_EQ(form.filter, "*.txt");
        EXPECT_EQ(form.recurse, on["Recurse"]);
        EXPECT_EQ(form.simulation, on["Simulate"]);
        EXPECT_EQ(form.rename, on["Rename"]);
        EXPECT_EQ(form.copyAs, on["Copy"]);
        EXPECT_EQ(form.page, CommandPage::NumberCommands);
        EXPECT_EQ(form.renameFolders, on["Show Folders"]);
        form.settingName = "Setting #2";
        form.SaveSetting();
        for (const auto& [key, value] : values) EXPECT_EQ(file.read("Setting #2", key), value) << key.toStdString();
    }
}

}  // namespace
}  // namespace tv::test
