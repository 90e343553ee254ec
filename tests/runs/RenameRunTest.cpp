/*
 * Runs RenameRun on files in a temporary folder with scripted prompt answers, then checks what was
 * asked, which names are on disk, and what the status line, undo journal and history hold. A test
 * fills the list and the command fields, queues its answers in the order the run will ask for
 * them, and starts the run. One run can make several passes, and a later pass works on the names
 * the earlier one left. The journal starts empty again once a pass gets past its question, while
 * the history grows across passes. A Cancel or an error ends the run but keeps the renames already
 * done. Errors are shown even with messages off, so those tests still queue an OK.
 */
#include "RunFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

// The fixture's list, prompt and journal carry over from one RenameRun call to the next inside a
// test. Loops that need a clean folder and state for each round build a FreshRun instead.
class RenameRunTest : public RunFixture {};

// Two passes over three files count as six renames, because the status adds up passes and not
// files. The suffix goes in front of the extension, so x.txt becomes Ax.txt and then AxB.txt,
// while z, which has no extension, becomes AzB.
TEST_F(RenameRunTest, PrefixThenSuffixRenamesSixTimesAndJournalsTheLastPass) {
    listFiles({"x.txt", "y.txt", "z"});
    messages(true);
    state.commands.prefix = "A";
    state.commands.suffix = "B";
    prompt.then(A::Yes).then(A::Yes);

    RenameRun(state);

    expectAsked(0, "Rename Files Adding Prefix  A.. ??", "TessaVane Question", B::YesNo);
    expectAsked(1, "Rename Files Adding Suffix  ..B ??", "TessaVane Question", B::YesNo);
    EXPECT_EQ(dir.names(), (QStringList{"AxB.txt", "AyB.txt", "AzB"}));
    EXPECT_EQ(listedNames(), (QStringList{"AxB.txt", "AyB.txt", "AzB"}));
    EXPECT_EQ(state.selection.renameList.files()[0].fullPath, path("AxB.txt"));
    EXPECT_EQ(status.statusText(), "6 File(s) Renamed Successfully");
    EXPECT_FALSE(status.busy());
    // The run must put the progress back to zero and clear the busy state itself, or the window
    // would look as if it were still working.
    EXPECT_EQ(status.progressValue(), 0);

    const QString r = "   Renamed To   ";
    // The history keeps the lines of both passes in the order they were done, three for the prefix
    // and then three for the suffix.
    EXPECT_EQ(state.history.lines,
              (QStringList{path("x.txt") + r + path("Ax.txt"), path("y.txt") + r + path("Ay.txt"),
                           path("z") + r + path("Az"), path("Ax.txt") + r + path("AxB.txt"),
                           path("Ay.txt") + r + path("AyB.txt"), path("Az") + r + path("AzB")}));
    // The journal has three rows, not six: the suffix pass emptied it before adding its own. An
    // undo from here would therefore lead back to Ax.txt and not to x.txt.
    ASSERT_EQ(state.journal.rows.size(), 3u);
    EXPECT_EQ(state.journal.rows[0], (UndoRow{path("Ax.txt"), path("AxB.txt"), "AxB.txt"}));
    EXPECT_EQ(state.journal.rows[2], (UndoRow{path("Az"), path("AzB"), "AzB"}));
    // The select list was read again and shows the new names.
    ASSERT_EQ(state.selection.selectList.files.size(), 3u);
    EXPECT_EQ(state.selection.selectList.files[0].name, "AxB.txt");
}

