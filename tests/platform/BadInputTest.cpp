// Damaged or hostile input to the settings files: huge files, NUL bytes,
// bytes that are not UTF-8, lines that are neither sections nor keys, any
// text as a stored value. Nothing crashes or hangs, and what can be read is
// read as before.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/BatchSettingsFile.h"
#include "platform/PreferencesStore.h"
#include "platform/PrivateProfile.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

namespace tv {
namespace {

TEST(BadInputTest, DamagedLinesReadAsTheServiceWouldAndSurviveAWrite) {
    struct Case {
        const char* what;
        QByteArray ini;
        QString prefix;  // what Prefix of "Setting #1" reads as
    };
    const Case cases[] = {
        {"section header without ]", "[Setting #1\nPrefix=a\n", "a"},
        {"line without =", "[Setting #1]\njust some words\nPrefix=a\n", "a"},
        {"NUL bytes", QByteArray("[Setting #1]\nPrefix=a\0b\n\0\0\n", 27), QString("a") + QChar(0) + "b"},
        // Not UTF-8: a line of a Windows code page.
        {"invalid UTF-8", "[Setting #1]\nPrefix=\xff\xfe" "a\n", QString::fromUtf8("\xC3\xBF\xC3\xBE" "a")},
        {"byte order mark", "\xEF\xBB\xBF[Setting #1]\r\nPrefix=a\r\n", "a"},
        {"only CR line ends", "[Setting #1]\rPrefix=a\r", ""},
        {"equals sign first", "[Setting #1]\n=x\nPrefix=a\n", "a"},
        {"empty section name", "[]\nPrefix=b\n[Setting #1]\nPrefix=a\n", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(profileValue(c.ini, "Setting #1", "Prefix"), c.prefix);
        QByteArray written = c.ini;
        ASSERT_TRUE(setProfileValues(written, "Setting #2", {{"Prefix", "new"}}));
        EXPECT_TRUE(written.startsWith(c.ini)) << "the damaged text must stay as it was";
        EXPECT_EQ(profileValue(written, "Setting #1", "Prefix"), c.prefix);
        EXPECT_EQ(profileValue(written, "Setting #2", "Prefix"), "new");
    }
}

// A file of 10 MB: every read scans it and every save rewrites it, so both
// must stay linear in its size.
TEST(BadInputTest, TenMegabyteFileIsReadAndWritten) {
    test::TempDir dir;
    QByteArray ini;
    ini.reserve(11 << 20);
    for (int section = 0; ini.size() < (10 << 20); ++section) {
        ini += "[Other " + QByteArray::number(section) + "]\n";
        for (int key = 0; key < 100; ++key) ini += "Key" + QByteArray::number(key) + "=" + QByteArray(40, 'v') + "\n";
    }
    ini += "[Setting #1]\nPrefix=far away\n";
    dir.makeFile("TessaVane.INI", ini);
    BatchSettingsFile file(dir.path());
    EXPECT_EQ(file.read("Setting #1", "Prefix"), "far away");
    ProfileValues values;
    for (const QString& key : batchSettingKeys()) values.push_back({key, "x"});
    ASSERT_TRUE(file.write("Setting #1", values));
    ASSERT_TRUE(file.write("Setting #2", values));
    EXPECT_EQ(file.read("Setting #1", "Prefix"), "x");
    EXPECT_EQ(file.read("Setting #2", "WhileAddingNumb"), "x");
    EXPECT_TRUE(dir.read("TessaVane.INI").startsWith(ini.left(ini.size() - 9)));
}

TEST(BadInputTest, NamesWithSurroundingBlanksAreFoundAgain) {
    QByteArray ini;
    ASSERT_TRUE(setProfileValues(ini, "Setting #3 ", {{"Prefix", "a"}}));
    ASSERT_TRUE(setProfileValues(ini, "Setting #3 ", {{"Prefix", "b"}}));
    EXPECT_EQ(ini, "[Setting #3]\nPrefix=b\n") << "a second save must not add a second section";
    EXPECT_EQ(profileValue(ini, " Setting #3\t", "Prefix"), "b");
}

TEST(BadInputTest, KeysThatWouldNotReadBackAreRefused) {
    const QByteArray before = "[Other]\nKey=1\n";
    for (const QString key : {"", " ", "a=b", "a\nb", "[Other]", ";x"}) {
        QByteArray ini = before;
        EXPECT_FALSE(setProfileValues(ini, "Setting #1", {{"Prefix", "p"}, {key, "v"}})) << key.toStdString();
        EXPECT_EQ(ini, before);
    }
}

// The per-user store keeps any text: the preferences window writes what the
// user typed as the startup folder.
TEST(BadInputTest, SettingsStoreKeepsAnyText) {
    test::TempDir dir;
    const QString texts[] = {
        QString("a") + QChar(0) + "b",
        "line one\nline two\r\n",
        "@Variant(\\0\\0)",
        "\"quoted\", and, commas",
        "[Settings]\nMsgs=Enable",
        "=;#\\/%",
        QString(4000, QChar(0x20AC)),
        QString::fromUtf8("\xf0\x9f\x98\x80 emoji"),
        " \t blanks \t ",
    };
    {
        SettingsStore store(dir.folder() + "store.ini");
        int i = 0;
        for (const QString& text : texts) store.write("StartUp", "Folder" + QString::number(i++), text);
    }
    SettingsStore store(dir.folder() + "store.ini");
    int i = 0;
    for (const QString& text : texts)
        EXPECT_EQ(store.read("StartUp", "Folder" + QString::number(i++), "absent"), text) << i;
    EXPECT_EQ(store.read("Settings", "Msgs", "None"), "None") << "a value cannot make a section of its own";
}

TEST(BadInputTest, DamagedStoreFileStillGivesPreferences) {
    test::TempDir dir;
    static const char damaged[] = "[Settings]\nMsgs=@Variant(\xff\xff\xff\xff)\nAttributedFiles\n[StartUp\n\0\0Folder=";
    QByteArray junk(damaged, sizeof damaged - 1);
    junk += QByteArray(1 << 20, '\xfe');
    dir.makeFile("store.ini", junk);
    const Preferences prefs = readPreferences(SettingsStore(dir.folder() + "store.ini"));
    EXPECT_FALSE(prefs.messagesEnabled);
    EXPECT_EQ(prefs.autoExit, "False");
}

}  // namespace
}  // namespace tv
