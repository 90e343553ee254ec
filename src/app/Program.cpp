#include "app/Program.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QPointer>

#include "app/BatchSettingsWindow.h"
#include "app/HelpWindow.h"
#include "app/HistoryWindow.h"
#include "app/PreferencesWindow.h"
#include "app/CommandLineWaits.h"
#include "app/MainWindow.h"
#include "app/ShellWindows.h"
#include "app/SimulationWindowOpener.h"
#include "app/WindowPlacement.h"
#include "app/SplashWindow.h"
#include "batch/CommandLineSteps.h"
#include "platform/BatchSettingsFile.h"
#include "platform/DataFolder.h"
#include "platform/PosixFileSystem.h"
#include "platform/SettingsStore.h"
#include "runs/OpenedPaths.h"
#include "runs/Runs.h"

namespace tv {

namespace {

// Everything that lives as long as the main window. Members are destroyed in
// reverse order, so the windows over the main window's state go before it.
struct Session {
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<SimulationWindowOpener> simulations;
    std::unique_ptr<CommandLineRun> commandLine;
    BatchSettingsFile batchFile;
    QPointer<BatchSettingsWindow> batchWindow;
};

void openMainWindow(Session& s, FileSystem& fs, SettingsStore& store, const Preferences& prefs) {
    const bool unattended = runsWithoutScreen();
    s.main = std::make_unique<MainWindow>(fs, prefs, unattended);
    MainWindow& main = *s.main;
    const QString data = dataFolder();
    s.batchFile = BatchSettingsFile(data);
    // Rename runs keep their journal beside the batch settings.
    main.state().runJournalFolder = data;
    if (!unattended)
        if (const QString waiting = cutRunWaitingStatus(data); !waiting.isEmpty())
            main.state().status.setStatusText(waiting);

    s.simulations = std::make_unique<SimulationWindowOpener>(main.state(), &main);
    main.simulationHost().setOpen([&s](SimulationKind kind) { s.simulations->open(kind); });
    main.simulationHost().setClose([&s] { s.simulations->close(); });

    auto* shell = new ShellWindows(main.state(), store, data, &main);
    QObject::connect(&main, &MainWindow::preferencesRequested, shell, &ShellWindows::openPreferences);
    QObject::connect(&main, &MainWindow::historyRequested, shell, &ShellWindows::openHistory);
    QObject::connect(&main, &MainWindow::helpContentsRequested, shell, &ShellWindows::helpContents);
    QObject::connect(&main, &MainWindow::helpSearchRequested, shell, &ShellWindows::helpSearch);
    QObject::connect(&main, &MainWindow::homePageRequested, shell, &ShellWindows::openHomePage);

    QObject::connect(&main, &MainWindow::batchSettingsRequested, &main, [&s, &store] {
        // One window: an open one only comes to the front.
        if (!s.batchWindow)
            s.batchWindow = new BatchSettingsWindow(s.main->state(), s.batchFile, store, s.main.get());
        s.batchWindow->open();
    });

    // Files and folders a file manager or a shell passes go to the rename
    // list; the other arguments are the batch run's. A command line the
    // batch run refuses opens nothing either: every argument is decided
    // before anything happens.
    const QStringList arguments = QCoreApplication::arguments();
    const StartArguments start = splitStartArguments(fs, arguments.mid(1), QDir::currentPath());
    s.commandLine = std::make_unique<CommandLineRun>(main.state(), main.errorCounter(), [&main] { main.showState(); },
                                                     start.others);
    s.commandLine->setSettingsFile(s.batchFile);
    if (!start.missing.isEmpty()) s.commandLine->setRefusal(QStringLiteral("No such file: ") + start.missing.first());
    const bool refused = !start.missing.isEmpty() || !allSettingNumbers(start.others);
    const QStringList opened = refused ? QStringList() : start.paths;
    main.setCommandLineRun([&s, opened] {
        OpenPaths(s.main->state(), opened);
        if (!opened.isEmpty()) s.main->showState();
        s.commandLine->start();
    });

    main.adjustSize();
    showCentred(main);
}

}  // namespace

int runProgram(QApplication& app) {
    PosixFileSystem fs;
    SettingsStore store;
    Session session;
    SplashWindow splash(store, [&](const Preferences& prefs) { openMainWindow(session, fs, store, prefs); });
    splash.adjustSize();
    showCentred(splash);
    const int status = app.exec();
    return session.commandLine ? session.commandLine->exitStatus(status) : status;
}

}  // namespace tv
