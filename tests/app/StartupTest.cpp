// Start-up: the start-up window, the start-up timer and the startup folder.
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QListView>

#include "WindowFixture.h"
#include "app/SplashWindow.h"
#include "platform/SettingsStore.h"

namespace tv::test {
namespace {

// Sets HOME for one test and gives the old value back afterwards.
class HomeFolderSetting {
public:
    explicit HomeFolderSetting(const QString& home) : old_(qgetenv("HOME")) { qputenv("HOME", home.toLocal8Bit()); }
    ~HomeFolderSetting() { qputenv("HOME", old_); }

private:
    QByteArray old_;
};

class StartupTest : public WindowTest {
protected:
    QString treeFolder() const {
        auto* tree = find<QTreeView>("folderTree");
        return static_cast<FolderTreeModel*>(tree->model())->folderOf(tree->currentIndex());
    }
    QStringList listedFiles() const {
        QStringList names;
        for (const SelectFile& f : window->state().selection.selectList.files) names.append(f.name);
        return names;
    }
    Preferences startupAt(const QString& drive, const QString& folder) {
        Preferences prefs;
        prefs.startupDrive = drive;
        prefs.startupFolder = folder;
        return prefs;
    }
};

TEST_F(StartupTest, TheStoredFolderIsListedThenTheCommandLineRuns) {
    dir.makeFile("one.txt");
    makeWindow(startupAt("/", dir.path()));
    QString listedWhenRun;
    int runs = 0;
    window->setCommandLineRun([&] {
        ++runs;
        listedWhenRun = window->state().selection.listedFolder;
    });
    window->startupTimer().start();
    QTest::qWait(1300);
    EXPECT_EQ(runs, 1);   // one tick only
    EXPECT_EQ(listedWhenRun, dir.path());
    EXPECT_EQ(listedFiles(), QStringList{"one.txt"});
    EXPECT_FALSE(window->startupTimer().isActive());
    EXPECT_EQ(treeFolder(), dir.path());
}

// A first start with nothing stored opens on the user's home folder: the
// tree opens down to it and selects it, the select window lists it, and the
// start-up timer keeps it there.
TEST_F(StartupTest, WithNothingStoredTheHomeFolderIsSelectedAndListed) {
    dir.makeFile("home/letter.txt");
    const QString home = dir.path() + "/home";
    HomeFolderSetting setting(home);
    makeWindow(Preferences{});
    EXPECT_EQ(treeFolder(), home);
    EXPECT_EQ(listedFiles(), QStringList{"letter.txt"});
    window->startupTimerTick();
    EXPECT_EQ(window->state().selection.listedFolder, home);
    EXPECT_EQ(treeFolder(), home);
    EXPECT_EQ(find<QComboBox>("driveCombo")->currentText(), window->state().selection.driveText);
}

// A home folder that cannot be read leaves the start on the root.
TEST_F(StartupTest, AnUnreadableHomeFolderLeavesTheRoot) {
    dir.makeFile("file");
    for (const QString& home : {dir.path() + "/missing", dir.path() + "/file"}) {
        SCOPED_TRACE(home.toStdString());
        HomeFolderSetting setting(home);
        makeWindow(Preferences{});
        window->startupTimerTick();
        EXPECT_EQ(window->state().selection.listedFolder, "/");
        EXPECT_EQ(treeFolder(), "/");
        EXPECT_EQ(find<QComboBox>("driveCombo")->currentText(), "/");
    }
}

// A folder deleted since it was stored, a drive that no longer answers, or
// nothing stored at all: the home folder is listed and nothing is asked.
TEST_F(StartupTest, AFolderThatCannotBeAppliedFallsBackToTheHomeFolderSilently) {
    dir.makeFolder("home");
    const QString home = dir.path() + "/home";
    HomeFolderSetting setting(home);
    const QString gone = dir.path() + "/gone";
    const Preferences cases[] = {startupAt("/", gone), startupAt(dir.path() + "/nodrive", dir.path()),
                                 startupAt("None", "None")};
    for (const Preferences& prefs : cases) {
        SCOPED_TRACE(prefs.startupFolder.toStdString());
        makeWindow(prefs);
        window->prompt().setUnattended(true);
        window->startupTimerTick();
        EXPECT_EQ(window->prompt().askedCount(), 0);
        EXPECT_EQ(window->state().selection.listedFolder, home);
        EXPECT_EQ(treeFolder(), home);
    }
}

TEST_F(StartupTest, TheStartUpWindowReadsThePreferencesAndOpensOnOk) {
    SettingsStore store(dir.path() + "/prefs.ini");
    store.write("Settings", "Msgs", "Enable");
    store.write("StartUp", "Folder", "/tmp");
    Preferences opened;
    int opens = 0;
    SplashWindow splash(store, [&](const Preferences& p) {
        ++opens;
        opened = p;
    });
    EXPECT_EQ(splash.windowTitle(), "TessaVane Splash Screen");
    EXPECT_EQ(splash.findChild<QLabel*>("splashVersion")->text(), "Version 3.4.2");
    EXPECT_EQ(splash.closeTimer().interval(), 5000);
    expectEveryControlNamed(splash);
    splash.show();
    splash.findChild<QPushButton*>("splashOkButton")->click();
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(opened.messagesEnabled);
    EXPECT_EQ(opened.startupFolder, "/tmp");
    EXPECT_FALSE(splash.isVisible());
    splash.finish();   // the timer cannot open a second main window
    EXPECT_EQ(opens, 1);
}

TEST_F(StartupTest, LoadingShowsTheCaptionsVersionAndFilesMode) {
    EXPECT_EQ(window->windowTitle(), "TessaVane");
    EXPECT_EQ(find<QLabel>("versionLabel")->text(), "Version 3.4.2");
    EXPECT_EQ(find<QLabel>("productLabel")->text(), "TessaVane");
    EXPECT_EQ(find<QLabel>("statusText")->text(), "Select Files To Be Renamed");
    EXPECT_EQ(window->startupTimer().interval(), 500);
    auto* caseCombo = find<QComboBox>("caseCombo");
    ASSERT_EQ(caseCombo->count(), 4);
    EXPECT_EQ(caseCombo->itemText(3), "Proper Case");
    EXPECT_EQ(find<QComboBox>("extModeCombo")->currentText(), "Rename Ext.");
    EXPECT_EQ(find<QProgressBar>("progressBar")->text(), "0%");
    EXPECT_GT(expectEveryControlNamed(*window), 50);
}

TEST_F(StartupTest, ExitAndClosingTheFrameEndTheProgram) {
    window->show();
    button("exitButton")->click();
    EXPECT_EQ(exits, 1);
    window->close();
    EXPECT_EQ(exits, 2);
}

}  // namespace
}  // namespace tv::test