// A run over several blocks of entries, each planned ahead on a second
// thread, renaming through the real file service: every file gets its
// name, the one whose new name is taken keeps its own, and Undo takes every
// rename back.
TEST_F(RenameRunTest, ARunOverSeveralPlannedBlocksRenamesEveryFileOnce) {
    FreshRun run(real, status, simulation);
    QStringList names, expected;
    // The number is padded to four digits, f0000.txt to f2999.txt, so the sorted order used for
    // the folder is also the order of the list.
    for (int i = 0; i < 3000; ++i) names << QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
    run.listFiles(names);
    // Made after the list was filled, so this file is on disk but is not an entry. It takes the
    // name f1500.txt would get, and with messages off that entry is passed by without a question.
    run.dir.makeFile("p_f1500.txt", "another file");
    run.state.prefs.messagesEnabled = false;
    run.state.commands.prefix = "p_";
    RenameRun(run.state);
    for (const QString& name : names) expected << (name == "f1500.txt" ? name : "p_" + name);
    QStringList listed;
    for (const RenameEntry& e : run.state.selection.renameList.files()) listed << e.name;
    // The list must keep its order and show the old name for the one entry that was not renamed.
    EXPECT_EQ(listed, expected);
    QStringList onDisk = expected + QStringList{"p_f1500.txt"};
    onDisk.sort();
    EXPECT_EQ(run.dir.names(), onDisk);
    // The test files hold their original name as content, so this shows that the file itself moved
    // and that no other file ended up under its name.
    EXPECT_EQ(run.dir.read("p_f0001.txt"), "f0001.txt");
    // 3000 entries less the one whose target was taken. The journal must have the same number of
    // rows, as a row for the entry passed by would make Undo move a file the run never touched.
    EXPECT_EQ(status.statusText(), "2999 File(s) Renamed Successfully");
    EXPECT_EQ(run.state.journal.rows.size(), 2999u);

    run.prompt.then(A::Yes);
    UndoLastRename(run.state);
    // The file that was in the way was never renamed, so Undo has to leave it under its p_ name.
    QStringList before = names + QStringList{"p_f1500.txt"};
    before.sort();
    EXPECT_EQ(run.dir.names(), before);
    EXPECT_EQ(status.statusText(), "2999 File(s) Renamed Seccessfully");
}

// A No turns down one pass and not the run. The suffix pass then starts from the unchanged x.txt,
// giving xB.txt and not AxB.txt.
TEST_F(RenameRunTest, NoToOnePassStillRunsTheNext) {
    listFiles({"x.txt"});
    messages(true);
    state.commands.prefix = "A";
    state.commands.suffix = "B";
    prompt.then(A::No).then(A::Yes);
    RenameRun(state);
    EXPECT_EQ(dir.names(), QStringList{"xB.txt"});
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
    EXPECT_EQ(state.journal.rows.size(), 1u);
}

// Pins the exact question and title of each pass. The answer is No throughout and no files are
// listed, which works because a pass asks before it looks at its entries.
TEST_F(RenameRunTest, EveryPassAsksItsOwnQuestion) {
    struct Case {
        std::function<void(CommandSet&)> fill;
        CommandPage page;
        QString question;
        QString title;
        // Rows that leave this out are file runs; the folder rows at the end of the table set it.
        ListMode mode = ListMode::Files;
    };
    const ListMode folders = ListMode::Folders;
    const Case cases[] = {
        {[](CommandSet& c) { c.prefixNum = "01"; }, CommandPage::NumberCommands,
         "Rename Files Adding Prefix Number  01.. ??", "TessaVane Question"},
        {[](CommandSet& c) { c.suffixNum = "7"; }, CommandPage::NumberCommands,
         "Rename Files Adding Suffix Number  ..7 ??", "TessaVane Question"},
        {[](CommandSet& c) { c.extNum = "3"; }, CommandPage::NumberCommands,
         "Rename Files Adding Extension Number  ..3 ??", "TessaVane Question"},
        {[](CommandSet& c) { c.searchNum = "1"; c.endNum = "5"; }, CommandPage::NumberCommands,
         "Search for numbers between  1 and 5 and replace with numbers starting at  ??", "TessaVane Question"},
        {[](CommandSet& c) { c.search = "a"; c.replace = "b"; c.mode = "All Occurrences"; },
         CommandPage::TextCommands, "Search For All Occurrences of  a  And Replace With  b  ??",
         "TessaVane Question"},
        {[](CommandSet& c) { c.remove = "2"; c.startPos = "3"; }, CommandPage::TextCommands,
         "Remove 2 Characters Starting at Position  3.. ??", "TessaVane Question"},
        {[](CommandSet& c) { c.ext = "bak"; c.extMode = "Add Ext."; }, CommandPage::TextCommands,
         "Add Ext.  *.bak ??", ""},
        {[](CommandSet& c) { c.caseMode = "UPPER CASE"; }, CommandPage::TextCommands,
         "Rename Files To Selected Case", ""},
        // The folder run: one pass, the first command given.
        {[](CommandSet& c) { c.prefix = "p"; c.suffix = "s"; }, CommandPage::TextCommands,
         "Rename Folders Adding Prefix  p.. ??", "TessaVane Question", folders},
        {[](CommandSet& c) { c.suffix = "s"; c.caseMode = "lower case"; }, CommandPage::TextCommands,
         "Rename Folders Adding Suffix  ..s ??", "TessaVane Question", folders},
        {[](CommandSet& c) { c.search = "a"; c.replace = "b"; c.mode = "First Occurrence"; },
         CommandPage::TextCommands, "Search For First Occurrence of  a  And Replace With  b  ??",
         "TessaVane Question", folders},
        {[](CommandSet& c) { c.caseMode = "Proper Case"; }, CommandPage::TextCommands,
         "Rename Folders To Selected Case", "", folders},
    };
    messages(true);
    for (const Case& c : cases) {
        // Start from empty commands, or a field filled by the row before would add a pass and a
        // question of its own.
        state.commands = CommandSet{};
        c.fill(state.commands);
        state.page = c.page;
        state.selection.renameList.setMode(c.mode);
        // The prompt is shared by the whole table, so its record keeps growing. The count before
        // the run is the index of this row's first question.
        const std::size_t asked = prompt.asked().size();
        prompt.then(A::No);
        // A declined folder run still tells what it did.
        if (c.mode == folders) prompt.then(A::Ok);
        RenameRun(state);
        ASSERT_GT(prompt.asked().size(), asked);
        EXPECT_EQ(prompt.asked()[asked].text, c.question);
        EXPECT_EQ(prompt.asked()[asked].title, c.title);
        EXPECT_EQ(prompt.asked()[asked].buttons, B::YesNo);
        EXPECT_EQ(status.statusText(),
                  c.mode == folders ? "0 Folders Renamed Successfully" : "0 File(s) Renamed Successfully");
    }
    // An answer left over would mean that a run asked less than expected. The eight file rows use
    // one answer each and the four folder rows two, the second for the closing message.
    EXPECT_TRUE(prompt.allAnswersUsed());
}

