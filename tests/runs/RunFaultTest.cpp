// Faults from outside the program while a run works: another program removes
// or creates files, a folder turns read-only, a name is too long, the disk
// fills up. Every run ends in its error message with the work done so far
// kept and nothing else changed: each test compares the whole folder, names
// and contents, with what it must hold.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include <QFile>

#include "RunFixture.h"
#include "platform/BatchSettingsFile.h"
#include "support/MountRequired.h"
#include "support/TextWidth.h"
#include "support/Unprivileged.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

// Names and contents of the files in a folder, hidden ones included.
using Snapshot = std::map<QString, QByteArray>;

Snapshot snapshot(const TempDir& dir, const QString& relative = {}) {
    Snapshot files;
    for (const QString& name : dir.names(relative)) files[name] = dir.read(relative.isEmpty() ? name : relative + "/" + name);
    return files;
}

// listFiles gives each file its name as content.
Snapshot named(std::initializer_list<std::pair<QString, QString>> entries) {
    Snapshot files;
    for (const auto& [name, content] : entries) files[name] = content.toUtf8();
    return files;
}

class RunFaultTest : public RunFixture {
protected:
    void expectFailure(const QString& head, const QString& from, const QString& to, const QString& title) {
        ASSERT_FALSE(prompt.asked().empty());
        const ScriptedPrompt::Question& q = prompt.asked().back();
        EXPECT_EQ(q.text, head + "\r" + from + "  To  " + to);
        EXPECT_EQ(q.title, title);
        EXPECT_EQ(q.icon, PromptIcon::Warning);
    }
    void expectRenameFailure(const QString& from, const QString& to) {
        expectFailure("Error Renaming", path(from), path(to), "TessaVane Rename Error");
    }
    void expectCopyFailure(const QString& from, const QString& to) {
        expectFailure("Error Copying", path(from), path(to), "TessaVane Copy Error");
    }
};

TEST_F(RunFaultTest, SourceRemovedByAnotherProgramEndsTheRenameRun) {
    listFiles({"a", "b", "c"});
    messages(false);
    fs.beforeRename = [&](const QString& from, const QString&) {
        if (from == path("b")) QFile::remove(from);
    };
    state.commands.prefix = "p";
    state.commands.suffix = "s";
    prompt.then(A::Ok);
    RenameRun(state);
    expectRenameFailure("b", "pb");
    EXPECT_EQ(snapshot(dir), named({{"pa", "a"}, {"c", "c"}}));
    EXPECT_EQ(listedNames(), (QStringList{"pa", "b", "c"}));
    ASSERT_EQ(state.journal.rows.size(), 1u);
    EXPECT_EQ(state.journal.rows[0].NewPath, path("pa"));
    EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
    EXPECT_FALSE(status.busy());
}

TEST_F(RunFaultTest, SourceRemovedByAnotherProgramEndsTheCopyRun) {
    listFiles({"a", "b", "c"});
    messages(false);
    fs.beforeCopy = [&](const QString& source, const QString&) {
        if (source == path("b")) QFile::remove(source);
    };
    state.commands.prefix = "p";
    prompt.then(A::Ok);
    CopyAsRun(state);
    expectCopyFailure("b", "pb");
    EXPECT_EQ(snapshot(dir), named({{"a", "a"}, {"pa", "a"}, {"c", "c"}}));
    EXPECT_EQ(status.statusText(), "1 File(s) Copied Successfully");
}

// Another program creates the target after the run has found it free. Its
// file is never replaced; with the policy asked about, the lookup comes
// first and the refused rename is the run's failure; without it, the refused
// rename finds the target taken and the entry is passed by.
TEST_F(RunFaultTest, TargetCreatedAfterTheTargetTestSurvivesTheRename) {
    struct Case {
        bool messagesOn;
        QString policy;
        bool failure;
    };
    for (const Case& c : {Case{true, "Ask", true}, Case{false, "None", false}}) {
        SCOPED_TRACE(c.policy.toStdString());
        FreshRun run(fs, status, simulation);
        run.listFiles({"a", "b", "c"});
        run.state.prefs.messagesEnabled = c.messagesOn;
        run.state.prefs.attributedFiles = c.policy;
        run.state.commands.prefix = "p";
        if (c.messagesOn) run.prompt.then(A::Yes).then(A::Ok);
        fs.beforeRename = [&](const QString& from, const QString& to) {
            if (from == run.dir.folder() + "b") run.dir.makeFile("pb", "theirs");
            (void)to;
        };
        RenameRun(run.state);
        fs.beforeRename = nullptr;
        if (c.failure) {
            ASSERT_EQ(run.prompt.asked().size(), 2u);
            EXPECT_EQ(run.prompt.asked().back().text,
                      "Error Renaming\r" + run.dir.folder() + "b  To  " + run.dir.folder() + "pb");
            EXPECT_EQ(snapshot(run.dir), named({{"pa", "a"}, {"b", "b"}, {"c", "c"}, {"pb", "theirs"}}));
            EXPECT_EQ(status.statusText(), "1 File(s) Renamed Successfully");
        } else {
            EXPECT_EQ(snapshot(run.dir), named({{"pa", "a"}, {"b", "b"}, {"pc", "c"}, {"pb", "theirs"}}));
            EXPECT_EQ(status.statusText(), "2 File(s) Renamed Successfully");
        }
    }
}

