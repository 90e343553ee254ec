/*
 * Drives RenameRun over real folders in a temporary directory while the rename list is in folders
 * mode, and checks what the run asks, renames, records and leaves behind. A test lists its
 * folders, switches messages on or off, fills in state.commands and queues the prompt answers, all
 * before the call, because the run reads them as it goes. Afterwards the names on disk, the
 * questions asked, the history, the status text and the emptied list are compared. A run switches
 * messages back on when it ends, so tests with several runs set them again each time.
 */
#include "RunFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

class FolderRenameRunTest : public RunFixture {
protected:
    QStringList listedFolders() const {
        QStringList paths;
        for (const FolderEntry& e : state.selection.renameList.folders()) paths << e.path;
        return paths;
    }
    // The count is text, not a number, because some runs report none: completion("") begins with
    // the space before "Folders". Line breaks are bare \r.
    QString completion(const QString& count) const {
        return count + " Folders Renamed Successfully!\r\r The Rename List Window was cleared\rbecause folders shown "
                       "may not be valid.";
    }
};

// The parent is listed first, yet the list puts a/b ahead of a. Renaming a first would leave the
// stored path a/b pointing nowhere. The history keeps paths as they were at each step, so it names
// a/b1 although the folder ends up as a1/b1.
TEST_F(FolderRenameRunTest, NestedFoldersAreRenamedInnermostFirst) {
    listFolders({"a", "a/b"});
    ASSERT_EQ(listedFolders(), (QStringList{path("a/b"), path("a")}));
    messages(true);
    state.commands.suffix = "1";
    prompt.then(A::Yes).then(A::Ok);
    RenameRun(state);  // folders mode hands over to the folder run

    expectAsked(0, "Rename Folders Adding Suffix  ..1 ??", "TessaVane Question", B::YesNo);
    expectAsked(1, completion("2"), "TessaVane Message", B::Ok);
    EXPECT_EQ(dir.names(), QStringList{"a1"});
    EXPECT_EQ(dir.names("a1"), QStringList{"b1"});
    const QString r = "   Renamed To   ";
    EXPECT_EQ(state.history.lines, (QStringList{path("a/b") + r + path("a/b1"), path("a") + r + path("a1")}));
    EXPECT_TRUE(state.selection.renameList.folders().empty());
    EXPECT_EQ(status.statusText(), "2 Folders Renamed Successfully");
    EXPECT_FALSE(status.busy());
}

// Only one command applies: "old" becomes "xold", neither "xold_bak" nor "XOLD". With messages off
// the run asks nothing, so no answer is queued.
TEST_F(FolderRenameRunTest, PrefixWinsOverSuffixAndCase) {
    listFolders({"old"});
    messages(false);
    state.commands.prefix = "x";
    state.commands.suffix = "_bak";
    state.commands.caseMode = "UPPER CASE";
    RenameRun(state);
    EXPECT_EQ(dir.names(), QStringList{"xold"});
    EXPECT_TRUE(prompt.asked().empty());
}

// The parent "MY DOCS" has to keep its capitals: converting the whole path would aim the rename at
// a folder "My Docs" that does not exist.
TEST_F(FolderRenameRunTest, ProperCaseConvertsOnlyTheFoldersOwnName) {
    listFolders({"MY DOCS/NEW FOLDER"});
    messages(false);
    state.commands.caseMode = "Proper Case";
    RenameRun(state);
    EXPECT_EQ(dir.names("MY DOCS"), QStringList{"New Folder"});
    EXPECT_EQ(state.history.lines,
              QStringList{path("MY DOCS/NEW FOLDER") + "   Renamed To   " + path("MY DOCS/New Folder")});
    EXPECT_EQ(status.statusText(), "1 Folders Renamed Successfully");
}

TEST_F(FolderRenameRunTest, FolderAlreadyInTheCaseIsPassedBySilently) {
    // ".git" reads as hidden, so no lookup sees it under its own name.
    listFolders({".git", "abc", "SUB"});
    messages(true);
    state.commands.caseMode = "lower case";
    prompt.then(A::Yes).then(A::Ok);
    RenameRun(state);
    expectAsked(0, "Rename Folders To Selected Case", "", B::YesNo);
    // Three folders are listed but only SUB changes, so the count is 1. The other two already
    // equal their lower-case form and must not be taken for occupied targets; the check for
    // exactly two questions would catch a warning about them.
    EXPECT_EQ(prompt.asked()[1].text, completion("1"));
    EXPECT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(dir.names(), (QStringList{".git", "abc", "sub"}));
}

