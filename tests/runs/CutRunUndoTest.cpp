// A rename run killed part way: its journal is on the disk before each of its
// renames, and after a restart Edit > Undo takes every file back to the name
// it had before the run, all passes, from what the disk shows.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include <QDir>

#include "RunFixture.h"
#include "platform/CaseStep.h"
#include "platform/RenameJournal.h"
#include "runs/CutRunUndo.h"
#include "support/JournalBuilder.h"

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
            if (row.kind == RowKind::Rename && row.from == from.toUtf8() && row.to == to.toUtf8()) return true;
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
        EXPECT_TRUE(restarted.prompt.asked().back().text.startsWith("Undo the Rename Run Cut Short on "))
            << restarted.prompt.asked().back().text.toStdString();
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

    restarted.prompt.then(A::No);
    undoAfterRestart(A::No);   // and not discarded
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
    // The window says at its start that a run is waiting, and its question
    // names the run.
    EXPECT_TRUE(cutRunWaitingStatus(journals.path()).startsWith("A Rename Run Cut Short on "));
    EXPECT_TRUE(cutRunWaitingStatus(journals.path()).contains(" Is Waiting (3 Rename(s)): Edit > Undo Takes It Back"))
        << cutRunWaitingStatus(journals.path()).toStdString();
    restarted.prompt.then(A::Yes).then(A::Ok);
    UndoLastRename(restarted.state);
    EXPECT_TRUE(restarted.prompt.asked()[0].text.endsWith(" (3 Rename(s) in Its Journal) ??"))
        << restarted.prompt.asked()[0].text.toStdString();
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


// The last error message of an undo in the window, or an empty text.
QString undoMessage(const ScriptedPrompt& prompt) {
    for (auto it = prompt.asked().rbegin(); it != prompt.asked().rend(); ++it)
        if (it->text.startsWith("Error Renaming")) return it->text;
    return {};
}

// Killed, then the same setting run again to its end (as a timer does the
// next night): the undo takes back nothing of the second run, says so, and
// keeps the journal.
TEST_F(CutRunUndoTest, ALaterRunIsNotReversed) {
    messages(false);
    listFiles({"a.txt", "b.txt", "c.txt", "d.txt"});
    state.commands.prefix = "p_";
    runKilledAt(3);   // a and b renamed
    ASSERT_EQ(dir.names(), QStringList({"c.txt", "d.txt", "p_a.txt", "p_b.txt"}));

    FreshRun again{fs, status, simulation};
    again.state.runJournalFolder = journals.path();
    pointSelectionAt(again.state, dir);
    again.state.prefs.messagesEnabled = false;
    for (const QString& n : dir.names()) again.state.selection.renameList.appendFile({path(n), n, dir.folder()});
    again.state.commands.prefix = "p_";
    RenameRun(again.state);
    const QStringList afterSecondRun = {"p_c.txt", "p_d.txt", "p_p_a.txt", "p_p_b.txt"};
    ASSERT_EQ(dir.names(), afterSecondRun);

    restarted.prompt.then(A::Yes).then(A::Ok);
    UndoLastRename(restarted.state);
    EXPECT_EQ(dir.names(), afterSecondRun);
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Seccessfully");
    const QString message = undoMessage(restarted.prompt);
    EXPECT_TRUE(message.contains(path("p_c.txt") + "  To  " + path("c.txt") + ": renamed since"))
        << message.toStdString();
    EXPECT_EQ(journals.names().size(), 1) << "the rows it could not place are kept";
}

