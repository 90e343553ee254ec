// A rename run killed part way: its journal is on the disk before each of its
// renames, and after a restart Edit > Undo takes every file back to the name
// it had before the run, all passes, from what the disk shows.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <QDir>

#include "RunFixture.h"
#include "platform/RenameJournal.h"

namespace tv::test {
namespace {

using A = PromptAnswer;

class CutRunUndoTest : public RunFixture {
protected:
    CutRunUndoTest() {
        state.runJournalFolder = journals.path();
        restarted.state.runJournalFolder = journals.path();
    }

    // Runs RenameRun in a child process that is killed (SIGKILL) just before
    // its rename number killAt, as a crash would end it. Each rename first
    // checks that the journal on disk already holds it.
    // checkEvery: which renames check the journal (rename number r is
    // checked when checked(r)); all of them unless told.
    void runKilledAt(int killAt, const std::function<bool(int)>& checked = {}) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int renames = 0;
            fs.beforeRename = [&](const QString& from, const QString& to) {
                if ((!checked || checked(renames + 1)) && !journalHolds(from, to)) ::_exit(3);
                if (++renames == killAt) ::raise(SIGKILL);
            };
            RenameRun(state);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "a rename came before its journal row";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before rename " << killAt;
    }

    bool journalHolds(const QString& from, const QString& to) const {
        const QStringList files = QDir(journals.path()).entryList({"*.journal"}, QDir::Files);
        if (files.size() != 1) return false;
        QFile file(journals.folder() + files[0]);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const JournalContents read = readJournal(file.readAll());
        for (const JournalRow& row : read.rows)
            if (!row.leftAlone && row.from == from.toUtf8() && row.to == to.toUtf8()) return true;
        return false;
    }

    // After the restart: a state of its own, as a new program would have.
    void undoAfterRestart(A answer = A::Yes) {
        restarted.prompt.then(answer);
        UndoLastRename(restarted.state);
    }

