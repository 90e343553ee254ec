// The select window and the rename list in the real window: adds, drops,
// removes, and one whole rename from the list to the disk.
#include <cmath>

#include <QCheckBox>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include "WindowFixture.h"
#include "app/ListModels.h"

namespace tv::test {
namespace {

class RenameListWindowTest : public WindowTest {
protected:
    QListView* list(const char* name) const { return find<QListView>(name); }
    QStringList shown(const char* name) const {
        QStringList texts;
        QAbstractItemModel* model = list(name)->model();
        for (int row = 0; row < model->rowCount(); ++row) texts.append(model->index(row, 0).data().toString());
        return texts;
    }
    // A drag from the file manager: it enters the list, then drops.
    void drop(const char* listName, QMimeData* mime) {
        QWidget* viewport = list(listName)->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
    static QMimeData* uris(const QStringList& paths) {
        auto* mime = new QMimeData;
        QList<QUrl> urls;
        for (const QString& p : paths) urls.append(QUrl::fromLocalFile(p));
        mime->setUrls(urls);
        return mime;
    }
};

TEST_F(RenameListWindowTest, ADropOfTwoFilesAndAFolderFillsBothListsInFilesMode) {
    window->show();
    const QString a = dir.makeFile("a.txt");
    const QString b = dir.makeFile("sub/b.txt");
    const QString folder = dir.makeFolder("pics");
    std::unique_ptr<QMimeData> mime(uris({a, folder, b}));
    drop("fileRenameList", mime.get());

    EXPECT_EQ(shown("fileRenameList"), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(state().selection.renameList.files()[1].folder, dir.folder() + "sub/");
    ASSERT_EQ(state().selection.renameList.folders().size(), 1u);
    EXPECT_EQ(state().selection.renameList.folders()[0].path, dir.path() + "/pics");
    EXPECT_EQ(find<QLabel>("countLabel")->text(), "2");
    EXPECT_TRUE(button("removeAllButton")->isEnabled());
    EXPECT_EQ(find<QLabel>("statusText")->text(), "Add More Files Or Select Rename Commands");

    // A drop that carries no files adds nothing.
    QMimeData text;
    text.setText("just words");
    drop("fileRenameList", &text);
    EXPECT_EQ(shown("fileRenameList").size(), 2);
    std::unique_ptr<QMimeData> web(new QMimeData);
    web->setUrls({QUrl("https://example.org/x.txt")});
    drop("fileRenameList", web.get());
    EXPECT_EQ(state().selection.renameList.files().size(), 2u);

    // Shown after the switch: the folder that came with the drop.
    button("modeButton")->click();
    EXPECT_EQ(shown("folderRenameList"), QStringList{dir.path() + "/pics"});
}

TEST_F(RenameListWindowTest, DroppedPathsAreTheLocalFilesOfTheDrop) {
    std::unique_ptr<QMimeData> mime(uris({"/tmp/x/", "/"}));
    EXPECT_EQ(RenameListView::droppedPaths(mime.get()), (QStringList{"/tmp/x", "/"}));
    EXPECT_TRUE(RenameListView::droppedPaths(nullptr).isEmpty());
}

TEST_F(RenameListWindowTest, AddRemoveAndDoubleClicksKeepListCountAndButtonsInStep) {
    window->show();
    for (const char* name : {"c.txt", "a.txt", "b.txt"}) dir.makeFile(name);
    chooseFolder(dir.path());
    EXPECT_EQ(shown("fileSelectList"), (QStringList{"a.txt", "b.txt", "c.txt"}));

    QListView* select = list("fileSelectList");
    select->selectionModel()->select(select->model()->index(1, 0), QItemSelectionModel::Select);
    select->selectionModel()->select(select->model()->index(2, 0), QItemSelectionModel::Select);
    EXPECT_EQ(select->toolTip(), dir.folder() + "c.txt");
    button("addButton")->click();
    EXPECT_EQ(shown("fileRenameList"), (QStringList{"b.txt", "c.txt"}));
    EXPECT_EQ(find<QLabel>("countLabel")->text(), "2");

    // Invert Selection: only a.txt is selected now; Add adds it.
    window->invertSelection();
    EXPECT_EQ(select->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(select->selectionModel()->isRowSelected(0, {}));
    EXPECT_EQ(find<QLabel>("statusText")->text(), "To Add Files Click Add ->");
    button("addButton")->click();
    EXPECT_EQ(shown("fileRenameList"), (QStringList{"b.txt", "c.txt", "a.txt"}));

    // Clicking an entry selects it and enables Remove; Remove takes it out.
    QListView* rename = list("fileRenameList");
    const QRect second = rename->visualRect(rename->model()->index(1, 0));
    QTest::mouseClick(rename->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(button("removeButton")->isEnabled());
    EXPECT_EQ(rename->toolTip(), dir.folder() + "c.txt");
    button("removeButton")->click();
    EXPECT_EQ(shown("fileRenameList"), (QStringList{"b.txt", "a.txt"}));
    EXPECT_FALSE(button("removeButton")->isEnabled());

    // Double-click removes from the rename list. (The test's double-click
    // needs a click of its own before it, as a user's first click is.)
    QCoreApplication::processEvents();   // the list lays itself out again
    const QPoint first = rename->visualRect(rename->model()->index(0, 0)).center();
    QTest::mouseClick(rename->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(rename->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(shown("fileRenameList"), QStringList{"a.txt"});
    EXPECT_EQ(find<QLabel>("countLabel")->text(), "1");

    button("removeAllButton")->click();
    EXPECT_TRUE(shown("fileRenameList").isEmpty());
    EXPECT_EQ(find<QLabel>("countLabel")->text(), "0");
    EXPECT_FALSE(button("removeAllButton")->isEnabled());

    // Double-click on the select list adds the entry clicked.
    const QPoint c = select->visualRect(select->model()->index(2, 0)).center();
    QTest::mouseClick(select->viewport(), Qt::LeftButton, {}, c);
    QTest::mouseDClick(select->viewport(), Qt::LeftButton, {}, c);
    EXPECT_EQ(shown("fileRenameList"), QStringList{"c.txt"});
}

TEST_F(RenameListWindowTest, AWideEntryGivesTheListAHorizontalScrollBar) {
    window->show();
    dir.makeFile(QString(120, QChar('w')) + ".txt");
    chooseFolder(dir.path());
    addAllFiles();
    for (const char* name : {"fileSelectList", "fileRenameList"}) {
        auto* view = static_cast<StateListView*>(list(name));
        EXPECT_GT(view->horizontalExtent(), view->viewport()->width()) << name;
        EXPECT_GT(view->horizontalScrollBar()->maximum(), 0) << name;
    }
}

// A folder of many files shows its list before the names are measured,
// and Add All right away waits for nothing: the scroll bars' extents follow
// by themselves once the names are measured, as wide as the window's font
// makes the widest name.
TEST_F(RenameListWindowTest, ALargeFolderAddedAtOnceGetsItsExtentsWhenItsNamesAreMeasured) {
    window->show();
    for (int i = 0; i < 9000; ++i) dir.makeFile(QStringLiteral("f%1").arg(i));
    const QString wide = QString(150, QChar('W')) + ".txt";
    dir.makeFile(wide);
    chooseFolder(dir.path());
    addAllFiles();
    ASSERT_EQ(state().selection.renameList.files().size(), 9001u);

    const QFontMetricsF metrics(find<QWidget>("mainContent")->font());
    const int widest = int(std::lround(metrics.horizontalAdvance(wide) + 10));
    for (const char* name : {"fileSelectList", "fileRenameList"}) {
        auto* view = static_cast<StateListView*>(list(name));
        QTRY_COMPARE_WITH_TIMEOUT(view->horizontalExtent(), widest, 20000);
        EXPECT_GT(view->horizontalScrollBar()->maximum(), 0) << name;
    }
    EXPECT_EQ(state().selection.view.fileSelectExtent, widest);
    EXPECT_EQ(state().selection.view.fileRenameExtent, widest);
}

// The whole way through the real window: list a folder, add its files,
// type a prefix, press Rename with messages on, answer Yes.
TEST_F(RenameListWindowTest, RenamingWithAPrefixThroughTheWindow) {
    Preferences prefs;
    prefs.messagesEnabled = true;
    makeWindow(prefs);
    window->show();
    dir.makeFile("x.txt", "x");
    dir.makeFile("y.txt", "y");
    chooseFolder(dir.path());
    addAllFiles();
    QTest::keyClicks(edit("prefixEdit"), "new_");
    ASSERT_TRUE(button("renameButton")->isEnabled());

    answerBoxes(QMessageBox::Yes);
    button("renameButton")->click();

    ASSERT_FALSE(boxTexts.isEmpty());
    EXPECT_EQ(boxTexts.front(), "TessaVane Question | Rename Files Adding Prefix  new_.. ??");
    EXPECT_EQ(dir.names(), (QStringList{"new_x.txt", "new_y.txt"}));
    EXPECT_EQ(dir.read("new_x.txt"), "x");
    EXPECT_EQ(find<QLabel>("statusText")->text(), "2 File(s) Renamed Successfully");
    EXPECT_EQ(shown("fileRenameList"), (QStringList{"new_x.txt", "new_y.txt"}));
    EXPECT_EQ(shown("fileSelectList"), (QStringList{"new_x.txt", "new_y.txt"}));
    EXPECT_FALSE(window->statusReporter().busy());
}

// The names of a large run are measured on threads after it, with a font
// made there; once they are in, the widths and the list's extent must be
// what the window's own font gives. Kerning pairs, a ligature, accents and
// a wide script make any difference in the font show.
TEST_F(RenameListWindowTest, NamesALargeRunGivesMeasuredOnThreadsHaveTheWindowFontsWidths) {
    window->show();
    const QStringList names{"AVAWAY.txt", "office_ffi.txt", "Ünïcödé.txt", "日本語.txt", "To.Ty.txt",
                            QString(60, QChar('W')) + ".txt"};
    for (const QString& name : names) dir.makeFile(name);
    for (int i = 0; i < 9000; ++i) dir.makeFile(QStringLiteral("f%1").arg(i));
    chooseFolder(dir.path());
    addAllFiles();
    state().prefs.messagesEnabled = false;
    QTest::keyClicks(edit("prefixEdit"), "VA_");
    button("renameButton")->click();
    EXPECT_EQ(find<QLabel>("statusText")->text(), "9006 File(s) Renamed Successfully");
    QTRY_VERIFY_WITH_TIMEOUT(!state().selection.measuringWidths(), 30000);

    const FileEntries& files = state().selection.renameList.files();
    ASSERT_EQ(files.size(), std::size_t(9006));
    const QFontMetricsF metrics(find<QWidget>("mainContent")->font());
    QStringList shownNames;
    for (std::size_t i = 0; i < files.size(); ++i) {
        shownNames.append(files.name(i));
        ASSERT_EQ(files.width(i), float(metrics.horizontalAdvance(files.name(i)))) << files.name(i).toStdString();
    }
    const int extent = horizontalExtent(shownNames, [&](const QString& t) { return metrics.horizontalAdvance(t); });
    EXPECT_EQ(state().selection.view.fileRenameExtent, extent);
    EXPECT_EQ(static_cast<StateListView*>(list("fileRenameList"))->horizontalExtent(), extent);
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

// With Simulation Mode checked, Rename and Copy As open the simulation
// through the window's host instead of touching the disk.
TEST_F(RenameListWindowTest, SimulationModeOpensTheSimulationThroughTheHost) {
    window->show();
    dir.makeFile("a.txt");
    chooseFolder(dir.path());
    addAllFiles();
    QTest::keyClicks(edit("prefixEdit"), "s");
    std::vector<SimulationKind> opened;
    window->simulationHost().setOpen([&](SimulationKind kind) { opened.push_back(kind); });
    find<QCheckBox>("simulationCheck")->click();
    EXPECT_TRUE(state().simulationMode);
    button("renameButton")->click();
    button("copyAsButton")->click();
    EXPECT_EQ(opened, (std::vector<SimulationKind>{SimulationKind::Rename, SimulationKind::Copy}));
    EXPECT_EQ(dir.names(), QStringList{"a.txt"});
}

// Clicking an entry while the attribute page is shown reads the file's
// attributes into the boxes.
TEST_F(RenameListWindowTest, ClickingAnEntryOnTheAttributePageReadsItsAttributes) {
    window->show();
    const QString file = dir.makeFile("locked.txt");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
    chooseFolder(dir.path());
    addAllFiles();
    button("attribPageButton")->click();
    QListView* rename = list("fileRenameList");
    QCoreApplication::processEvents();
    QTest::mouseClick(rename->viewport(), Qt::LeftButton, {}, rename->visualRect(rename->model()->index(0, 0)).center());
    EXPECT_TRUE(find<QCheckBox>("readOnlyCheck")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("hiddenCheck")->isChecked());
    EXPECT_TRUE(state().commands.setReadOnly);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace
}  // namespace tv::test