TEST_F(RunFaultTest, TargetCreatedAfterTheTargetTestSurvivesTheCopy) {
    listFiles({"a", "b", "c"});
    messages(false);
    fs.beforeCopy = [&](const QString& source, const QString&) {
        if (source == path("b")) dir.makeFile("pb", "theirs");
    };
    state.commands.prefix = "p";
    prompt.then(A::Ok);
    CopyAsRun(state);
    expectCopyFailure("b", "pb");
    // No copy under the target name and no temporary file left beside it.
    EXPECT_EQ(snapshot(dir), named({{"a", "a"}, {"pa", "a"}, {"b", "b"}, {"c", "c"}, {"pb", "theirs"}}));
    EXPECT_EQ(status.statusText(), "1 File(s) Copied Successfully");
}

// A list from two folders, the second read-only: the rename in the writable
// folder is kept, the first file of the read-only one ends the run. Run as
// the user nobody, as root ignores the permission bits.
TEST_F(RunFaultTest, ReadOnlyFolderEndsTheRunsWithTheWorkKept) {
    dir.makeFile("w/a", "a");
    dir.makeFile("r/b", "b");
    dir.makeFile("w/c", "c");
    for (const QString name : {"w/a", "r/b", "w/c"}) {
        const qsizetype slash = name.indexOf('/');
        state.selection.renameList.appendFile({path(name), name.mid(slash + 1), path(name.left(slash + 1))});
    }
    messages(false);
    state.commands.prefix = "p";
    const QString outcome = runUnprivileged(dir.path(), [&]() -> QString {
        if (::chmod(path("r").toUtf8().constData(), 0555) != 0) return "chmod failed";
        prompt.then(A::Ok).then(A::Ok);
        RenameRun(state);
        if (prompt.asked().size() != 1) return "no rename failure reported";
        if (prompt.asked()[0].text != "Error Renaming\r" + path("r/b") + "  To  " + path("r/pb"))
            return "rename failure: " + prompt.asked()[0].text;
        if (status.statusText() != "1 File(s) Renamed Successfully") return "rename status: " + status.statusText();
        CopyAsRun(state);
        if (prompt.asked().size() != 2 || prompt.asked()[1].text != "Error Copying\r" + path("r/b") + "  To  " + path("r/pb"))
            return "no copy failure reported";
        if (status.statusText() != "1 File(s) Copied Successfully") return "copy status: " + status.statusText();
        return {};
    });
    ::chmod(path("r").toUtf8().constData(), 0755);  // so the folder can be removed
    if (outcome.startsWith("skip:")) GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome, QString());
    // The copy of the renamed entry is made in the writable folder; nothing
    // at all in the read-only one, not even a temporary file.
    EXPECT_EQ(snapshot(dir, "w"), named({{"pa", "a"}, {"ppa", "a"}, {"c", "c"}}));
    EXPECT_EQ(snapshot(dir, "r"), named({{"b", "b"}}));
}

TEST_F(RunFaultTest, NameTooLongEndsTheRunsWithTheWorkKept) {
    // 253 bytes of prefix: "a" becomes 254 bytes, "bc" 255 (the most a name
    // may have), "def" 256.
    const QString p(253, 'p');
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "Copy As" : "Rename");
        FreshRun run(fs, status, simulation);
        run.listFiles({"a", "bc", "def", "g"});
        run.state.prefs.messagesEnabled = false;
        run.state.commands.prefix = p;
        run.prompt.then(A::Ok);
        copy ? CopyAsRun(run.state) : RenameRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), 1u);
        EXPECT_EQ(run.prompt.asked()[0].text, QString(copy ? "Error Copying" : "Error Renaming") + "\r" +
                                                  run.dir.folder() + "def  To  " + run.dir.folder() + p + "def");
        Snapshot expected = named({{p + "a", "a"}, {p + "bc", "bc"}, {"def", "def"}, {"g", "g"}});
        if (copy) expected.insert({{"a", "a"}, {"bc", "bc"}});
        EXPECT_EQ(snapshot(run.dir), expected);
    }
}

