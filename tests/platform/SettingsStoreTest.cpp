/*
 * Checks that SettingsStore keeps text values by section and key in an INI file, and that
 * readPreferences turns the stored values into a Preferences object. Every test works on a path in
 * a temporary folder of its own, so nothing carries over between tests. Values get into the file
 * through the store or as hand-written text, and are then read back directly or by way of
 * readPreferences.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/PreferencesStore.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

namespace tv {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Must stay declared before ini, whose initializer calls dir.folder(); members are initialized
    // in the order of their declaration.
    test::TempDir dir;
    QString ini = dir.folder() + "store.ini";
};

TEST_F(SettingsStoreTest, AbsentValueGivesTheReadersDefault) {
    SettingsStore store(ini);
    EXPECT_EQ(store.read("Settings", "Msgs", "None"), "None");
    EXPECT_EQ(store.read("Auto Exit", "Auto Exit", "False"), "False");
}

TEST_F(SettingsStoreTest, ValuesRoundTripThroughTheFile) {
    struct Case { QString section, key, value; };
    // The folder value holds a comma, semicolon, equals sign and at sign, which can act as syntax
    // in INI text, so writing must protect them.
    const Case cases[] = {
        {"Settings", "Msgs", "Enable"},
        {"Settings", "AttributedFiles", "RenameAll"},
        {"StartUp", "Drive", "/media/usb"},
        {"StartUp", "Folder", "/home/me/a, b;c=d @x"},
        {"Auto Exit", "Auto Exit", "True"},
    };
    {
        // This store is destroyed at the end of the block, before the second one opens, so the
        // values have to come from the file.
        SettingsStore store(ini);
        for (const Case& c : cases) store.write(c.section, c.key, c.value);
    }
    SettingsStore again(ini);
    for (const Case& c : cases)
        EXPECT_EQ(again.read(c.section, c.key, "absent"), c.value) << c.section.toStdString() << "/"
                                                                   << c.key.toStdString();
}

TEST_F(SettingsStoreTest, AValueEditedByHandReadsBackAsItStands) {
    {
        // The block closes the file, which flushes its buffered bytes, before the store reads it.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Commas must not split a value into a list. The Drive line loses its comment and the
        // blank before it, the quoted part of "x," y,z loses just its quotes, and %20 in a section
        // or key name stands for a blank.
        file.write("[StartUp]\n"
                   "Folder=/photos/2020,2021\n"
                   "Drive=/media/a , b ; a comment\n"
                   "[Auto%20Exit]\n"
                   "Auto%20Exit=\"x,\" y,z\n"
                   "[Settings]\n"
                   "AttributedFiles=Ask\n");
    }
    SettingsStore store(ini);
    EXPECT_EQ(store.read("StartUp", "Folder", "absent"), "/photos/2020,2021");
    EXPECT_EQ(store.read("StartUp", "Drive", "absent"), "/media/a , b");
    EXPECT_EQ(store.read("Auto Exit", "Auto Exit", "absent"), "x, y,z");
    const Preferences p = readPreferences(store);
    EXPECT_EQ(p.startupFolder, "/photos/2020,2021");
    EXPECT_EQ(p.attributedFiles, "Ask");
}

TEST_F(SettingsStoreTest, SectionsKeepSameNamedKeysApart) {
    SettingsStore store(ini);
    store.write("Auto Exit", "Auto Exit", "True");
    store.write("Settings", "Auto Exit", "other");
    EXPECT_EQ(store.read("Auto Exit", "Auto Exit", ""), "True");
    EXPECT_EQ(store.read("Settings", "Auto Exit", ""), "other");
}

// Nothing stored: messages are on, so a first Copy As asks before it
// replaces a file.
TEST_F(SettingsStoreTest, FirstStartReadsTheDefaults) {
    SettingsStore store(ini);
    Preferences p = readPreferences(store);
    EXPECT_TRUE(p.messagesEnabled);
    EXPECT_TRUE(p.messagesPreferred);
    EXPECT_EQ(p.attributedFiles, "None");
    EXPECT_EQ(p.startupFolder, "None");
    EXPECT_EQ(p.startupDrive, "None");
    EXPECT_EQ(p.autoExit, "False");
}

TEST_F(SettingsStoreTest, OnceStoredOnlyEnableSwitchesMessagesOn) {
    SettingsStore store(ini);
    // The match is exact, so "enable" leaves messages off. A stored "None" or empty text also
    // means off, whereas a missing value means on, so readPreferences has to tell stored from
    // absent. The first element names its pair type because the element type of the list cannot be
    // deduced from bare braces.
    for (auto [stored, on] : {std::pair<QString, bool>{"Enable", true}, {"Disable", false}, {"enable", false},
                              {"None", false}, {"", false}}) {
        store.write("Settings", "Msgs", stored);
        EXPECT_EQ(readPreferences(store).messagesEnabled, on) << stored.toStdString();
        EXPECT_EQ(readPreferences(store).messagesPreferred, on) << stored.toStdString();
    }
}

TEST_F(SettingsStoreTest, StoredPreferencesReachMemoryUnchanged) {
    SettingsStore store(ini);
    // A value outside the known choices is passed on as it is, not replaced by a default.
    store.write("Settings", "AttributedFiles", "Whatever");
    store.write("StartUp", "Folder", "/data/photos");
    store.write("StartUp", "Drive", "/data");
    store.write("Auto Exit", "Auto Exit", "True");
    Preferences p = readPreferences(store);
    EXPECT_EQ(p.attributedFiles, "Whatever");
    EXPECT_EQ(p.startupFolder, "/data/photos");
    EXPECT_EQ(p.startupDrive, "/data");
    EXPECT_EQ(p.autoExit, "True");
}

}  // namespace
}  // namespace tv
