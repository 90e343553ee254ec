/*
 * Checks what the copy simulation lists and asks without making a copy. The result starts with the
 * listed names as they are, followed by the names the accepted steps produced for the copies. The
 * tests set command fields and the message switch, queue prompt answers in the order the questions
 * will come, then call simulate and compare its lines. expectAsked looks a question up by its
 * index, counted from the start of the test, so a second simulate call in the same test continues
 * the numbering.
 */
#include "SimulationFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;
using K = SimulationKind;

class CopySimulationTest : public SimulationFixture {};

// x.txt goes through A_x.txt, A_x_b.txt and, with its first character removed, _x_b.txt to
// _x_b.dat. y.txt also has its y replaced, giving _z_b.dat. The intermediate names are not listed.
TEST_F(CopySimulationTest, StepsBuildOnEachOtherAndTheMergeListsOneCopyPerFile) {
    listFiles({"x.txt", "y.txt"});
    messages(true);
    CommandSet& c = state.commands;
    c.prefix = "A_";
    c.suffix = "_b";
    c.search = "y";
    c.replace = "z";
    c.remove = "1";
    c.startPos = "1";
    c.ext = "dat";
    c.caseMode = "UPPER CASE";  // the copy simulation changes no case
    // One Yes for each of prefix, suffix, search, remove and extension. The case field is set too
    // but brings no sixth question.
    for (int i = 0; i < 5; ++i) prompt.then(A::Yes);

    EXPECT_EQ(simulate(K::Copy), (QStringList{"x.txt", "y.txt", "_x_b.dat", "_z_b.dat"}));
    expectAsked(0, "Simulate Copying Files Adding Prefix  A_.. ??", "", B::YesNo);
    expectAsked(1, "Simulate Copying Files Adding Suffix _b..  ??", "", B::YesNo);
    expectAsked(2, "Simulate Copying files Searching For First Occurrence of  y  And Replace With  z  ??", "",
                B::YesNo);
    expectAsked(3, "Simulate Copying Files Removing  1 Characters Starting at Position  1.. ??", "TessaVane Question",
                B::YesNo);
    expectAsked(4, "Simulate Copying Files Rename Ext.  To  *.dat ??", "", B::YesNo);
    EXPECT_EQ(prompt.asked().size(), 5u);
    // workingNames holds the copies' final names alone, without the listed originals in front.
    EXPECT_EQ(results.workingNames, (QStringList{"_x_b.dat", "_z_b.dat"}));
}

TEST_F(CopySimulationTest, PrefixPlusSuffixGiveOneNameCarryingBoth) {
    listFiles({"x.txt"});
    messages(false);
    state.commands.prefix = "A_";
    state.commands.suffix = "_b";
    EXPECT_EQ(simulate(K::Copy), (QStringList{"x.txt", "A_x_b.txt"}));
}

TEST_F(CopySimulationTest, NoChangedNameAppendsNothing) {
    listFiles({"a.txt", "b.txt"});
    messages(false);
    // Neither name contains zzz, so both candidates equal their originals and there is no copy to
    // append.
    state.commands.search = "zzz";
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a.txt", "b.txt"}));
}

TEST_F(CopySimulationTest, NumberStepsAskInTheirOwnWordsAndDoNotPad) {
    listFiles({"a.txt", "b.txt", "c.txt"});
    messages(true);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "001";
    state.commands.suffixNum = "1";
    state.commands.extNum = "1";
    state.commands.searchNum = "1";
    state.commands.endNum = "1";
    // Only the prefix step is accepted. It counts from 1 and drops the zeros of 001, giving 1a, 2b
    // and 3c, where the rename simulation would give 001a.
    prompt.then(A::Yes).then(A::No).then(A::No).then(A::No);
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a.txt", "b.txt", "c.txt", "1a.txt", "2b.txt", "3c.txt"}));
    expectAsked(0, "Simulate Copying Files Adding Prefix Number  001.. ??", "", B::YesNo);
    expectAsked(1, "Simulate Copying Files Adding Suffix Number  ..1 ??", "", B::YesNo);
    expectAsked(2, "Simulate Copying Files Adding Extension Number  ..1 ??", "", B::YesNo);
    expectAsked(3,
                "Simulate Copying Searching for numbers between  1 and 1 and replace with numbers starting at  ??", "",
                B::YesNo);
}