    TempDir journals;
    FreshRun restarted{fs, status, simulation};
};

// Names with blanks, "%", line breaks and characters beyond ASCII go back
// exactly; the kill may come in either pass, and the renames before it go
// back whichever pass made them.
TEST_F(CutRunUndoTest, KilledTwoPassRunGoesBackToTheNamesBeforeTheRun) {
    const QStringList names = {"a.txt", "b c.txt", "100%.txt", "line\nbreak.txt", "\u00e9t\u00e9.txt", "f.txt"};
    messages(false);
    state.commands.prefix = "p_";
    state.commands.suffix = "_s";
    // Rename 1 is the first of the prefix pass, 7 the first of the suffix
    // pass, 12 its last.
    for (int killAt : {1, 2, 6, 7, 9, 12}) {
        SCOPED_TRACE("killed before rename " + std::to_string(killAt));
        for (const QString& n : dir.names()) QFile::remove(path(n));
        state.selection.renameList.clearFiles();
        listFiles(names);
        runKilledAt(killAt);
        ASSERT_EQ(QDir(journals.path()).entryList(QDir::Files).size(), 1) << "the journal of the killed run";
        EXPECT_NE(dir.names(), QStringList(names).replaceInStrings("x", "x")) << "nothing was renamed";

        undoAfterRestart();
        QStringList expected = names;
        expected.sort();
        EXPECT_EQ(dir.names(), expected);
        for (const QString& n : names) EXPECT_EQ(dir.read(n), n.toUtf8()) << n.toStdString();
        EXPECT_EQ(status.statusText(), QString::number(killAt - 1) + " File(s) Renamed Seccessfully");
        EXPECT_TRUE(journals.names().isEmpty()) << "the journal is gone once everything went back";
        EXPECT_EQ(restarted.prompt.asked().back().text, "Undo Last Rename Operation ??");
    }
}

// Over more files than one block of the journal covers, each block is on
// the disk before its first rename, in both passes.
TEST_F(CutRunUndoTest, KilledRunOverSeveralBlocksGoesBack) {
    constexpr int kFiles = 1100;
    QStringList names;
    for (int i = 0; i < kFiles; ++i) names << QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0'));
    messages(false);
    state.commands.prefix = "p_";
    state.commands.suffix = "_s";
    // Renames next to the ends of the blocks (1,024 entries) are checked.
    auto nearBlockEnds = [](int r) {
        const int entry = (r - 1) % kFiles;
        return entry % 1024 <= 1 || entry % 1024 >= 1022 || entry == kFiles - 1;
    };
    for (int killAt : {1050, kFiles + 1030}) {
        SCOPED_TRACE("killed before rename " + std::to_string(killAt));
        for (const QString& n : dir.names()) QFile::remove(path(n));
        state.selection.renameList.clearFiles();
        listFiles(names);
        runKilledAt(killAt, nearBlockEnds);
        undoAfterRestart();
        EXPECT_EQ(dir.names(), names);
        EXPECT_EQ(status.statusText(), QString::number(killAt - 1) + " File(s) Renamed Seccessfully");
        EXPECT_TRUE(journals.names().isEmpty());
    }
}

// A run that ends normally leaves no journal: Undo after a restart has
// nothing to undo, and the Undo of the session is the one it always was.
TEST_F(CutRunUndoTest, RunThatEndsNormallyLeavesNoJournal) {
    messages(false);
    listFiles({"a.txt", "b.txt"});
    state.commands.prefix = "p_";
    state.commands.suffix = "_s";
    RenameRun(state);
    EXPECT_EQ(dir.names(), QStringList({"p_a_s.txt", "p_b_s.txt"}));
    EXPECT_TRUE(journals.names().isEmpty());
    undoAfterRestart(A::Ok);
    ASSERT_EQ(restarted.prompt.asked().size(), 1u);
    EXPECT_EQ(restarted.prompt.asked()[0].text, "Nothing To Undo");
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Seccessfully");

    prompt.then(A::Yes);
    UndoLastRename(state);
    EXPECT_EQ(dir.names(), QStringList({"p_a.txt", "p_b.txt"}));
    EXPECT_EQ(status.statusText(), "2 File(s) Renamed Seccessfully");
}

// A file the run passed by because its new name was taken keeps its name,
// and so does the file that holds that name, though the disk alone would
// make the row look done (the listed file had gone before the run came to
// it). No answers but Yes rename anything.
TEST_F(CutRunUndoTest, EntryPassedByIsNotTakenForARenameThatHappened) {
    messages(false);
    listFiles({"gone.txt", "b.txt", "c.txt"});
    QFile::remove(path("gone.txt"));
    dir.makeFile("p_gone.txt", "another file");
    state.commands.prefix = "p_";
    runKilledAt(3);   // the gone file refused, b.txt renamed, killed before c.txt
    EXPECT_EQ(dir.names(), QStringList({"c.txt", "p_b.txt", "p_gone.txt"}));

    undoAfterRestart(A::No);
    EXPECT_EQ(dir.names(), QStringList({"c.txt", "p_b.txt", "p_gone.txt"}));
    EXPECT_EQ(journals.names().size(), 1) << "No keeps the journal";

    undoAfterRestart();
    EXPECT_EQ(dir.names(), QStringList({"b.txt", "c.txt", "p_gone.txt"}));
    EXPECT_EQ(dir.read("p_gone.txt"), "another file");
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Seccessfully");
}

// A rename back that the file system refuses is reported and stays in the
// journal; the next Undo takes it back, and nothing is ever replaced.
TEST_F(CutRunUndoTest, RowThatCannotGoBackIsReportedAndKept) {
    messages(false);
    listFiles({"a.txt", "b.txt", "c.txt"});
    state.commands.prefix = "p_";
    runKilledAt(3);
    fs.refuseRenameFrom.insert(path("p_b.txt"));
    restarted.prompt.then(A::Yes).then(A::Ok);
    UndoLastRename(restarted.state);
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "c.txt", "p_b.txt"}));
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Seccessfully");
    ASSERT_EQ(restarted.prompt.asked().size(), 2u);
    const ScriptedPrompt::Question& report = restarted.prompt.asked()[1];
    EXPECT_TRUE(report.text.startsWith("Error Renaming\r" + path("p_b.txt") + "  To  " + path("b.txt")))
        << report.text.toStdString();
    EXPECT_EQ(report.title, "TessaVane Rename Error");
    EXPECT_EQ(report.icon, PromptIcon::Warning);
    ASSERT_EQ(journals.names().size(), 1);

    fs.refuseRenameFrom.clear();
    undoAfterRestart();
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Seccessfully");
    EXPECT_TRUE(journals.names().isEmpty());
}

// Folders go back outermost first, so the inner folders' paths hold again.
TEST_F(CutRunUndoTest, KilledFolderRunGoesBack) {
    messages(false);
    listFolders({"a", "a/b", "a/b/c", "d"});
    dir.makeFile("a/b/c/file.txt", "inside");
    state.commands.suffix = "1";
    const std::size_t folders = state.selection.renameList.folders().size();
    ASSERT_EQ(folders, 4u);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int renames = 0;
        fs.beforeRename = [&](const QString&, const QString&) {
            if (++renames == 4) ::raise(SIGKILL);
        };
        FolderRenameRun(state);
        ::_exit(0);
    }
    int status_ = 0;
    ASSERT_EQ(::waitpid(child, &status_, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status_));
    EXPECT_TRUE(dir.exists("a1/b1/c1/file.txt") || dir.exists("a/b1/c1/file.txt") || dir.exists("d1"));

    undoAfterRestart();
    EXPECT_EQ(dir.read("a/b/c/file.txt"), "inside");
    EXPECT_EQ(dir.names(), QStringList({"a", "d"}));
    EXPECT_EQ(status.statusText(), "3 File(s) Renamed Seccessfully");
    EXPECT_TRUE(journals.names().isEmpty());
}

}  // namespace
}  // namespace tv::test
