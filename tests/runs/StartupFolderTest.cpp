#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QFileInfo>

#include "RunFixture.h"
#include "runs/StartupFolder.h"
#include "selection/FakeFileSystem.h"
#include "support/Unprivileged.h"
#include "support/WorkingFolder.h"

namespace tv::test {
namespace {

// The drive of a folder is the deepest mount point it lies on; a name that
// merely starts like a mount point is not on it.
TEST(DriveOfFolderTest, IsTheDeepestMountPointHoldingTheFolder) {
    const QStringList drives{"/", "/home", "/home/me/usb", "/media/cd"};
    struct Case {
        const char* folder;
        const char* drive;
    };
    const Case cases[] = {
        {"/", "/"},
        {"/etc", "/"},
        {"/home", "/home"},
        {"/home/", "/home"},
        {"/home/me/docs", "/home"},
        {"/home/me/usb/photos", "/home/me/usb"},
        {"/homework", "/"},
        {"/media/cdrom", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(driveOfFolder(c.folder, drives), c.drive) << c.folder;
}

// A state as the main window has it before loading: nothing shown yet.
class StartFolderTest : public ::testing::Test, protected TestState<SimulationSpy> {
protected:
    // A home folder with one file and one subfolder in it.
    StartFolderTest() {
        dir.makeFile("home/notes.txt");
        dir.makeFolder("home/Documents");
    }
    QString home() const { return dir.path() + "/home"; }
    QString homeDrive() { return driveOfFolder(home(), fs.ListDrives()); }
    QStringList listedFiles() const {
        QStringList names;
        for (const SelectFile& f : state.selection.selectList.files) names.append(f.name);
        return names;
    }
    void expectShown(const QString& folder, const QString& drive) {
        const Selection& sel = state.selection;
        EXPECT_EQ(sel.selectedFolder, folder);
        EXPECT_EQ(sel.listedFolder, folder);
        EXPECT_EQ(sel.driveText, drive);
        EXPECT_EQ(sel.treeRoot, drive == "/" ? QString("/") : drive + "/");
        EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text.toStdString();
    }
    Preferences stored(const QString& drive, const QString& folder) {
        Preferences prefs;
        prefs.startupDrive = drive;
        prefs.startupFolder = folder;
        return prefs;
    }

    TempDir dir;
};

TEST_F(StartFolderTest, LoadingShowsTheHomeFolderOnItsDrive) {
    ShowStartFolder(state, home());
    expectShown(home(), homeDrive());
    EXPECT_EQ(listedFiles(), QStringList{"notes.txt"});
    ASSERT_EQ(state.selection.selectList.folders.size(), 1u);
    EXPECT_EQ(state.selection.selectList.folders[0].path, home() + "/Documents");
}

// A home that cannot be listed leaves the start where it always was, on the
// root, and says nothing.
// A relative home ("home", "./home") is refused even where it would name a
// folder that can be listed: run from the folder that holds "home".
TEST_F(StartFolderTest, AHomeThatCannotBeReadLeavesTheRoot) {
    const test::WorkingFolder here(dir.path());
    ASSERT_TRUE(here.entered());
    ASSERT_TRUE(QFileInfo(QStringLiteral("home")).isDir());
    const QString cases[] = {"", "home", "./home", "home/", dir.path() + "/missing", home() + "/notes.txt"};
    for (const QString& unreadable : cases) {
        SCOPED_TRACE(unreadable.toStdString());
        ShowStartFolder(state, unreadable);
        expectShown("/", "/");
    }
}

// Permissions only hold for a user other than root.
TEST_F(StartFolderTest, AHomeWithoutReadPermissionLeavesTheRoot) {
    ASSERT_EQ(::chmod(home().toUtf8().constData(), 0), 0);
    const QString outcome = runUnprivileged(dir.path(), [&]() -> QString {
        ShowStartFolder(state, home());
        if (state.selection.listedFolder != "/") return "listed " + state.selection.listedFolder;
        if (state.selection.driveText != "/") return "drive " + state.selection.driveText;
        if (!prompt.asked().empty()) return "asked " + prompt.asked().front().text;
        return {};
    });
    ::chmod(home().toUtf8().constData(), 0755);   // so the folder can be removed
    if (outcome.startsWith("skip:")) GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome, QString());
}

// A home folder that is a mount point of its own: it is its own drive, and
// an empty one, whose drive does not answer, is passed over without the
// drive's message.
TEST(StartFolderOnMountTest, AHomeOnItsOwnDriveAndAnEmptyOneThatDoesNotAnswer) {
    struct MountedHomes : FakeFileSystem {
        QStringList ListDrives() override { return {"/", "/home/ann", "/home/bob"}; }
    };
    TestState<SimulationSpy, MountedHomes> parts;
    parts.fs.file("/home/ann/plan.txt");
    parts.fs.folder("/home/bob");
    AppState& state = parts.state;
    const ScriptedPrompt& prompt = parts.prompt;

    ShowStartFolder(state, "/home/ann");
    EXPECT_EQ(state.selection.driveText, "/home/ann");
    EXPECT_EQ(state.selection.treeRoot, "/home/ann/");
    EXPECT_EQ(state.selection.listedFolder, "/home/ann");
    ShowStartFolder(state, "/home/bob");
    EXPECT_EQ(state.selection.driveText, "/");
    EXPECT_EQ(state.selection.listedFolder, "/");
    EXPECT_TRUE(prompt.asked().empty());
}

// The start-up timer: a stored folder still wins; one that cannot be applied
// gives way to the home folder, not to the root.
TEST_F(StartFolderTest, TheStoredFolderWinsAndOneThatCannotBeAppliedGivesTheHome) {
    dir.makeFile("stored/kept.txt");
    ShowStartFolder(state, home());
    state.prefs = stored("/", dir.path() + "/stored");
    ApplyStartupFolder(state, home());
    expectShown(dir.path() + "/stored", homeDrive());
    EXPECT_EQ(listedFiles(), QStringList{"kept.txt"});

    const Preferences unusable[] = {stored("/", dir.path() + "/gone"), stored("None", "None")};
    for (const Preferences& prefs : unusable) {
        SCOPED_TRACE(prefs.startupFolder.toStdString());
        state.prefs = prefs;
        ApplyStartupFolder(state, home());
        expectShown(home(), homeDrive());
        EXPECT_EQ(listedFiles(), QStringList{"notes.txt"});
    }
    state.prefs = stored("None", "None");
    ApplyStartupFolder(state, dir.path() + "/missing");
    expectShown("/", "/");
}

}  // namespace
}  // namespace tv::test
