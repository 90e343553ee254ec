// The main window as a person uses it on a desktop: first actions with the
// mouse, chords and input methods in the filtered boxes, menu shortcuts in
// the boxes, the drive list, the tree after a folder run, the tooltips of
// the two rename lists, the About window's place and what a screen reader
// hears.
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScreen>

#include "WindowFixture.h"
#include "app/AboutWindow.h"
#include "app/Beep.h"
#include "app/DriveList.h"
#include "app/WindowPlacement.h"

namespace tv::test {
namespace {

class DesktopUseTest : public WindowTest {
protected:
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    // Text committed by an input method (a dead key's accent, a word from
    // a Japanese or Chinese input method).
    static void commit(QWidget* box, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
};

// No first step is needed before Rename: a command chosen with the mouse,
// an attribute ticked, Remove alone, folders mode with no files listed.
TEST_F(DesktopUseTest, AFirstCommandChosenWithTheMouseCanRun) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Case picked from the list", [this] { combo("caseCombo")->setCurrentIndex(1); }},
        {"Read Only ticked",
         [this] {
             button("attribPageButton")->click();
             find<QCheckBox>("readOnlyCheck")->click();
         }},
        {"Remove typed", [this] { QTest::keyClicks(edit("removeEdit"), "2"); }},
        {"folders mode, no files", [this] { button("modeButton")->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeWindow(Preferences{});
        window->show();
        c.act();
        EXPECT_TRUE(enabled("renameButton"));
        EXPECT_TRUE(enabled("clearButton"));
    }
    makeWindow(Preferences{});
    EXPECT_TRUE(enabled("copyAsButton"));
}

// Alt and Meta chords type their character and are filtered like any typed
// key; Ctrl chords (paste) pass unchecked and enable like typing.
TEST_F(DesktopUseTest, AltChordsAreFilteredAndCtrlChordsEnable) {
    struct Case {
        bool folders;
        const char* box;
        char key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    const Case cases[] = {
        {false, "prefixEdit", '.', Qt::AltModifier, ""},
        {false, "incByEdit", 'a', Qt::AltModifier, "1"},
        {true, "prefixEdit", '/', Qt::AltModifier, ""},
        {false, "suffixEdit", '*', Qt::MetaModifier, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.key);
        makeWindow(Preferences{});
        window->show();
        if (c.folders) button("modeButton")->click();
        const int before = beepCount();
        QTest::keyClick(edit(c.box), c.key, c.modifiers);
        EXPECT_EQ(edit(c.box)->text(), c.text);
        EXPECT_EQ(beepCount() - before, 1);
    }

    makeWindow(Preferences{});
    window->show();
    listOneFile();
    button("numberPageButton")->click();
    ASSERT_FALSE(enabled("copyAsButton"));
    QTest::keyClick(edit("prefixNumEdit"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(enabled("copyAsButton"));
}

// A dead key's accent or an input method's word is checked character by
// character; what is typed that way enables the buttons as keys do.
TEST_F(DesktopUseTest, InputMethodTextIsFilteredAndEnables) {
    window->show();
    int before = beepCount();
    commit(edit("incByEdit"), QStringLiteral("\u00e9"));
    EXPECT_EQ(edit("incByEdit")->text(), "1");
    EXPECT_EQ(beepCount() - before, 1);

    before = beepCount();
    commit(edit("prefixEdit"), QStringLiteral("\u65b0.\u3057*"));
    EXPECT_EQ(edit("prefixEdit")->text(), QStringLiteral("\u65b0\u3057"));
    EXPECT_EQ(state().commands.prefix, QStringLiteral("\u65b0\u3057"));
    EXPECT_EQ(beepCount() - before, 2);

    listOneFile();
    button("numberPageButton")->click();
    ASSERT_FALSE(enabled("copyAsButton"));
    commit(edit("prefixNumEdit"), QStringLiteral("7"));
    EXPECT_EQ(edit("prefixNumEdit")->text(), "7");
    EXPECT_TRUE(enabled("copyAsButton"));
}

// No box of the window takes a menu shortcut for itself (a line edit on a
// Linux desktop claims Ctrl+U as "delete line").
TEST_F(DesktopUseTest, NoBoxClaimsAMenuShortcut) {
    window->show();
    const QKeyCombination shortcuts[] = {Qt::CTRL | Qt::Key_U, Qt::CTRL | Qt::Key_H, Qt::CTRL | Qt::Key_R,
                                         Qt::CTRL | Qt::Key_S, QKeyCombination(Qt::Key_F1)};
    QList<QWidget*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) boxes.append(box);
    for (QComboBox* box : window->findChildren<QComboBox*>()) boxes.append(box);
    for (QWidget* box : boxes)
        for (QKeyCombination keys : shortcuts) {
            QKeyEvent override(QEvent::ShortcutOverride, keys.key(), keys.keyboardModifiers());
            QApplication::sendEvent(box, &override);
            EXPECT_FALSE(override.isAccepted()) << box->objectName().toStdString();
        }
}

// Picking the drive already shown keeps the tree, the lists and the
// selections.
TEST_F(DesktopUseTest, PickingTheShownDriveChangesNothing) {
    dir.makeFile("a.txt");
    chooseFolder(dir.path());
    auto* drives = combo("driveCombo");
    const QString folder = state().selection.selectedFolder;
    emit drives->activated(drives->currentIndex());
    EXPECT_EQ(state().selection.selectedFolder, folder);
    EXPECT_EQ(state().selection.selectList.files.size(), 1u);
}

// The drive list shows the drives mounted when it is opened, and keeps the
// current choice.
TEST_F(DesktopUseTest, TheDriveListIsReadWhenItOpens) {
    QStringList mounted{"/", "/media/stick"};
    QWidget parent;
    DriveList list([&] { return mounted; }, &parent);
    list.setCurrentIndex(1);
    mounted = {"/", "/media/card"};
    list.reload();
    QStringList shown;
    for (int i = 0; i < list.count(); ++i) shown.append(list.itemText(i));
    EXPECT_EQ(shown, (QStringList{"/", "/media/card", "/media/stick"}));
    EXPECT_EQ(list.currentText(), "/media/stick");
    EXPECT_NE(dynamic_cast<DriveList*>(combo("driveCombo")), nullptr);
}

// After a folder run the count and Remove All show the emptied list, and
// the tree shows the new names with the selected folder under its new name.
TEST_F(DesktopUseTest, AfterAFolderRunTheWindowShowsTheNewState) {
    window->show();
    dir.makeFolder("top");
    dir.makeFolder("top/old");
    dir.makeFolder("top/old/inner");
    const QString top = dir.path() + "/top";
    chooseFolder(top + "/old/inner");
    button("modeButton")->click();
    state().selection.AddDropped({top + "/old"});
    window->showState();
    ASSERT_EQ(find<QLabel>("countLabel")->text(), "1");
    QTest::keyClicks(edit("prefixEdit"), "x");
    button("renameButton")->click();

    ASSERT_EQ(dir.names("top"), QStringList{"xold"});
    EXPECT_EQ(find<QLabel>("countLabel")->text(), "0");
    EXPECT_FALSE(enabled("removeAllButton"));
    auto* tree = find<QTreeView>("folderTree");
    auto* model = static_cast<FolderTreeModel*>(tree->model());
    EXPECT_FALSE(model->indexOfFolder(top + "/old").isValid());
    EXPECT_EQ(model->folderOf(tree->currentIndex()), top + "/xold/inner");
    EXPECT_EQ(state().selection.selectedFolder, top + "/xold/inner");
}

// Each rename list keeps the tooltip of its own last click.
TEST_F(DesktopUseTest, EachRenameListKeepsItsOwnTooltip) {
    window->show();
    listOneFile();
    auto* files = find<QAbstractItemView>("fileRenameList");
    emit files->clicked(files->model()->index(0, 0));
    const QString path = dir.path() + "/a.txt";
    EXPECT_EQ(files->toolTip(), path);
    button("modeButton")->click();
    EXPECT_EQ(find<QWidget>("folderRenameList")->toolTip(), "");
    button("modeButton")->click();
    EXPECT_EQ(files->toolTip(), path);
}

TEST_F(DesktopUseTest, AboutOpensCentredOnTheScreen) {
    window->show();
    window->move(0, 0);
    window->showAbout();
    auto* about = window->findChild<AboutWindow*>();
    ASSERT_NE(about, nullptr);
    // Over the main window its middle would be far from the screen's.
    const QPoint middle = about->screen()->availableGeometry().center();
    ASSERT_GT((window->frameGeometry().center() - middle).manhattanLength(), 50);
    EXPECT_LE((about->frameGeometry().center() - middle).manhattanLength(), 8);
}

// A Wayland compositor places every window itself and ignores a client's
// move(); the program centres its windows only where it may.
TEST(WindowPlacementTest, OnlyWaylandLeavesPlacementToTheWindowSystem) {
    const struct {
        const char* platform;
        bool places;
    } cases[] = {{"xcb", true},         {"offscreen", true},   {"minimal", true},      {"", true},
                 {"wayland", false},    {"wayland-egl", false}, {"wayland-brcm", false}};
    for (const auto& c : cases) EXPECT_EQ(placesOwnWindows(QString::fromLatin1(c.platform)), c.places) << c.platform;
}

// A text typed into a choice control stays as typed, case and all.
TEST_F(DesktopUseTest, TypedChoiceTextIsKeptAsTyped) {
    window->show();
    QComboBox* caseCombo = combo("caseCombo");
    caseCombo->lineEdit()->clear();
    QTest::keyClicks(caseCombo->lineEdit(), "upper case");
    emit caseCombo->lineEdit()->editingFinished();
    QTest::keyClick(caseCombo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(caseCombo->currentText(), "upper case");
    EXPECT_EQ(state().commands.caseMode, "upper case");
}

// What a screen reader hears: the count with its caption, the page buttons
// as switching pages, the Ext boxes, the pages by their headings, the home
// page link, and the status text as it changes.
TEST_F(DesktopUseTest, ScreenReadersHearWhatChanges) {
    window->show();
    listOneFile();
    EXPECT_EQ(find<QLabel>("countLabel")->accessibleName(), "Selected Files 1");
    EXPECT_EQ(button("numberPageButton")->accessibleDescription(), "Shows the Number Commands page");
    EXPECT_EQ(edit("extEdit")->accessibleName(), "Extension");
    EXPECT_EQ(combo("extModeCombo")->accessibleName(), "Extension mode");
    EXPECT_EQ(find<QLabel>("extModeComboLabel")->buddy(), combo("extModeCombo"));
    EXPECT_EQ(find<QWidget>("TextCommands")->accessibleName(), "Rename Commands");
    EXPECT_EQ(find<QWidget>("NumberCommands")->accessibleName(), "Number Commands");
    EXPECT_EQ(find<QWidget>("AttributeCommands")->accessibleName(), "Attribute Commands");
    EXPECT_EQ(find<QLabel>("homePageLink")->accessibleName(), "TessaVane Home Page");
    EXPECT_EQ(find<QLabel>("statusText")->accessibleName(), "Add More Files Or Select Rename Commands");
    EXPECT_EQ(find<QWidget>("statusBar")->accessibleName(), "Status");
}

}  // namespace
}  // namespace tv::test
