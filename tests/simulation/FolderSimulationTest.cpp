/*
 * Checks the simulation in folders mode, where results are full paths and only the last part of a
 * path may change. Unlike files mode, a single step is applied per simulation, so a prefix leaves
 * a suffix unused. With messages on, one question covers the step for the whole list, and a taken
 * target brings another for that folder. Several tests simulate repeatedly, and the question
 * indexes run on from one call to the next.
 */
#include "SimulationFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

// A command set with the given text fields filled, the others at their defaults.
CommandSet commands(std::initializer_list<std::pair<QString CommandSet::*, const char*>> fields) {
    CommandSet set;
    // set.*field writes through a pointer to a QString member, so a test names just the fields it
    // needs.
    for (const auto& [field, text] : fields) set.*field = QString::fromUtf8(text);
    return set;
}

class FolderSimulationTest : public SimulationFixture {
protected:
    // The Data/old folder of the examples, with messages off.
    QStringList simulateOld(const CommandSet& commands) {
        // The whole command set is replaced, so nothing from an earlier call in the same test can
        // take part in this one.
        state.commands = commands;
        return simulate(SimulationKind::Copy);  // folders mode ignores the kind
    }
};

TEST_F(FolderSimulationTest, OneStepOnTheFolderOwnName) {
    listFolders({"Data/old"});
    messages(false);
    const QString data = path("Data/");
    EXPECT_EQ(simulateOld(commands({{&CommandSet::prefix, "x_"}})), QStringList{data + "x_old"});
    EXPECT_EQ(simulateOld(commands({{&CommandSet::suffix, "2"}})), QStringList{data + "old2"});
    // Both fields are set, yet the result is x_old and not x_old2: the prefix is the one step
    // made. In files mode the same pair would give both.
    EXPECT_EQ(simulateOld(commands({{&CommandSet::prefix, "x_"}, {&CommandSet::suffix, "2"}})),
              QStringList{data + "x_old"});
    // Only the folder's own name changes case, as the folder run renames it.
    EXPECT_EQ(simulateOld(commands({{&CommandSet::caseMode, "UPPER CASE"}})), QStringList{data + "OLD"});
    EXPECT_EQ(simulateOld(commands({{&CommandSet::caseMode, "Proper Case"}})), QStringList{data + "Old"});
    // The search starts at the last "/".
    EXPECT_EQ(simulateOld(commands({{&CommandSet::search, "Data"}, {&CommandSet::replace, "D"}})),
              QStringList{data + "old"});
    // The ol of old becomes ne and the d stays, giving ned. The search for Data above finds
    // nothing because that text is in the parent path.
    EXPECT_EQ(simulateOld(commands({{&CommandSet::search, "ol"}, {&CommandSet::replace, "ne"}})),
              QStringList{data + "ned"});
    // Ext is no folder step, and a Case text that names no rule changes nothing.
    EXPECT_EQ(simulateOld(commands({{&CommandSet::ext, "txt"}})), QStringList{data + "old"});
    EXPECT_EQ(simulateOld(commands({{&CommandSet::caseMode, "Shouting"}})), QStringList{data + "old"});
    EXPECT_TRUE(prompt.asked().empty());
}

// A folder name the file system refuses ("/" in it) is no result: the
// simulation fails where the folder run fails, also where the lookup would
// find a folder of that path.
TEST_F(FolderSimulationTest, ANameTheFileSystemRefusesFailsAsTheRunFails) {
    listFolders({"Data/old"});
    messages(false);
    const QString from = path("Data/old");
    const QString to = path("Data/x/old");
    // The order matters: the folder made in the second pass is not removed, so the pass without it
    // has to come first.
    for (const bool pathThere : {false, true}) {
        SCOPED_TRACE(pathThere);
        if (pathThere) dir.makeFolder("Data/x/old");
        // Questions pile up over the passes, so the count beforehand is the index of the next one.
        const std::size_t before = prompt.asked().size();
        prompt.then(A::Ok);
        EXPECT_EQ(simulateOld(commands({{&CommandSet::prefix, "x/"}})), QStringList{from});
        expectAsked(before, "Error Simulating  \r" + from + "  To  " + to, "TessaVane Simulation Error", B::Ok,
                    PromptIcon::Warning);
    }
    prompt.then(A::Ok);
    RenameRun(state);
    // Index 2 follows the two simulation failures. The run reports the same paths under its own
    // heading and title.
    expectAsked(2, "Error Renaming  \r" + from + "  To  " + to, "TessaVane Rename Error", B::Ok, PromptIcon::Warning);
}