// After the kill, the first file not yet renamed was removed and another
// made under its planned new name: that file is not the run's and stays.
TEST_F(CutRunUndoTest, AStrangersFileUnderANewNameStays) {
    messages(false);
    listFiles({"a.txt", "b.txt", "c.txt"});
    state.commands.prefix = "p_";
    runKilledAt(2);   // a renamed
    ASSERT_TRUE(QFile::remove(path("b.txt")));
    dir.makeFile("p_b.txt", "another program's file");

    // The window says at its start that a run is waiting, and its question
    // names the run.
    EXPECT_TRUE(cutRunWaitingStatus(journals.path()).startsWith("A Rename Run Cut Short on "));
    EXPECT_TRUE(cutRunWaitingStatus(journals.path()).contains(" Is Waiting (3 Rename(s)): Edit > Undo Takes It Back"))
        << cutRunWaitingStatus(journals.path()).toStdString();
    restarted.prompt.then(A::Yes).then(A::Ok);
    UndoLastRename(restarted.state);
    EXPECT_TRUE(restarted.prompt.asked()[0].text.endsWith(" (3 Rename(s) in Its Journal) ??"))
        << restarted.prompt.asked()[0].text.toStdString();
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "c.txt", "p_b.txt"}));
    EXPECT_EQ(dir.read("p_b.txt"), "another program's file");
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Seccessfully");
    EXPECT_TRUE(undoMessage(restarted.prompt).contains(": not this run's file"))
        << undoMessage(restarted.prompt).toStdString();
    EXPECT_EQ(journals.names().size(), 1);

    // Given up in the window: the journal goes, nothing moves.
    restarted.prompt.then(A::No).then(A::Yes);
    UndoLastRename(restarted.state);
    EXPECT_TRUE(journals.names().isEmpty());
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "c.txt", "p_b.txt"}));
}

// One byte changed in the middle of the journal: what the rest would say is
// lost, so nothing of it is undone; the journal stays as it is and the undo
// says why.
TEST_F(CutRunUndoTest, ADamagedJournalIsReportedAndKept) {
    messages(false);
    listFiles({"a.txt", "b.txt", "c.txt", "d.txt"});
    state.commands.prefix = "p_";
    runKilledAt(4);
    const QString journal = journals.folder() + journals.names().at(0);
    QByteArray bytes = journals.read(journals.names().at(0));
    const qsizetype third = bytes.indexOf("c.txt");
    ASSERT_GT(third, 0);
    bytes[third] = 'x';
    journals.makeFile(journals.names().at(0), bytes);

    restarted.prompt.then(A::Yes).then(A::Ok);
    UndoLastRename(restarted.state);
    EXPECT_EQ(dir.names(), QStringList({"d.txt", "p_a.txt", "p_b.txt", "p_c.txt"}));
    EXPECT_TRUE(undoMessage(restarted.prompt).contains("Journal " + journal + ": the journal is damaged"))
        << undoMessage(restarted.prompt).toStdString();
    EXPECT_EQ(journals.read(journals.names().at(0)), bytes) << "kept as it was";
}

// A run whose journal cannot grow (a full disk; here a limit on the file
// size) stops before the block its rows did not reach, with a message that
// says why, and every rename it made is one its journal held.
TEST_F(CutRunUndoTest, AJournalThatCannotBeWrittenStopsTheRunBeforeItsNextBlock) {
    constexpr int kFiles = 3072;   // a first block of 1,024 and a second of 2,048
    QStringList names;
    for (int i = 0; i < kFiles; ++i) names << QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0'));
    messages(false);
    listFiles(names);
    state.commands.prefix = "p_";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for the header and the first block's rows, not the second's.
        const qsizetype row = journalRow({}, JournalBuilder::renameRow(1, 1000, {66306, 1234567, 5},
                                                                      QFile::encodeName(path("f1000")),
                                                                      QFile::encodeName(path("p_f1000"))))
                                  .size();
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(1536 * row), rlim_t(1536 * row)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(4);
        prompt.then(A::Ok);
        RenameRun(state);
        const bool told = !prompt.asked().empty() &&
                          prompt.asked().back().text.startsWith("The journal of this run could not be written (");
        ::_exit(told ? 0 : 5);
    }
    int status_ = 0;
    ASSERT_EQ(::waitpid(child, &status_, 0), child);
    ASSERT_TRUE(WIFEXITED(status_));
    ASSERT_EQ(WEXITSTATUS(status_), 0) << "4: no limit, 5: no message about the journal";
    int renamed = 0;
    for (const QString& n : dir.names()) renamed += n.startsWith("p_") ? 1 : 0;
    EXPECT_EQ(renamed, 1024) << "the first block renamed, the second not begun";
    EXPECT_TRUE(journals.names().isEmpty()) << "the run ended: its journal went";
}

