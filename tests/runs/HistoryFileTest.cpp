/*
 * Checks how the rename history becomes a file: a header line is built from a name and a date,
 * header and lines are joined into bytes, and those bytes are written to a path. The first two
 * steps are compared as exact text, the last on real files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDevice>

#include "runs/HistoryFile.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace tv {
namespace {

// The locale decides order, padding and separators: 7 March 2026 gives 3/7/26 or 07.03.26. Passing
// it in keeps the result independent of the machine.
TEST(HistoryFileTest, HeaderIsNameTwoSpacesAndTheLocalesShortDate) {
    const QDate date(2026, 3, 7);
    EXPECT_EQ(historyHeader("tessavane", date, QLocale(QLocale::English, QLocale::UnitedStates)),
              "tessavane  3/7/26");
    EXPECT_EQ(historyHeader("tessavane", date, QLocale(QLocale::German, QLocale::Germany)), "tessavane  07.03.26");
}

// An empty entry still gets its own CRLF, and blanks around a line are kept.
TEST(HistoryFileTest, BytesAreHeaderEmptyLineThenTheLinesUnchangedEachEndedByCrLf) {
    EXPECT_EQ(historyFileBytes("TessaVane  3/7/26", {}), QByteArray("TessaVane  3/7/26\r\n\r\n"));
    EXPECT_EQ(historyFileBytes("H", {"/a/x   Renamed To   /a/y", "  spaced  ", "", "/b/é   Copied As   /b/ü"}),
              QByteArray("H\r\n\r\n/a/x   Renamed To   /a/y\r\n  spaced  \r\n\r\n") +
                  QString("/b/é   Copied As   /b/ü").toUtf8() + "\r\n");
}

// The new text is shorter than the old, so any bytes left over from the old file would show.
TEST(HistoryFileTest, WritingReplacesAnExistingFileAndFailsCleanlyInAMissingFolder) {
    test::TempDir dir;
    const QString path = dir.makeFile("History.Txt", "an older, longer history that must not survive\r\n");
    ASSERT_TRUE(writeHistoryFile(path, "new\r\n"));
    EXPECT_EQ(dir.read("History.Txt"), "new\r\n");
    EXPECT_FALSE(writeHistoryFile(dir.folder() + "missing/History.Txt", "x"));
}

TEST(HistoryFileTest, AReadOnlyFolderStillTakesAWritableFileInPlace) {
    test::TempDir dir;
    const QString path = dir.makeFile("sub/Temp.txt", "old");
    // Without write permission on the folder no file can be created or renamed in it, so only
    // writing into the existing file succeeds.
    QFile::setPermissions(dir.folder() + "sub", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permissions do not stop root: written as an ordinary user.
    const QString outcome = test::runUnprivileged(dir.path(), [&]() -> QString {
        return writeHistoryFile(path, "new") ? QString() : QStringLiteral("not written");
    });
    // Restored before the skip below, which leaves the test at once; otherwise the folder's
    // contents could not be deleted.
    QFile::setPermissions(dir.folder() + "sub", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (outcome.startsWith("skip:")) GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome.toStdString(), "");
    EXPECT_EQ(dir.read("sub/Temp.txt"), "new");
}

}  // namespace
}  // namespace tv
