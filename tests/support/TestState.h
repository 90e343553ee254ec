#pragma once

#include "platform/PosixFileSystem.h"
#include "platform/StatusReporter.h"
#include "runs/AppState.h"
#include "support/NoSimulation.h"
#include "support/ScriptedPrompt.h"
#include "support/TextWidth.h"

namespace tv::test {

// The main window's state without the window, and the parts it talks to:
// a file system, scripted answers, a status recorder and a simulation
// opener, with the tests' one text width. Fixtures derive from it and reach
// the parts by name; a test that needs a different part names its type.
template <typename Simulation = NoSimulation, typename Files = PosixFileSystem,
          typename Answers = ScriptedPrompt>
struct TestState {
    Files fs;
    Answers prompt;
    MemoryStatusReporter status;
    Simulation simulation;
    AppState state{fs, prompt, status, simulation, sevenPixelsPerCharacter};
};

}  // namespace tv::test
