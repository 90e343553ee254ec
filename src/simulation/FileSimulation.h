#pragma once

#include "runs/AppState.h"
#include "runs/RunSteps.h"
#include "simulation/SimulationResults.h"

// The rename and copy simulations over the file list (files mode).
namespace tv {

// Fills results.lines (and, for the copy simulation, results.workingNames)
// from the file list and runs the steps of the shown page. The outcome says
// how the simulation ended; on Failed, paths names the last old and new
// path worked out, for the failure message.
RunOutcome simulateFiles(AppState& state, SimulationKind kind, const CommandSet& commands, SimulationResults& results,
                         RunPaths& paths);

}  // namespace tv
