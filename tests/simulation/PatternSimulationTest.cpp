// The simulations with Search as a regular expression list what the runs
// would make; a pattern that does not compile lists the names as they are.
#include "SimulationFixture.h"

#include "core/PatternRule.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;
using K = SimulationKind;

const QString kPattern = QString::fromLatin1(kRegularExpressionMode);

class PatternSimulationTest : public SimulationFixture {};

// As a literal search, the simulation starts at position 1.
TEST_F(PatternSimulationTest, RenameAndCopyListThePatternNames) {
    listFiles({"a1b22.txt", "plain.txt"});
    messages(false);
    state.commands.search = R"(\d+)";
    state.commands.replace = R"(<\0>)";
    state.commands.mode = kPattern;
    state.commands.startPos = "4";
    EXPECT_EQ(simulate(), (QStringList{"a<1>b<22>.txt", "plain.txt"}));
    EXPECT_EQ(simulate(K::Copy), (QStringList{"a1b22.txt", "plain.txt", "a<1>b<22>.txt"}));
}

TEST_F(PatternSimulationTest, AsksWithTheModeInTheQuestion) {
    listFiles({"ab.txt"});
    messages(true);
    state.commands.search = "^a";
    state.commands.replace = "x";
    state.commands.mode = kPattern;
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), QStringList{"xb.txt"});
    expectAsked(0, "Simulate Searching For Regular Expression of  ^a  And Replacing With  x  ??", "", B::YesNo);
}

TEST_F(PatternSimulationTest, BadPatternListsNamesUnchanged) {
    listFiles({"ab.txt"});
    listFolders({"f"});
    state.selection.renameList.setMode(ListMode::Files);
    messages(false);
    state.commands.prefix = "p_";
    state.commands.search = "a{2,1}";
    state.commands.mode = kPattern;
    for (const K kind : {K::Rename, K::Copy}) {
        prompt.then(A::Ok);
        EXPECT_EQ(simulate(kind), QStringList{"ab.txt"});
        EXPECT_EQ(prompt.asked().back().title, "TessaVane Simulation Error");
        EXPECT_EQ(prompt.asked().back().icon, PromptIcon::Error);
        EXPECT_TRUE(prompt.asked().back().text.startsWith("The Search pattern \"a{2,1}\" is not a valid"));
    }
    // Folders: only when the search is the pass the folder run would make.
    state.selection.renameList.setMode(ListMode::Folders);
    EXPECT_EQ(simulate(), QStringList{dir.path() + "/p_f"});
    state.commands.prefix.clear();
    prompt.then(A::Ok);
    EXPECT_EQ(simulate(), QStringList{dir.path() + "/f"});
    EXPECT_EQ(prompt.asked().size(), 3u);
}

// What the run leaves alone is listed as it is, and why: a result equal to
// the name silently (no "Already Exists" for the file's own name), a result
// that is no name with the run's message, in files and folders mode.
TEST_F(PatternSimulationTest, UnchangedAndRefusedNamesAreListedAsTheRunLeavesThem) {
    listFiles({"IMG_1.jpg", "x", "IMG_22.jpg"});
    messages(false);
    // IMG_1.jpg stays as it is, x becomes empty, IMG_22.jpg matches nothing.
    state.commands.search = R"(^(IMG_\d)(?=\.)|^[xy]$)";
    state.commands.replace = R"(\1)";
    state.commands.mode = kPattern;
    prompt.then(A::Ok);
    EXPECT_EQ(simulate(), (QStringList{"IMG_1.jpg", "x", "IMG_22.jpg"}));
    ASSERT_EQ(prompt.asked().size(), 1u);
    const QString refusal = R"(The Search pattern "^(IMG_\d)(?=\.)|^[xy]$" makes "x" into "", which cannot be a name)";
    EXPECT_EQ(prompt.asked()[0].text, refusal);
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(results.takenTarget(0), "");
    EXPECT_EQ(results.refusal(0), "");
    EXPECT_EQ(results.refusal(1), refusal);

    listFolders({"IMG_3.d", "y"});
    prompt.then(A::Ok);
    EXPECT_EQ(simulate(), (QStringList{dir.path() + "/IMG_3.d", dir.path() + "/y"}));
    EXPECT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(results.takenTarget(0), "");
    EXPECT_EQ(results.refusal(1), QString(refusal).replace("\"x\"", "\"y\""));
}

// A pattern the run would refuse for a name it gives up on lists every
// name as it is, with the run's message.
TEST_F(PatternSimulationTest, NameThePatternGivesUpOnListsNamesUnchanged) {
    const QString hard = QString(30, 'a') + "c.b";
    listFiles({"ab.txt", hard});
    messages(false);
    state.commands.prefix = "p_";
    state.commands.search = "(a+)+b";
    state.commands.mode = kPattern;
    for (const K kind : {K::Rename, K::Copy}) {
        prompt.then(A::Ok);
        EXPECT_EQ(simulate(kind), (QStringList{"ab.txt", hard}));
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_EQ(prompt.asked().back().title, "TessaVane Simulation Error");
        EXPECT_EQ(prompt.asked().back().icon, PromptIcon::Error);
        EXPECT_TRUE(prompt.asked().back().text.contains("cannot be matched against \"" + hard + "\""));
    }
}

}  // namespace
}  // namespace tv::test
