/*
 * Checks the batch settings file against real files in a temporary folder: what a save writes byte
 * for byte, and what stays untouched when a save fails. Two helpers work as a pair: allKeys builds
 * the values passed to write, and sectionText builds the bytes that save should leave on disk.
 * Tests compare the raw file as well as values read back, since a read alone would miss changed
 * order, line ends or neighbouring sections. The remaining cases put a folder, a FIFO or a
 * symbolic link where the file belongs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "platform/BatchSettingsFile.h"
#include "support/Fifo.h"
#include "support/TempDir.h"

namespace tv {
namespace {

// The tag goes in front of the key, so tag "a" gives Prefix the value "aPrefix". A value stored
// under the wrong key, or left from an earlier save with another tag, then shows up in a
// comparison.
ProfileValues allKeys(const QString& tag) {
    ProfileValues values;
    for (const QString& key : batchSettingKeys()) values.push_back({key, tag + key});
    return values;
}

QByteArray sectionText(const QString& section, const QString& tag) {
    QByteArray text = "[" + section.toUtf8() + "]\n";
    for (const QString& key : batchSettingKeys()) text += key.toUtf8() + "=" + (tag + key).toUtf8() + "\n";
    return text;
}

// Indexes count from 0, so keys[11] is the twelfth key. The order matters because a new section is
// written in it; inserting or moving a key changes the saved text.
TEST(BatchSettingsFileTest, KeysInTheirOrder) {
    const QStringList& keys = batchSettingKeys();
    ASSERT_EQ(keys.size(), 34);
    EXPECT_EQ(keys.front(), "Drive");
    EXPECT_EQ(keys[11], "Simulate");
    EXPECT_EQ(keys[23], "Display Tab");
    EXPECT_EQ(keys[25], "Ext Mode");
    EXPECT_EQ(keys.back(), "WhileAddingNumb");
    EXPECT_EQ(batchSectionName(7), "Setting #7");
    EXPECT_EQ(batchSettingsPath("/opt/tv"), "/opt/tv/TessaVane.INI");
}

TEST(BatchSettingsFileTest, OnlyExactlyYesIsOn) {
    EXPECT_EQ(yesNo(true), "Yes");
    EXPECT_EQ(yesNo(false), "No");
    // The match is exact: other case, a leading blank or an empty value all count as off.
    for (const char* off : {"yes", "YES", "1", "True", "", " Yes", "No"}) EXPECT_FALSE(isYes(off)) << off;
    EXPECT_TRUE(isYes("Yes"));
}

TEST(BatchSettingsFileTest, SavingIntoAMissingFileCreatesOneSectionWithTheKeysInOrder) {
    test::TempDir dir;
    BatchSettingsFile file(dir.path());
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.read("Setting #7", "Prefix"), "");
    ASSERT_TRUE(file.write("Setting #7", allKeys("a")));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(dir.read("TessaVane.INI"), sectionText("Setting #7", "a"));
}

TEST(BatchSettingsFileTest, SavingAgainRewritesInPlaceAndLeavesOtherSections) {
    test::TempDir dir;
    BatchSettingsFile file(dir.path());
    ASSERT_TRUE(file.write("Setting #1", allKeys("a")));
    ASSERT_TRUE(file.write("Setting #2", allKeys("b")));
    ASSERT_TRUE(file.write("Setting #1", allKeys("c")));
    // Section #1 keeps its place ahead of #2 although it was saved last, and no "a" value is left.
    EXPECT_EQ(dir.read("TessaVane.INI"), sectionText("Setting #1", "c") + sectionText("Setting #2", "b"));
    // Section and key names match whatever their case, so this changes the existing Prefix.
    ASSERT_TRUE(file.write("setting #2", "prefix", "p"));
    EXPECT_EQ(file.read("SETTING #2", "Prefix"), "p");
    for (const QString& key : batchSettingKeys()) EXPECT_EQ(file.read("Setting #3", key), "") << key.toStdString();
}

TEST(BatchSettingsFileTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    test::TempDir dir;
    const QByteArray old = "; hand-made\r\n[Setting #1]\r\nPrefix=old\r\n";
    dir.makeFile("TessaVane.INI", old);
    ::chmod(QFile::encodeName(dir.folder() + "TessaVane.INI").constData(), 0640);
    BatchSettingsFile file(dir.path());
    for (AtomicStep step : {AtomicStep::Create, AtomicStep::Write, AtomicStep::Sync, AtomicStep::Rename}) {
        // The fault answers true at one step, which makes that step fail. It stays set on the
        // object until replaced, so it is cleared below before the save that must succeed.
        file.setFault([step](AtomicStep at) { return at == step; });
        EXPECT_FALSE(file.write("Setting #1", allKeys("x")));
        EXPECT_FALSE(file.lastError().isEmpty());
        EXPECT_EQ(dir.read("TessaVane.INI"), old);
        // The listing would also show a leftover temporary file, which reading the settings file
        // cannot.
        EXPECT_EQ(dir.names(), QStringList{"TessaVane.INI"});
    }
    file.setFault({});
    ASSERT_TRUE(file.write("Setting #1", "Prefix", "new"));
    // The comment line and the CRLF line ends survive; only the value differs.
    EXPECT_EQ(dir.read("TessaVane.INI"), QByteArray("; hand-made\r\n[Setting #1]\r\nPrefix=new\r\n"));
    // Mode 0640 must carry over to the new file. Qt reports the owner's rights twice, as Owner and
    // as User, because the test runs as the file's owner.
    EXPECT_EQ(QFileInfo(dir.folder() + "TessaVane.INI").permissions() & 0x7777,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(dir.names(), QStringList{"TessaVane.INI"});
}

TEST(BatchSettingsFileTest, AFileThatCannotBeReadIsNotReplaced) {
    test::TempDir dir;
    dir.makeFolder("TessaVane.INI/inside");   // a folder where the file should be
    BatchSettingsFile file(dir.path());
    EXPECT_FALSE(file.write("Setting #1", "Prefix", "x"));
    EXPECT_TRUE(QFileInfo(dir.folder() + "TessaVane.INI/inside").isDir());
}

// A FIFO in the file's place would make a reader wait for a writer for good.
TEST(BatchSettingsFileTest, AFifoIsRefusedWithoutWaiting) {
    test::TempDir dir;
    BatchSettingsFile file(dir.path());
    // The FIFO offers a valid section, so the empty result below shows that its text was not used.
    test::FifoWithWriter fifo(file.path(), "[Setting #1]\nPrefix=from the fifo\n");
    ASSERT_TRUE(fifo.made());
    EXPECT_FALSE(file.readable());
    EXPECT_EQ(file.read("Setting #1", "Prefix"), "");
    EXPECT_FALSE(file.write("Setting #1", "Prefix", "x"));
    EXPECT_FALSE(file.lastError().isEmpty());
    EXPECT_FALSE(QFileInfo(file.path()).isFile());   // still the FIFO, not replaced
}

// With nobody ever writing into the FIFO a plain open for reading would wait
// for good (an unattended run, `--simulate`, hanging in cron).
TEST(BatchSettingsFileTest, AFifoWithoutAWriterIsRefusedWithoutWaiting) {
    test::TempDir dir;
    BatchSettingsFile file(dir.path());
    test::UnansweredFifo fifo(file.path());
    ASSERT_TRUE(fifo.made());
    EXPECT_FALSE(file.readable());
    EXPECT_EQ(file.read("Setting #1", "Prefix"), "");
    EXPECT_FALSE(file.write("Setting #1", "Prefix", "x"));
    EXPECT_FALSE(fifo.waited()) << "a reader waited for a writer";
}

TEST(BatchSettingsFileTest, AMissingFileReadsAsEmptyAndAPlainOneReads) {
    test::TempDir dir;
    BatchSettingsFile file(dir.path());
    // A missing file counts as readable, unlike exists(), so a first save can go ahead.
    EXPECT_TRUE(file.readable());
    ASSERT_TRUE(file.write("Setting #1", "Prefix", "x"));
    EXPECT_TRUE(file.readable());
    EXPECT_EQ(file.read("Setting #1", "Prefix"), "x");
}

TEST(BatchSettingsFileTest, ALinkedFileIsWrittenWhereTheLinkPoints) {
    test::TempDir dir;
    dir.makeFile("real/TessaVane.INI", "[A]\nk=1\n");
    dir.makeFolder("program");
    ASSERT_TRUE(QFile::link(dir.folder() + "real/TessaVane.INI", dir.folder() + "program/TessaVane.INI"));
    BatchSettingsFile file(dir.folder() + "program");
    ASSERT_TRUE(file.write("A", "k", "2"));
    // Renaming a new file over the link itself would turn it into a plain file and leave the real
    // one stale.
    EXPECT_TRUE(QFileInfo(dir.folder() + "program/TessaVane.INI").isSymLink());
    EXPECT_EQ(dir.read("real/TessaVane.INI"), QByteArray("[A]\nk=2\n"));
}

}  // namespace
}  // namespace tv