// Replacing in the whole path would give new/new, whose parent does not exist. Only the last
// "data" may change, even with All Occurrences.
TEST_F(FolderRenameRunTest, SearchReplacesOnlyInTheFolderName) {
    listFolders({"data/data"});
    messages(false);
    state.commands.search = "data";
    state.commands.replace = "new";
    state.commands.mode = "All Occurrences";
    RenameRun(state);
    EXPECT_EQ(dir.names("data"), QStringList{"new"});
}

// What occupies the target is a plain file, yet the question still speaks of a folder. Ok skips
// the entry, so the closing message counts 0 and both names stay.
TEST_F(FolderRenameRunTest, TakenTargetAsksAboutTheFolder) {
    listFolders({"a"});
    dir.makeFile("xa");
    messages(true);
    state.commands.prefix = "x";
    prompt.then(A::Yes).then(A::Ok).then(A::Ok);
    RenameRun(state);
    expectAsked(1, "Folder:  " + path("xa") + "  Already Exists, Skip File??", "TessaVane Warning!", B::OkCancel);
    EXPECT_EQ(prompt.asked()[2].text, completion("0"));
    EXPECT_EQ(dir.names(), (QStringList{"a", "xa"}));
}

TEST_F(FolderRenameRunTest, DeclinedQuestionEndsTheRunAndStillEmptiesTheList) {
    listFolders({"a"});
    messages(true);
    state.commands.prefix = "x";
    prompt.then(A::No).then(A::Ok);
    RenameRun(state);
    EXPECT_EQ(prompt.asked()[1].text, completion("0"));
    EXPECT_TRUE(state.selection.renameList.folders().empty());
    EXPECT_EQ(dir.names(), QStringList{"a"});
}

