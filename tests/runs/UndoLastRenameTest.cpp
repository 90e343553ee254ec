/*
 * Checks UndoLastRename against files in a real temporary folder. A test lists files, renames them
 * through RenameRun or writes a journal row by hand, queues the answers and then undoes; it looks
 * at the names left on the disk, the journal, the rename list and the status text. Answers have to
 * be queued before the call that asks for them, and expectAsked counts questions from the start of
 * the test, so index 0 is the first one asked.
 */
#include "RunFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

class UndoLastRenameTest : public RunFixture {
protected:
    // Renames the listed files with the given prefix, messages off.
    void renameWithPrefix(const QString& prefix) {
        const bool on = state.prefs.messagesEnabled;
        state.prefs.messagesEnabled = false;
        // A fresh command set, so that nothing a test set earlier takes part in this pass.
        state.commands = CommandSet{};
        state.commands.prefix = prefix;
        RenameRun(state);
        state.prefs.messagesEnabled = on;
    }
};

TEST_F(UndoLastRenameTest, UndoesOnlyTheLastPass) {
    listFiles({"x.txt", "y.txt"});
    messages(false);
    // Prefix and suffix run as two passes: x.txt becomes Ax.txt, then AxB.txt. The journal holds
    // the rows of the last pass, so one undo stops at Ax.txt.
    state.commands.prefix = "A";
    state.commands.suffix = "B";
    RenameRun(state);
    ASSERT_EQ(dir.names(), (QStringList{"AxB.txt", "AyB.txt"}));
    const qsizetype historyLines = state.history.lines.size();

    prompt.then(A::Yes);
    UndoLastRename(state);
    expectAsked(0, "Undo Last Rename Operation ??", "", B::YesNo);
    EXPECT_EQ(dir.names(), (QStringList{"Ax.txt", "Ay.txt"}));
    EXPECT_TRUE(state.journal.rows.empty());
    EXPECT_TRUE(state.selection.renameList.files().empty());
    EXPECT_EQ(state.history.lines.size(), historyLines);
    EXPECT_EQ(status.statusText(), "2 File(s) Renamed Seccessfully");
    EXPECT_EQ(status.progressValue(), 0);

    // The first undo emptied the journal, so this one gives the notice instead of the Yes/No
    // question.
    prompt.then(A::Ok);
    UndoLastRename(state);
    expectAsked(1, "Nothing To Undo", "", B::Ok);
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Seccessfully");
}

TEST_F(UndoLastRenameTest, CaseOnlyRenameGoesBack) {
    listFiles({"A.TXT"});
    messages(false);
    // Old and new name differ in case alone. The names are compared exactly, so an undo that took
    // A.TXT and a.txt for the same name and did nothing would show.
    state.commands.caseMode = "lower case";
    RenameRun(state);
    ASSERT_EQ(dir.names(), QStringList{"a.txt"});
    prompt.then(A::Yes);
    UndoLastRename(state);
    EXPECT_EQ(dir.names(), QStringList{"A.TXT"});
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Seccessfully");
}

TEST_F(UndoLastRenameTest, TakenOldNameIsAskedAboutAndLeftAlone) {
    listFiles({"a", "b"});
    renameWithPrefix("n");
    // Takes the old name of na after the run. Ok skips that file, so na stays while nb still goes
    // back, which makes one file renamed.
    dir.makeFile("a", "newcomer");
    prompt.then(A::Yes).then(A::Ok);
    UndoLastRename(state);
    expectAsked(1, "File:  " + path("a") + "  Already Exists, Skip File??", " Warning!", B::OkCancel);
    EXPECT_EQ(dir.names(), (QStringList{"a", "b", "na"}));
    EXPECT_EQ(dir.read("a"), "newcomer");
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Seccessfully");
}

TEST_F(UndoLastRenameTest, CancelStopsTheLoopButStillEmptiesJournalAndList) {
    listFiles({"a", "b"});
    renameWithPrefix("n");
    dir.makeFile("a");
    // The question comes up for the first row, so Cancel also keeps nb from going back, though the
    // name b is free.
    prompt.then(A::Yes).then(A::Cancel);
    UndoLastRename(state);
    EXPECT_EQ(dir.names(), (QStringList{"a", "na", "nb"}));
    EXPECT_TRUE(state.journal.rows.empty());
    EXPECT_TRUE(state.selection.renameList.files().empty());
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Seccessfully");
}

