/*
 * Drives the history window through saving, printing, clearing and laying out its lines, with the
 * save dialog and the printer replaced by recording doubles. Lines have to be appended to
 * state.history before a HistoryWindow is built, because the window works on a copy taken at that
 * moment. What it writes lands in the fixture's temporary folder and is compared byte for byte
 * with a header computed at the check. The fixture's prompt records its questions, so an empty
 * asked() list shows that an action stayed silent.
 */
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "ShellTestSupport.h"
#include "app/HistoryWindow.h"
#include "runs/HistoryFile.h"

namespace tv {
namespace {

using test::ShellFixture;

// A save dialog that records what it was given and answers with a path.
class AnsweringSaveDialog : public SaveFileDialog {
public:
    // The request is stored before the answer is given, so a test can examine it even when the
    // answer stands for a cancelled dialog.
    std::optional<QString> askSaveFile(const SaveFileRequest& request, QWidget*) override {
        requests.push_back(request);
        return answer;
    }
    // Empty until a test sets it, which the window takes as a cancel.
    std::optional<QString> answer;
    std::vector<SaveFileRequest> requests;
};

class RecordingPrinter : public HistoryPrinter {
public:
    // Counts the dialog whether it is accepted or not, so a cancelled print can be told from one
    // that opened no dialog.
    bool choosePrinter(QWidget*) override {
        ++dialogs;
        return accept;
    }
    // Reads the file during the call, so printed holds the bytes as they stood at print time,
    // whatever happens to the file later.
    bool printTextFile(const QString& path) override {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        printed.push_back(file.readAll());
        return true;
    }
    bool accept = true;
    int dialogs = 0;
    std::vector<QByteArray> printed;
};

class HistoryWindowTest : public ShellFixture {
protected:
    // The folder given here is both where the save dialog starts and where print() puts Temp.txt.
    HistoryWindowServices services() { return {saveDialog, printer, dir.path(), "TessaVane"}; }
    // The file's header as written today (the date read on either side of
    // the write, so a midnight in between still matches one of them).
    static QByteArray header() { return historyHeader("TessaVane", QDate::currentDate(), QLocale::system()).toUtf8(); }

