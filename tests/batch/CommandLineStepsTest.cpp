/*
 * Checks what a command line of setting numbers does, from splitting the text to the files left on
 * disk. A test saves numbered settings, then run() splits the text, refuses it if a piece is not a
 * number, and loads and runs the settings in turn against the main window's state. The fake host
 * and the simulation recorder note waits, exits and openings in order, and a wait returns at once,
 * so the five-second pauses cost no time. The fixture fails a test that leaves a queued answer
 * unused, so the number of then() calls must match the boxes expected.
 */
#include "BatchRunFixture.h"

#include "batch/ErrorCountingPrompt.h"
#include "support/Fifo.h"

namespace tv::test {
namespace {

using Events = std::vector<std::string>;

TEST(SplitCommandLineTest, BlanksAndTabsSeparateAndMaxArgsCuts) {
    EXPECT_EQ(splitCommandLine("", 100), QStringList{});
    EXPECT_EQ(splitCommandLine(" \t ", 100), QStringList{});
    // Quotes do not hold words together: "7 8" in quotes becomes two pieces, each keeping its own
    // quote mark.
    EXPECT_EQ(splitCommandLine("  3\t\t5 \"7 8\" ", 100), (QStringList{"3", "5", "\"7", "8\""}));
    EXPECT_EQ(splitCommandLine("1 2 3", 2), (QStringList{"1", "2"}));
    // One number more than the limit, so the last piece kept must be 100 and 101 must be gone.
    QString many;
    for (int i = 1; i <= 101; ++i) many += QString::number(i) + " ";
    const QStringList args = splitCommandLine(many, 100);
    ASSERT_EQ(args.size(), 100);
    EXPECT_EQ(args.back(), "100");
}

class CommandLineRunTest : public BatchRunFixture {
protected:
    // Saves a setting that puts the prefix before every .txt file in the work folder. The new name
    // still ends in .txt, so a later setting on the same command line finds the file again.
    void savePrefixRun(int number, const QString& prefix) {
        save(number, {{"Drive", "/"}, {"Dir", work}, {"Filter", "*.txt"}, {"Prefix", prefix},
                      {"Rename", "Yes"}, {"Copy", "No"}, {"Display Tab", "Rename"}, {"Show Folders", "No"}});
    }
};

TEST_F(CommandLineRunTest, NoArgumentsRunNothingAndEndOnlyWhenUnattended) {
    files.makeFile("a.txt");
    run("");
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(files.names(), QStringList{"a.txt"});
    // Blanks alone count as no arguments. An unattended program still has to end, and does so
    // without the five-second wait, as there is no result to show.
    run("  ", true);
    EXPECT_EQ(host.events, Events{"exit"});
}

TEST_F(CommandLineRunTest, SettingsRunInTurnAndAutoExitEndsAfterTheLast) {
    files.makeFile("a.txt");
    files.makeFile("b.log");
    savePrefixRun(3, "x_");
    savePrefixRun(5, "y_");
    state.prefs.autoExit = "True";
    EXPECT_EQ(run("3 5"), (QStringList{"3", "5"}));
    // Setting 3 makes x_a.txt from a.txt, and setting 5 then makes y_x_a.txt from that; b.log does
    // not match the filter. There is one wait, after the last setting and not between the two.
    EXPECT_EQ(files.names(), (QStringList{"b.log", "y_x_a.txt"}));
    EXPECT_EQ(host.events, (Events{"wait 5000", "exit"}));
    // The run asks nothing although messages were on at its start, and they are on again once it
    // has ended.
    EXPECT_TRUE(state.prefs.messagesEnabled);
    EXPECT_EQ(state.selection.filter, "*.txt");
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(CommandLineRunTest, TheLastNumberDecidesTheEnd) {
    files.makeFile("a.txt");
    savePrefixRun(4, "p_");
    state.prefs.autoExit = "True";
    struct Case {
        const char* args;
        Events events;
    };
    // Auto exit looks at the last number, not at whether a setting ran. "4 0" runs setting 4 but
    // ends on 0, so the program stays open; "0 100" runs nothing, yet 100 is above 0 and ends it.
    const Case cases[] = {
        {"100", {"wait 5000", "exit"}},   // skipped, yet above 0
        {"0", {}},
        {"-3", {}},
        {"4 0", {}},
        {"0 100", {"wait 5000", "exit"}},
    };
    for (const Case& c : cases) {
        host.events.clear();
        run(c.args);
        EXPECT_EQ(host.events, c.events) << c.args;
    }
    EXPECT_EQ(files.names(), QStringList{"p_a.txt"});   // only "4 0" ran setting 4

    // Unattended, the program waits and ends even with auto exit off and a last number of 0. The
    // file names are checked before this loop because "4 0" runs setting 4 again in it.
    state.prefs.autoExit = "False";
    for (const char* args : {"100", "4 0", "0"}) {
        host.events.clear();
        run(args, true);
        EXPECT_EQ(host.events, (Events{"wait 5000", "exit"})) << args;
    }
}

// Whatever comes first, an argument that is not a bare number refuses the
// whole command line before any setting runs: a glob of files or a
// section name typed by hand must not run the settings before it.
TEST_F(CommandLineRunTest, AnArgumentThatIsNoNumberRefusesTheWholeCommandLine) {
    files.makeFile("a.txt");
    // Settings 1, 3 and 7 exist so that a number standing before the bad argument would rename
    // a.txt if it were run too early.
    savePrefixRun(3, "p_");
    savePrefixRun(1, "q_");
    savePrefixRun(7, "r_");
    state.prefs.autoExit = "True";
    // These go in as lists, which keeps blanks inside an argument: "3 " and the empty text reach
    // the number check as they are. 99999999999 has digits only but does not fit into 32 bits.
    const std::vector<QStringList> cases = {
        {"1", "Setting", "#3"}, {"1", "3x"}, {"1", "99999999999"}, {"1", "7 - Track.mp3"},
        {"7", "3 "},            {"01 Intro.jpg"}, {"1", "+"},       {"3", ""},
    };
    for (const QStringList& args : cases) {
        prompt.then(PromptAnswer::Ok);
        host.events.clear();
        // The prompt's record grows over the whole loop, so the new box is found by counting from
        // here.
        const std::size_t before = prompt.asked().size();
        BatchRun batch{state, file, host, false};
        GetCommandLine(batch, args);
        ASSERT_EQ(prompt.asked().size(), before + 1) << args.join('|').toStdString();
        EXPECT_EQ(prompt.asked().back().text, "Invalid Command Line Parameter");
        EXPECT_EQ(prompt.asked().back().title, "TessaVane Command Line Error");
        EXPECT_EQ(prompt.asked().back().icon, PromptIcon::Error);
        EXPECT_TRUE(host.events.empty()) << args.join('|').toStdString();
    }
    EXPECT_EQ(files.names(), QStringList{"a.txt"});
    // The text form is split at blanks first, as before, and refused the same way.
    prompt.then(PromptAnswer::Ok);
    run("1 Setting #3");
    EXPECT_EQ(files.names(), QStringList{"a.txt"});
    prompt.then(PromptAnswer::Ok);
    // A refused command line leaves an attended program open even with auto exit on, but an
    // unattended one waits and ends.
    run("x", true);
    EXPECT_EQ(host.events, (Events{"wait 5000", "exit"}));
}

// 2147483647 is the largest 32-bit value and the number after it is refused. Leading zeros and a
// sign are allowed, while blanks, a line end, a lone sign and digits of other scripts are not.
TEST(SettingNumberTest, OnlyBareWholeNumbersWithinThirtyTwoBits) {
    EXPECT_EQ(settingNumber("3"), 3);
    EXPECT_EQ(settingNumber("-4"), -4);
    EXPECT_EQ(settingNumber("+05"), 5);
    EXPECT_EQ(settingNumber("2147483647"), 2147483647);
    for (const char* no : {"", " 3", "3 ", "+", "-", "3.0", "0x3", "2147483648", "٣", "3\n"})
        EXPECT_FALSE(settingNumber(QString::fromUtf8(no)).has_value()) << no;
}

TEST_F(CommandLineRunTest, ArgumentsPastTheHundredthAreIgnored) {
    files.makeFile("a.txt");
    savePrefixRun(7, "p_");
    state.prefs.autoExit = "True";
    // The text holds 102 pieces: 99 zeros, then 7 as the hundredth. The cut comes before the
    // number check, so "x" cannot refuse the line, and 7 is the last number that decides the end.
    const QStringList args = run(QString("0 ").repeated(99) + "7 x 8");
    EXPECT_EQ(args.size(), 100);
    EXPECT_TRUE(prompt.asked().empty());   // "x" was never looked at
    EXPECT_EQ(files.names(), QStringList{"p_a.txt"});
    EXPECT_EQ(host.events, (Events{"wait 5000", "exit"}));
}

TEST_F(CommandLineRunTest, ASimulatedSettingIsShownForFiveSecondsThenClosed) {
    files.makeFile("a.txt");
    save(2, {{"Dir", work}, {"Prefix", "p_"}, {"Simulate", "Yes"}, {"Rename", "Yes"}, {"Display Tab", "Rename"}});
    save(6, {{"Dir", work}, {"Prefix", "p_"}, {"Simulate", "Yes"}, {"Rename", "No"}, {"Display Tab", "Rename"}});
    state.prefs.autoExit = "True";
    // Writes the waits into the simulation's own list, so that their order against opening and
    // closing can be checked.
    host.duringWait = [&] { simulation.events.push_back("waiting"); };
    run("2");
    // The first wait shows the simulation and comes before it is closed; the second is the one
    // before the program ends.
    EXPECT_EQ(simulation.events, (Events{"open rename", "waiting", "close", "waiting"}));
    EXPECT_EQ(host.events, (Events{"wait 5000", "wait 5000", "exit"}));
    EXPECT_EQ(files.names(), QStringList{"a.txt"});

    simulation.events.clear();
    host.events.clear();
    state.prefs.autoExit = "False";
    // With Rename off no simulation window is opened, but the wait and the close still happen.
    // Auto exit is off now, so there is no second wait.
    run("6");   // nothing to simulate, yet the wait stays
    EXPECT_EQ(simulation.events, (Events{"waiting", "close"}));
    EXPECT_EQ(host.events, Events{"wait 5000"});
}

TEST_F(CommandLineRunTest, AProgramClosedDuringAWaitRunsNothingMore) {
    files.makeFile("a.txt");
    save(2, {{"Dir", work}, {"Prefix", "p_"}, {"Simulate", "Yes"}, {"Rename", "Yes"}, {"Display Tab", "Rename"}});
    savePrefixRun(3, "q_");
    state.prefs.autoExit = "True";
    // Makes wait() return false, which means the program is closing. The run must then stop at
    // once: no closing of the simulation, no setting 3 and no exit call.
    host.programEnds = true;
    run("2 3");
    EXPECT_EQ(host.events, Events{"wait 5000"});
    EXPECT_EQ(simulation.events, Events{"open rename"});
    EXPECT_EQ(files.names(), QStringList{"a.txt"});
}

TEST_F(CommandLineRunTest, AFilesSettingOnTheAttributePageRunsTheAttributeRun) {
    files.makeFile("a.txt");
    // Rename=Yes does not rename here. The attribute tab turns the run into an attribute run, so
    // the stored prefix has no effect on the name.
    save(8, {{"Dir", work}, {"Prefix", "p_"}, {"Rename", "Yes"}, {"Display Tab", "Attrib"},
             {"SetReadOnly", "Yes"}, {"SetHidden", "No"}});
    run("8");
    EXPECT_EQ(files.names(), QStringList{"a.txt"});
    std::uint32_t bits = 0;
    ASSERT_TRUE(fs.GetAttributes(files.folder() + "a.txt", bits).ok());
    // Compared for equality and not as a mask, so any further attribute bit would fail the test.
    EXPECT_EQ(bits, std::uint32_t(AttrReadOnly));
    EXPECT_EQ(state.page, CommandPage::AttributeCommands);
}

// The settings form keeps one of the two boxes checked on its text page, but a stored setting may
// say Yes to both, and then both are carried out.
TEST_F(CommandLineRunTest, CopyRunsAfterRename) {
    files.makeFile("a.txt", "A");
    save(9, {{"Dir", work}, {"Prefix", "n_"}, {"Rename", "Yes"}, {"Copy", "Yes"}, {"Display Tab", "Rename"}});
    run("9");
    // Rename gives "n_a.txt"; Copy As then copies the renamed entry with the prefix again.
    EXPECT_EQ(files.names(), (QStringList{"n_a.txt", "n_n_a.txt"}));
    EXPECT_EQ(files.read("n_n_a.txt"), QByteArray("A"));
}

// The state is filled with values that differ from the defaults, so that each check below shows a
// reset and not a value that was there all along.
TEST_F(CommandLineRunTest, ANeverSavedSettingResetsTheStateAndRunsNothing) {
    files.makeFile("a.txt");
    save(1, {{"Prefix", "x"}});   // the file exists, setting 2 does not
    state.commands.prefix = "old";
    state.commands.incBy = "1";
    state.commands.mode = "All Occurrences";
    state.commands.setHidden = true;
    state.simulationMode = true;
    state.selection.setFilter("*.log");
    state.selection.selectedFolder = work;
    state.selection.SelectFolder();
    state.selection.AddAll();
    state.page = CommandPage::NumberCommands;
    run("2");
    EXPECT_TRUE(state.selection.renameList.files().empty());
    EXPECT_EQ(state.selection.selectedFolder, "/");
    // A missing filter becomes "*.*" in the main window's state, whereas the settings form shows
    // it as empty.
    EXPECT_EQ(state.selection.filter, "*.*");
    CommandSet empty;
    empty.incBy.clear();
    EXPECT_EQ(state.commands, empty);
    EXPECT_EQ(state.page, CommandPage::AttributeCommands);
    EXPECT_EQ(state.selection.renameList.mode(), ListMode::Files);
    EXPECT_FALSE(state.simulationMode);
    EXPECT_TRUE(state.prefs.messagesEnabled);
    EXPECT_EQ(files.names(), QStringList{"a.txt"});
}

TEST_F(CommandLineRunTest, AStoredFirstChoiceLeavesTheChoiceAndOddValuesToo) {
    // "First Occurrence" is the first entry and "add ext." does not match its entry's case, so
    // both leave the earlier choice standing. The other two are exact later entries and are
    // applied.
    save(1, {{"Dir", work}, {"Mode", "First Occurrence"}, {"Case", "lower case"}, {"Ext Mode", "add ext."},
             {"WhileAddingNumb", "Remove Extension"}});
    state.commands.mode = "All Occurrences";
    state.commands.extMode = "Add Ext.";
    run("1");
    EXPECT_EQ(state.commands.mode, "All Occurrences");
    EXPECT_EQ(state.commands.caseMode, "lower case");
    EXPECT_EQ(state.commands.extMode, "Add Ext.");
    EXPECT_EQ(state.commands.whileAddingNumb, "Remove Extension");
}

TEST_F(CommandLineRunTest, AMissingFolderStopsThatSettingOnlyAndTheSwitchReturnsToThePreferenceAfterwards) {
    files.makeFile("a.txt");
    save(1, {{"Dir", work + "/gone"}, {"Prefix", "x_"}, {"Rename", "Yes"}, {"Display Tab", "Rename"}});
    savePrefixRun(2, "y_");
    // One answer is enough: the missing folder is the one box this run shows.
    prompt.then(PromptAnswer::Ok);
    run("1");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Can't Find " + work + "/gone or Problem With TessaVane.ini File ");
    EXPECT_EQ(prompt.asked()[0].title, "Error Getting Setting");
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Error);
    // The program stays open: later manual runs ask again.
    EXPECT_TRUE(state.prefs.messagesEnabled);
    EXPECT_EQ(files.names(), QStringList{"a.txt"});

    prompt.then(PromptAnswer::Ok);
    // Setting 1 fails as before and a.txt is untouched, then setting 2 makes y_a.txt from it. The
    // total of two boxes shows that setting 2 asked nothing.
    run("1 2");   // setting 2 still runs unasked
    EXPECT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(files.names(), QStringList{"y_a.txt"});
    EXPECT_TRUE(state.prefs.messagesEnabled);

    // A stored "Disable" is what the switch returns to, also after a setting
    // that ran to its end.
    state.prefs.messagesPreferred = false;
    run("2");
    EXPECT_FALSE(state.prefs.messagesEnabled);
}

// A FIFO where the settings file should be would make the run wait for a
// writer for good; it is the setting's error instead, and the run goes on.
TEST_F(CommandLineRunTest, ASettingsFileThatIsNoRegularFileIsTheSettingsError) {
    files.makeFile("a.txt");
    FifoWithWriter fifo(file.path(), "[Setting #1]\nDir=" + work.toUtf8() + "\nPrefix=x_\nRename=Yes\nDisplay Tab=Rename\n");
    ASSERT_TRUE(fifo.made());
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    // The same number twice gives two errors, which proves that the run went on after the first.
    run("1 1");
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].text, "Can't Find  or Problem With TessaVane.ini File ");
    EXPECT_EQ(prompt.asked()[0].title, "Error Getting Setting");
    EXPECT_EQ(files.names(), QStringList{"a.txt"});
}