// A.TXT and a.txt differ in case alone, and that must count as a rename and not as a target
// already taken. The unchanged b.txt adds nothing to the count.
TEST_F(RenameRunTest, CaseOnlyRenameGoesAheadAndSameCasePassesSilently) {
    listFiles({"A.TXT", "b.txt"});
    messages(true);
    state.commands.caseMode = "lower case";
    prompt.then(A::Yes);
    RenameRun(state);
    EXPECT_EQ(dir.names(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(prompt.asked().size(), 1u);  // no question about b.txt
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
}

TEST_F(RenameRunTest, ACasePassPassesByADotFileItWouldNotChange) {
    // A dot-file reads as hidden, so no lookup finds it under its own name:
    // an unchanged name must be passed by before the target test and the
    // policy, or the run stops there (or asks about a file it would not touch).
    for (bool messagesOn : {true, false}) {
        FreshRun run(fs, status, simulation);
        run.listFiles({".bashrc", "B.TXT"});
        run.state.prefs.messagesEnabled = messagesOn;
        // "Ask" would bring up a question about the hidden .bashrc if the policy were consulted
        // before the comparison of old and new name. No answer is queued for such a question.
        run.state.prefs.attributedFiles = "Ask";
        run.state.commands.caseMode = "lower case";
        if (messagesOn) run.prompt.then(A::Yes);
        RenameRun(run.state);
        EXPECT_EQ(run.prompt.asked().size(), messagesOn ? 1u : 0u) << "only the pass question";
        EXPECT_EQ(run.dir.names(), (QStringList{".bashrc", "b.txt"}));
        EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
        // The unchanged dot-file gets no journal row either; the single row belongs to B.TXT.
        EXPECT_EQ(run.state.journal.rows.size(), 1u);
    }
}

// A taken target must never be overwritten. The suffix pass puts a space in front of its warning
// title and the prefix pass does not, so the two titles are checked separately.
TEST_F(RenameRunTest, TakenTargetAsksToSkipWithThePassTitle) {
    struct Case {
        QString prefix, suffix, title;
    };
    for (const Case& c : {Case{"n", "", "TessaVane Warning!"}, Case{"", "1", " TessaVane Warning!"}}) {
        FreshRun run(fs, status, simulation);
        TempDir& fresh = run.dir;
        run.listFiles({"a.txt"});
        // Made after the list was filled, so the blocking file is not an entry itself and the run
        // meets it only as a target.
        fresh.makeFile(c.prefix + "a" + c.suffix + ".txt", "keep");
        run.state.prefs.messagesEnabled = true;
        run.state.commands.prefix = c.prefix;
        run.state.commands.suffix = c.suffix;
        // Yes starts the pass and OK skips the file. Since one of the two fields is empty in each
        // case, there is no second pass question to answer.
        run.prompt.then(A::Yes).then(A::Ok);
        RenameRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), 2u);
        const auto& q = run.prompt.asked().back();
        EXPECT_EQ(q.text, "File:  " + fresh.folder() + c.prefix + "a" + c.suffix + ".txt  Already Exists, Skip File??");
        EXPECT_EQ(q.title, c.title);
        EXPECT_EQ(q.buttons, B::OkCancel);
        EXPECT_EQ(fresh.read(c.prefix + "a" + c.suffix + ".txt"), "keep");
        EXPECT_TRUE(fresh.exists("a.txt"));
    }

    // The folder run asks about a folder; Cancel ends the run there.
    FreshRun run(fs, status, simulation);
    run.dir.makeFolder("a");
    run.dir.makeFolder("b");
    // A plain file blocks the folder's new name just as a folder would, so the target test must
    // not look for folders alone.
    run.dir.makeFile("xa", "keep");
    run.state.selection.renameList.setMode(ListMode::Folders);
    for (const QString& name : {QString("a"), QString("b")})
        run.state.selection.renameList.insertFolder(run.dir.folder() + name, FolderOrder::AddAll);
    run.state.prefs.messagesEnabled = true;
    run.state.commands.prefix = "x";
    // Yes starts the pass, Cancel ends it at folder a, and the last OK closes the message a folder
    // run shows at its end, which appears even after a Cancel.
    run.prompt.then(A::Yes).then(A::Cancel).then(A::Ok);
    RenameRun(run.state);
    ASSERT_EQ(run.prompt.asked().size(), 3u);
    const auto& q = run.prompt.asked()[1];
    EXPECT_EQ(q.text, "Folder:  " + run.dir.folder() + "xa  Already Exists, Skip File??");
    EXPECT_EQ(q.title, "TessaVane Warning!");
    EXPECT_EQ(q.buttons, B::OkCancel);
    EXPECT_EQ(run.dir.names(), (QStringList{"a", "b", "xa"})) << "b is not renamed after the Cancel";
    EXPECT_EQ(status.statusText(), "0 Folders Renamed Successfully");
}

