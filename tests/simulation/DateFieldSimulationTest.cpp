/*
 * Checks that date fields such as <taken>, <time> and <date> give the same names in a simulation
 * as in the real run. The tests simulate first and only then call RenameRun or CopyAsRun on the
 * same state, because the run changes the files and the list the simulation reads. Other tests
 * cover a file that has vanished, folders, and dates read ahead on other threads.
 */
#include "SimulationFixture.h"
#include "runs/DatedFiles.h"

namespace tv::test {
namespace {

// Tests start with IMG_1.JPG, IMG_2.JPG, bad.jpg and notes.txt listed and messages off, so the
// steps ask nothing and only a failure needs a queued answer.
class DateFieldSimulationTest : public SimulationFixture {
protected:
    DateFieldSimulationTest() {
        listDatedFiles(state, dir);
        messages(false);
    }
};

TEST_F(DateFieldSimulationTest, TheRenameSimulationListsTheNamesTheRunGives) {
    state.commands.prefix = "<taken>_";
    state.commands.suffix = "_<time>";
    // Only the two IMG names match. IMG_1.JPG becomes 2024-06-01_IMG_1_03-04-05.JPG after prefix
    // and suffix, and the search then puts 10-20-30 in place of IMG.
    state.commands.search = "IMG";
    state.commands.replace = "<taken-time>";
    const QStringList simulated = simulate(SimulationKind::Rename);
    EXPECT_EQ(simulated.join(" | ").toStdString(),
              "2024-06-01_10-20-30_1_03-04-05.JPG | 2025-01-02_03-04-05_2_03-04-05.JPG | 2025-01-02_bad_03-04-05.jpg"
              " | 2019-12-31_notes_23-59-59.txt");
    RenameRun(state);
    EXPECT_EQ(listedNames(), simulated);
}

TEST_F(DateFieldSimulationTest, TheCopySimulationListsTheCopyTheRunMakes) {
    state.commands.prefix = "<taken>_";
    const QStringList simulated = simulate(SimulationKind::Copy);
    EXPECT_EQ(simulated.join(" | ").toStdString(),
              "IMG_1.JPG | IMG_2.JPG | bad.jpg | notes.txt | 2024-06-01_IMG_1.JPG | 2025-01-02_IMG_2.JPG"
              " | 2025-01-02_bad.jpg | 2019-12-31_notes.txt");
    CopyAsRun(state);
    // The simulation lists originals first and copies after them, so its lines are sorted before
    // they are compared with the folder's names.
    QStringList expected = simulated;
    expected.sort();
    EXPECT_EQ(dir.names(), expected);
}

TEST_F(DateFieldSimulationTest, AFileThatIsGoneEndsTheSimulationWithItsMessage) {
    QFile::remove(path("IMG_2.JPG"));
    state.commands.prefix = "<date>_";
    prompt.then(PromptAnswer::Ok);
    const QStringList simulated = simulate(SimulationKind::Rename);
    expectAsked(0,
                "Error Simulating\r" + path("IMG_2.JPG") +
                    "  To  \rThe modification time cannot be read: No such file or directory",
                "TessaVane Simulation Error", PromptButtons::Ok, PromptIcon::Warning);
    // IMG_1.JPG was done before the failure and keeps its new name. The missing file and those
    // after it stay as listed, and the message has no target because none could be worked out.
    EXPECT_EQ(simulated, (QStringList{"2025-01-02_IMG_1.JPG", "IMG_2.JPG", "bad.jpg", "notes.txt"}));
}

using FolderDateFieldSimulationTest = SimulationFixture;

TEST_F(FolderDateFieldSimulationTest, TheFolderSimulationListsTheNamesTheRunGives) {
    listFolders({"old", "old/inner"});
    // The times are set once both folders exist, since making an entry inside a folder updates
    // that folder's own modification time. <taken> then gives old its modification date.
    setModified(path("old/inner"), QDateTime(QDate(2022, 3, 4), QTime(5, 6, 7)));
    setModified(path("old"), QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)));
    messages(false);
    state.commands.search = "old";
    state.commands.replace = "<taken>";
    EXPECT_EQ(simulate(), (QStringList{path("old/inner"), path("2023-05-06")}));
    RenameRun(state);
    EXPECT_EQ(dir.names(), QStringList{"2023-05-06"});
}

using DateReadAheadSimulationTest = SimulationFixture;

TEST_F(DateReadAheadSimulationTest, ManyFilesReadAheadListTheNamesTheRunGives) {
    listMixedFiles(state, dir, 300);
    messages(false);
    // The search goes by the names the prefix step gave, not the listed ones.
    state.commands.prefix = "x_";
    // f100.jpg is x_f100.jpg after the prefix step, and replacing x_f1 leaves 2024-06-05_00.jpg.
    // Reading ahead by the listed names would find no match.
    state.commands.search = "x_f1";
    state.commands.replace = "<taken>_";
    SharedCountingDates counted;
    state.fileDates = &counted;
    const QStringList simulated = simulate(SimulationKind::Rename);
    EXPECT_GT(counted.otherThreadReads(), 0) << "nothing was read ahead";
    for (const QString name : {"f100.jpg", "f199.txt"}) EXPECT_EQ(counted.readsOf(name), 1) << name.toStdString();
    // These names do not match the search, so their dates are not needed and must not be read,
    // while a matching file is read exactly once.
    for (const QString name : {"f000.jpg", "f099.jpg", "f200.jpg"}) EXPECT_EQ(counted.readsOf(name), 0) << name.toStdString();
    EXPECT_EQ(simulated.value(100), "2024-06-05_00.jpg");
    // state.fileDates points at the local counter. Switching back lets the run read from disk and
    // leaves no pointer to the counter when the test ends.
    state.fileDates = &diskFileDates();
    RenameRun(state);
    EXPECT_EQ(listedNames().join(" | ").toStdString(), simulated.join(" | ").toStdString());
}

}  // namespace
}  // namespace tv::test