TEST_F(FolderSimulationTest, QuestionsAndTheirTitles) {
    listFolders({"a", "b"});
    messages(true);
    state.commands.prefix = "x";
    // One Yes settles the step for both folders; neither xa nor xb exists, so nothing more is
    // asked.
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{path("xa"), path("xb")}));
    expectAsked(0, "Simulate Renaming Folders Adding Prefix  x.. ??", "TessaVane Question", B::YesNo);

    state.commands = commands({{&CommandSet::suffix, "1"}});
    // No to the only step leaves both paths unchanged.
    prompt.then(A::No);
    EXPECT_EQ(simulate(), (QStringList{path("a"), path("b")}));
    expectAsked(1, "Simulate Renaming Folders Adding Suffix  ..1 ??", "TessaVane Question", B::YesNo);

    state.commands = commands({{&CommandSet::search, "a"}, {&CommandSet::replace, "c"}});
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{path("c"), path("b")}));
    expectAsked(2, "Simulate Searching For First Occurrence of  a  And Replace With  c  ??", "TessaVane Question",
                B::YesNo);

    state.commands = commands({{&CommandSet::caseMode, "UPPER CASE"}});
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{path("A"), path("B")}));
    expectAsked(3, " Simulate Renaming Folders To Selected Case", "", B::YesNo);
}

TEST_F(FolderSimulationTest, TakenTargetAsksAndCancelEnds) {
    listFolders({"a", "b", "c", "xb"});
    messages(true);
    state.commands.prefix = "x";
    // Yes accepts the step. b then meets xb, which is taken although it is itself listed and due
    // for a new name. Cancel keeps xa but leaves b and the entries after it alone.
    prompt.then(A::Yes).then(A::Cancel);
    EXPECT_EQ(simulate(), (QStringList{path("xa"), path("b"), path("c"), path("xb")}));
    expectAsked(1, "Folder:  " + path("xb") + "  Already Exists, Skip File??", "TessaVane Warning!", B::OkCancel);

    // OK skips only b. The simulation goes on, so c becomes xc and xb becomes xxb.
    prompt.then(A::Yes).then(A::Ok);
    EXPECT_EQ(simulate(), (QStringList{path("xa"), path("b"), path("xc"), path("xxb")}));
}

TEST_F(FolderSimulationTest, FolderAlreadyInTheCaseIsListedUnasked) {
    listFolders({".git", "Src"});
    messages(true);
    state.commands.caseMode = "lower case";
    // The one answer is for the case step. .git is already in lower case, so its own folder must
    // not count as a taken target and bring a second question.
    prompt.then(A::Yes);
    EXPECT_EQ(simulate(), (QStringList{path(".git"), path("src")}));
    EXPECT_EQ(prompt.asked().size(), 1u);
}

TEST_F(FolderSimulationTest, NothingToDoOnlyWithMessagesOn) {
    listFolders({"a"});
    messages(true);
    // Remove is no folder step, so these fields leave nothing to do. Files mode follows this
    // warning with a failure message; here the warning stands alone, and with messages off there
    // is none.
    state.commands.remove = "1";
    state.commands.startPos = "1";
    prompt.then(A::Ok);
    EXPECT_EQ(simulate(), QStringList{path("a")});
    expectAsked(0, "Nothing To Do   Please Enter a Suffix, Prefix Etc.", "TessaVane Warning", B::Ok);
    EXPECT_EQ(prompt.asked().size(), 1u);

    messages(false);
    EXPECT_EQ(simulate(), QStringList{path("a")});
}

}  // namespace
}  // namespace tv::test
