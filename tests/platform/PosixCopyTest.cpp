/*
 * Checks how PosixFileSystem copies a file within one folder: what the copy carries over, which
 * targets it refuses, and what is left behind after success or failure. The tests set up real
 * files in a temporary folder, call CopyFile and then compare the returned code, the contents and
 * the list of names, where a leftover temporary file would show up as an extra name. Where timing
 * or failure matters, a derived file service overrides the content step to act in the middle of
 * the copy.
 */
#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <functional>

#include <QDir>

#include "PosixTestSupport.h"
#include "support/TempDir.h"

namespace tv {
namespace {

class PosixCopy : public ::testing::Test {
protected:
    test::TempDir dir;
    PosixFileSystem fs;

    QString at(const QString& name) const { return dir.folder() + name; }
};

TEST_F(PosixCopy, CopiesContentModeTimeAndAttributes) {
    // The content is 300003 bytes long with a distinct tail, so a copy that stops early or loses
    // its last partial block differs from the source.
    QString source = dir.makeFile("a.txt", QByteArray(300000, 'x') + "end");
    test::setMode(source, 0640);
    // The first entry is the access time, the second the modification time. The 500 nanoseconds
    // catch a copy that carries whole seconds only. Writing extended attributes afterwards moves
    // the change time, not the modification time, so the value set here stands.
    const struct timespec times[2] = {{1000, 0}, {1234567890, 500}};
    ASSERT_EQ(::utimensat(AT_FDCWD, test::enc(source).constData(), times, 0), 0);
    const bool xattrs = test::xattrsWork(dir.path());
    if (xattrs) {
        ASSERT_TRUE(test::setDosAttrib(source, "0x20"));
        // A second attribute shows that the copy does not carry the DOS one alone.
        ASSERT_EQ(::setxattr(test::enc(source).constData(), "user.note", "n", 1, 0), 0);
    }
    ASSERT_TRUE(fs.CopyFile(source, at("b.txt")).ok());
    EXPECT_EQ(dir.read("b.txt"), dir.read("a.txt"));
    EXPECT_EQ(test::modeOf(at("b.txt")), 0640u);
    struct stat st {};
    ASSERT_EQ(::stat(test::enc(at("b.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1234567890);
    EXPECT_EQ(st.st_mtim.tv_nsec, 500);
    if (xattrs) {
        EXPECT_EQ(test::dosAttrib(at("b.txt")), QByteArray("0x20"));
        char note[8] = {};
        EXPECT_EQ(::getxattr(test::enc(at("b.txt")).constData(), "user.note", note, sizeof note), 1);
    }
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "b.txt"})) << "no temporary file left";
}

TEST_F(PosixCopy, AReadOnlySourceMakesAReadOnlyCopyWithItsAttributes) {
    TV_SKIP_WITHOUT_XATTRS(dir.path());
    QString source = dir.makeFile("a.txt", "ro");
    // The attribute goes on before the mode: at 0444 an unprivileged owner could no longer set it.
    ASSERT_TRUE(test::setDosAttrib(source, "0x21"));
    test::setMode(source, 0444);
    // Root passes permission checks, so only an ordinary user shows whether the steps of the copy
    // are in a workable order: Linux wants write permission on a file to set a user.* attribute,
    // and a copy already at 0444 does not grant it. The callback returns an empty string for
    // success, otherwise what went wrong.
    QString outcome = test::runUnprivileged(dir.path(), [&]() -> QString {
        PosixFileSystem userFs;
        if (FsError e = userFs.CopyFile(source, dir.folder() + "b.txt")) return e.description;
        if (test::dosAttrib(dir.folder() + "b.txt") != "0x21") return QStringLiteral("attributes lost");
        if (test::modeOf(dir.folder() + "b.txt") != 0444) return QStringLiteral("mode not carried");
        return {};
    });
    if (outcome.startsWith("skip:")) GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome.toStdString(), "");
}

TEST_F(PosixCopy, ReplacesAPlainFile) {
    QString source = dir.makeFile("a.txt", "new");
    // The old content has 26 bytes and the new one 3, so writing over the old file without cutting
    // it would leave a visible tail.
    dir.makeFile("b.txt", "old content that is longer");
    ASSERT_TRUE(fs.CopyFile(source, at("b.txt")).ok());
    EXPECT_EQ(dir.read("b.txt"), QByteArray("new"));
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "b.txt"}));
}

