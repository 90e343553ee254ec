/*
 * Checks the names the rename simulation works out and the questions it asks, without renaming a
 * file. Steps run in a fixed order, each building on the name the one before it gave, and the
 * result has one line per listed entry. With messages on, a step first asks whether to run at all,
 * and may then ask about single files that carry attributes or whose target is taken. Answers must
 * therefore be queued in that order. A failure ends the simulation with a message even when
 * messages are off, and keeps the names reached so far.
 */
#include "SimulationFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;
using K = SimulationKind;

class RenameSimulationTest : public SimulationFixture {};

// x.txt becomes A_x.txt, A_x_b.txt, A-x-b.txt, -x-b.txt, -x-b.dat and at last -X-B.DAT. y has no
// extension and gains one in the extension step. Unlike the copy simulation, this one also changes
// the case.
TEST_F(RenameSimulationTest, EveryTextStepAsksInItsOwnWordsAndBuildsOnTheLast) {
    listFiles({"x.txt", "y"});
    messages(true, "RenameAll");
    CommandSet& c = state.commands;
    c.prefix = "A_";
    c.suffix = "_b";
    c.search = "_";
    c.replace = "-";
    c.mode = "All Occurrences";
    c.remove = "1";
    c.startPos = "1";
    c.ext = "dat";
    c.caseMode = "UPPER CASE";
    for (int i = 0; i < 6; ++i) prompt.then(A::Yes);

    EXPECT_EQ(simulate(), (QStringList{"-X-B.DAT", "-Y-B.DAT"}));

    expectAsked(0, "Simulate Renaming Files Adding Prefix  A_.. ??", "", B::YesNo);
    expectAsked(1, "Simulate Renaming Files Adding Suffix  .._b ??", "", B::YesNo);
    expectAsked(2, "Simulate Searching For All Occurrences of  _  And Replacing With  -  ??", "", B::YesNo);
    expectAsked(3, "Simulate Renaming Files Removing  1 Characters Starting at Position  1.. ??", "TessaVane Question",
                B::YesNo);
    expectAsked(4, "Simulate Rename Ext.  *.dat ??", "", B::YesNo);
    expectAsked(5, "Simulate Renaming Files To Selected Case", "", B::YesNo);
    EXPECT_EQ(prompt.asked().size(), 6u);
}

TEST_F(RenameSimulationTest, PrefixPlusSuffixAndNoToOneStepOnly) {
    listFiles({"x.txt"});
    messages(true);
    state.commands.prefix = "A_";
    state.commands.suffix = "_b";
    prompt.then(A::Yes).then(A::Yes);
    EXPECT_EQ(simulate(), QStringList{"A_x_b.txt"});

    // No drops only the prefix step. The suffix step still runs and builds on the unchanged x.txt.
    prompt.then(A::No).then(A::Yes);
    EXPECT_EQ(simulate(), QStringList{"x_b.txt"});
}

TEST_F(RenameSimulationTest, EveryNumberStepAsksInItsOwnWords) {
    listFiles({"a7.txt"});
    messages(true);
    CommandSet& c = state.commands;
    c.prefixNum = "1";
    c.suffixNum = "2";
    c.extNum = "3";
    c.searchNum = "3";
    c.endNum = "9";
    c.replaceNum = "5";
    state.page = CommandPage::NumberCommands;
    for (int i = 0; i < 4; ++i) prompt.then(A::Yes);

    // The first three steps give 1a7.txt, 1a72.txt and 1a72.txt3. The search from 3 to 9 then
    // passes over 1 and 72, which are out of range, and turns the final 3, the start of the range,
    // into 5.
    EXPECT_EQ(simulate(), QStringList{"1a72.txt5"});
    expectAsked(0, "Simulate Renaming Files Adding Prefix Number  1.. ??", "", B::YesNo);
    expectAsked(1, "Simulate renaming Files Adding Suffix Number  ..2 ??", "", B::YesNo);
    expectAsked(2, "Simulate Renaming Files Adding Extension Number  ..3 ??", "", B::YesNo);
    expectAsked(3,
                "Simulate Searching for numbers between  3 and 9 and replace with numbers starting at 5 ??", "",
                B::YesNo);
}

