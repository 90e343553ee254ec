/*
 * Drives the help, history and preferences windows through one ShellWindows object, with its
 * outside effects replaced: the dialogs refuse, and opened addresses go into a vector. Help
 * depends on a manual in one of two folders under the temporary folder, so a test chooses the
 * outcome by where it writes the file, or by writing none. The window tests share one rule:
 * opening a window that is already open returns the same object with its contents untouched, and
 * only a closed one is built afresh.
 */
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

#include "ShellTestSupport.h"
#include "app/HelpWindow.h"
#include "app/HistoryWindow.h"
#include "app/PreferencesWindow.h"
#include "app/ShellWindows.h"

namespace tv {
namespace {

using test::ShellFixture;

// Stands for a user who picks no printer, so no test can reach a real one.
class NoPrinter : public HistoryPrinter {
public:
    bool choosePrinter(QWidget*) override { return false; }
    bool printTextFile(const QString&) override { return false; }
};

// An empty result stands for a cancelled dialog: no file name was chosen.
class NoSave : public SaveFileDialog {
public:
    std::optional<QString> askSaveFile(const SaveFileRequest&, QWidget*) override { return std::nullopt; }
};

// The h1 becomes the one top entry of the contents tree and the two h2 headings its children. The
// letters "ini" occur only in the last section's text, as "INI", so a hit there shows that the
// search reads body text and ignores case.
const QByteArray kManual = R"(<html><body>
<h1 id="contents">TessaVane</h1><p>Start here.</p>
<h2 id="prefix">Add Prefix</h2><p>Puts text before every name.</p>
<h2 id="batch">Batch settings</h2><p>Numbered settings in TessaVane.INI.</p>
</body></html>)";

class ShellWindowsTest : public ShellFixture {
protected:
    ShellWindowsTest() {
        shell.setDialogs(save, printer);
        shell.setManualFolders({dir.folder() + "bin", dir.folder() + "share/doc/tessavane"});
        shell.setUrlOpener([this](const QUrl& url) { opened.push_back(url); });
    }
    NoSave save;
    NoPrinter printer;
    // Declared after save and printer, so it is built after them and destroyed before them.
    ShellWindows shell{state, store, dir.path(), nullptr};
    std::vector<QUrl> opened;
};

TEST_F(ShellWindowsTest, WithoutAManualContentsAndSearchShowTheSameNoHelpMessage) {
    // One scripted answer for each of the two messages.
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    shell.helpContents();
    shell.helpSearch();
    ASSERT_EQ(prompt.asked().size(), 2u);
    for (const auto& q : prompt.asked()) {
        EXPECT_EQ(q.text, "Unable to display Help Contents. There is no Help associated with this project.");
        EXPECT_EQ(q.title, "TessaVane");
        EXPECT_EQ(q.buttons, PromptButtons::Ok);
        EXPECT_EQ(q.icon, PromptIcon::Information);
    }
    EXPECT_EQ(shell.helpWindow(), nullptr);
}

TEST_F(ShellWindowsTest, ContentsListsTheManualsHeadingsAndSearchFindsByKeyword) {
    dir.makeFile("share/doc/tessavane/manual.html", kManual);
    shell.helpContents();
    HelpWindow* help = shell.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(prompt.asked().empty());
    auto* tabs = control<QTabWidget>(*help, "helpTabs");
    EXPECT_EQ(tabs->currentIndex(), 0);
    auto* contents = control<QTreeWidget>(*help, "helpContents");
    ASSERT_EQ(contents->topLevelItemCount(), 1);
    EXPECT_EQ(contents->topLevelItem(0)->text(0), "TessaVane");
    ASSERT_EQ(contents->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(contents->topLevelItem(0)->child(1)->text(0), "Batch settings");
    EXPECT_TRUE(control<QTextBrowser>(*help, "helpBrowser")->toPlainText().contains("Puts text before every name."));

    auto* keyword = control<QLineEdit>(*help, "helpKeyword");
    // Left-over text that opening the search must clear.
    keyword->setText("stale");
    shell.helpSearch();
    EXPECT_EQ(shell.helpWindow(), help);   // the same viewer, brought to the front
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(keyword->text().isEmpty());
    // Setting the text is enough to fill the results; no button is pressed.
    keyword->setText("ini");
    auto* results = control<QListWidget>(*help, "helpResults");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), "Batch settings");
    test::expectEveryControlNamed(*help);
}

TEST_F(ShellWindowsTest, HomePageOpensTheManualsAddress) {
    const QString manual = dir.makeFile("bin/manual.html", kManual);
    EXPECT_EQ(shell.homePageUrl(), QUrl::fromLocalFile(manual));
    shell.openHomePage();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(manual));
}

TEST_F(ShellWindowsTest, OpeningAnOpenWindowBringsItBackAsItIs) {
    state.history.appendRename("/a/one", "/a/two");
    shell.openHistory();
    HistoryWindow* history = shell.historyWindow();
    ASSERT_NE(history, nullptr);
    // Added while the window is open: the window holds the lines it copied on opening, so it still
    // shows one after the second call.
    state.history.appendRename("/a/three", "/a/four");
    shell.openHistory();
    EXPECT_EQ(shell.historyWindow(), history);
    EXPECT_EQ(history->lines().size(), 1);
    history->close();   // closing drops the copy
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand before
    // the pointer can become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.historyWindow(), nullptr);
    shell.openHistory();
    EXPECT_EQ(shell.historyWindow()->lines().size(), 2);

    shell.openPreferences();
    PreferencesWindow* preferences = shell.preferencesWindow();
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->windowTitle(), "TessaVane Preferences");
    // A changed control shows whether the second opening reloads the window.
    control<QCheckBox>(*preferences, "enableAllBox")->setChecked(true);
    shell.openPreferences();
    EXPECT_EQ(shell.preferencesWindow(), preferences);
    EXPECT_TRUE(control<QCheckBox>(*preferences, "enableAllBox")->isChecked());
}

}  // namespace
}  // namespace tv