    // Both doubles are fixture members and so outlive the windows that the test bodies create on
    // the stack.
    AnsweringSaveDialog saveDialog;
    RecordingPrinter printer;
};

TEST_F(HistoryWindowTest, SaveOfAnEmptyHistoryWritesTheTwoHeaderLinesWithTheDialogsSettings) {
    HistoryWindow window(state, services());
    saveDialog.answer = dir.folder() + "History.Txt";
    window.save();
    ASSERT_EQ(saveDialog.requests.size(), 1u);
    const SaveFileRequest& r = saveDialog.requests[0];
    EXPECT_EQ(r.filter, "Text Files(*.txt)|*.txt");
    EXPECT_EQ(r.fileName, "History.Txt");
    EXPECT_EQ(r.initialFolder, dir.path());
    EXPECT_EQ(r.defaultExtension, "Txt");
    EXPECT_TRUE(r.readOnlyBoxHidden);
    // The first line end closes the header and the second makes the blank line under it; nothing
    // follows, as the list is empty.
    EXPECT_EQ(dir.read("History.Txt"), header() + "\r\n\r\n");
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(HistoryWindowTest, SavingTwiceReplacesTheFileWithoutAskingAndCancelWritesNothing) {
    state.history.appendRename("/a/one", "/a/two");
    state.history.appendCopy("/a/two", "/b/three");
    HistoryWindow window(state, services());
    saveDialog.answer = dir.folder() + "History.Txt";
    // 500 bytes are more than the saved history needs, so any old content left behind the new text
    // would show up in the comparison.
    dir.makeFile("History.Txt", QByteArray(500, 'x'));
    window.save();
    // The second save must give the same bytes as one alone; appending would repeat the header and
    // both lines.
    window.save();
    EXPECT_EQ(dir.read("History.Txt"),
              header() + "\r\n\r\n/a/one   Renamed To   /a/two\r\n/a/two   Copied As   /b/three\r\n");

    // An empty answer is the cancel: no second file may appear beside the one already saved.
    saveDialog.answer.reset();
    window.save();
    EXPECT_EQ(dir.names(), QStringList{"History.Txt"});
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(HistoryWindowTest, ASaveThatCannotBeWrittenSaysNothing) {
    HistoryWindow window(state, services());
    // None of these parent folders exists, so the write fails. The window neither reports it nor
    // creates the folders on the way.
    saveDialog.answer = dir.folder() + "no/such/folder/History.Txt";
    window.save();
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_FALSE(dir.exists("no"));
}

TEST_F(HistoryWindowTest, PrintOfAnEmptyListSaysNothingToPrintAndOpensNoDialog) {
    HistoryWindow window(state, services());
    // The answer has to be in place before the click, because the question is put while the click
    // is being handled.
    prompt.then(PromptAnswer::Ok);
    test::ShellFixture::click(window, "printButton");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Nothing To Print");
    EXPECT_EQ(prompt.asked()[0].title, "TessaVane");
    EXPECT_EQ(prompt.asked()[0].buttons, PromptButtons::Ok);
    // The empty list is noticed before anything else happens: no printer dialog opens and no
    // Temp.txt is written.
    EXPECT_EQ(printer.dialogs, 0);
    EXPECT_FALSE(dir.exists("Temp.txt"));
}

TEST_F(HistoryWindowTest, PrintWritesTempTxtInTheDataFolderAndPrintsItsText) {
    state.history.appendRename("/a/one", "/a/two");
    HistoryWindow window(state, services());
    // Stands for the file of an earlier print. It shows that a cancel leaves the old bytes alone
    // and that an accepted print replaces all 300 of them.
    dir.makeFile("Temp.txt", QByteArray(300, 'x'));

    printer.accept = false;
    window.print();
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_EQ(dir.read("Temp.txt"), QByteArray(300, 'x'));   // cancel: untouched

    printer.accept = true;
    window.print();
    const QByteArray expected = header() + "\r\n\r\n/a/one   Renamed To   /a/two\r\n";
    EXPECT_EQ(dir.read("Temp.txt"), expected);   // stays afterwards
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0], expected);
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(HistoryWindowTest, TheWindowShowsACopyTakenWhenItOpened) {
    state.history.appendRename("/a/one", "/a/two");
    HistoryWindow window(state, services());
    window.show();
    // Appended after the window was built, so it reaches the log but neither the list on screen
    // nor the file saved from it.
    state.history.appendRename("/a/three", "/a/four");
    auto* list = control<QListWidget>(window, "historyList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "/a/one   Renamed To   /a/two");
    saveDialog.answer = dir.folder() + "History.Txt";
    window.save();
    EXPECT_FALSE(dir.read("History.Txt").contains("three"));

    window.close();
    // A new window takes a new copy, and now shows both renames.
    HistoryWindow reopened(state, services());
    EXPECT_EQ(control<QListWidget>(reopened, "historyList")->count(), 2);
}

TEST_F(HistoryWindowTest, ClearEmptiesTheWindowAndTheLogWithoutAQuestion) {
    state.history.appendRename("/a/one", "/a/two");
    HistoryWindow window(state, services());
    window.show();
    click(window, "clearHistoryButton");
    EXPECT_EQ(control<QListWidget>(window, "historyList")->count(), 0);
    // Clearing reaches the shared log as well as the window's copy; otherwise the reopened window
    // below would show the line again.
    EXPECT_TRUE(state.history.lines.isEmpty());
    EXPECT_TRUE(prompt.asked().empty());
    HistoryWindow reopened(state, services());
    EXPECT_EQ(control<QListWidget>(reopened, "historyList")->count(), 0);

    click(window, "okButton");
    EXPECT_FALSE(window.isVisible());
    test::expectEveryControlNamed(window);
}

TEST_F(HistoryWindowTest, LinesRunDownAColumnThenOnInTheNextToTheRight) {
    // The number is padded to three digits, so 7 gives /f/007 and these 200 lines are alike in
    // length. The long line after them then decides the column width.
    for (int i = 0; i < 200; ++i) state.history.appendRename(QString("/f/%1").arg(i, 3, 10, QChar('0')), "/g");
    state.history.appendRename("/a/much/longer/path/than/the/others/to/widen/every/column/of/the/list",
                               "/and/a/long/target/too/so/the/line/is/wider/than/the/visible/part");
    HistoryWindow window(state, services());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* list = control<QListWidget>(window, "historyList");

    // A column is as wide as the widest line plus 10 pixels. The widest line was appended last,
    // which is why lines.last() serves as the measure.
    const QFontMetrics metrics(list->font());
    EXPECT_EQ(window.extent(), metrics.horizontalAdvance(state.history.lines.last()) + 10);

    const int rows = window.rowsPerColumn();
    // The checks below need more than one row, so that item 1 lies under item 0, and fewer than
    // 200, so that item(rows) exists and starts a second column.
    ASSERT_GT(rows, 1);
    ASSERT_LT(rows, 200);
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    // With 20 rows, for example, item 19 ends the first column and item 20 is level with item 0,
    // at least one extent further right.
    const QRect nextColumn = list->visualItemRect(list->item(rows));
    const QRect lastOfFirst = list->visualItemRect(list->item(rows - 1));
    EXPECT_EQ(second.left(), first.left());
    EXPECT_GT(second.top(), first.top());
    EXPECT_EQ(lastOfFirst.left(), first.left());
    EXPECT_EQ(nextColumn.top(), first.top());
    EXPECT_GE(nextColumn.left() - first.left(), window.extent());
    // A range above zero means the columns reach past the visible part and are scrolled sideways.
    EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);

    // A taller window gives the list the height and each column more lines.
    window.resize(window.width(), window.height() + 200);
    EXPECT_GT(window.rowsPerColumn(), rows);
    EXPECT_LT(control<QWidget>(window, "okButton")->geometry().right(), window.width());
    EXPECT_GT(control<QWidget>(window, "okButton")->y(), list->geometry().bottom());
}

}  // namespace
}  // namespace tv