TEST_F(FolderRenameRunTest, MessagesComeBackOnAfterEveryFolderRun) {
    struct Case {
        CommandPage page;
        bool simulation;
        QString statusAfter;
        std::size_t messagesShown;
    };
    // Only the plain text run reports a number. The number page leaves the count empty, hence the
    // leading space, and the attribute pages and the simulation end with their "Please Wait" text
    // still showing.
    const Case cases[] = {
        {CommandPage::TextCommands, false, "1 Folders Renamed Successfully", 0},
        {CommandPage::NumberCommands, false, " Folders Renamed Successfully", 0},
        {CommandPage::AttributeCommands, false, "Renaming Folders,  Please Wait!!", 1},
        {CommandPage::AttributeCommands, true, "Renaming Folders,  Please Wait!!", 1},
        {CommandPage::TextCommands, true, "Simulating Rename, Please Wait!!", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        listFolders({QString("f%1").arg(n++)});
        messages(false);
        state.page = c.page;
        state.simulationMode = c.simulation;
        state.commands = CommandSet{};
        state.commands.suffix = "_";
        // The prompt's record grows across all cases, so each case is measured from where the
        // previous one stopped.
        const std::size_t before = prompt.asked().size();
        for (std::size_t i = 0; i < c.messagesShown; ++i) prompt.then(A::Ok);
        RenameRun(state);
        EXPECT_TRUE(state.prefs.messagesEnabled);
        EXPECT_FALSE(status.busy());
        EXPECT_EQ(status.statusText(), c.statusAfter);
        EXPECT_EQ(prompt.asked().size(), before + c.messagesShown);
        // Leaves the next case with its own folder alone, whatever this run left listed.
        state.selection.renameList.clearFolders();
    }
    expectAsked(0, "TessaVane Does Not Support Changing Folder Attributes", "", B::Ok);
    expectAsked(1, "TessaVane does Not Support Simulating Attributes", "", B::Ok);
    // Two cases simulate, but only the one on the text page opens a simulation; the attribute page
    // refuses with a message instead.
    EXPECT_EQ(simulation.opened, std::vector<SimulationKind>{SimulationKind::Rename});
}

// A prefixNum of "1" alone does not count as a command here. The run still goes on to its closing
// message, with an empty count, and clears the list.
TEST_F(FolderRenameRunTest, NothingToDoIsTitledWithoutExclamation) {
    listFolders({"a"});
    messages(true);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "1";
    prompt.then(A::Ok).then(A::Ok);
    RenameRun(state);
    expectAsked(0, "Nothing To Do   Please Enter a Suffix, Prefix Etc.", "TessaVane Warning", B::Ok);
    expectAsked(1, completion(""), "TessaVane Message", B::Ok);
    EXPECT_TRUE(state.selection.renameList.folders().empty());
}

TEST_F(FolderRenameRunTest, TheRunTakesTheSelectionWithTheList) {
    listFolders({"a"});
    state.selection.clickRenameEntry(0, false, state.commands);
    ASSERT_TRUE(state.selection.view.removeEnabled);
    messages(false);
    state.commands.suffix = "1";
    RenameRun(state);
    // -1 means no entry is selected. An index of 0 surviving the run would make RemoveSelected
    // take x from the new list below.
    EXPECT_EQ(state.selection.view.renameListSelected, -1);
    EXPECT_FALSE(state.selection.view.removeEnabled);

    // Nobody clicked the folders added afterwards: Remove takes none of them.
    dir.makeFolder("x");
    dir.makeFolder("y");
    state.selection.selectList.folders = {{path("x"), false}, {path("y"), false}};
    state.selection.AddAll();
    state.selection.RemoveSelected();
    EXPECT_EQ(listedFolders(), (QStringList{path("x"), path("y")}));
}

TEST_F(FolderRenameRunTest, RunEmptiesTheJournal) {
    listFolders({"a"});
    messages(false);
    // An unrelated row stands in for an earlier run; the folder run must drop it and add none of
    // its own.
    state.journal.rows.push_back({"/x/a", "/x/b", "b"});
    state.commands.suffix = "1";
    RenameRun(state);
    EXPECT_TRUE(state.journal.rows.empty());
}

// The run stops at the first failure: a is already xa and stays so, b is refused, and c is never
// tried. The error appears even with messages off, so one answer is needed.
TEST_F(FolderRenameRunTest, FailedRenameShowsTheFolderMessageAndKeepsWhatWasDone) {
    listFolders({"a", "b", "c"});
    fs.refuseRenameFrom.insert(path("b"));
    messages(false);
    state.commands.prefix = "x";
    prompt.then(A::Ok);
    RenameRun(state);
    expectAsked(0, "Error Renaming  \r" + path("b") + "  To  " + path("xb"), "TessaVane Rename Error", B::Ok,
                PromptIcon::Warning);
    EXPECT_EQ(dir.names(), (QStringList{"b", "c", "xa"}));
    EXPECT_EQ(status.statusText(), "1 Folders Renamed Successfully");
    EXPECT_TRUE(state.prefs.messagesEnabled);
}

TEST_F(FolderRenameRunTest, OnlyACompletedCasePassResetsTheProgressBar) {
    struct Case {
        bool refuseSecond;
        int progressAfter;
    };
    // Three folders: the second entry sets the bar to 50. A case pass that
    // ends in a failure leaves it there; one that completes sets it to 0.
    for (const Case& c : {Case{false, 0}, Case{true, 50}}) {
        // Each pass needs names of its own, since the first one leaves ka, kb and kc in the same
        // directory.
        const QString tag = c.refuseSecond ? "F" : "K";
        listFolders({tag + "A", tag + "B", tag + "C"});
        messages(false);
        state.commands.caseMode = "lower case";
        if (c.refuseSecond) {
            fs.refuseRenameFrom.insert(path(tag + "B"));
            prompt.then(A::Ok);
        }
        RenameRun(state);
        EXPECT_EQ(status.progressValue(), c.progressAfter) << c.refuseSecond;
    }
    // Shows that the refused rename did raise its message and used the queued Ok.
    EXPECT_TRUE(prompt.allAnswersUsed());
}

}  // namespace
}  // namespace tv::test
