#include <gtest/gtest.h>

#include <fcntl.h>

#include <QDir>

#include "PosixTestSupport.h"
#include "support/TempDir.h"

namespace tv {
namespace {

class PosixRename : public ::testing::Test {
protected:
    test::TempDir dir;
    PosixFileSystem fs;

    QString at(const QString& name) const { return dir.folder() + name; }
};

TEST_F(PosixRename, NeverReplacesAndNeverLeavesTheFolder) {
    struct Case {
        const char* what;
        QString newName;
        int code;                 // 0 = renamed
    };
    const QString tooLong(256, u'n');
    const QString longest(255, u'n');
    const QString tooLongInBytes(128, QChar(0xE9));  // 128 characters, 256 bytes
    const Case cases[] = {
        {"absent target", "b.txt", 0},
        {"case only, on a case-sensitive disk", "A.TXT", 0},
        {"longest name", longest, 0},
        {"existing file", "taken.txt", EEXIST},
        {"existing folder", "folder", EEXIST},
        {"hidden dot-file", ".hidden", EEXIST},
        {"same name", "a.txt", EEXIST},
        {"name with /", "sub/x.txt", FsInvalidName},
        {"parent prefix", "../x.txt", FsInvalidName},
        {"through a subfolder and back", "sub/../x.txt", FsInvalidName},
        {"trailing /", "b.txt/", FsInvalidName},
        {"parent", "..", FsInvalidName},
        {"dot", ".", FsInvalidName},
        {"empty", "", FsInvalidName},
        {"NUL", QString("x") + QChar(0) + "y", FsInvalidName},
        {"too long", tooLong, FsInvalidName},
        {"too long in bytes", tooLongInBytes, FsInvalidName},
    };
    // A run renames by folder and names; both forms give the same outcome.
    for (const bool inFolder : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(inFolder ? "by folder and names" : "by paths");
        test::TempDir row;
        QString a = row.makeFile("a.txt", "A");
        row.makeFile("taken.txt", "T");
        row.makeFile(".hidden", "H");
        row.makeFolder("folder");
        row.makeFolder("sub");
        const QStringList before = row.names();
        FsError e = inFolder ? fs.RenameInFolder(row.folder(), "a.txt", c.newName)
                             : fs.RenamePath(a, row.folder() + c.newName);
        EXPECT_EQ(e.code, c.code) << c.what << ": " << e.description.toStdString();
        EXPECT_FALSE(e.description.isEmpty() && c.code) << c.what;
        if (inFolder && c.code) {
            PosixFileSystem other;
            EXPECT_EQ(e.description, other.RenamePath(a, row.folder() + c.newName).description) << c.what;
        }
        if (c.code == 0) {
            EXPECT_FALSE(row.exists("a.txt")) << c.what;
            EXPECT_EQ(row.read(c.newName), QByteArray("A")) << c.what;
        } else {
            EXPECT_EQ(row.names(), before) << c.what;
            EXPECT_EQ(row.read("a.txt"), QByteArray("A")) << c.what;
            EXPECT_EQ(row.read("taken.txt"), QByteArray("T")) << c.what;
            EXPECT_TRUE(QDir(row.folder() + "sub").isEmpty()) << c.what;
        }
    }
    // Nothing escaped into the parent either.
    EXPECT_FALSE(QFile::exists(dir.path() + "/../x.txt"));
}

TEST_F(PosixRename, RefusesATargetInAnotherFolder) {
    QString a = dir.makeFile("a.txt");
    test::TempDir other;
    EXPECT_EQ(fs.RenamePath(a, other.folder() + "a.txt").code, FsLeavesFolder);
    EXPECT_EQ(fs.RenamePath(a, "relative.txt").code, FsLeavesFolder);
    // A folder named with its closing "/" names no entry to rename.
    QString box = dir.makeFolder("box");
    EXPECT_EQ(fs.RenamePath(box + "/", dir.folder() + "crate").code, FsInvalidName);
    EXPECT_TRUE(dir.exists("box"));
    EXPECT_TRUE(dir.exists("a.txt"));
    EXPECT_TRUE(other.names().isEmpty());
    EXPECT_FALSE(dir.exists("crate"));
}

TEST_F(PosixRename, FoldersLinksAndMissingSources) {
    dir.makeFile("box/inside.txt", "x");
    ASSERT_TRUE(fs.RenamePath(at("box"), at("crate")).ok());
    EXPECT_EQ(dir.read("crate/inside.txt"), QByteArray("x"));

    // A link is renamed itself; what it points to stays.
    dir.makeFile("real.txt", "r");
    ASSERT_EQ(::symlink("real.txt", test::enc(at("link")).constData()), 0);
    ASSERT_TRUE(fs.RenamePath(at("link"), at("renamed-link")).ok());
    EXPECT_TRUE(QFileInfo(at("renamed-link")).isSymLink());
    EXPECT_EQ(dir.read("real.txt"), QByteArray("r"));

    FsError gone = fs.RenamePath(at("absent.txt"), at("b.txt"));
    EXPECT_EQ(gone.code, ENOENT);
    EXPECT_FALSE(gone.description.isEmpty());
}

TEST_F(PosixRename, AccessDenied) {
    QString a = dir.makeFile("locked/a.txt");
    // Root ignores permission bits: the rename is made as an ordinary user.
    QString outcome = test::runUnprivileged(dir.path(), [&]() -> QString {
        if (!test::setMode(at("locked"), 0555)) return QStringLiteral("cannot lock");
        PosixFileSystem userFs;
        FsError e = userFs.RenamePath(a, at("locked/b.txt"));
        test::setMode(at("locked"), 0755);
        return e.code == EACCES ? QString() : QStringLiteral("code %1: %2").arg(e.code).arg(e.description);
    });
    if (outcome.startsWith("skip:")) GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome.toStdString(), "");
    EXPECT_EQ(dir.names("locked"), QStringList({"a.txt"}));
}

TEST_F(PosixRename, NamesThatAreNotUtf8FailClearly) {
    // "bad\xff.txt" is listed as "bad\uFFFD.txt"; that text names no file.
    const QByteArray raw = test::enc(dir.folder()) + "bad\xff.txt";
    int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    QStringList names;
    ASSERT_TRUE(fs.ListFiles(dir.path(), "*", true, names).ok());
    ASSERT_EQ(names, QStringList({QString("bad") + QChar(0xFFFD) + ".txt"}));

    FsError e = fs.RenamePath(at(names[0]), at("good.txt"));
    EXPECT_EQ(e.code, FsUndecodableName);
    EXPECT_TRUE(e.description.contains(names[0])) << e.description.toStdString();
    std::uint32_t bits = 0;
    EXPECT_EQ(fs.GetAttributes(at(names[0]), bits).code, FsUndecodableName);
    EXPECT_EQ(fs.FindName(at(names[0])), QString());
    struct stat st {};
    EXPECT_EQ(::lstat(raw.constData(), &st), 0) << "the file keeps its exact bytes";
    EXPECT_FALSE(dir.exists("good.txt"));
    ::unlink(raw.constData());  // QTemporaryDir could not name it either

    // A name that really holds U+FFFD is an ordinary name.
    QString real = dir.makeFile(QString("real") + QChar(0xFFFD));
    EXPECT_TRUE(fs.RenamePath(real, at(QString("new") + QChar(0xFFFD))).ok());
    // Text with no exact UTF-8 form is refused before anything happens.
    QString a = dir.makeFile("a.txt");
    EXPECT_EQ(fs.RenamePath(a, at(QString("x") + QChar(0xD800))).code, FsUndecodableName);
    EXPECT_TRUE(dir.exists("a.txt"));
}

// Case-insensitive folders cannot be mounted here; the file service is told
// the folder folds case, and the disk underneath behaves as ext4.
TEST_F(PosixRename, CaseOnlyRenameOnACaseInsensitiveFolder) {
    test::CaseInsensitiveFileSystem folded;
    QString upper = dir.makeFile("A.TXT", "data");
    ASSERT_TRUE(folded.RenamePath(upper, at("a.txt")).ok());
    EXPECT_EQ(dir.names(), QStringList({"a.txt"}));
    EXPECT_EQ(dir.read("a.txt"), QByteArray("data"));

    // The second step finds the name taken: the entry gets its old name back.
    dir.makeFile("B.TXT", "b");
    dir.makeFile("b.txt", "other");
    FsError e = folded.RenamePath(at("B.TXT"), at("b.txt"));
    EXPECT_EQ(e.code, EEXIST);
    EXPECT_EQ(dir.names(), QStringList({"B.TXT", "a.txt", "b.txt"}));
    EXPECT_EQ(dir.read("B.TXT"), QByteArray("b"));
    EXPECT_EQ(dir.read("b.txt"), QByteArray("other"));
}

// The short way of a run's renames takes every turn the whole way takes:
// a case-only rename where the folder folds case, a file system that refuses
// the no-replace flag, and one folder after another with the same service.
TEST_F(PosixRename, RenameInFolderTakesEveryTurnOfTheWholeWay) {
    // Where the folder folds case, the new spelling goes through another name.
    struct Folded : test::CaseInsensitiveFileSystem {
        QList<QByteArray> targets;
        int renameNoReplace(const QByteArray& from, const QByteArray& to) override {
            targets << to;
            return PosixFileSystem::renameNoReplace(from, to);
        }
    } folded;
    dir.makeFile("A.TXT", "data");
    ASSERT_TRUE(folded.RenameInFolder(dir.folder(), "A.TXT", "a.txt").ok());
    EXPECT_EQ(dir.names(), QStringList({"a.txt"}));
    EXPECT_EQ(folded.targets.size(), 2);

    test::NoRenameFlagFileSystem nfs;
    dir.makeFile("n.txt", "N");
    ASSERT_TRUE(nfs.RenameInFolder(dir.folder(), "n.txt", "m.txt").ok());
    EXPECT_EQ(dir.read("m.txt"), QByteArray("N"));

    test::TempDir first, second;
    first.makeFile("x", "1");
    first.makeFile("c", "first");
    second.makeFile("c", "second");
    ASSERT_TRUE(fs.RenameInFolder(first.folder(), "x", "y").ok());
    ASSERT_TRUE(fs.RenameInFolder(second.folder(), "c", "d").ok());
    ASSERT_TRUE(fs.RenameInFolder(first.folder(), "y", "z").ok());
    EXPECT_EQ(first.names(), QStringList({"c", "z"}));
    EXPECT_EQ(first.read("z"), QByteArray("1"));
    EXPECT_EQ(second.names(), QStringList({"d"}));
    EXPECT_EQ(second.read("d"), QByteArray("second"));
    // A folder without its "/" and an old name that is no plain name are
    // refused as the paths would be.
    EXPECT_EQ(fs.RenameInFolder(first.path(), "z", "w").code, ENOENT);
    EXPECT_EQ(fs.RenameInFolder(first.folder(), "../z", "w").code, FsLeavesFolder);
    EXPECT_EQ(first.names(), QStringList({"c", "z"}));
}

TEST_F(PosixRename, WhereRenameNoReplaceIsRefused) {
    test::NoRenameFlagFileSystem nfs;
    struct Case {
        const char* what;
        bool refuseLinks;
        bool folder;
        const char* taken;    // existing target, "" for none
        int code;
    };
    const Case cases[] = {
        {"file by hard link", false, false, "", 0},
        {"file by hard link, target taken", false, false, "file", EEXIST},
        {"file by placeholder", true, false, "", 0},
        {"file by placeholder, target taken", true, false, "file", EEXIST},
        {"file by placeholder, folder in the way", true, false, "folder", EEXIST},
        {"folder by placeholder", false, true, "", 0},
        {"folder, target taken by a file", false, true, "file", EEXIST},
        {"folder, target taken by a folder", false, true, "folder", EEXIST},
    };
    for (const Case& c : cases) {
        test::TempDir row;
        nfs.refuseLinks = c.refuseLinks;
        QString source = c.folder ? row.makeFolder("src") : row.makeFile("src", "S");
        if (c.folder) row.makeFile("src/inner", "I");
        if (QByteArray(c.taken) == "file") row.makeFile("dst", "D");
        if (QByteArray(c.taken) == "folder") row.makeFile("dst/keep", "K");
        FsError e = nfs.RenamePath(source, row.folder() + "dst");
        EXPECT_EQ(e.code, c.code) << c.what << ": " << e.description.toStdString();
        if (c.code == 0) {
            EXPECT_EQ(row.names(), QStringList({"dst"})) << c.what;
            EXPECT_EQ(row.read(c.folder ? "dst/inner" : "dst"), QByteArray(c.folder ? "I" : "S")) << c.what;
        } else {
            EXPECT_EQ(row.names(), QStringList({"dst", "src"})) << c.what;
            if (QByteArray(c.taken) == "file") {
                EXPECT_EQ(row.read("dst"), QByteArray("D")) << c.what;
            } else {
                EXPECT_EQ(row.names("dst"), QStringList({"keep"})) << c.what;
            }
        }
    }
    EXPECT_GT(nfs.flaggedRenames, 0);
}

}  // namespace
}  // namespace tv
