// The main window's menus, their access keys, shortcuts and what they start;
// the About box.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include "WindowFixture.h"
#include "app/AboutWindow.h"
#include "app/AppInfo.h"

namespace tv::test {
namespace {

// The actions are triggered directly, so these tests do not depend on a menu being opened on
// screen.
class MenusTest : public WindowTest {
protected:
    QAction* action(const char* name) const { return find<QAction>(name); }
};

TEST_F(MenusTest, MenusCarryTheirCaptionsAndShortcuts) {
    struct Item {
        const char* menu;
        const char* menuCaption;
        const char* action;
        const char* caption;
        QKeySequence shortcut;
    };
    // The ampersand in a caption marks the access key. An empty QKeySequence states that the
    // action has no shortcut, so adding one to the program without changing this table fails the
    // test.
    const Item items[] = {
        {"viewMenu", "&View", "historyAction", "&Rename History", QKeySequence("Ctrl+H")},
        {"viewMenu", "&View", "homePageAction", "&TessaVane Home Page", QKeySequence("Ctrl+R")},
        {"editMenu", "&Edit", "undoAction", "&Undo", QKeySequence("Ctrl+U")},
        {"editMenu", "&Edit", "invertSelectionAction", "&Invert Selection", QKeySequence()},
        {"settingsMenu", "&Settings", "preferencesAction", "&Set Preferences", QKeySequence()},
        {"settingsMenu", "&Settings", "batchSettingsAction", "&Set Batch Settings", QKeySequence()},
        {"helpMenu", "&Help", "helpContentsAction", "&Contents", QKeySequence("F1")},
        {"helpMenu", "&Help", "helpSearchAction", "&Search For Help On", QKeySequence("Ctrl+S")},
        {"helpMenu", "&Help", "aboutAction", "&About", QKeySequence()},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.action);
        auto* menu = find<QMenu>(item.menu);
        EXPECT_EQ(menu->title(), item.menuCaption);
        QAction* a = action(item.action);
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->shortcut(), item.shortcut);
        // A right caption is not enough: the action must also hang in the menu named in its row.
        EXPECT_TRUE(menu->actions().contains(a));
    }
}

// The windows other parts of the program build are asked for by signals.
TEST_F(MenusTest, ItemsOfOtherWindowsRaiseTheirSignals) {
    struct Item {
        const char* action;
        // A pointer to the signal lets one loop serve all rows. It only fits signals of MainWindow
        // that take no arguments.
        void (MainWindow::*signal)();
    };
    const Item items[] = {
        {"historyAction", &MainWindow::historyRequested},
        {"homePageAction", &MainWindow::homePageRequested},
        {"preferencesAction", &MainWindow::preferencesRequested},
        {"batchSettingsAction", &MainWindow::batchSettingsRequested},
        {"helpContentsAction", &MainWindow::helpContentsRequested},
        {"helpSearchAction", &MainWindow::helpSearchRequested},
    };
    for (const Item& item : items) {
        // A spy counts only what is emitted after its construction, so it is set up before the
        // trigger, and a fresh one for each row starts again at zero.
        QSignalSpy spy(window.get(), item.signal);
        action(item.action)->trigger();
        EXPECT_EQ(spy.count(), 1) << item.action;
    }
}

TEST_F(MenusTest, UndoRenamesTheLastPassBack) {
    window->show();
    // The file is made before the folder is chosen, so that it is there when the folder's files
    // are added.
    dir.makeFile("a.txt");
    chooseFolder(dir.path());
    addAllFiles();
    QTest::keyClicks(edit("prefixEdit"), "z");
    button("renameButton")->click();
    // The prefix turns a.txt into za.txt. Asserting this first keeps a rename that did nothing
    // from passing as a successful undo.
    ASSERT_EQ(dir.names(), QStringList{"za.txt"});
    // Set before the trigger, because a modal box holds up the call until it is answered.
    answerBoxes(QMessageBox::Yes);   // Undo always asks
    action("undoAction")->trigger();
    EXPECT_EQ(boxTexts, QStringList{"TessaVane | Undo Last Rename Operation ??"});
    EXPECT_EQ(dir.names(), QStringList{"a.txt"});
    // The count of files goes back to zero after the undo.
    EXPECT_EQ(find<QLabel>("countLabel")->text(), "0");
}

TEST_F(MenusTest, AboutShowsTitleVersionAndOneWindowThatOkCloses) {
    window->show();
    action("aboutAction")->trigger();
    // The box is found as a child of the main window, which also lets the search further down
    // count how many exist.
    auto* about = window->findChild<AboutWindow*>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About TessaVane");
    EXPECT_EQ(about->findChild<QLabel*>("aboutVersion")->text(), "Version 3.4.2");
    EXPECT_EQ(about->findChild<QLabel*>("aboutHomePage")->accessibleName(), "Home Page - " + homePageAddress());
    expectEveryControlNamed(*about);
    // Triggered again while the first box is still open: the existing one must be used, not a
    // second one built.
    action("aboutAction")->trigger();
    EXPECT_EQ(window->findChildren<AboutWindow*>().size(), 1);
    QPushButton* ok = about->findChild<QPushButton*>("aboutOkButton");
    // As the default button, OK answers the Enter key; Escape is the key that closes the box
    // below.
    EXPECT_TRUE(ok->isDefault());
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
}

}  // namespace
}  // namespace tv::test
