// The right-click menu of the Prefix, Suffix and Replace boxes: the usual
// entries, then the four that insert a date field.
#include <QContextMenuEvent>
#include <QMenu>

#include "WindowFixture.h"
#include "app/BatchSettingsWindow.h"
#include "support/NoSimulation.h"
#include "support/ScriptedPrompt.h"
#include "support/TextWidth.h"

namespace tv::test {
namespace {

// Opens the context menu of a text box with a synthetic event, checks that these entries close the
// menu in this order, then triggers one and reads the box. Tests on the main window also follow
// the inserted text into the commands or check the entries in folders mode; the last test builds a
// batch settings window by hand. Each menu is closed before the next is opened, because rightClick
// finds its menu as the application's active popup.
const QStringList kInsertEntries{"Insert Date", "Insert Time", "Insert Date Taken", "Insert Time Taken"};

// Right-clicks edit as the desktop does and returns the menu that pops up.
QMenu* rightClick(QLineEdit* edit) {
    // sendEvent delivers the event before it returns, so the popup can be looked up at once. The
    // result is null if no popup opened or it is not a QMenu, which callers check first.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Matches the whole text and returns null when no entry has it.
QAction* entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// The menu's entries after the box's own ones, which come first.
void expectInsertEntriesLast(QMenu* menu, bool enabled) {
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    // Requires more than the four inserted entries, so a menu that lost the box's own ones fails.
    // A failure here leaves only this helper, not the calling test.
    ASSERT_GT(texts.size(), kInsertEntries.size());
    // With 11 entries, mid(7) yields the last four, compared in order.
    EXPECT_EQ(texts.mid(texts.size() - kInsertEntries.size()), kInsertEntries);
    EXPECT_TRUE(texts.filter("Paste").size() == 1) << "the usual entries are gone";
    for (const QString& text : kInsertEntries) EXPECT_EQ(entry(menu, text)->isEnabled(), enabled) << text.toStdString();
}

class DateFieldMenuTest : public WindowTest {};

TEST_F(DateFieldMenuTest, EachBoxInsertsTheFieldAtTheCursorIntoTheCommands) {
    window->show();
    struct Case {
        const char* box;
        const char* entry;
        QString CommandSet::*field;
        const char* expected;
    };
    // Prefix comes twice so that three boxes cover all four entries.
    const Case cases[] = {
        {"prefixEdit", "Insert Date Taken", &CommandSet::prefix, "IMG_<taken>"},
        {"suffixEdit", "Insert Time", &CommandSet::suffix, "IMG_<time>"},
        {"replaceEdit", "Insert Time Taken", &CommandSet::replace, "IMG_<taken-time>"},
        {"prefixEdit", "Insert Date", &CommandSet::prefix, "IMG_<date>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = edit(c.box);
        // The rows share one window. Without this the last row would type after the "IMG_<taken>"
        // left by the first.
        box->clear();
        QTest::keyClicks(box, "IMG_");
        QMenu* menu = rightClick(box);
        ASSERT_NE(menu, nullptr);
        expectInsertEntriesLast(menu, true);
        entry(menu, c.entry)->trigger();
        menu->close();
        EXPECT_EQ(box->text(), c.expected);
        EXPECT_EQ(state().commands.*c.field, c.expected);
    }
}

TEST_F(DateFieldMenuTest, FolderNamesTakeNoFields) {
    window->show();
    button("modeButton")->click();
    ASSERT_EQ(state().selection.renameList.mode(), ListMode::Folders);
    QMenu* menu = rightClick(edit("prefixEdit"));
    ASSERT_NE(menu, nullptr);
    // In folders mode the entries stay in the menu but are disabled.
    expectInsertEntriesLast(menu, false);
    menu->close();
}

TEST(DateFieldMenuBatchTest, TheBatchSettingsBoxesHaveTheEntriesToo) {
    TempDir program;
    // The window is declared after everything it is built from, so it is destroyed first.
    PosixFileSystem fs;
    ScriptedPrompt prompt;
    MemoryStatusReporter status;
    NoSimulation simulation;
    AppState main{fs, prompt, status, simulation, sevenPixelsPerCharacter};
    main.selection.ChangeDrive("/");
    BatchSettingsFile file{program.path()};
    SettingsStore store{program.folder() + "prefs.ini"};
    BatchSettingsWindow window{main, file, store};
    window.open();
    for (const char* name : {"prefixBox", "suffixBox", "replaceBox"}) {
        SCOPED_TRACE(name);
        auto* box = controlOf<QLineEdit>(window, QString::fromLatin1(name));
        QMenu* menu = rightClick(box);
        ASSERT_NE(menu, nullptr);
        expectInsertEntriesLast(menu, true);
        entry(menu, "Insert Date Taken")->trigger();
        menu->close();
        // The box starts empty, so the inserted field is its whole text.
        EXPECT_EQ(box->text(), "<taken>");
    }
}

}  // namespace
}  // namespace tv::test
