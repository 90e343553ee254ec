#pragma once

#include "runs/SimulationOpener.h"

namespace tv::test {

// For state whose runs never reach the simulation window.
class NoSimulation : public SimulationOpener {
public:
    void openSimulation(SimulationKind) override {}
};

}  // namespace tv::test