// The file is read-only and its new name is taken, so both checks apply. Were the policy checked
// first, "Skip" would pass the file by after one question and "Ask" would bring up the attribute
// question. The same two questions under each policy prove the order.
TEST_F(RenameRunTest, TakenTargetComesBeforeTheAttributedFilesPolicy) {
    for (const QString& policy : {QString("None"), QString("Ask"), QString("Skip")}) {
        FreshRun run(fs, status, simulation);
        run.listFiles({"r"});
        run.dir.makeFile("nr", "keep");
        ASSERT_TRUE(real.SetAttributes(run.dir.folder() + "r", AttrReadOnly).ok());
        run.state.prefs.messagesEnabled = true;
        run.state.prefs.attributedFiles = policy;
        run.state.commands.prefix = "n";
        run.prompt.then(A::Yes).then(A::Ok);
        RenameRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), 2u) << policy.toStdString();
        EXPECT_EQ(run.prompt.asked()[1].text, "File:  " + run.dir.folder() + "nr  Already Exists, Skip File??");
        EXPECT_EQ(run.dir.read("nr"), "keep");
        EXPECT_TRUE(run.dir.exists("r"));
        EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
    }
}

// With an increment of 0 and the old name removed, both files are to become 1.txt. The first gets
// it, and the second then finds a target that this same pass made, so the target test has to look
// at the disk as it is now and not as it was at the start.
TEST_F(RenameRunTest, PrefixNumberRemovingNamesMeetsItsOwnFirstResult) {
    listFiles({"a.txt", "b.txt"});
    messages(true);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "1";
    state.commands.incBy = "0";
    state.commands.whileAddingNumb = "Remove File Name";
    prompt.then(A::Yes).then(A::Ok);
    RenameRun(state);
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
    EXPECT_EQ(dir.names(), (QStringList{"1.txt", "b.txt"}));
    expectAsked(1, "File:  " + path("1.txt") + "  Already Exists, Skip File??", "TessaVane Warning!", B::OkCancel);
}