TEST_F(PosixCopy, RefusesTargetsItMustNotReplace) {
    const bool xattrs = test::xattrsWork(dir.path());
    struct Case {
        const char* what;
        const char* target;
        int code;
    };
    // Without extended attributes the hidden and system marks cannot be stored; those two targets
    // are then plain files, and code 0 expects them to be replaced.
    const Case cases[] = {
        {"read-only file", "readonly.txt", FsRefusedTarget},
        {"dot-file", ".hidden", FsRefusedTarget},
        {"hidden by attribute", "hidden.txt", xattrs ? FsRefusedTarget : 0},
        {"system file", "system.txt", xattrs ? FsRefusedTarget : 0},
        {"folder", "folder", FsRefusedTarget},
        {"symbolic link", "link", FsRefusedTarget},
        {"another folder", "folder/x.txt", FsInvalidName},
        {"parent", "../x.txt", FsInvalidName},
        {"empty name", "", FsInvalidName},
    };
    for (const Case& c : cases) {
        // Each row gets its own folder, because a row that succeeds overwrites a file the later
        // rows expect to hold "old".
        test::TempDir row;
        QString source = row.makeFile("src.txt", "S");
        test::setMode(row.makeFile("readonly.txt", "old"), 0444);
        row.makeFile(".hidden", "old");
        QString hidden = row.makeFile("hidden.txt", "old");
        QString system = row.makeFile("system.txt", "old");
        if (xattrs) {
            test::setDosAttrib(hidden, "0x2");
            test::setDosAttrib(system, "0x4");
        }
        row.makeFolder("folder");
        ::symlink("src.txt", test::enc(row.folder() + "link").constData());
        FsError e = fs.CopyFile(source, row.folder() + c.target);
        EXPECT_EQ(e.code, c.code) << c.what << ": " << e.description.toStdString();
        // The checks below demand that nothing changed, which holds for refusals only.
        if (c.code == 0) continue;
        EXPECT_FALSE(e.description.isEmpty());
        for (const char* name : {"readonly.txt", ".hidden", "hidden.txt", "system.txt"})
            EXPECT_EQ(row.read(name), QByteArray("old")) << c.what;
        EXPECT_EQ(row.names(), QStringList({".hidden", "folder", "hidden.txt", "link", "readonly.txt", "src.txt",
                                            "system.txt"}))
            << c.what;
    }
    test::TempDir other;
    // A target outside the source's folder gives FsLeavesFolder, while "folder/x.txt" and
    // "../x.txt" above begin with that folder's path and fail as invalid names.
    EXPECT_EQ(fs.CopyFile(dir.makeFile("a.txt"), other.folder() + "a.txt").code, FsLeavesFolder);
    EXPECT_EQ(fs.CopyFile(at("absent.txt"), at("b.txt")).code, ENOENT);
    EXPECT_EQ(fs.CopyFile(dir.makeFolder("sub"), at("b.txt")).code, EINVAL);
    // Opening a pipe for reading normally blocks until a writer comes, so a copy that opened it
    // that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(test::enc(at("pipe")).constData(), 0644), 0);
    EXPECT_EQ(fs.CopyFile(at("pipe"), at("b.txt")).code, EINVAL) << "a named pipe is refused, not waited on";
    EXPECT_FALSE(dir.exists("b.txt"));
}

// A copy can take long; what another program does to the target meanwhile
// decides as much as what was there when the copy began.
TEST_F(PosixCopy, LooksAtTheTargetAgainBeforeReplacingIt) {
    const bool xattrs = test::xattrsWork(dir.path());
    struct Case {
        const char* what;
        bool targetAtStart;
        std::function<void(const QString& target)> meanwhile;
        int code;
        const char* left;     // what is then at the target: content, or "folder" / "link"
    };
    const Case cases[] = {
        {"made read-only", true, [](const QString& t) { test::setMode(t, 0444); }, FsRefusedTarget, "old"},
        {"made hidden", true, [](const QString& t) { test::setDosAttrib(t, "0x2"); }, xattrs ? FsRefusedTarget : 0,
         xattrs ? "old" : "new"},
        {"replaced by a folder", true,
         [](const QString& t) {
             QFile::remove(t);
             QDir().mkdir(t);
         },
         FsRefusedTarget, "folder"},
        {"replaced by a link", true,
         [](const QString& t) {
             // The link points to a name that does not exist, so a check that follows links would
             // take the target for absent and replace it.
             QFile::remove(t);
             ::symlink("elsewhere", test::enc(t).constData());
         },
         FsRefusedTarget, "link"},
        {"created meanwhile", false, [](const QString& t) {
             // The file is closed when the callback returns, so "old" is on disk before the copy
             // goes on. A plain file present from the start may be replaced, but one that appears
             // during the copy gives EEXIST.
             QFile f(t);
             if (f.open(QIODevice::NewOnly)) f.write("old");
         }, EEXIST, "old"},
        {"removed meanwhile", true, [](const QString& t) { QFile::remove(t); }, 0, "new"},
    };
    for (const Case& c : cases) {
        test::TempDir row;
        test::MidCopyFileSystem busy;
        QString source = row.makeFile("a.txt", "new");
        QString target = row.folder() + "b.txt";
        if (c.targetAtStart) row.makeFile("b.txt", "old");
        // The callback runs inside CopyFile, after the contents are copied, so the references it
        // captures are still alive.
        busy.duringCopy = [&]() { c.meanwhile(target); };
        FsError e = busy.CopyFile(source, target);
        EXPECT_EQ(e.code, c.code) << c.what << ": " << e.description.toStdString();
        const QByteArray left(c.left);
        if (left == "folder")
            EXPECT_TRUE(QFileInfo(target).isDir()) << c.what;
        else if (left == "link")
            EXPECT_TRUE(QFileInfo(target).isSymLink()) << c.what;
        else
            EXPECT_EQ(row.read("b.txt"), left) << c.what;
        EXPECT_EQ(row.names(), QStringList({"a.txt", "b.txt"})) << c.what << ": no temporary file left";
    }
}

// A full disk cannot be arranged here; the copy is told the disk filled
// up after the first bytes.
TEST_F(PosixCopy, AFailureHalfWayLeavesTheOldTargetAndNoTemporaryFile) {
    test::DiskFullFileSystem full;
    QString source = dir.makeFile("a.txt", "new content");
    dir.makeFile("b.txt", "old content");
    FsError e = full.CopyFile(source, at("b.txt"));
    EXPECT_EQ(e.code, ENOSPC);
    EXPECT_FALSE(e.description.isEmpty());
    EXPECT_EQ(dir.read("b.txt"), QByteArray("old content"));
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "b.txt"}));

    // With no target at the start, a failed copy must not leave a partial c.txt either.
    EXPECT_EQ(full.CopyFile(source, at("c.txt")).code, ENOSPC);
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "b.txt"}));
}

}  // namespace
}  // namespace tv
