#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "runs/AppState.h"
#include "simulation/SimulationResults.h"

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

// The window that lists what a Rename or a Copy As would produce, beside the
// commands that produced it. It owns a copy of the command set and the
// simulation's results until it closes, and changes nothing.
namespace tv {

class SimulationPageCopies;
class ResultsExtentDelegate;

class SimulationWindow : public QWidget {
public:
    // mainWindow carries the window (it stays in front of it) and lends it
    // its icon and picture.
    explicit SimulationWindow(QWidget* mainWindow);
    ~SimulationWindow() override;

    // The opening steps before the window is shown: busy cursor, the title
    // and version labels and the caption, the copy of the main window's
    // commands, its page, Ext disabled in folders mode, then the simulation.
    void prepare(AppState& state, SimulationKind kind);

    // Shows the window in the centre of the screen, without blocking the
    // main window.
    void showCentred();

    const CommandSet& commands() const { return commands_; }
    const SimulationResults& results() const { return results_; }
    QListView* resultsList() const { return list_; }

    // Called when the window closes ("Exit Simulation" or the close box).
    std::function<void()> onClosed;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CommandSet commands_;
    SimulationResults results_;
    std::unique_ptr<SimulationPageCopies> pages_;
    QListView* list_ = nullptr;
    QStringListModel* model_ = nullptr;
    ResultsExtentDelegate* delegate_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

}  // namespace tv
