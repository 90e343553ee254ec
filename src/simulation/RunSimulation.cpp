/*
 * Runs the folder or the file simulation, depending on the list's mode, between switching the busy
 * state on and off. Both fill the same results and paths; paths is read only after Failed, while
 * cancelled and completed simulations go straight to the end steps.
 */
#include "simulation/RunSimulation.h"

#include "runs/RunSteps.h"
#include "simulation/FileSimulation.h"
#include "simulation/FolderSimulation.h"
#include "simulation/SimulationWording.h"

namespace tv {

SimulationResults RunSimulation(AppState& state, SimulationKind kind, const CommandSet& commands,
                                const WidthMeasure& measure) {
    state.status.setBusy(true);
    SimulationResults results;
    RunPaths paths;
    if (state.selection.renameList.mode() == ListMode::Folders) {
        if (simulateFolders(state, commands, results, paths) == RunOutcome::Failed)
            showFailure(state, QStringLiteral("Error Simulating  "), paths, texts::kSimulationErrorTitle);
    } else if (simulateFiles(state, kind, commands, results, paths) == RunOutcome::Failed) {
        showFailure(state, QStringLiteral("Error Simulating"), paths, texts::kSimulationErrorTitle);
    }
    // The end steps, however the simulation ended.
    results.extent = horizontalExtent(results.lines, measure);
    state.status.setBusy(false);
    state.status.setStatusText(texts::kSimulationComplete);
    return results;
}

}  // namespace tv