// a becomes pa, then b finds pb taken and the Cancel ends the run. Neither c nor pb, which come
// later in the list, is renamed, and the one rename already done stays and is counted.
TEST_F(RenameRunTest, CancelAtATakenTargetEndsTheRunWithTheCountSoFar) {
    listFiles({"a", "b", "c", "pb"});
    messages(true);
    state.commands.prefix = "p";
    prompt.then(A::Yes).then(A::Cancel);
    RenameRun(state);
    EXPECT_EQ(dir.names(), (QStringList{"b", "c", "pa", "pb"}));
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
}

// Replacing b with b gives abc again. Unlike the case pass, this search does not pass by an
// unchanged name, so the entry's own file counts as a taken target and the question is asked.
TEST_F(RenameRunTest, SearchReplaceOntoItselfMeetsTheEntrysOwnFile) {
    listFiles({"abc"});
    messages(true);
    state.commands.search = "b";
    state.commands.replace = "b";
    prompt.then(A::Yes).then(A::Ok);
    RenameRun(state);
    EXPECT_EQ(prompt.asked()[1].text, "File:  " + path("abc") + "  Already Exists, Skip File??");
    EXPECT_EQ(dir.names(), QStringList{"abc"});
}

// The target lookup does not see the hidden .x, so the rename is attempted and fails. Had the
// lookup found it, x would have been passed by silently and y renamed to .y. The rename itself
// must refuse to overwrite, as it is the last thing protecting the hidden file.
TEST_F(RenameRunTest, HiddenTargetMakesTheRenameFailAndEndsTheRun) {
    listFiles({"x", "y"});
    dir.makeFile(".x", "hidden");
    messages(false);
    state.commands.prefix = ".";
    // Messages are off, but an error is shown all the same and needs its answer.
    prompt.then(A::Ok);
    RenameRun(state);
    expectAsked(0, "Error Renaming\r" + path("x") + "  To  " + path(".x"), "TessaVane Rename Error", B::Ok,
                PromptIcon::Warning);
    EXPECT_EQ(dir.read(".x"), "hidden");
    EXPECT_EQ(dir.names(), (QStringList{".x", "x", "y"}));  // y was not reached
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
    EXPECT_EQ(status.progressValue(), 0);
}

TEST_F(RenameRunTest, FailureKeepsWhatWasDoneAndNamesTheEntryBeingHandled) {
    listFiles({"a", "b", "c"});
    // Makes the file service refuse this one rename, so the failure falls in the middle of the
    // list with one entry done before it and one still to come.
    fs.refuseRenameFrom.insert(path("b"));
    messages(false);
    state.commands.suffix = "1";
    prompt.then(A::Ok);
    RenameRun(state);
    EXPECT_EQ(prompt.asked()[0].text, "Error Renaming\r" + path("b") + "  To  " + path("b1"));
    EXPECT_EQ(dir.names(), (QStringList{"a1", "b", "c"}));
    // The rename of a stays in the journal, the history and the count, so it can still be undone
    // after the failure. c was not reached.
    EXPECT_EQ(state.journal.rows.size(), 1u);
    EXPECT_EQ(state.history.lines.size(), 1);
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
}

TEST_F(RenameRunTest, RuleFailureNamesThePreviousEntrysPaths) {
    // Start Pos "0" cannot cut a name: the pass fails at its first entry and
    // the message names the last paths the run formed (the prefix pass's).
    listFiles({"abc"});
    messages(false);
    state.commands.prefix = "p";
    state.commands.remove = "1";
    state.commands.startPos = "0";
    prompt.then(A::Ok);
    RenameRun(state);
    // The prefix pass already ran with Start Pos "0" meaning no position.
    EXPECT_EQ(prompt.asked()[0].text, "Error Renaming\r" + path("abc") + "  To  " + path("pabc"));
    EXPECT_EQ(dir.names(), QStringList{"pabc"});
}

TEST_F(RenameRunTest, NameThatWouldLeaveItsFolderFailsAndMovesNothing) {
    // The folder has to exist, or the move to sub/a.txt could fail merely because its folder is
    // missing and the test would prove nothing.
    dir.makeFolder("sub");
    listFiles({"a.txt"});
    messages(false);
    // The first value would move the file down a level and the second up a level. The first
    // failure leaves a.txt in place, so the second round can use the same list.
    for (const QString& replacement : {QString("sub/a"), QString("../a")}) {
        state.commands.search = "a";
        state.commands.replace = replacement;
        prompt.then(A::Ok);
        const std::size_t before = prompt.asked().size();
        RenameRun(state);
        ASSERT_EQ(prompt.asked().size(), before + 1) << replacement.toStdString();
        EXPECT_EQ(prompt.asked().back().title, "TessaVane Rename Error");
        EXPECT_EQ(dir.names(), (QStringList{"a.txt", "sub"}));
        EXPECT_TRUE(dir.names("sub").isEmpty());
    }
}

