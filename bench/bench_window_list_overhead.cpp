// The main window over a folder of 100,000 files, against the same work
// without widgets: listing the folder into the file select list, Add All
// into the rename list, and the horizontal extents of both lists. The
// window runs on the offscreen platform; both sides measure text with the
// same font, and each pair takes turns, timed in CPU seconds.

#include <QApplication>
#include <QFontMetricsF>
#include <QPushButton>
#include <QTemporaryDir>

#include "BenchUtil.h"
#include "SelectionBench.h"
#include "app/ListModels.h"
#include "app/MainWindow.h"
#include "platform/PosixFileSystem.h"
#include "selection/HorizontalExtent.h"

namespace {

using namespace tv;
using namespace tv::bench;

// Lets the views lay themselves out and paint, as they would on screen.
void settle(QWidget* window) {
    QCoreApplication::processEvents();
    for (auto* view : window->findChildren<StateListView*>()) view->doItemsLayout();
    window->repaint();
}

QStringList namesOf(const Selection& s) {
    QStringList names;
    for (const SelectFile& f : s.selectList.files) names.append(f.name);
    return names;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/tv-bench-window-XXXXXX"));
    const QString folder = tmp.path() + QStringLiteral("/many");
    QDir().mkpath(folder);
    const QByteArray folderBytes = QFile::encodeName(folder + QLatin1Char('/'));
    for (int i = 0; i < 100000; ++i)
        touch(folderBytes + QStringLiteral("Holiday_Photo_%1.jpg").arg(i, 6, 10, QLatin1Char('0')).toUtf8());

    PosixFileSystem fs;
    MainWindow window(fs, Preferences{}, false, QSize(800, 600));
    window.startupTimer().stop();
    window.show();
    AppState& state = window.state();
    auto* addAll = window.findChild<QPushButton*>(QStringLiteral("addAllButton"));

    // The headless side measures with the window's list font too.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    font.setStretch(QFont::SemiCondensed);
    const QFontMetricsF metrics(font);
    const WidthMeasure measure = [metrics](const QString& t) { return metrics.horizontalAdvance(t); };
    MemoryStatusReporter status;
    NoPrompt prompt;
    Preferences prefs;
    Selection plain(fs, status, prompt, prefs, measure);
    plain.selectedFolder = folder;

    // Listing: the window chooses the folder and shows it.
    const auto [listBase, listOurs] = bestOfTurns(
        5,
        [&] {
            plain.listedFolder.clear();
            return cpuTimeOnce([&] { plain.SelectFolder(); });
        },
        [&] {
            state.selection.selectedFolder = folder;
            state.selection.listedFolder.clear();
            return cpuTimeOnce([&] {
                state.selection.SelectFolder();
                window.showState();
                settle(&window);
            });
        });
    if (state.selection.selectList.files.size() != 100000)
        std::fprintf(stderr, "listed %zu files\n", state.selection.selectList.files.size());

    // Add All into an empty rename list.
    const auto [addBase, addOurs] = bestOfTurns(
        5,
        [&] {
            plain.RemoveAll();
            return cpuTimeOnce([&] { plain.AddAll(); });
        },
        [&] {
            state.selection.RemoveAll();
            window.showState();
            settle(&window);
            return cpuTimeOnce([&] {
                addAll->click();
                settle(&window);
            });
        });
    if (state.selection.renameList.files().size() != 100000)
        std::fprintf(stderr, "added %zu files\n", state.selection.renameList.files().size());

    // The horizontal extents of both lists: measured, and in the window
    // also given to the views, which lay out again.
    const QStringList names = namesOf(state.selection);
    int plainExtent = 0;
    const auto [extBase, extOurs] = bestOfTurns(
        5,
        [&] {
            return cpuTimeOnce([&] {
                plainExtent = horizontalExtent(names, measure) + horizontalExtent(names, measure);
            });
        },
        [&] {
            return cpuTimeOnce([&] {
                state.selection.view.fileSelectExtent = horizontalExtent(names, measure);
                state.selection.updateRenameListExtent();
                window.showState();
                settle(&window);
            });
        });
    if (plainExtent <= 0) std::fprintf(stderr, "no extent\n");

    printComparison("window_list_overhead_listing", listOurs, listBase, 2.0);
    printComparison("window_list_overhead_add_all", addOurs, addBase, 2.0);
    printComparison("window_list_overhead_extent", extOurs, extBase, 2.0);
    printComparison("window_list_overhead", listOurs + addOurs + extOurs, listBase + addBase + extBase, 2.0);
    return 0;
}