TEST_F(CommandLineRunTest, RecurseThenFoldersMode) {
    // The file lies two levels down, so it is reached only if the recursion goes below the first
    // subfolder.
    files.makeFolder("top/inner");
    files.makeFile("top/inner/deep.txt");
    save(1, {{"Dir", work}, {"Recurse", "Yes"}, {"Show Folders", "No"}, {"Prefix", "r_"}, {"Rename", "Yes"},
             {"Display Tab", "Rename"}});
    // Recurse is not stored here, so only the folder directly in the work folder is renamed: top
    // becomes top_f, and what it holds moves with it.
    save(2, {{"Dir", work}, {"Show Folders", "Yes"}, {"Suffix", "_f"}, {"Rename", "Yes"}, {"Display Tab", "Rename"},
             {"Prefix#", "1"}});
    run("1");
    EXPECT_TRUE(files.exists("top/inner/r_deep.txt"));
    run("2");
    EXPECT_EQ(state.selection.renameList.mode(), ListMode::Folders);
    EXPECT_EQ(state.selection.view.heading, "Folder Select Window");
    EXPECT_EQ(state.selection.view.modeButtonCaption, "Show Files");
    EXPECT_FALSE(state.selection.view.copyAsEnabled);
    EXPECT_EQ(state.commands.prefixNum, "1");   // the mode set-up clears nothing
    EXPECT_EQ(files.names(), QStringList{"top_f"});
}

