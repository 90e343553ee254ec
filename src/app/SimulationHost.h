#pragma once

#include <functional>
#include <utility>

#include "runs/SimulationOpener.h"

namespace tv {

// Opens and closes the simulation window for the runs. The window is set in
// later; until then the calls do nothing.
class SimulationHost : public SimulationOpener {
public:
    void setOpen(std::function<void(SimulationKind)> open) { open_ = std::move(open); }
    void setClose(std::function<void()> close) { close_ = std::move(close); }

    void openSimulation(SimulationKind kind) override {
        if (open_) open_(kind);
    }
    void closeSimulation() override {
        if (close_) close_();
    }

private:
    std::function<void(SimulationKind)> open_;
    std::function<void()> close_;
};

}  // namespace tv
