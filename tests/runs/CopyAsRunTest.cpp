/*
 * Checks CopyAsRun, which copies the listed files under the names the filled commands make and
 * leaves the originals and the list alone. A test lists files in a temporary folder, scripts the
 * answers in the order the questions will come, starts the run, and then looks at the questions,
 * names, contents and status line. A listed file holds its own name as content, so reading a
 * target tells whose copy it is, or that the "old" file stayed. Where the files of one case would
 * disturb the next, a FreshRun brings its own folder, prompt and state, while fs, status and
 * simulation stay those of the fixture.
 */
#include "RunFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

class CopyAsRunTest : public RunFixture {};

// Both passes start from the listed names, so the suffix pass makes "aB.txt" and not "AaB.txt".
// Two files in two passes give the 4 copies and the 4 history lines.
TEST_F(CopyAsRunTest, EachFilledCommandCopiesFromTheListedNames) {
    listFiles({"a.txt", "b.txt"});
    messages(true);
    state.commands.prefix = "A";
    state.commands.suffix = "B";
    prompt.then(A::Yes).then(A::Yes);
    CopyAsRun(state);
    expectAsked(0, "Copy Files Adding Prefix  A.. ??", "TessaVane Question", B::YesNo);
    expectAsked(1, "Copy Files Adding Suffix B..  ??", "TessaVane Question", B::YesNo);
    EXPECT_EQ(dir.names(), (QStringList{"Aa.txt", "Ab.txt", "a.txt", "aB.txt", "b.txt", "bB.txt"}));
    EXPECT_EQ(dir.read("aB.txt"), "a.txt");
    EXPECT_EQ(listedNames(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(status.statusText(), "4 File(s) Copied Successfully");
    EXPECT_FALSE(status.busy());
    ASSERT_EQ(state.history.lines.size(), 4);
    EXPECT_EQ(state.history.lines[0], path("a.txt") + "   Copied As   " + path("Aa.txt"));
    // Copies add no rows to the journal of renames.
    EXPECT_TRUE(state.journal.rows.empty());
}

TEST_F(CopyAsRunTest, NumbersAreNotPadded) {
    listFiles({"a.txt", "b.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    // The number is read as 1 and its zeros are dropped: the first file gets 1, the next 2.
    state.commands.prefixNum = "001";
    CopyAsRun(state);
    EXPECT_EQ(dir.names(), (QStringList{"1a.txt", "2b.txt", "a.txt", "b.txt"}));
}

TEST_F(CopyAsRunTest, NumberQuestions) {
    listFiles({"a7"});
    messages(true);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "1";
    state.commands.suffixNum = "2";
    state.commands.extNum = "3";
    state.commands.searchNum = "7";
    state.commands.endNum = "7";
    state.commands.replaceNum = "9";
    // A No skips only its own pass, so all four questions still come, and nothing is copied.
    for (int i = 0; i < 4; ++i) prompt.then(A::No);
    CopyAsRun(state);
    expectAsked(0, "Copy Files Adding Prefix Number  1.. ??", "TessaVane Question", B::YesNo);
    expectAsked(1, "Copy Files Adding Suffix Number  ..2 ??", "TessaVane Question", B::YesNo);
    expectAsked(2, "Copy Files Adding Extension Number  ..3 ??", "TessaVane Question", B::YesNo);
    expectAsked(3, "Search for numbers between  7 and 7 and replace with numbers starting at 9 ??",
                "TessaVane Question", B::YesNo);
    EXPECT_EQ(status.statusText(), "0 File(s) Copied Successfully");
}

TEST_F(CopyAsRunTest, TextQuestions) {
    listFiles({"a.txt"});
    messages(true);
    state.commands.search = "a";
    state.commands.replace = "b";
    state.commands.remove = "1";
    state.commands.startPos = "1";
    state.commands.ext = "bak";
    state.commands.caseMode = "UPPER CASE";  // Copy As has no case pass
    for (int i = 0; i < 3; ++i) prompt.then(A::No);
    CopyAsRun(state);
    ASSERT_EQ(prompt.asked().size(), 3u);
    EXPECT_EQ(prompt.asked()[0].text, "Copy files Searching For First Occurrence of  a  And Replace With  b  ??");
    EXPECT_EQ(prompt.asked()[1].text, "Copy File Removing  1 Characters Starting at Position  1.. ??");
    EXPECT_EQ(prompt.asked()[2].text, "Copy Files and Rename Ext.  To *.bak ??");
}

TEST_F(CopyAsRunTest, OverwriteQuestionYesNoCancel) {
    struct Case {
        A answer;
        QByteArray content;
        QString status;
    };
    // "pa.txt" is taken and "pb.txt" is free. Yes replaces the first and copies the second (2), No
    // passes the first by and copies the second (1), and Cancel ends the run before "pb.txt" is
    // made (0).
    for (const Case& c : {Case{A::Yes, "a.txt", "2 File(s) Copied Successfully"},
                          Case{A::No, "old", "1 File(s) Copied Successfully"},
                          Case{A::Cancel, "old", "0 File(s) Copied Successfully"}}) {
        FreshRun run(fs, status, simulation);
        TempDir& fresh = run.dir;
        ScriptedPrompt& script = run.prompt;
        AppState& s = run.state;
        run.listFiles({"a.txt", "b.txt"});
        fresh.makeFile("pa.txt", "old");
        s.prefs.messagesEnabled = true;
        s.commands.prefix = "p";
        // The first answer is for the question of the prefix pass, the second for the file that
        // exists.
        script.then(A::Yes).then(c.answer);
        CopyAsRun(s);
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].text, "File:  " + fresh.folder() + "pa.txt  Already Exists, Overwright File??");
        EXPECT_EQ(script.asked()[1].title, "TessaVane Warning!");
        EXPECT_EQ(script.asked()[1].buttons, B::YesNoCancel);
        EXPECT_EQ(fresh.read("pa.txt"), c.content);
        EXPECT_EQ(fresh.exists("pb.txt"), c.answer != A::Cancel);
        EXPECT_EQ(status.statusText(), c.status);
    }
}

// The suffix number pass has a title of its own, spelled differently from the one the prefix pass
// shows for the same question, so the two cannot share one text.
TEST_F(CopyAsRunTest, SuffixNumberOverwriteTitleIsLowerCaseV) {
    listFiles({"a"});
    dir.makeFile("a1", "old");
    messages(true);
    state.page = CommandPage::NumberCommands;
    state.commands.suffixNum = "1";
    prompt.then(A::Yes).then(A::No);
    CopyAsRun(state);
    EXPECT_EQ(prompt.asked()[1].title, "Tessavane Warning!");
}

// With messages off nobody can be asked about a target that exists, so the pass decides. Prefix,
// suffix, search and replace, and remove copy over it; the extension pass, though on the text
// page, keeps it, as the four number passes do.
TEST_F(CopyAsRunTest, MessagesOffReplacesOnlyInTheTextRenamingPasses) {
    struct Case {
        const char* pass;
        CommandPage page;
        std::function<void(CommandSet&)> fill;
        QString target;
        bool replaces;
    };
    // Each target must be exactly the name its pass makes from "a5.txt": removing 1 character at
    // position 1 gives "5.txt", and an extension number goes after the whole extension, "a5.txt1".
    const Case cases[] = {
        {"prefix", CommandPage::TextCommands, [](CommandSet& c) { c.prefix = "p"; }, "pa5.txt", true},
        {"suffix", CommandPage::TextCommands, [](CommandSet& c) { c.suffix = "s"; }, "a5s.txt", true},
        {"search and replace", CommandPage::TextCommands, [](CommandSet& c) { c.search = "a"; c.replace = "b"; },
         "b5.txt", true},
        {"remove", CommandPage::TextCommands, [](CommandSet& c) { c.remove = "1"; c.startPos = "1"; }, "5.txt",
         true},
        {"extension", CommandPage::TextCommands, [](CommandSet& c) { c.ext = "bak"; }, "a5.bak", false},
        {"prefix number", CommandPage::NumberCommands, [](CommandSet& c) { c.prefixNum = "1"; }, "1a5.txt", false},
        {"suffix number", CommandPage::NumberCommands, [](CommandSet& c) { c.suffixNum = "1"; }, "a51.txt", false},
        {"extension number", CommandPage::NumberCommands, [](CommandSet& c) { c.extNum = "1"; }, "a5.txt1", false},
        {"search number", CommandPage::NumberCommands,
         [](CommandSet& c) { c.searchNum = "5"; c.endNum = "5"; c.replaceNum = "7"; }, "a7.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        FreshRun run(fs, status, simulation);
        run.listFiles({"a5.txt"});
        run.dir.makeFile(c.target, "old");
        run.state.prefs.messagesEnabled = false;
        run.state.page = c.page;
        c.fill(run.state.commands);
        CopyAsRun(run.state);
        QStringList names{"a5.txt", c.target};
        names.sort();
        // A target entered wrongly in the table would show here as a third file, so "old" cannot
        // be read back merely because the copy went elsewhere.
        EXPECT_EQ(run.dir.names(), names);
        EXPECT_EQ(run.dir.read(c.target), c.replaces ? "a5.txt" : "old");
        EXPECT_EQ(status.statusText(), c.replaces ? "1 File(s) Copied Successfully" : "0 File(s) Copied Successfully");
        EXPECT_TRUE(run.prompt.asked().empty());
    }
}

// Names a rule makes alike (burst shots by their date taken, a removed
// character): the second copy is passed by, never copied over the first,
// asked or not; a file that was there before the run may still be replaced.
TEST_F(CopyAsRunTest, CopiesOfOneRunNeverReplaceEachOther) {
    for (const bool asked : {false, true}) {
        for (const bool there : {false, true}) {
            SCOPED_TRACE(testing::Message() << "messages " << asked << ", file there " << there);
            FreshRun run(fs, status, simulation);
            run.listFiles({"ab.txt", "ac.txt"});
            if (there) run.dir.makeFile("a.txt", "old");
            run.state.prefs.messagesEnabled = asked;
            run.state.commands.remove = "1";
            // Removing 1 character at position 2 turns both "ab.txt" and "ac.txt" into "a.txt".
            run.state.commands.startPos = "2";
            if (asked) run.prompt.then(A::Yes);   // the remove pass
            if (asked && there) run.prompt.then(A::Yes);   // replace the file that was there
            CopyAsRun(run.state);
            EXPECT_EQ(run.dir.names(), (QStringList{"a.txt", "ab.txt", "ac.txt"}));
            EXPECT_EQ(run.dir.read("a.txt"), "ab.txt");
            EXPECT_EQ(status.statusText(), "1 File(s) Copied Successfully");
            EXPECT_EQ(run.state.history.lines.size(), 1);
            // The clash of "ac.txt" with the copy just made raises no question: one is for the
            // pass, and a second comes only for the file that was there before.
            EXPECT_EQ(run.prompt.asked().size(), asked ? (there ? 2u : 1u) : 0u);
        }
    }
}

// Replacing "b" with "b" makes the source its own target. This pass copies over existing files
// when messages are off, so without a check for the same file the content would be at risk.
TEST_F(CopyAsRunTest, CopyOntoItselfKeepsTheFile) {
    listFiles({"abc"});
    messages(false);
    state.commands.search = "b";
    state.commands.replace = "b";
    CopyAsRun(state);
    EXPECT_EQ(dir.names(), QStringList{"abc"});
    EXPECT_EQ(dir.read("abc"), "abc");
}

TEST_F(CopyAsRunTest, ReadOnlyTargetIsNeverReplaced) {
    listFiles({"a"});
    dir.makeFile("pa", "old");
    setAttributes("pa", AttrReadOnly);
    // With messages off the prefix pass replaces an ordinary file; here the read-only attribute
    // leads to an error box instead, which needs its Ok.
    messages(false);
    state.commands.prefix = "p";
    prompt.then(A::Ok);
    CopyAsRun(state);
    expectAsked(0, "Error Copying\r" + path("a") + "  To  " + path("pa"), "TessaVane Copy Error", B::Ok,
                PromptIcon::Warning);
    EXPECT_EQ(dir.read("pa"), "old");
    EXPECT_EQ(status.statusText(), "0 File(s) Copied Successfully");
}

TEST_F(CopyAsRunTest, FailureKeepsTheCopiesMade) {
    listFiles({"a", "b", "c"});
    // Only the second of three copies is refused. The run ends there: "pa" stays, and "pc" is not
    // made although nothing stands in its way.
    fs.refuseCopyTo.insert(path("pb"));
    messages(false);
    state.commands.prefix = "p";
    prompt.then(A::Ok);
    CopyAsRun(state);
    EXPECT_EQ(prompt.asked()[0].text, "Error Copying\r" + path("b") + "  To  " + path("pb"));
    EXPECT_EQ(dir.names(), (QStringList{"a", "b", "c", "pa"}));
    EXPECT_EQ(status.statusText(), "1 File(s) Copied Successfully");
}

TEST_F(CopyAsRunTest, NothingToDo) {
    struct Case {
        CommandPage page;
        std::function<void(CommandSet&)> fill;
    };
    // None of these gives a pass to run: a case mode does not count for copying, a number needs a
    // step in incBy, and the last has nothing filled in.
    const Case cases[] = {
        {CommandPage::TextCommands, [](CommandSet& c) { c.caseMode = "UPPER CASE"; }},
        {CommandPage::NumberCommands, [](CommandSet& c) { c.prefixNum = "1"; c.incBy = ""; }},
        {CommandPage::NumberCommands, [](CommandSet&) {}},
    };
    listFiles({"a"});
    messages(true);
    for (const Case& c : cases) {
        state.page = c.page;
        // Starts from the defaults, so that no command of the case before is carried over.
        state.commands = CommandSet{};
        c.fill(state.commands);
        prompt.then(A::Ok);
        // The prompt is shared by the cases and keeps its earlier questions, so the growth is
        // checked and not the total.
        const std::size_t before = prompt.asked().size();
        CopyAsRun(state);
        ASSERT_EQ(prompt.asked().size(), before + 1);
        EXPECT_EQ(prompt.asked().back().text, "Nothing To Do   Please Enter a Suffix, Prefix Etc.");
        EXPECT_EQ(prompt.asked().back().title, "");
        EXPECT_EQ(status.statusText(), "0 File(s) Copied Successfully");
    }
    EXPECT_EQ(dir.names(), QStringList{"a"});
}

TEST_F(CopyAsRunTest, RemovePassEmptiesTheJournalOtherPassesDoNot) {
    listFiles({"abc"});
    messages(false);
    // A row as an earlier rename would leave it. The prefix pass must keep it, and the remove pass
    // clears it.
    state.journal.rows.push_back({"/x/a", "/x/b", "b"});
    state.commands.prefix = "p";
    CopyAsRun(state);
    EXPECT_EQ(state.journal.rows.size(), 1u);
    // Clears the prefix too, so that the second run has the remove pass alone.
    state.commands = CommandSet{};
    state.commands.remove = "1";
    state.commands.startPos = "1";
    CopyAsRun(state);
    EXPECT_TRUE(state.journal.rows.empty());
    EXPECT_TRUE(dir.exists("bc"));
}

TEST_F(CopyAsRunTest, SearchRangeRefusedAndSimulation) {
    listFiles({"a5"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    // The range starts at 6 and ends at 5, so the run shows one box and copies nothing.
    state.commands.searchNum = "6";
    state.commands.endNum = "5";
    prompt.then(A::Ok);
    CopyAsRun(state);
    EXPECT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].title, "");
    EXPECT_EQ(dir.names(), QStringList{"a5"});

    // The commands still hold the refused range, yet the simulation opens. The list of opened
    // simulations covers both runs, so a single entry also shows that the refused one opened none.
    state.simulationMode = true;
    CopyAsRun(state);
    EXPECT_EQ(simulation.opened, std::vector<SimulationKind>{SimulationKind::Copy});
    EXPECT_EQ(status.statusText(), "0 File(s) Copied Successfully");
}

}  // namespace
}  // namespace tv::test