// The range 5 to 1 is refused with a message even though messages are off. The refusal also
// discards the prefix step's result, so no 1a.txt is listed; the rename simulation keeps its
// prefixed name in the same case.
TEST_F(CopySimulationTest, RefusedSearchRangeShowsOnlyTheUnchangedNames) {
    listFiles({"a.txt", "b5.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "1";
    state.commands.searchNum = "5";
    state.commands.endNum = "1";
    prompt.then(A::Ok);
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a.txt", "b5.txt"}));
    expectAsked(0, "End Search# Must Be Greater Than Or Equal To Start Search#", "", B::Ok);
}

// The copy simulation's own number search: a candidate's number text alone,
// only its first occurrence looked at, WhileAddingNumb not read. The rename
// simulation applies the full rule to the same names.
TEST_F(CopySimulationTest, OwnNumberSearchDiffersFromTheRenameSimulations) {
    // With the range 1 to 7 and a start of 90, a 7 becomes 90 + (7 - 1) = 96 and a 3 becomes 92.
    // In a12b1.txt the first "1" belongs to 12 and the lone 1 after it is not reached, so no copy
    // is listed.
    listFiles({"a12b1.txt", "x007.txt", "p3q.txt"});
    messages(false);
    state.page = CommandPage::NumberCommands;
    CommandSet& c = state.commands;
    c.searchNum = "1";
    c.endNum = "7";
    c.replaceNum = "0090";
    c.leading0 = "<";
    c.trailing0 = ">";
    c.whileAddingNumb = "Remove File Name";
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a12b1.txt", "x007.txt", "p3q.txt", "x00<96>.txt", "p<92>q.txt"}));
    // The rename simulation does read this field, so it must say to keep the name before the two
    // can be compared. It finds the lone 1 and pads to the four digits of 0090.
    c.whileAddingNumb = "Keep File Name and Ext";
    EXPECT_EQ(simulate(K::Rename), (QStringList{"a12b<0090>.txt", "x00<0096>.txt", "p<0092>q.txt"}));
}

TEST_F(CopySimulationTest, EmptyStepIsNothingToDo) {
    listFiles({"a.txt"});
    messages(true);
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "1";
    // Without an increment the prefix number does not count as a step. Two messages follow, the
    // second with both paths blank because no step has worked one out.
    state.commands.incBy = "";
    prompt.then(A::Ok).then(A::Ok);
    EXPECT_EQ(simulate(K::Copy), QStringList{"a.txt"});
    expectAsked(0, "Nothing To Do   Please Enter a Suffix, Prefix Etc.", "", B::Ok);
    expectAsked(1, "Error Simulating\r  To  ", "TessaVane Simulation Error", B::Ok, PromptIcon::Warning);
}

TEST_F(CopySimulationTest, TakenTargetAsksToOverwrite) {
    listFiles({"a.txt", "b.txt", "c.txt"});
    dir.makeFile("pa.txt");
    dir.makeFile("pb.txt");
    messages(true);
    state.commands.prefix = "p";
    // The first Yes accepts the prefix step, the second lists pa.txt over the existing file, and
    // No leaves pb.txt out. pc.txt is free and needs no answer.
    prompt.then(A::Yes).then(A::Yes).then(A::No);
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a.txt", "b.txt", "c.txt", "pa.txt", "pc.txt"}));
    expectAsked(1, "File:  " + path("pa.txt") + "  Already Exists, Overwright File??", " Warning!", B::YesNoCancel);

    // Cancel ends before the merge: only the unchanged names.
    prompt.then(A::Yes).then(A::Cancel);
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(CopySimulationTest, RemoveStepOverwriteQuestionCarriesTheFullTitle) {
    listFiles({"a1.txt"});
    dir.makeFile("a.txt");
    messages(true);
    state.commands.remove = "1";
    // Removing the character at position 2 turns a1.txt into the existing a.txt. The prefix step
    // asks the same question under the shorter title " Warning!".
    state.commands.startPos = "2";
    prompt.then(A::Yes).then(A::Yes);
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a1.txt", "a.txt"}));
    expectAsked(1, "File:  " + path("a.txt") + "  Already Exists, Overwright File??", "TessaVane Warning!",
                B::YesNoCancel);
}

// As the run does: the second copy to a name the first copy took is not listed.
TEST_F(CopySimulationTest, ACopyOfTheSameRunIsNeverListedOverAnother) {
    listFiles({"ab.txt", "ac.txt"});
    messages(false);
    // Dropping the second character turns both ab.txt and ac.txt into a.txt, which is listed once.
    state.commands.remove = "1";
    state.commands.startPos = "2";
    EXPECT_EQ(simulate(K::Copy), (QStringList{"ab.txt", "ac.txt", "a.txt"}));
}

TEST_F(CopySimulationTest, WithMessagesOffOnlySearchAndRemoveListACopyOverAFile) {
    listFiles({"a.txt"});
    dir.makeFile("pa.txt");
    dir.makeFile("b.txt");
    messages(false);
    state.commands.prefix = "p";
    EXPECT_EQ(simulate(K::Copy), QStringList{"a.txt"});
    // The prefix has to go, or the search would work on pa.txt instead of a.txt. The taken b.txt
    // is then listed, while the taken pa.txt above was dropped without a question.
    state.commands.prefix.clear();
    state.commands.search = "a";
    state.commands.replace = "b";
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a.txt", "b.txt"}));
}

}  // namespace
}  // namespace tv::test
