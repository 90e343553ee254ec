#include <gtest/gtest.h>

#include <cerrno>

#include "platform/PosixFileSystem.h"
#include "support/ExfatMount.h"
#include "support/MountRequired.h"

// The case-insensitive paths of the file service on a real exFAT stick
// mounted through FUSE, whose type ("fuseblk") says nothing about case.
namespace tv {
namespace {

class PosixCaseOnMount : public ::testing::Test {
protected:
    void SetUp() override {
        TV_REQUIRE_MOUNT(mount.mounted(), mount.broken(), mount.skipReason().toStdString());
        mount.makeFile("A.TXT", "a");
        mount.makeFile("MY FILE.TXT", "m");
        mount.makeFile(QString::fromUtf8("émile.txt"), "e");
        mount.makeFile("b.txt", "b");
        mount.makeFolder("SUB");
    }
    QString at(const QString& name) const { return mount.folder() + name; }

    test::ExfatMount mount;
};

// Told the folder matches names exactly, as the type list alone would say:
// only what a rename shows can teach it otherwise.
class TypeListOnly : public PosixFileSystem {
protected:
    bool detectCaseInsensitive(const QByteArray&) override { return false; }
};

TEST_F(PosixCaseOnMount, FindNameGivesTheStoredSpelling) {
    PosixFileSystem fs;
    using L = FileSystem::Lookup;
    struct Case {
        QString asked;
        L lookup;
        QString stored;
    };
    const Case cases[] = {
        {"a.txt", L::Files, "A.TXT"},
        {"A.TXT", L::Files, "A.TXT"},
        {"my file.txt", L::Files, "MY FILE.TXT"},
        {QString::fromUtf8("ÉMILE.TXT"), L::Files, QString::fromUtf8("émile.txt")},
        {"B.TXT", L::Files, "b.txt"},
        {"sub", L::Files, ""},
        {"sub", L::FilesAndFolders, "SUB"},
        {"none.txt", L::FilesAndFolders, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fs.FindName(at(c.asked), c.lookup), c.stored) << c.asked.toStdString();
}

TEST_F(PosixCaseOnMount, CaseOnlyRenamesGoThroughAndOthersOntoATakenNameAreRefused) {
    PosixFileSystem probed;
    TypeListOnly taught;
    for (PosixFileSystem* fs : {static_cast<PosixFileSystem*>(&probed), static_cast<PosixFileSystem*>(&taught)}) {
        const bool first = fs == &probed;
        const QString from = first ? "A.TXT" : "a.txt", to = first ? "a.txt" : "A.TXT";
        FsError e = fs->RenamePath(at(from), at(to));
        EXPECT_TRUE(e.ok()) << e.description.toStdString();
        EXPECT_TRUE(mount.names().contains(to));
        EXPECT_FALSE(mount.names().contains(from));
        EXPECT_EQ(mount.read(to), QByteArray("a"));

        // Folders too, and names beyond ASCII.
        const QString folderFrom = first ? "SUB" : "sub", folderTo = first ? "sub" : "SUB";
        e = fs->RenamePath(at(folderFrom), at(folderTo));
        EXPECT_TRUE(e.ok()) << e.description.toStdString();
        const QString lower = QString::fromUtf8("émile.txt"), upper = QString::fromUtf8("ÉMILE.TXT");
        e = fs->RenamePath(at(first ? lower : upper), at(first ? upper : lower));
        EXPECT_TRUE(e.ok()) << e.description.toStdString();

        // Another entry's other spelling stays taken, and nothing moves.
        EXPECT_EQ(fs->RenamePath(at("MY FILE.TXT"), at("B.TXT")).code, EEXIST);
        EXPECT_EQ(mount.read("b.txt"), QByteArray("b"));
        EXPECT_EQ(mount.read("MY FILE.TXT"), QByteArray("m"));
    }
    EXPECT_EQ(mount.names(),
              (QStringList{"A.TXT", "MY FILE.TXT", "SUB", "b.txt", QString::fromUtf8("émile.txt")}));
    // What the rename showed is kept: the lookup now gives the stored spelling.
    EXPECT_EQ(taught.FindName(at("a.txt")), "A.TXT");
}

}  // namespace
}  // namespace tv
