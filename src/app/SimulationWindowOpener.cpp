#include "app/SimulationWindowOpener.h"

#include "app/WindowPlacement.h"

namespace tv {

SimulationWindowOpener::SimulationWindowOpener(AppState& state, QWidget* mainWindow)
    : state_(state), mainWindow_(mainWindow) {}

SimulationWindowOpener::~SimulationWindowOpener() {
    // The window dies with the main window anyway; one left open by itself
    // must not outlive the state it was opened over.
    delete window_.data();
}

void SimulationWindowOpener::open(SimulationKind kind) {
    if (window_) {
        bringToFront(*window_);
        return;
    }
    auto* window = new SimulationWindow(mainWindow_.data());
    // Closed by the user, from inside its own button or close box: the
    // opener lets go of it at once, so the next Rename simulates anew even
    // before the event loop gets round to deleting the window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->onClosed = [this, window] {
        if (window_ == window) window_ = nullptr;
    };
    window_ = window;
    window->prepare(state_, kind);
    window->showCentred();
}

// The command-line run closes the window from a timer inside a wait loop,
// where deferred deletes are not delivered: the window goes at once, so a
// second simulated setting gets a window of its own.
void SimulationWindowOpener::close() {
    SimulationWindow* window = window_.data();
    if (!window) return;
    window_ = nullptr;
    window->onClosed = nullptr;
    delete window;
}

}  // namespace tv
