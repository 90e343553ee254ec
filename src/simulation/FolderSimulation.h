#pragma once

#include "runs/AppState.h"
#include "runs/RunSteps.h"
#include "simulation/SimulationResults.h"

// The folder simulation (folders mode).
namespace tv {

// Fills results.lines with the folder list's paths and lists the new path
// of each folder the folder run's one pass would rename. On Failed, paths
// names the last old and new path, for the failure message.
RunOutcome simulateFolders(AppState& state, const CommandSet& commands, SimulationResults& results,
                           RunPaths& paths);

}  // namespace tv
