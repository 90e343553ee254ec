/*
 * Checks which folder dataFolderFor picks for the program's files: the program's own folder when
 * it can be written, otherwise Vyx below the per-user folder. System locations go to the per-user
 * folder regardless of write permission.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include "platform/DataFolder.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace tv {
namespace {

TEST(DataFolderTest, AWritableProgramFolderHoldsTheFiles) {
    test::TempDir dir;
    const QString program = dir.folder() + "bin/";
    QDir().mkpath(program);
    // The result has no trailing slash although the argument has one, and choosing this folder
    // must not create the per-user one as a side effect.
    EXPECT_EQ(dataFolderFor(program, dir.folder() + "config"), dir.folder() + "bin");
    EXPECT_FALSE(QFileInfo::exists(dir.folder() + "config/Vyx"));
}

TEST(DataFolderTest, AProgramFolderNobodyMayWriteFallsBackToThePerUserFolder) {
    test::TempDir dir;
    const QString missing = dir.folder() + "no-such-folder";
    EXPECT_EQ(dataFolderFor(missing, dir.folder() + "config/"), dir.folder() + "config/Vyx");
    EXPECT_TRUE(QFileInfo(dir.folder() + "config/Vyx").isDir());

    // Permissions do not stop root: the read-only folder is tried as an
    // ordinary user.
    const QString locked = dir.folder() + "locked";
    QDir().mkpath(locked);
    ::chmod(QFile::encodeName(locked).constData(), 0555);
    // The outcome comes back as text: empty for success, a "skip:" prefix when the check could not
    // run, anything else describes the failure.
    const QString outcome = test::runUnprivileged(dir.path(), [&]() -> QString {
        const QString found = dataFolderFor(locked, dir.folder() + "user");
        if (found != dir.folder() + "user/Vyx") return "found " + found;
        if (!QFileInfo(found).isDir()) return QStringLiteral("the per-user folder was not made");
        return {};
    });
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    // GTEST_SKIP returns from the test, so the folder's mode is restored before this line.
    if (outcome.startsWith("skip:")) GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome.toStdString(), "");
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