// The rules an undo judges each row by, one row each, in one journal:
// what goes back, what is passed over quietly, what is reported and kept.
TEST_F(CutRunUndoTest, EachRowGoesBackOnlyWhenItsFileIsTheRunsOwn) {
    using namespace undoReasons;
    const QString d = dir.folder();
    // Renamed by the run: the file at the new name is the one the row names.
    dir.makeFile("new_done", "done");
    // Not renamed: the run's file under its old name, a stranger's under
    // the new (the run would have passed it by), or no file at all.
    dir.makeFile("old_stays", "ours");
    dir.makeFile("new_stays", "a stranger's");
    // The row's file, grown since: not what the run saw.
    dir.makeFile("new_grown", "grown");
    // A stranger's file where the run's file was meant to go.
    dir.makeFile("new_stranger", "another one");
    // Beyond the block the run came to.
    dir.makeFile("new_unreached", "unreached");
    // Renamed before the last block was reached, changed after it.
    dir.makeFile("new_changed", "changed");
    // Renamed after a later run began.
    dir.makeFile("new_later", "later");
    const auto id = [&](const QString& name) { return JournalBuilder::identityOf(d + name); };
    FileIdentity grown = id("new_grown");
    --grown.size;

    JournalBuilder journal;
    journal.rename(1, 0, d + "old_changed", d + "new_changed")
        .reached(1, 0, 1)
        .rename(2, 0, d + "old_done", d + "new_done")
        .rename(2, 1, d + "old_stays", d + "new_stays")
        .rename(2, 2, d + "old_gone", d + "new_gone", FileIdentity{1, 2, 3})
        .rename(2, 3, d + "old_grown", d + "new_grown", grown)
        .rename(2, 4, d + "old_stranger", d + "new_stranger", id("old_stays"))
        .rename(2, 5, d + "no folder/old", d + "no folder/new", id("new_done"))
        .rename(2, 6, "relative/old", "relative/new", id("new_done"))
        .rename(2, 7, d + "old_later", d + "new_later")
        .rename(2, 100, d + "old_unreached", d + "new_unreached")
        .reached(2, 0, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(::chmod(QFile::encodeName(d + "new_changed").constData(), 0600), 0);   // changes its time
    journal.laterRun(timeNow());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(::chmod(QFile::encodeName(d + "new_later").constData(), 0600), 0);
    journals.makeFile("TessaVane-run-20261214-010203-000-0000000007.journal", journal.bytes());

    std::map<QString, QString> reasons;   // by new path; "" when undone
    const CutRunUndoResult result = undoCutRuns(fs, journals.path(), nullptr, [&](const CutRunUndoReport& r) {
        EXPECT_TRUE(r.journal.isEmpty()) << r.journal.toStdString() << ": " << r.reason.toStdString();
        reasons[r.newPath] = r.undone ? QString() : r.reason;
    });
    const std::map<QString, QString> expected = {
        {d + "new_done", ""},
        {d + "new_grown", kNotThisRunsFile},
        {d + "new_stranger", kNotThisRunsFile},
        {d + "no folder/new", kFolderMissing},
        {"relative/new", kNotAbsolute},
        {d + "new_later", kRenamedSince},
        {d + "new_unreached", kRenamedSince},
        {d + "new_changed", kRenamedSince},
    };
    EXPECT_EQ(reasons, expected);
    EXPECT_EQ(result.undone, 1);
    EXPECT_EQ(result.notUndone, 7);
    EXPECT_EQ(dir.names(), QStringList({"new_changed", "new_grown", "new_later", "new_stays", "new_stranger",
                                        "new_unreached", "old_done", "old_stays"}));

    // The journal keeps the rows reported, and what tells their times.
    const JournalContents kept = readJournal(journals.read(journals.names().at(0)));
    ASSERT_EQ(kept.state, JournalState::Whole);
    std::vector<QByteArray> keptTo;
    int times = 0;
    for (const JournalRow& row : kept.rows) {
        if (row.kind == RowKind::Rename) keptTo.push_back(row.to);
        times += row.kind == RowKind::Reached || row.kind == RowKind::LaterRun;
    }
    EXPECT_EQ(keptTo.size(), 7u);
    EXPECT_EQ(times, 3);
}

// A journal the undo cannot read or trust is reported and kept as it is,
// and nothing it names moves.
TEST_F(CutRunUndoTest, AJournalThatCannotBeReadOrTrustedIsKept) {
    dir.makeFile("p_a.txt", "a");
    const QString d = dir.folder();
    JournalBuilder rows;
    rows.rename(1, 0, d + "a.txt", d + "p_a.txt").reached(1, 0, 1);
    const QByteArray body = rows.bytes().sliced(rows.bytes().indexOf('\n') + 1);
    struct Case {
        const char* what;
        QByteArray bytes;
        std::function<void(const QString& path)> prepare;
        QString reason;
    };
    const Case cases[] = {
        {"newer", "TessaVane rename journal 3 0123456789abcdef\n" + body, {}, "of a later version"},
        {"older", "TessaVane rename journal 1\nR 1 0 /a /b 00000000\n", {}, "of an earlier version"},
        {"not one", "something else\n", {}, "not a journal"},
        {"written by others", rows.bytes(),
         [](const QString& path) { ::chmod(QFile::encodeName(path).constData(), 0666); }, "other users can write it"},
        {"a link", {},
         [&](const QString& path) {
             const QString target = journals.makeFile("elsewhere", rows.bytes());
             ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
         },
         "symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& n : journals.names()) QFile::remove(journals.folder() + n);
        const QString journal = journals.folder() + "TessaVane-run-20261214-010203-000-0000000007.journal";
        if (!c.bytes.isEmpty()) journals.makeFile(QFileInfo(journal).fileName(), c.bytes);
        if (c.prepare) c.prepare(journal);
        QStringList reported;
        const CutRunUndoResult result = undoCutRuns(fs, journals.path(), nullptr, [&](const CutRunUndoReport& r) {
            reported << r.journal + ": " + r.reason;
        });
        EXPECT_EQ(result.journalsKept, 1);
        EXPECT_FALSE(result.complete());
        ASSERT_EQ(reported.size(), 1) << reported.join('\n').toStdString();
        EXPECT_TRUE(reported[0].startsWith(journal + ": ") && reported[0].contains(c.reason))
            << reported[0].toStdString();
        EXPECT_TRUE(QFileInfo(journal).exists() || QFileInfo(journal).isSymLink());
        EXPECT_EQ(dir.names(), QStringList{"p_a.txt"});
    }

    // A data folder others can write: no journal in it is read.
    for (const QString& n : journals.names()) QFile::remove(journals.folder() + n);
    journals.makeFile("TessaVane-run-20261214-010203-000-0000000007.journal", rows.bytes());
    ASSERT_EQ(::chmod(QFile::encodeName(journals.path()).constData(), 0777), 0);
    QString reason;
    const CutRunUndoResult result =
        undoCutRuns(fs, journals.path(), nullptr, [&](const CutRunUndoReport& r) { reason = r.reason; });
    ::chmod(QFile::encodeName(journals.path()).constData(), 0700);
    EXPECT_EQ(result.journalsKept, 1);
    EXPECT_TRUE(reason.contains("other users can write the folder")) << reason.toStdString();
    EXPECT_EQ(dir.names(), QStringList{"p_a.txt"});
}

// Rows whose rename did not happen end quietly: the file still under its
// old name (a stranger holds the new one, as the run found it), or neither
// name there. Nothing is reported, nothing kept, the journal goes.
TEST_F(CutRunUndoTest, RowsThatDidNotHappenEndQuietly) {
    const QString d = dir.folder();
    dir.makeFile("old_taken", "the run's file, not renamed");
    dir.makeFile("new_taken", "a stranger's, there before the run");
    dir.makeFile("only_old", "not reached");
    JournalBuilder journal;
    journal.rename(1, 0, d + "old_taken", d + "new_taken")
        .rename(1, 1, d + "old_gone", d + "new_gone", FileIdentity{1, 2, 3})
        .rename(1, 2, d + "only_old", d + "only_new")
        .reached(1, 0, 3);
    journals.makeFile("TessaVane-run-20261214-010203-000-0000000007.journal", journal.bytes());
    QStringList reported;
    const CutRunUndoResult result = undoCutRuns(fs, journals.path(), nullptr, [&](const CutRunUndoReport& r) {
        reported << r.newPath + ": " + r.reason;
    });
    EXPECT_TRUE(reported.isEmpty()) << reported.join('\n').toStdString();
    EXPECT_TRUE(result.complete());
    EXPECT_EQ(result.undone, 0);
    EXPECT_TRUE(journals.names().isEmpty());
    EXPECT_EQ(dir.names(), QStringList({"new_taken", "old_taken", "only_old"}));
}

// The time a waiting run began is shown in the user's time zone, east or
// west of Greenwich, from the time in its journal's name.
TEST_F(CutRunUndoTest, TheWaitingRunsTimeIsLocal) {
    journals.makeFile("TessaVane-run-20261214-230500-000-0000000007.journal", JournalBuilder().bytes());
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    for (const auto& [tz, shown] : {std::pair("IST-5:30", "2026-12-15 04:35"), std::pair("BRT+3", "2026-12-14 20:05")}) {
        qputenv("TZ", tz);
        ::tzset();
        EXPECT_EQ(waitingCutRuns(journals.path()).newestTime, shown) << tz;
    }
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    ::tzset();
}

// A case-only rename on a disk that ignores case goes through a hidden name;
// killed between the two steps (the run's or an undo's own), the photo is
// under that name and an empty placeholder may hold the name of the step
// after. The undo finds the photo by the row alone, clears the placeholder
// and gives the photo its old name.
TEST_F(CutRunUndoTest, ACaseOnlyRenameCutBetweenItsStepsGoesBack) {
    const QString d = dir.folder();
    const QByteArray oldPath = QFile::encodeName(d + "photo.jpg");
    const QByteArray newPath = QFile::encodeName(d + "PHOTO.JPG");
    struct Case {
        const char* what;
        QByteArray step;          // where the photo is
        QByteArray placeholder;   // the empty file of the second step, or none
    };
    const Case cases[] = {
        {"the run cut after its first step", caseStepName(oldPath, 0), {}},
        {"the run cut in its second step", caseStepName(oldPath, 0), newPath},
        {"the undo cut in its second step", caseStepName(newPath, 0), oldPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& n : dir.names()) QFile::remove(path(n));
        const QString photo = dir.makeFile("photo.jpg", "the photo");
        JournalBuilder journal;
        journal.rename(1, 0, photo, d + "PHOTO.JPG").reached(1, 0, 1);
        ASSERT_EQ(::rename(oldPath.constData(), c.step.constData()), 0);
        if (!c.placeholder.isEmpty()) {
            const int fd = ::open(c.placeholder.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
            ASSERT_GE(fd, 0);
            ::close(fd);
        }
        journals.makeFile("TessaVane-run-20261214-010203-000-0000000007.journal", journal.bytes());
        const CutRunUndoResult result = undoCutRuns(fs, journals.path(), nullptr, nullptr);
        EXPECT_EQ(result.undone, 1);
        EXPECT_TRUE(result.complete());
        EXPECT_EQ(dir.names(), QStringList{"photo.jpg"});
        EXPECT_EQ(dir.read("photo.jpg"), "the photo");
        EXPECT_TRUE(journals.names().isEmpty());
    }
}

}  // namespace
}  // namespace tv::test