TEST_F(UndoLastRenameTest, ReadOnlyFileIsAskedAboutWhateverThePreferences) {
    struct Case {
        A answer;
        bool goesBack;
    };
    // The question is whether to skip the file: No lets nr go back to r, Yes leaves it as nr.
    for (const Case& c : {Case{A::No, true}, Case{A::Yes, false}}) {
        FreshRun run(fs, status, simulation);
        TempDir& fresh = run.dir;
        ScriptedPrompt& script = run.prompt;
        AppState& s = run.state;
        fresh.makeFile("nr");
        ASSERT_TRUE(real.SetAttributes(fresh.folder() + "nr", AttrReadOnly).ok());
        // A row is the old path, the new path and the new name; the undo needs no more than this
        // to work from.
        s.journal.rows.push_back({fresh.folder() + "r", fresh.folder() + "nr", "nr"});
        s.prefs.messagesEnabled = false;
        s.prefs.attributedFiles = "RenameAll";
        script.then(A::Yes).then(c.answer);
        UndoLastRename(s);
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].text,
                  "File:  " + fresh.folder() + "nr  Is Read Only, System or Hidden Skip File??");
        EXPECT_EQ(script.asked()[1].title, "TessaVane Warning!");
        EXPECT_EQ(script.asked()[1].buttons, B::YesNoCancel);
        EXPECT_EQ(fresh.exists("r"), c.goesBack);
    }
}

TEST_F(UndoLastRenameTest, NoKeepsEverything) {
    listFiles({"a"});
    renameWithPrefix("n");
    prompt.then(A::No);
    UndoLastRename(state);
    EXPECT_EQ(dir.names(), QStringList{"na"});
    // Row and list entry both survive a No, so the same undo can still be asked for later.
    EXPECT_EQ(state.journal.rows.size(), 1u);
    EXPECT_EQ(state.selection.renameList.files().size(), 1u);
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Seccessfully");
}

TEST_F(UndoLastRenameTest, RefusedRenameBackIsReportedAndTheRestGoBack) {
    listFiles({"a", "b", "c"});
    renameWithPrefix("n");
    // The refusal hits the middle one of three rows, so a loop that ended at the error would leave
    // one of its neighbours renamed too.
    fs.refuseRenameFrom.insert(path("nb"));
    prompt.then(A::Yes).then(A::Ok);
    UndoLastRename(state);
    expectAsked(1, "Error Renaming\r" + path("nb") + "  To  " + path("b"), "TessaVane Rename Error", B::Ok,
                PromptIcon::Warning);
    EXPECT_EQ(dir.names(), (QStringList{"a", "c", "nb"}));
    EXPECT_TRUE(state.journal.rows.empty());
    EXPECT_TRUE(state.selection.renameList.files().empty());
    EXPECT_EQ(status.statusText(), "2 File(s) Renamed Seccessfully");
}

TEST_F(UndoLastRenameTest, NothingToUndoAfterAFolderRunOrACopyRemovePass) {
    listFiles({"abc"});
    renameWithPrefix("n");
    messages(false);
    state.commands = CommandSet{};
    state.commands.remove = "1";
    state.commands.startPos = "1";
    // The rename left a row for na. If the copy pass kept it, question 0 would be the Yes/No one.
    CopyAsRun(state);
    prompt.then(A::Ok);
    UndoLastRename(state);
    expectAsked(0, "Nothing To Undo", "", B::Ok);
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Seccessfully");
}

TEST_F(UndoLastRenameTest, FoldersModeEmptiesTheFolderList) {
    listFiles({"a"});
    renameWithPrefix("n");
    // Switches the list to folders after the file run. The undo still puts the file back, but the
    // list it empties is the one of the current mode, so the file entry stays.
    listFolders({"d"});
    prompt.then(A::Yes);
    UndoLastRename(state);
    EXPECT_TRUE(state.selection.renameList.folders().empty());
    EXPECT_EQ(state.selection.renameList.files().size(), 1u);
    EXPECT_TRUE(dir.exists("a"));
}

}  // namespace
}  // namespace tv::test