TEST_F(RenameSimulationTest, AttributePageListsTheNamesUnchangedWithoutAQuestion) {
    listFiles({"a.txt", "b.txt"});
    messages(true, "Ask");
    // The prefix belongs to another page, so it must not take part while the attribute page is
    // active.
    state.commands.prefix = "p";
    state.commands.setReadOnly = true;
    state.page = CommandPage::AttributeCommands;
    EXPECT_EQ(simulate(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(RenameSimulationTest, TwoEntriesGettingOneNameAreBothListedWithIt) {
    listFiles({"x1.txt", "x2.txt"});
    messages(true);
    state.commands.remove = "1";
    state.commands.startPos = "2";
    // Removing the second character gives x.txt twice. No such file exists on disk, so the step
    // question is the only one, and both lines stay, where the copy simulation would list the name
    // once.
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{"x.txt", "x.txt"}));
}

TEST_F(RenameSimulationTest, SearchStartsAtPositionOneWhateverStartPosSays) {
    listFiles({"aXa.txt"});
    messages(false);
    state.commands.search = "a";
    state.commands.replace = "b";
    // Starting at position 2 would have changed the second a and given aXb.txt.
    state.commands.startPos = "2";
    EXPECT_EQ(simulate(), QStringList{"bXa.txt"});
    EXPECT_EQ(simulate(K::Copy), (QStringList{"aXa.txt", "bXa.txt"}));
}

TEST_F(RenameSimulationTest, RemoveAtStartPosZeroFailsAndKeepsTheEarlierSteps) {
    listFiles({"abc.txt", "def.txt"});
    messages(false);
    state.commands.prefix = "p";
    state.commands.remove = "2";
    // Positions count from 1, so 0 makes the remove step fail. The prefix step's names stay in the
    // result.
    state.commands.startPos = "0";
    prompt.then(A::Ok);
    EXPECT_EQ(simulate(), (QStringList{"pabc.txt", "pdef.txt"}));
    ASSERT_EQ(prompt.asked().size(), 1u);
    // The last paths worked out are the prefix step's for the last entry.
    expectAsked(0, "Error Simulating\r" + path("def.txt") + "  To  " + path("pdef.txt"),
                "TessaVane Simulation Error", B::Ok, PromptIcon::Warning);
}

TEST_F(RenameSimulationTest, AttributedFileTestFollowsThePolicyOnlyWhileMessagesAreOn) {
    listFiles({"ro.txt", "plain.txt"});
    setAttributes("ro.txt", AttrReadOnly);
    state.commands.prefix = "n_";

    // With messages off the Skip policy is not applied, and the read-only file gets its new name.
    messages(false, "Skip");
    EXPECT_EQ(simulate(), (QStringList{"n_ro.txt", "n_plain.txt"}));
    EXPECT_TRUE(prompt.asked().empty());

    // Skip leaves ro.txt alone without asking about it; the one Yes is for the prefix step.
    messages(true, "Skip");
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{"ro.txt", "n_plain.txt"}));

    messages(true, "Ask");
    // No means do not skip, so ro.txt is renamed after all. Its question has index 2, after the
    // step questions of the Skip run and of this one.
    prompt.then(A::Yes).then(A::No);
    EXPECT_EQ(simulate(), (QStringList{"n_ro.txt", "n_plain.txt"}));
    expectAsked(2, "File:  " + path("ro.txt") + "  Is Read Only, System or Hidden Skip File??", "TessaVane Warning!",
                B::YesNoCancel);

    messages(true, "Ask");
    // Here the second Yes does skip the file, and ro.txt keeps its name.
    prompt.then(A::Yes).then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{"ro.txt", "n_plain.txt"}));
}

TEST_F(RenameSimulationTest, LaterStepsAskAboutTheCurrentNameButReadTheListedFile) {
    listFiles({"ro.txt"});
    setAttributes("ro.txt", AttrReadOnly);
    messages(true, "Ask");
    state.commands.prefix = "p";
    state.commands.suffix = "s";
    // The answers alternate between a step and its file question. By the suffix step the current
    // name is pro.txt, which is not on disk, so the attributes have to come from the listed
    // ro.txt.
    prompt.then(A::Yes).then(A::No).then(A::Yes).then(A::No);
    EXPECT_EQ(simulate(), QStringList{"pros.txt"});
    expectAsked(3, "File:  " + path("pro.txt") + "  Is Read Only, System or Hidden Skip File??", "TessaVane Warning!",
                B::YesNoCancel);
}

TEST_F(RenameSimulationTest, AttributesThatCannotBeReadFailTheSimulation) {
    listFiles({"gone.txt"});
    // The file system double refuses the attribute read for this path. The target was already
    // worked out by then, so the message names both paths.
    fs.refuseGetAttributes.insert(path("gone.txt"));
    messages(true, "Ask");
    state.commands.prefix = "p";
    prompt.then(A::Yes).then(A::Ok);
    EXPECT_EQ(simulate(), QStringList{"gone.txt"});
    expectAsked(1, "Error Simulating\r" + path("gone.txt") + "  To  " + path("pgone.txt"),
                "TessaVane Simulation Error", B::Ok, PromptIcon::Warning);
}