// An empty list does not stop the passes from asking. A Yes empties the journal even though
// nothing is renamed afterwards, so the earlier run can no longer be undone.
TEST_F(RenameRunTest, EmptyListStillAsksAndEmptiesTheJournal) {
    messages(true);
    state.journal.rows.push_back({"/x/a", "/x/b", "b"});
    state.commands.prefix = "p";
    state.commands.suffix = "s";
    prompt.then(A::Yes).then(A::Yes);
    RenameRun(state);
    EXPECT_EQ(prompt.asked().size(), 2u);
    EXPECT_TRUE(state.journal.rows.empty());
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
}

// The counterpart of the empty list: the journal may be emptied only after the question is
// answered, so a No leaves the earlier run open to Undo.
TEST_F(RenameRunTest, DeclinedPassKeepsTheJournal) {
    messages(true);
    state.journal.rows.push_back({"/x/a", "/x/b", "b"});
    state.commands.prefix = "p";
    prompt.then(A::No);
    RenameRun(state);
    EXPECT_EQ(state.journal.rows.size(), 1u);
}

// Only the fields of the page in use count as commands. When that page has none, the run tells the
// user if messages are on and stays silent if they are off.
TEST_F(RenameRunTest, NothingToDoAndTheStatusWithoutACount) {
    struct Case {
        CommandPage page;
        std::function<void(CommandSet&)> fill;
    };
    const Case cases[] = {
        {CommandPage::TextCommands, [](CommandSet&) {}},
        {CommandPage::TextCommands, [](CommandSet& c) { c.prefixNum = "1"; }},  // the other page's field
        {CommandPage::NumberCommands, [](CommandSet& c) { c.prefix = "p"; }},
    };
    listFiles({"a"});
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            messages(on);
            state.page = c.page;
            state.commands = CommandSet{};
            c.fill(state.commands);
            const std::size_t before = prompt.asked().size();
            if (on) prompt.then(A::Ok);
            RenameRun(state);
            ASSERT_EQ(prompt.asked().size(), before + (on ? 1 : 0));
            if (on) expectAsked(before, "Nothing To Do   Please Enter a Suffix, Prefix Etc.", "", B::Ok);
            // No number stands before the text, which sets a run that never began apart from one
            // that renamed nothing and reports 0.
            EXPECT_EQ(status.statusText(), " File(s) Renamed Successfully");
        }
    }
    EXPECT_EQ(dir.names(), QStringList{"a"});
}

// Remove counts as a command, so there is no "Nothing To Do" message, yet without a start position
// the pass does not run or ask. The status therefore shows a 0 and not the text without a count.
TEST_F(RenameRunTest, RemoveWithoutStartPosRunsNoPass) {
    listFiles({"abc"});
    messages(true);
    state.commands.remove = "1";
    RenameRun(state);
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
}

// The 5 in the file name lies between 3 and 9, so quietly swapping the two ends would rename the
// file. The range is refused instead, with a message that does not depend on the message switch.
TEST_F(RenameRunTest, SearchRangeBelowStartIsRefusedEvenWithMessagesOff) {
    listFiles({"file5.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    state.commands.searchNum = "9";
    state.commands.endNum = "3";
    state.commands.replaceNum = "1";
    prompt.then(A::Ok);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].title, "");
    EXPECT_EQ(prompt.asked()[0].buttons, B::Ok);
    EXPECT_EQ(dir.names(), QStringList{"file5.txt"});
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
}

// The end number is left empty and cannot be read as a number. No pass has formed any paths yet,
// so both sides of the "To" in the error are blank.
TEST_F(RenameRunTest, UnreadableEndNumberFailsTheRun) {
    listFiles({"file5.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    state.commands.searchNum = "5";
    prompt.then(A::Ok);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].title, "TessaVane Rename Error");
    EXPECT_EQ(prompt.asked()[0].text, "Error Renaming\r  To  ");
    EXPECT_EQ(dir.names(), QStringList{"file5.txt"});
}

