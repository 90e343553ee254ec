#pragma once

#include <functional>

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "app/QtPrompt.h"
#include "app/QtStatusReporter.h"
#include "app/ResizeControls.h"
#include "app/SimulationHost.h"
#include "batch/ErrorCountingPrompt.h"
#include "runs/AppState.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTreeView;

namespace tv {

class AboutWindow;
class CommandPagesWidget;
class FolderTreeModel;
class RenameListView;
class StateListModel;
class StateListView;

// The main window: shows the AppState and passes the user's events on to
// the operations of the state, the selection and the runs. The state is
// always the truth; showState() shows all of it again.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads the window: captions, status, choice lists, files mode, the
    // text page, drive "/" and its root listed, the scaling to the screen;
    // the start-up timer starts. The scaling is to the primary screen unless
    // a screen size is given.
    MainWindow(FileSystem& fs, const Preferences& prefs, bool unattended = false, QSize screen = {},
               QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return *state_; }
    SimulationHost& simulationHost() { return simulation_; }
    QtPrompt& prompt() { return prompt_; }
    // The state's message boxes go through it, so the command-line run can
    // tell whether an error message came up.
    ErrorCountingPrompt& errorCounter() { return errorCounter_; }
    QtStatusReporter& statusReporter() { return status_; }
    WindowScaling& scaling() { return scaling_; }
    QWidget* content() const { return content_; }
    QTimer& startupTimer() { return startupTimer_; }
    CommandPagesWidget* commandPages() const { return pages_; }

    // Re-reads everything the window shows from the state.
    void showState();

    // Run once, after the start-up timer applied the startup folder.
    void setCommandLineRun(std::function<void()> run) { commandLineRun_ = std::move(run); }
    // Exit: ends the program, closing all its windows. Tests replace it.
    void setExitAction(std::function<void()> exit) { exit_ = std::move(exit); }

    // The start-up timer's single tick.
    void startupTimerTick();
    // The handlers of the window's buttons and menu items.
    void pressRename();
    void pressCopyAs();
    void pressExit();
    void undo();
    void invertSelection();
    void showAbout();
    void showPage(CommandPage page);
    void clearCommandsPressed();

signals:
    void batchSettingsRequested();
    void preferencesRequested();
    void historyRequested();
    void helpContentsRequested();
    void helpSearchRequested();
    void homePageRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSelectWindow();
    void buildRenameList();
    void buildCommandArea();
    void buildMenus();
    void buildStatusArea();

    void showButtons();
    void showSelectWindow();
    void showSelectLists();
    void showSelectExtents();
    void takeMeasuredWidths();
    void showSelectListSelection();
    void showRenameList();
    void showRenameListView();

    void selectListSelectionChanged(bool folders, const class QItemSelection& selected,
                                    const class QItemSelection& deselected);
    void renameEntryClicked(int row);
    void addDropped(const QStringList& paths);

    QtPrompt prompt_;
    ErrorCountingPrompt errorCounter_{prompt_};
    QtStatusReporter status_;
    SimulationHost simulation_;
    std::unique_ptr<AppState> state_;
    WindowScaling scaling_;
    QTimer startupTimer_;
    std::function<void()> commandLineRun_;
    std::function<void()> exit_;
    bool updating_ = false;   // the window itself is changing what it shows
    bool exiting_ = false;
    qsizetype historyShown_ = 0;   // history lines when the tree was last read

    QWidget* content_ = nullptr;
    // Select window
    QComboBox* driveCombo_ = nullptr;
    QTreeView* folderTree_ = nullptr;
    FolderTreeModel* treeModel_ = nullptr;
    QPushButton* recurseButton_ = nullptr;
    QLabel* selectHeading_ = nullptr;
    StateListView* fileSelectList_ = nullptr;
    StateListView* folderSelectList_ = nullptr;
    StateListModel* fileSelectModel_ = nullptr;
    StateListModel* folderSelectModel_ = nullptr;
    QLabel* filterCaption_ = nullptr;
    QLineEdit* filterEdit_ = nullptr;
    QPushButton* modeButton_ = nullptr;
    // Rename list
    QPushButton* addButton_ = nullptr;
    QPushButton* addAllButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* removeAllButton_ = nullptr;
    QLabel* renameHeading_ = nullptr;
    RenameListView* fileRenameList_ = nullptr;
    RenameListView* folderRenameList_ = nullptr;
    StateListModel* fileRenameModel_ = nullptr;
    StateListModel* folderRenameModel_ = nullptr;
    QLabel* countCaption_ = nullptr;
    QLabel* countLabel_ = nullptr;
    // Command area
    QPushButton* pageButtons_[3] = {};
    QLabel* pagesHeading_ = nullptr;
    CommandPagesWidget* pages_ = nullptr;
    QCheckBox* simulationCheck_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QLabel* productLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* homePageLink_ = nullptr;
    // Bottom row
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusText_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* copyAsButton_ = nullptr;
    QPushButton* renameButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;

    QPointer<AboutWindow> about_;
};

}  // namespace tv
