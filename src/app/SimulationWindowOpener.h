#pragma once

#include <QPointer>

#include "app/SimulationWindow.h"

// Opens the simulation window for the runs and closes it for the
// command-line run. There is at most one window; opening it again while it
// is open only brings it to the front.
namespace tv {

class SimulationWindowOpener {
public:
    SimulationWindowOpener(AppState& state, QWidget* mainWindow);
    ~SimulationWindowOpener();
    SimulationWindowOpener(const SimulationWindowOpener&) = delete;
    SimulationWindowOpener& operator=(const SimulationWindowOpener&) = delete;

    // Not open: creates the window, runs the simulation of kind and shows
    // it. Open: brings it to the front; nothing is copied or computed.
    void open(SimulationKind kind);
    // Closes the window if it is open, discarding its contents.
    void close();

    SimulationWindow* window() const { return window_.data(); }

private:
    AppState& state_;
    QPointer<QWidget> mainWindow_;
    QPointer<SimulationWindow> window_;
};

}  // namespace tv
