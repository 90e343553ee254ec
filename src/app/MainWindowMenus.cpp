// The main window's menus, with their access keys and shortcuts.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/MainWindow.h"

namespace tv {

namespace {

// Fills the menu bar with View, Edit, Settings and Help, each entry made by one helper that names
// the action and sets a shortcut only if one was given. History, home page, preferences, batch
// settings and the two help entries are passed on as signals of the window, so whoever listens to
// those signals does the work. Undo, Invert Selection and About call the window's own methods
// instead. Each action belongs to its menu.
QAction* item(QMenu* menu, const QString& caption, const char* objectName, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

}  // namespace

void MainWindow::buildMenus() {
    // menuBar() creates the bar on its first call and the main window owns it, so nothing has to
    // be stored here.
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    // The action's signal is connected straight to a signal of the window, with no method between.
    // triggered carries a checked flag that the target does not take, and Qt drops it.
    connect(item(view, QStringLiteral("&Rename History"), "historyAction", QKeySequence(Qt::CTRL | Qt::Key_H)),
            &QAction::triggered, this, &MainWindow::historyRequested);
    connect(item(view, QStringLiteral("&TessaVane Home Page"), "homePageAction", QKeySequence(Qt::CTRL | Qt::Key_R)),
            &QAction::triggered, this, &MainWindow::homePageRequested);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    connect(item(edit, QStringLiteral("&Undo"), "undoAction", QKeySequence(Qt::CTRL | Qt::Key_U)), &QAction::triggered,
            this, &MainWindow::undo);
    connect(item(edit, QStringLiteral("&Invert Selection"), "invertSelectionAction"), &QAction::triggered, this,
            &MainWindow::invertSelection);

    QMenu* settings = bar->addMenu(QStringLiteral("&Settings"));
    settings->setObjectName(QStringLiteral("settingsMenu"));
    connect(item(settings, QStringLiteral("&Set Preferences"), "preferencesAction"), &QAction::triggered, this,
            &MainWindow::preferencesRequested);
    connect(item(settings, QStringLiteral("&Set Batch Settings"), "batchSettingsAction"), &QAction::triggered, this,
            &MainWindow::batchSettingsRequested);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    connect(item(help, QStringLiteral("&Contents"), "helpContentsAction", QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &MainWindow::helpContentsRequested);
    connect(item(help, QStringLiteral("&Search For Help On"), "helpSearchAction", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &MainWindow::helpSearchRequested);
    // The shortcut is left out here, so the helper gets an empty key sequence and the entry is
    // reached through the menu alone.
    connect(item(help, QStringLiteral("&About"), "aboutAction"), &QAction::triggered, this, &MainWindow::showAbout);
}

}  // namespace tv
