#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/DataFolder.h"
#include "support/TempDir.h"

namespace tv {
namespace {

TEST(DataFolderTest, AWritableProgramFolderHoldsTheFiles) {
    test::TempDir dir;
    const QString program = dir.folder() + "bin/";
    QDir().mkpath(program);
    EXPECT_EQ(dataFolderFor(program, dir.folder() + "config"), dir.folder() + "bin");
    EXPECT_FALSE(QFileInfo::exists(dir.folder() + "config/Vyx"));
}

TEST(DataFolderTest, AProgramFolderNobodyMayWriteFallsBackToThePerUserFolder) {
    test::TempDir dir;
    const QString missing = dir.folder() + "no-such-folder";
    EXPECT_EQ(dataFolderFor(missing, dir.folder() + "config/"), dir.folder() + "config/Vyx");
    EXPECT_TRUE(QFileInfo(dir.folder() + "config/Vyx").isDir());
    if (::geteuid() != 0) {
        const QString locked = dir.folder() + "locked";
        QDir().mkpath(locked);
        ::chmod(QFile::encodeName(locked).constData(), 0555);
        EXPECT_EQ(dataFolderFor(locked, dir.folder() + "config"), dir.folder() + "config/Vyx");
        ::chmod(QFile::encodeName(locked).constData(), 0755);
    }
}

// Installed by the system: the files go to the per-user folder, whoever may
// write beside the program (root may).
TEST(DataFolderTest, AProgramUnderASystemPrefixUsesThePerUserFolder) {
    test::TempDir dir;
    for (const QString& program : {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin/"),
                                   QStringLiteral("/usr/lib/tessavane"), QStringLiteral("/bin"),
                                   QStringLiteral("/usr/local/bin/../bin")})
        EXPECT_EQ(dataFolderFor(program, dir.folder() + "config"), dir.folder() + "config/Vyx") << program.toStdString();
}

}  // namespace
}  // namespace tv