// "Regular Expression" is loaded like the other Replace Modes; its bad
// pattern is an error message even with messages off, and nothing is renamed.
TEST_F(CommandLineRunTest, RegularExpressionModeLoadsAndABadPatternIsAnError) {
    files.makeFile("ab.txt");
    save(3, {{"Dir", work}, {"Search", R"(^(\w))"}, {"Replace", R"([\1])"}, {"Mode", "Regular Expression"},
             {"Rename", "Yes"}, {"Display Tab", "Rename"}});
    // The pattern catches the first letter and the replacement puts it in square brackets, so
    // ab.txt becomes [a]b.txt.
    run("3");
    EXPECT_EQ(state.commands.mode, "Regular Expression");
    EXPECT_EQ(files.names(), QStringList{"[a]b.txt"});

    // The prefix alone would be enough to rename the file. An unchanged name therefore shows that
    // the bad pattern stops the whole rename and not just the replacing.
    save(4, {{"Dir", work}, {"Prefix", "p_"}, {"Search", "(["}, {"Mode", "Regular Expression"}, {"Rename", "Yes"},
             {"Display Tab", "Rename"}});
    prompt.then(PromptAnswer::Ok);
    run("4");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_TRUE(prompt.asked()[0].text.startsWith(R"(The Search pattern "([" is not a valid regular expression)"));
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Error);
    EXPECT_EQ(files.names(), QStringList{"[a]b.txt"});
}

// Of the six boxes three are counted: the warning, the error, and the one without an icon asked
// while messages are off. The information box is left out, as are the errors before startCounting
// and after stopCounting.
TEST(ErrorCountingPromptTest, CountsErrorsWhileCountingOnly) {
    ScriptedPrompt inner;
    for (int i = 0; i < 6; ++i) inner.then(PromptAnswer::Ok);
    ErrorCountingPrompt counting(inner);
    Preferences prefs;
    prefs.messagesEnabled = true;
    counting.ask("before", "", PromptButtons::Ok, PromptIcon::Error);
    counting.startCounting(prefs);
    counting.ask("info", "", PromptButtons::Ok, PromptIcon::Information);
    counting.ask("failure", "", PromptButtons::Ok, PromptIcon::Warning);
    counting.ask("error", "", PromptButtons::Ok, PromptIcon::Error);
    prefs.messagesEnabled = false;
    counting.ask("refused", "", PromptButtons::Ok, PromptIcon::None);
    counting.stopCounting();
    counting.ask("after", "", PromptButtons::Ok, PromptIcon::Error);
    EXPECT_EQ(counting.errors(), 3);
    // Counting only listens in: all six boxes, counted or not, are passed on to the inner prompt.
    EXPECT_EQ(inner.asked().size(), 6u);
}

}  // namespace
}  // namespace tv::test
