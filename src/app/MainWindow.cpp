#include "app/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include "app/AboutWindow.h"
#include "app/AppInfo.h"
#include "app/CommandPagesWidget.h"
#include "app/FolderTreeModel.h"
#include "app/Icons.h"
#include "app/KeyFilter.h"
#include "app/Twips.h"
#include "app/WindowPlacement.h"
#include "platform/HomeFolder.h"
#include "runs/CommandPages.h"
#include "runs/Runs.h"
#include "runs/StartupFolder.h"

namespace tv {

namespace {

// The design is laid out for a small, narrow dialog font; the captions with
// their arrows only fit in one like it. Fonts do not grow with the scaling.
QFont windowFont() {
    QFont font = QApplication::font();
    font.setPixelSize(11);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

// The window's text width, in pixels of the lists' font, for the lists'
// horizontal extents.
WidthMeasure listFontMeasure() {
    const QFontMetricsF metrics(windowFont());
    return [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
}

}  // namespace

MainWindow::MainWindow(FileSystem& fs, const Preferences& prefs, bool unattended, QSize screen, QWidget* parent)
    : QMainWindow(parent),
      prompt_(unattended),
      status_(unattended),
      state_(std::make_unique<AppState>(fs, errorCounter_, status_, simulation_, listFontMeasure())) {
    setObjectName(QStringLiteral("MainWindow"));
    state_->prefs = prefs;
    // Each thread makes its own font: font metrics are not shared between
    // threads.
    state_->selection.setThreadMeasure(listFontMeasure);
    // A large folder's select list, and a rename list a run has just
    // renamed, show before their names are measured; the extents follow when
    // the measuring threads are done. A run that asks a question meanwhile
    // takes a listing's widths itself when it ends.
    state_->selection.setWidthsMeasuredNotifier([this] {
        QMetaObject::invokeMethod(this, [this] { takeMeasuredWidths(); }, Qt::QueuedConnection);
    });
    prompt_.setParentWindow(this);
    setWindowIcon(programIcon());

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("mainContent"));
    content_->setFont(windowFont());
    setCentralWidget(content_);
    // The design size of the window's area below the menus.
    content_->setFixedSize(qRound(9495 / kTwipsPerPixel), qRound(6510 / kTwipsPerPixel));
    buildSelectWindow();
    buildRenameList();
    buildCommandArea();
    buildStatusArea();
    buildMenus();
    (new MenuShortcutsFirst(this))->installOnBoxes();
    // A fixed border: the window is as large as its content and the menus.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    status_.attach(statusText_, progressBar_);

    // Load, each step on its own: captions; status; the choice lists (built
    // with the pages); files mode and the text page; drive and folder;
    // the scaling to the screen.
    versionLabel_->setText(programVersionText());
    productLabel_->setText(kApplicationTitle);
    setWindowTitle(kApplicationTitle);
    status_.setStatusText(QStringLiteral("Select Files To Be Renamed"));
    ShowStartFolder(*state_, userHomeFolder());
    showState();

    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize screenSize = screen.isValid() ? screen : primary ? primary->size() : QSize(800, 600);
    content_->installEventFilter(this);
    scaling_.load(content_, screenSize.width(), screenSize.height());

    // The startup folder and the command-line run wait until the window is up.
    startupTimer_.setInterval(500);
    connect(&startupTimer_, &QTimer::timeout, this, &MainWindow::startupTimerTick);
    startupTimer_.start();
}

MainWindow::~MainWindow() {
    // The widgets go before the state they show.
    delete content_;
    content_ = nullptr;
}

void MainWindow::showState() {
    updating_ = true;
    // A run renamed something since the last look (from a button, a menu or
    // the command line): folders the tree shows may have new names. The tree
    // reads what it shows again, and finds the selected folder under its
    // new name.
    if (state_->history.lines.size() != historyShown_) {
        historyShown_ = state_->history.lines.size();
        treeModel_->reload();
    }
    pages_->show(*state_);
    showSelectWindow();
    showRenameList();
    showButtons();
    updating_ = false;
}

void MainWindow::showButtons() {
    const SelectionView& view = state_->selection.view;
    const CommandPageView& page = state_->pageView;
    renameButton_->setEnabled(view.renameEnabled);
    copyAsButton_->setEnabled(view.copyAsEnabled);
    clearButton_->setEnabled(page.clearEnabled);
    simulationCheck_->setEnabled(page.simulationEnabled);
    simulationCheck_->setChecked(state_->simulationMode);
    pagesHeading_->setText(page.heading);
    pagesHeading_->setAccessibleName(page.heading);
    removeButton_->setEnabled(view.removeEnabled);
    removeAllButton_->setEnabled(view.removeAllEnabled);
}

void MainWindow::showPage(CommandPage page) {
    ShowCommandPage(*state_, page);
    pages_->show(*state_);
    showButtons();
}

void MainWindow::clearCommandsPressed() {
    clearCommands(state_->commands);
    pages_->show(*state_);
    showButtons();
}

void MainWindow::pressRename() {
    RenameRun(*state_);
    showState();
}

void MainWindow::pressCopyAs() {
    CopyAsRun(*state_);
    showState();
}

void MainWindow::undo() {
    UndoLastRename(*state_);
    showState();
}

void MainWindow::invertSelection() {
    state_->selection.InvertSelection();
    updating_ = true;
    showSelectListSelection();
    updating_ = false;
}

void MainWindow::startupTimerTick() {
    startupTimer_.stop();
    ApplyStartupFolder(*state_, userHomeFolder());
    showState();
    if (commandLineRun_) commandLineRun_();
}

void MainWindow::showAbout() {
    if (!about_) {
        about_ = new AboutWindow(this);
        about_->setAttribute(Qt::WA_DeleteOnClose);
        connect(about_, &AboutWindow::homePageRequested, this, &MainWindow::homePageRequested);
        // Centred on the screen, not over the main window as a dialog would be.
        showCentred(*about_);
        return;
    }
    bringToFront(*about_);
}

// Exit ends the program at once: every window closes, nothing is asked or
// saved.
void MainWindow::pressExit() {
    if (exiting_) return;
    exiting_ = true;
    if (exit_) {
        exit_();
    } else {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    }
    exiting_ = false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!exiting_) pressExit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize)
        scaling_.resized(content_, QSizeF(content_->size()));
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tv
