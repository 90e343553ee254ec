#pragma once

#include "core/CommandSet.h"
#include "runs/AppState.h"
#include "selection/HorizontalExtent.h"
#include "simulation/SimulationResults.h"

// The simulation of a Rename, a Copy As or a folder run: it computes, step by
// step, what the run would name every entry of the rename list, asking the
// run's questions in its own words, and changes nothing on disk. It only looks
// names up and reads attributes; the rename list, the history and the undo
// journal stay as they are.
namespace tv {

// Runs the simulation of kind over state's rename list with commands, the
// window's copy of the command set (every step reads the copy). measure is
// the width of a text in the results list's font, for the list's extent.
// In folders mode the folder simulation runs, whatever kind says.
SimulationResults RunSimulation(AppState& state, SimulationKind kind, const CommandSet& commands,
                                const WidthMeasure& measure);

}  // namespace tv
