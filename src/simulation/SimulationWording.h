#pragma once

#include "core/CommandSet.h"
#include "runs/FolderPasses.h"
#include "runs/Passes.h"

// The simulation's own questions and titles. An empty title shows the
// application title.
namespace tv {

struct StepWording {
    QString question;
    QString title;
};

// The questions of the rename simulation's steps.
StepWording renameSimulationWording(Pass pass, const CommandSet& c);
// The questions of the copy simulation's steps (it has no case step).
StepWording copySimulationWording(Pass pass, const CommandSet& c);
// The question of the folder simulation's one pass.
StepWording folderSimulationWording(FolderPass pass, const CommandSet& c);

namespace texts {
inline const QString kSimulationComplete = QStringLiteral("Simulation Complete");
inline const QString kSimulationErrorTitle = QStringLiteral("TessaVane Simulation Error");
// The title of the "Already Exists" questions of most simulation steps.
inline const QString kShortWarningTitle = QStringLiteral(" Warning!");
}  // namespace texts

}  // namespace tv
