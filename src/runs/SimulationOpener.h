#pragma once

namespace tv {

enum class SimulationKind { Rename, Copy };

// Opens the simulation window for a run in Simulation Mode; the window (or a
// test double) implements it. The command-line run closes it again.
class SimulationOpener {
public:
    virtual ~SimulationOpener() = default;
    virtual void openSimulation(SimulationKind kind) = 0;
    // Closes the window if it is open; nothing otherwise.
    virtual void closeSimulation() {}
};

}  // namespace tv
