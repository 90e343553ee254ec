/*
 * Checks RenameRun and both ways of undoing it on a real file system that takes two spellings of a
 * name for one file. The fixture points the selection at the mounted folder; a test then fills the
 * list and the commands, starts the run, and compares the names and contents found on the mount
 * with the expected ones. The last test does without RenameRun: it sets up by hand the journal and
 * the disk state of an interrupted run and gives both to undoCutRuns.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "core/TextRules.h"
#include "platform/CaseStep.h"
#include "runs/CutRunUndo.h"
#include "support/ExfatMount.h"
#include "support/JournalBuilder.h"
#include "support/TempDir.h"
#include "support/MountRequired.h"

// The case commands over a folder of an exFAT stick mounted through FUSE,
// and their undo: every file changes case, and goes back.
namespace tv::test {
namespace {

using A = PromptAnswer;

class CaseRunOnMount : public ::testing::Test, protected TestState<SimulationSpy> {
protected:
    void SetUp() override {
        TV_REQUIRE_MOUNT(mount.mounted(), mount.broken(), mount.skipReason().toStdString());
        state.selection.selectedFolder = mount.path();
        state.selection.listedFolder = mount.path();
    }
    // Each file holds its own first name as content, so a later read tells which file it is
    // whatever it is called by then.
    void listFiles(const QStringList& names) {
        for (const QString& name : names) {
            mount.makeFile(name, name.toUtf8());
            state.selection.renameList.appendFile({mount.folder() + name, name, mount.folder()});
        }
    }

    ExfatMount mount;
};

TEST_F(CaseRunOnMount, EveryCaseRenamesEveryFileAndUndoPutsThemBack) {
    const QStringList original{"A.TXT", "MY FILE.TXT", QString::fromUtf8("émile.txt")};
    listFiles(original);
    // Messages on and the policy "Ask": every entry meets the target test
    // before its rename, so the lookup must give the stored spelling.
    state.prefs.messagesEnabled = true;
    state.prefs.attributedFiles = "Ask";
    // The passes build on each other: each starts from the spellings the one before left in the
    // list.
    for (const QString caseMode : {"lower case", "UPPER CASE", "Proper Case"}) {
        state.commands.caseMode = caseMode;
        QStringList before, expected;
        // Taken before the run, which moves the listed names on. The expectation comes from
        // applyCase itself, so this checks that the disk follows the rule, not the rule.
        for (const RenameEntry& e : state.selection.renameList.files()) {
            before << e.name;
            expected << applyCase(e.name, state.commands).name;
        }
        int changed = 0;
        // A name already in the wanted case is not counted: "émile.txt" stays as it is in the
        // lower case pass, which leaves 2 of the 3.
        for (qsizetype i = 0; i < before.size(); ++i) changed += before[i] != expected[i];
        prompt.then(A::Yes);
        RenameRun(state);
        // Only the copy is sorted; expected keeps the order of the list, so that index i still
        // means the same file in original below.
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        EXPECT_EQ(mount.names(), sortedExpected) << caseMode.toStdString();
        EXPECT_EQ(status.statusText(), QString::number(changed) + " File(s) Renamed Successfully")
            << caseMode.toStdString();
        for (qsizetype i = 0; i < original.size(); ++i)
            EXPECT_EQ(mount.read(expected[i]), original[i].toUtf8()) << "each file keeps its content";
    }
    // The last pass (Proper Case) goes back to the upper-case names.
    prompt.then(A::Yes);
    UndoLastRename(state);
    QStringList upper{"A.TXT", "MY FILE.TXT", QString::fromUtf8("ÉMILE.TXT")};
    upper.sort();
    EXPECT_EQ(mount.names(), upper);
    EXPECT_EQ(status.statusText(), "3 File(s) Renamed Seccessfully");
    EXPECT_TRUE(prompt.allAnswersUsed());
    EXPECT_EQ(prompt.asked().size(), 4u) << "three case questions and the undo question, nothing else";
    EXPECT_EQ(mount.read("MY FILE.TXT"), QByteArray("MY FILE.TXT"));
}

TEST_F(CaseRunOnMount, TheFolderCasePassRenamesInnermostFirst) {
    mount.makeFile("my docs/NEW FOLDER/x.txt", "x");
    state.selection.renameList.setMode(ListMode::Folders);
    // The outer folder is handed over first, the reverse of the order the renames need.
    for (const QString& relative : {QString("my docs"), QString("my docs/NEW FOLDER")})
        state.selection.renameList.insertFolder(mount.folder() + relative, FolderOrder::AddAll);
    state.prefs.messagesEnabled = false;
    state.commands.caseMode = "Proper Case";
    RenameRun(state);
    // A path in the old spelling would still open here, so only the listings, one level at a time,
    // show the spelling that is stored.
    EXPECT_EQ(mount.names(), QStringList{"My Docs"});
    EXPECT_EQ(mount.names("My Docs"), QStringList{"New Folder"});
    EXPECT_EQ(mount.read("My Docs/New Folder/x.txt"), QByteArray("x"));
    EXPECT_EQ(status.statusText(), "2 Folders Renamed Successfully");
}

// "A.TXT" with its first "A" replaced by "b" becomes "b.TXT", which on this file system is the
// name of the existing "b.txt".
TEST_F(CaseRunOnMount, ARenameOntoAnotherFilesOtherSpellingLeavesBoth) {
    mount.makeFile("b.txt", "b");
    listFiles({"A.TXT"});
    state.prefs.messagesEnabled = false;
    state.commands.search = "A";
    state.commands.replace = "b";
    state.commands.mode = "First Occurrence";
    prompt.then(A::Ok);  // the file system refuses the rename
    RenameRun(state);
    EXPECT_EQ(mount.names(), (QStringList{"A.TXT", "b.txt"}));
    EXPECT_EQ(mount.read("A.TXT"), QByteArray("A.TXT"));
    EXPECT_EQ(mount.read("b.txt"), QByteArray("b"));
    // The error is shown although messages are off.
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].title, "TessaVane Rename Error");
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
}

// A case pass cut short on the stick: the files it renamed go back, one it
// had not reached stays, and one cut between the two steps of its rename
// (the photo under the hidden name, an empty placeholder under the new one)
// comes back with its content.
TEST_F(CaseRunOnMount, ACaseRunCutShortIsUndoneFromItsJournal) {
    const QString d = mount.folder();
    mount.makeFile("a.txt", "a");
    mount.makeFile("b.txt", "b");
    mount.makeFile("c.txt", "c");
    mount.makeFile("photo.jpg", "the photo");
    JournalBuilder journal;
    // The rows come before the renames below, as in a run. All four entries lie in the range
    // marked as reached, so only the disk can tell that "c.txt" was not renamed.
    journal.rename(1, 0, d + "a.txt", d + "A.TXT")
        .rename(1, 1, d + "b.txt", d + "B.TXT")
        .rename(1, 2, d + "photo.jpg", d + "PHOTO.JPG")
        .rename(1, 3, d + "c.txt", d + "C.TXT")
        .reached(1, 0, 4);
    PosixFileSystem fs;
    // RenamePath returns its error, so false means that the rename worked.
    ASSERT_FALSE(fs.RenamePath(d + "a.txt", d + "A.TXT"));
    ASSERT_FALSE(fs.RenamePath(d + "b.txt", d + "B.TXT"));
    const QByteArray photo = QFile::encodeName(d + "photo.jpg");
    // A plain rename to the hidden name stops after the first step, which RenamePath would have
    // carried through.
    ASSERT_EQ(::rename(photo.constData(), caseStepName(photo, 0).constData()), 0) << std::strerror(errno);
    // O_EXCL succeeds only because the photo has already left its name: "photo.jpg" and
    // "PHOTO.JPG" cannot both exist here.
    const int placeholder =
        ::open(QFile::encodeName(d + "PHOTO.JPG").constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(placeholder, 0) << std::strerror(errno);
    ::close(placeholder);
    ASSERT_EQ(mount.names(), QStringList({caseStepName(photo, 0).mid(d.size()), "A.TXT", "B.TXT", "PHOTO.JPG",
                                          "c.txt"}));
    TempDir journals;
    journals.makeFile("TessaVane-run-20261214-010203-000-0000000007.journal", journal.bytes());

    QStringList reported;
    const CutRunUndoResult result = undoCutRuns(fs, journals.path(), nullptr, [&](const CutRunUndoReport& r) {
        if (!r.undone) reported << r.newPath + ": " + r.reason;
    });
    EXPECT_TRUE(reported.isEmpty()) << reported.join('\n').toStdString();
    // "a.txt", "b.txt" and the photo; "c.txt" still had its old name and is neither counted nor
    // reported.
    EXPECT_EQ(result.undone, 3);
    EXPECT_EQ(mount.names(), QStringList({"a.txt", "b.txt", "c.txt", "photo.jpg"}));
    EXPECT_EQ(mount.read("photo.jpg"), "the photo");
    EXPECT_TRUE(journals.names().isEmpty());
}

}  // namespace
}  // namespace tv::test