TEST_F(RenameRunTest, UnreadableNumberFailsAfterThePassHasEmptiedTheJournal) {
    // The Suffix# pass gets past its question, so it empties the journal
    // before it finds its start number unreadable; the Prefix# renames can
    // then no longer be undone, but they stay done and logged.
    listFiles({"a.txt"});
    messages(true);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "1";
    state.commands.suffixNum = "x";
    // The two Yes answers are for the prefix and suffix passes, and the OK is for the error that
    // follows.
    prompt.then(A::Yes).then(A::Yes).then(A::Ok);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 3u);
    expectAsked(2, "Error Renaming\r" + path("a.txt") + "  To  " + path("1a.txt"), "TessaVane Rename Error", B::Ok,
                PromptIcon::Warning);
    EXPECT_EQ(dir.names(), QStringList{"1a.txt"});
    EXPECT_TRUE(state.journal.rows.empty());
    EXPECT_EQ(state.history.lines.size(), 1);
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
}

// Padding follows the width of the start number: "08" with a step of 2 gives 08, 10 and 12. The
// extension pass uses the same step from 1 and puts 1, 3 and 5 after the extension. Three files in
// two passes make six renames.
TEST_F(RenameRunTest, NumberPassesPadAndNumberByPosition) {
    listFiles({"a.txt", "b.txt", "c.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "08";
    state.commands.incBy = "2";
    state.commands.extNum = "1";
    RenameRun(state);
    EXPECT_EQ(dir.names(), (QStringList{"08a.txt1", "10b.txt3", "12c.txt5"}));
    EXPECT_EQ(status.statusText(), "6 File(s) Renamed Successfully");
}

// The policy has an effect only while messages are on; with them off, a read-only file is renamed
// even under "Skip". The question asks whether to skip, so Yes leaves the file and No renames it.
TEST_F(RenameRunTest, AttributedFilesPolicy) {
    struct Case {
        bool messagesOn;
        QString policy;
        // The first answer is for the pass question and a second one for the attribute question,
        // so the expected number of questions includes the pass question too.
        std::vector<A> answers;
        bool renamed;
        std::size_t questions;
    };
    const Case cases[] = {
        {true, "Skip", {A::Yes}, false, 1},
        {true, "Ask", {A::Yes, A::Yes}, false, 2},
        {true, "Ask", {A::Yes, A::No}, true, 2},
        {true, "RenameAll", {A::Yes}, true, 1},
        {true, "None", {A::Yes}, true, 1},
        {false, "Skip", {}, true, 0},
        {false, "Ask", {}, true, 0},
    };
    for (const Case& c : cases) {
        FreshRun run(fs, status, simulation);
        TempDir& fresh = run.dir;
        ScriptedPrompt& script = run.prompt;
        AppState& s = run.state;
        run.listFiles({"r.txt"});
        ASSERT_TRUE(real.SetAttributes(fresh.folder() + "r.txt", AttrReadOnly).ok());
        s.prefs.messagesEnabled = c.messagesOn;
        s.prefs.attributedFiles = c.policy;
        s.commands.prefix = "n";
        for (A a : c.answers) script.then(a);
        RenameRun(s);
        EXPECT_EQ(fresh.exists("nr.txt"), c.renamed) << c.policy.toStdString() << c.messagesOn;
        ASSERT_EQ(script.asked().size(), c.questions);
        if (c.policy == "Ask" && c.messagesOn) {
            EXPECT_EQ(script.asked()[1].text,
                      "File:  " + fresh.folder() + "r.txt  Is Read Only, System or Hidden Skip File??");
            EXPECT_EQ(script.asked()[1].title, "TessaVane Warning!");
            EXPECT_EQ(script.asked()[1].buttons, B::YesNoCancel);
        }
    }
}

// a is renamed before the question about r comes up. Cancel does more than skip r: it also keeps z
// from being reached, while a1 stays and is counted.
TEST_F(RenameRunTest, CancelAtTheAttributeQuestionEndsTheRun) {
    listFiles({"a", "r", "z"});
    setAttributes("r", AttrReadOnly);
    messages(true, "Ask");
    state.commands.suffix = "1";
    prompt.then(A::Yes).then(A::Cancel);
    RenameRun(state);
    EXPECT_EQ(dir.names(), (QStringList{"a1", "r", "z"}));
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
}

TEST_F(RenameRunTest, SkippedSearchNumberTriesTheNextCandidate) {
    // 'a1b2' is read-only: with "Ask" answered Yes (skip) for the candidate
    // 1, the candidate 2 is tried and asked about in turn.
    listFiles({"a1b2"});
    setAttributes("a1b2", AttrReadOnly);
    messages(true, "Ask");
    state.page = CommandPage::NumberCommands;
    state.commands.searchNum = "1";
    state.commands.endNum = "5";
    state.commands.replaceNum = "7";
    // Yes starts the pass, the next Yes skips the candidate 1, and No means do not skip the
    // candidate 2.
    prompt.then(A::Yes).then(A::Yes).then(A::No);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 3u);
    // The replacement number moves on with the candidate: 1 would become 7, so 2 becomes 8, even
    // though the first replacement was skipped.
    EXPECT_EQ(dir.names(), QStringList{"a1b8"});
}

// The candidate 1 would turn a1b2 into a7b2, which exists. A run that went on to the candidate 2
// would leave a1b8 in the folder, which the list of names rules out.
TEST_F(RenameRunTest, ATakenSearchNumberTargetEndsTheEntry) {
    // Unlike an attributed file passed by above, a taken target ends the
    // entry: the candidate 2 is not tried, with or without the question.
    for (bool messagesOn : {true, false}) {
        FreshRun run(fs, status, simulation);
        run.listFiles({"a1b2"});
        run.dir.makeFile("a7b2", "keep");
        run.state.prefs.messagesEnabled = messagesOn;
        run.state.page = CommandPage::NumberCommands;
        run.state.commands.searchNum = "1";
        run.state.commands.endNum = "5";
        run.state.commands.replaceNum = "7";
        if (messagesOn) run.prompt.then(A::Yes).then(A::Ok);
        RenameRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), messagesOn ? 2u : 0u);
        if (messagesOn) {
            EXPECT_EQ(run.prompt.asked()[1].text, "File:  " + run.dir.folder() + "a7b2  Already Exists, Skip File??");
        }
        EXPECT_EQ(run.dir.names(), (QStringList{"a1b2", "a7b2"}));
        EXPECT_EQ(run.dir.read("a7b2"), "keep");
        EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
    }
}

