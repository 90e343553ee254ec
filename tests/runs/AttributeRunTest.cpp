/*
 * Runs RenameRun with the attribute page selected and checks the attribute bits, prompts, status
 * text and progress it leaves behind. A test lists files, sets the check boxes, queues the answers
 * the prompts will need, and then starts the run, which takes its input from the shared state. The
 * files keep their names throughout, though the status text still speaks of renamed files.
 */
#include "RunFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

class AttributeRunTest : public RunFixture {
protected:
    // The page in state is what makes RenameRun change attributes instead of names, so it is set
    // before any test body runs.
    AttributeRunTest() { state.page = CommandPage::AttributeCommands; }
    void boxes(bool readOnly, bool hidden, bool archive, bool system, bool add) {
        state.commands.setReadOnly = readOnly;
        state.commands.setHidden = hidden;
        state.commands.setArchive = archive;
        state.commands.setSystem = system;
        state.commands.addToAttrib = add;
    }
};

TEST_F(AttributeRunTest, SetOrAddTheCheckedBits) {
    struct Case {
        bool readOnly, hidden, archive, system, add;
        std::uint32_t before, after;
    };
    // Without add, the checked bits replace the old ones: Archive with ReadOnly and Hidden checked
    // loses Archive, and no box checked clears all four. With add, the checked bits join the old
    // ones, so no box checked changes nothing.
    const Case cases[] = {
        {true, true, false, false, false, AttrArchive, AttrReadOnly | AttrHidden},
        {true, true, false, false, true, AttrArchive, AttrReadOnly | AttrHidden | AttrArchive},
        {false, false, false, false, false, AttrReadOnly | AttrHidden | AttrSystem | AttrArchive, 0},
        {false, false, false, false, true, AttrSystem | AttrArchive, AttrSystem | AttrArchive},
        {false, false, true, true, false, AttrReadOnly, AttrArchive | AttrSystem},
    };
    listFiles({"f"});
    messages(false);
    for (const Case& c : cases) {
        // The file still carries the result of the previous case, so its bits are set afresh.
        setAttributes("f", c.before);
        boxes(c.readOnly, c.hidden, c.archive, c.system, c.add);
        RenameRun(state);
        EXPECT_EQ(attributes("f"), c.after) << c.before;
        EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
        EXPECT_FALSE(status.busy());
    }
    EXPECT_EQ(dir.names(), QStringList{"f"});
    EXPECT_TRUE(state.history.lines.isEmpty());
}

TEST_F(AttributeRunTest, AsksOnceWithMessagesOnAndNoStopsAtCountZero) {
    listFiles({"a", "b"});
    messages(true);
    boxes(true, false, false, false, false);
    // Answers are queued before the run because the run asks while it is working.
    prompt.then(A::No);
    RenameRun(state);
    expectAsked(0, "Are You sure You Want To Change File Attributes As Selected.. ??", "TessaVane Question", B::YesNo);
    EXPECT_EQ(attributes("a"), 0u);
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");

    prompt.then(A::Yes);
    RenameRun(state);
    EXPECT_EQ(attributes("a"), std::uint32_t(AttrReadOnly));
    EXPECT_EQ(attributes("b"), std::uint32_t(AttrReadOnly));
    EXPECT_EQ(status.statusText(), "2 File(s) Renamed Successfully");
}

TEST_F(AttributeRunTest, SimulationIsRefusedEvenWithMessagesOff) {
    listFiles({"a"});
    messages(false);
    state.simulationMode = true;
    boxes(true, false, false, false, false);
    prompt.then(A::Ok);
    RenameRun(state);
    expectAsked(0, "TessaVane does Not Support Simulating Attributes", "", B::Ok);
    EXPECT_EQ(attributes("a"), 0u);
    // The run is refused before it has a count, so the text starts with a blank. A run answered No
    // shows "0" there.
    EXPECT_EQ(status.statusText(), " File(s) Renamed Successfully");
    EXPECT_TRUE(simulation.opened.empty());
}

TEST_F(AttributeRunTest, OneFileShowsTheBarButSetsNoValue) {
    listFiles({"a"});
    messages(false);
    RenameRun(state);
    EXPECT_TRUE(status.progressVisible());
    // With one file, i / (n - 1) would be 0 / 0, so no percentage can be set on the way.
    EXPECT_EQ(status.progressValueSets(), 1);  // the end step's 0 only
}

TEST_F(AttributeRunTest, UnwritableAttributesEndTheRunWithTheRenameMessage) {
    listFiles({"a", "b", "c"});
    // The run stops at b: a keeps its new bits, c is never reached, and the count is 1. The
    // message gives the same path twice because an attribute change has no new name.
    fs.refuseSetAttributes.insert(path("b"));
    messages(false);
    boxes(true, false, false, false, false);
    prompt.then(A::Ok);
    RenameRun(state);
    expectAsked(0, "Error Renaming\r" + path("b") + "  To  " + path("b"), "TessaVane Rename Error", B::Ok,
                PromptIcon::Warning);
    EXPECT_EQ(attributes("a"), std::uint32_t(AttrReadOnly));
    EXPECT_EQ(attributes("c"), 0u);
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
}

TEST_F(AttributeRunTest, VanishedFileEndsTheRun) {
    listFiles({"a"});
    // The file goes after it was listed, so the run meets the gap itself.
    ASSERT_TRUE(QFile::remove(path("a")));
    messages(false);
    prompt.then(A::Ok);
    RenameRun(state);
    EXPECT_EQ(prompt.asked()[0].title, "TessaVane Rename Error");
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
}

TEST_F(AttributeRunTest, TheJournalIsLeftAlone) {
    listFiles({"a"});
    messages(false);
    // A row from an earlier rename must still be there afterwards, since an attribute run neither
    // clears the journal nor adds to it.
    state.journal.rows.push_back({"/x/a", "/x/b", "b"});
    RenameRun(state);
    EXPECT_EQ(state.journal.rows.size(), 1u);
}

}  // namespace
}  // namespace tv::test
