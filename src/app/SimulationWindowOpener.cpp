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
    window->setAttribute(Qt::WA_DeleteOnClose);
    window_ = window;
    window->prepare(state_, kind);
    window->showCentred();
}

void SimulationWindowOpener::close() {
    if (window_) window_->close();
}

}  // namespace tv