TEST_F(RenameRunTest, SkippedSearchNumberDoesNotRetryTheSameNameAcrossAWideRange) {
    // IncBy 0 gives every candidate the same text and so the same new name;
    // the range spans nearly all of 64 bits. Passing the entry by once must
    // end it, not retry each candidate.
    listFiles({"a1.txt"});
    setAttributes("a1.txt", AttrReadOnly);
    messages(true, "Skip");
    state.page = CommandPage::NumberCommands;
    state.commands.searchNum = "1";
    // This is the largest value an unsigned 64-bit number can hold. Reading it into a signed type
    // would fail, and stepping through the range one candidate at a time would not end in any
    // useful time.
    state.commands.endNum = "18446744073709551615";
    state.commands.replaceNum = "7";
    state.commands.incBy = "0";
    // One answer is enough, as "Skip" passes the read-only file by without asking.
    prompt.then(A::Yes);
    RenameRun(state);
    EXPECT_EQ(dir.names(), QStringList{"a1.txt"});
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
}

// In simulation mode the run hands over to the simulation window before any pass, so even with
// messages on there is no question, and the status carries no count.
TEST_F(RenameRunTest, SimulationOpensTheWindowAndTouchesNothing) {
    listFiles({"a"});
    messages(true);
    state.simulationMode = true;
    state.commands.prefix = "p";
    RenameRun(state);
    EXPECT_EQ(simulation.opened, std::vector<SimulationKind>{SimulationKind::Rename});
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(dir.names(), QStringList{"a"});
    EXPECT_EQ(status.statusText(), " File(s) Renamed Successfully");
}

TEST_F(RenameRunTest, ProgressFollowsTheEntriesAndEndsAtZero) {
    listFiles({"a", "b", "c", "d", "e"});
    messages(false);
    state.commands.prefix = "p";
    RenameRun(state);
    // The progress is still visible after the run; the run sets it back to zero but does not hide
    // it.
    EXPECT_TRUE(status.progressVisible());
    // Five entries give four updates, so the progress is not set once for every entry. A change to
    // how often it is updated will show up here.
    EXPECT_EQ(status.progressValueSets(), 4);  // entries 1, 2, 3 and the end step
    EXPECT_EQ(status.progressValue(), 0);
}

}  // namespace
}  // namespace tv::test