// A name the file system refuses is no result: the simulation ends with its
// failure message where the run ends with its own, and neither lists nor
// makes anything, also where the lookup would call the refused path taken.
TEST_F(RenameSimulationTest, ANameTheFileSystemRefusesFailsTheSimulationAsItFailsTheRun) {
    struct Case {
        const char* what;
        QString prefix;
        QStringList besides;   // files made beside x.txt first
    };
    // 251 letters and the 5 of x.txt make 256 bytes, one over the usual limit of 255 for a file
    // name. The other two cases put a separator into the name, and in the last one the lookup
    // finds a file at the target path.
    const std::vector<Case> cases = {
        {"256 bytes", QString(251, QLatin1Char('p')), {}},
        {"a folder in the prefix", "sub/", {}},
        {"a folder in the prefix, its file there", "sub/", {"sub/x.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const K kind : {K::Rename, K::Copy}) {
            // Each case and kind gets its own folder, state and prompt, so nothing carries over
            // and the two messages are at indexes 0 and 1.
            FreshRun fresh(fs, status, simulation);
            fresh.dir.makeFolder("sub");
            for (const QString& name : c.besides) fresh.dir.makeFile(name);
            fresh.listFiles({"x.txt"});
            fresh.state.prefs.messagesEnabled = false;
            fresh.state.commands.prefix = c.prefix;
            const QString from = fresh.dir.folder() + "x.txt";
            const QString to = fresh.dir.folder() + c.prefix + "x.txt";

            fresh.prompt.then(A::Ok);
            // Called directly because the state under test is fresh.state and not the fixture's
            // own.
            const SimulationResults simulated = RunSimulation(fresh.state, kind, fresh.state.commands, measure);
            EXPECT_EQ(simulated.lines, QStringList{"x.txt"});
            ASSERT_EQ(fresh.prompt.asked().size(), 1u);
            EXPECT_EQ(fresh.prompt.asked()[0].text, "Error Simulating\r" + from + "  To  " + to);
            EXPECT_EQ(fresh.prompt.asked()[0].title, "TessaVane Simulation Error");

            fresh.prompt.then(A::Ok);
            if (kind == K::Rename) RenameRun(fresh.state);
            else CopyAsRun(fresh.state);
            // ASSERT stops the test here if the second message did not come, as the next check
            // reads index 1.
            ASSERT_EQ(fresh.prompt.asked().size(), 2u);
            EXPECT_EQ(fresh.prompt.asked()[1].text,
                      (kind == K::Rename ? "Error Renaming\r" : "Error Copying\r") + from + "  To  " + to);
            // Only the top level is compared, so the sub/x.txt made for the last case does not
            // show up.
            EXPECT_EQ(fresh.dir.names(), (QStringList{"sub", "x.txt"}));
        }
    }
}

TEST_F(RenameSimulationTest, PrefixNumberIsPaddedToTheTypedWidth) {
    listFiles({"a.txt", "b.txt", "c.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    // The typed 001 sets both the first number and a width of three digits.
    state.commands.prefixNum = "001";
    EXPECT_EQ(simulate(), (QStringList{"001a.txt", "002b.txt", "003c.txt"}));
}

TEST_F(RenameSimulationTest, SearchNumberRangeRefusedEvenWithMessagesOff) {
    listFiles({"a5.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "1";
    state.commands.searchNum = "5";
    state.commands.endNum = "1";
    prompt.then(A::Ok);
    // The refused range ends only the search. The prefix number step came earlier and its result
    // stays.
    EXPECT_EQ(simulate(), QStringList{"1a5.txt"});
    expectAsked(0, "End Search# Must Be Greater Than Or Equal To Start Search#", "", B::Ok);
}

TEST_F(RenameSimulationTest, CaseStepKeepsAnUnchangedNameSilently) {
    listFiles({"ABC.TXT", "abc2.txt"});
    messages(true, "Ask");
    state.commands.caseMode = "UPPER CASE";
    // One Yes for the step is enough: ABC.TXT is already in upper case and must not be reported as
    // taken by its own file.
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{"ABC.TXT", "ABC2.TXT"}));
    EXPECT_EQ(prompt.asked().size(), 1u);
}

TEST_F(RenameSimulationTest, DotFileAlreadyInTheCaseIsListedWithoutAQuestion) {
    listFiles({".profile", "Readme"});
    messages(true, "Ask");
    state.commands.caseMode = "lower case";
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{".profile", "readme"}));
    EXPECT_EQ(prompt.asked().size(), 1u);
}

TEST_F(RenameSimulationTest, TakenTargetQuestionsAndCancelOnTheThirdEntry) {
    listFiles({"a.txt", "b.txt", "c.txt", "d.txt"});
    dir.makeFile("pc_s.txt");
    messages(true);
    state.commands.prefix = "p";
    state.commands.suffix = "_s";
    // Two step answers come first, then Cancel for pc_s.txt. c keeps pc.txt from the prefix step,
    // and the suffix step never reaches d.
    prompt.then(A::Yes).then(A::Yes).then(A::Cancel);
    EXPECT_EQ(simulate(), (QStringList{"pa_s.txt", "pb_s.txt", "pc.txt", "pd.txt"}));
    expectAsked(2, "File:  " + path("pc_s.txt") + "  Already Exists, Skip File??", " Warning!", B::OkCancel);
    EXPECT_EQ(prompt.asked().size(), 3u);

    // OK keeps the entry's name and goes on.
    prompt.then(A::Yes).then(A::Yes).then(A::Ok);
    EXPECT_EQ(simulate(), (QStringList{"pa_s.txt", "pb_s.txt", "pc.txt", "pd_s.txt"}));
}

TEST_F(RenameSimulationTest, RemoveStepAsksToOverwriteAndWritesOnYes) {
    listFiles({"x1.txt", "y1.txt"});
    dir.makeFile("x.txt");
    dir.makeFile("y.txt");
    messages(true, "Ask");
    setAttributes("x1.txt", AttrReadOnly);  // the remove step makes no attributed-file test
    state.commands.remove = "1";
    state.commands.startPos = "2";
    // After the step's Yes, the second Yes takes the existing x.txt as the new name, while No
    // keeps y1.txt.
    prompt.then(A::Yes).then(A::Yes).then(A::No);
    EXPECT_EQ(simulate(), (QStringList{"x.txt", "y1.txt"}));
    expectAsked(1, "File:  " + path("x.txt") + "  Already Exists, Overwright File??", "TessaVane Warning!",
                B::YesNoCancel);

    // With messages off this step takes both existing names without asking.
    messages(false);
    EXPECT_EQ(simulate(), (QStringList{"x.txt", "y.txt"}));
}

TEST_F(RenameSimulationTest, ANameTurnedBackMeetsItsOwnFile) {
    listFiles({"a.txt"});
    messages(false);
    state.commands.prefix = "p";
    // pa.txt would turn back into a.txt. The simulation renames nothing, so a.txt is still on disk
    // and counts as taken, and the entry keeps pa.txt.
    state.commands.search = "pa";
    state.commands.replace = "a";
    EXPECT_EQ(simulate(), QStringList{"pa.txt"});
}

TEST_F(RenameSimulationTest, NothingToDoOnTheNumberPage) {
    listFiles({"a.txt"});
    messages(true);
    state.page = CommandPage::NumberCommands;
    // A prefix from the text page is no step while the number page is active. With messages on
    // this brings a warning and then the failure; with messages off only the failure.
    state.commands.prefix = "p";
    prompt.then(A::Ok).then(A::Ok);
    EXPECT_EQ(simulate(), QStringList{"a.txt"});
    expectAsked(0, "Nothing To Do   Please Enter a Suffix, Prefix Etc.", "", B::Ok);
    expectAsked(1, "Error Simulating\r  To  ", "TessaVane Simulation Error", B::Ok, PromptIcon::Warning);

    messages(false);
    prompt.then(A::Ok);
    EXPECT_EQ(simulate(), QStringList{"a.txt"});
    expectAsked(2, "Error Simulating\r  To  ", "TessaVane Simulation Error", B::Ok, PromptIcon::Warning);
}

TEST_F(RenameSimulationTest, UnreadableNumberFieldFails) {
    listFiles({"a.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    // 1x cannot be read as a number. The simulation fails before any paths are worked out, which
    // leaves both blank in the message.
    state.commands.prefixNum = "1x";
    prompt.then(A::Ok);
    EXPECT_EQ(simulate(), QStringList{"a.txt"});
    expectAsked(0, "Error Simulating\r  To  ", "TessaVane Simulation Error", B::Ok, PromptIcon::Warning);
}

}  // namespace
}  // namespace tv::test