// The 255-byte limit is in bytes: 128 two-byte characters are too long
// although they are only 128 characters.
TEST_F(RunFaultTest, NameLengthCountsBytes) {
    listFiles({"x"});
    messages(false);
    state.commands.prefix = QString(127, QChar(0xE9));  // 254 bytes, then "x"
    RenameRun(state);
    EXPECT_EQ(listedNames(), QStringList{state.commands.prefix + "x"});
    state.commands.prefix = QString(1, QChar(0xE9));
    prompt.then(A::Ok);
    RenameRun(state);
    EXPECT_EQ(prompt.asked().back().title, "TessaVane Rename Error");
    EXPECT_EQ(snapshot(dir).size(), 1u);
}

// A disk that fills up in the middle of a copy, injected: the copy fails,
// the old target stays as it was, no temporary file is left.
class DiskFullOnCopy : public PosixFileSystem {
public:
    bool failing = false;

protected:
    int copyContents(int from, int to) override {
        if (!failing) return PosixFileSystem::copyContents(from, to);
        char half[2];
        if (::read(from, half, sizeof half) > 0 && ::write(to, half, sizeof half) < 0) return errno;
        return ENOSPC;
    }
};

TEST_F(RunFaultTest, DiskFullDuringACopyKeepsTheOldTarget) {
    DiskFullOnCopy full;
    FaultyFileSystem faulty(full);
    AppState copyState{faulty, prompt, status, simulation, sevenPixelsPerCharacter};
    pointSelectionAt(copyState, dir);
    listFilesIn(copyState, dir, {"a", "b", "c"});
    dir.makeFile("pb", "old target");
    faulty.beforeCopy = [&](const QString& source, const QString&) { full.failing = source == path("b"); };
    copyState.prefs.messagesEnabled = false;
    copyState.commands.prefix = "p";
    prompt.then(A::Ok);
    CopyAsRun(copyState);
    expectCopyFailure("b", "pb");
    EXPECT_EQ(snapshot(dir), named({{"a", "a"}, {"pa", "a"}, {"b", "b"}, {"pb", "old target"}, {"c", "c"}}));
    EXPECT_EQ(status.statusText(), "1 File(s) Copied Successfully");
}

// The same on a real full disk: a small tmpfs, which only root can mount.
class SmallDisk {
public:
    explicit SmallDisk(const QString& where, const char* size) : path_(where.toUtf8()) {
        if (::geteuid() != 0) {
            why_ = "mounting a small tmpfs needs root";
            return;
        }
        const QByteArray options = QByteArray("size=") + size;
        if (::mount("tmpfs", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            broken_ = true;
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool broken() const { return broken_; }   // root, yet the mount failed
    const std::string& why() const { return why_; }

private:
    QByteArray path_;
    bool mounted_ = false;
    bool broken_ = false;
    std::string why_;
};

TEST_F(RunFaultTest, FullDiskDuringACopyAndASave) {
    SmallDisk disk(dir.path(), "1m");
    TV_REQUIRE_MOUNT(disk.mounted(), disk.broken(), disk.why() + "; the injected full disk is tested above");
    // 1 MiB: 100 KiB and 450 KiB files and an old copy leave room for the
    // first copy but not for the second.
    dir.makeFile("a", QByteArray(100 << 10, 'a'));
    dir.makeFile("b", QByteArray(450 << 10, 'b'));
    dir.makeFile("c", "c");
    dir.makeFile("pb", "old target");
    dir.makeFile("TessaVane.INI", "[Setting #1]\nPrefix=old\n");
    for (const QString name : {"a", "b", "c"}) state.selection.renameList.appendFile({path(name), name, dir.folder()});
    messages(false);
    state.commands.prefix = "p";
    prompt.then(A::Ok);
    CopyAsRun(state);
    expectCopyFailure("b", "pb");
    const Snapshot afterCopy = snapshot(dir);
    EXPECT_EQ(afterCopy.size(), 6u);
    EXPECT_EQ(afterCopy.at("pa"), QByteArray(100 << 10, 'a'));
    EXPECT_EQ(afterCopy.at("pb"), "old target");
    EXPECT_EQ(status.statusText(), "1 File(s) Copied Successfully");

    // Fill what is left, then save a setting: the old file stays whole.
    {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    BatchSettingsFile file(dir.path());
    EXPECT_FALSE(file.write("Setting #1", {{"Prefix", QString(8192, 'n')}, {"Suffix", "s"}}));
    EXPECT_EQ(dir.read("TessaVane.INI"), "[Setting #1]\nPrefix=old\n");
    QFile::remove(path("filler"));
    Snapshot now = snapshot(dir);
    EXPECT_EQ(now, afterCopy);
}

}  // namespace
}  // namespace tv::test
