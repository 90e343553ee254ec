#pragma once

class QApplication;

// The whole program after its arguments were looked at: the start-up window,
// then the main window with every window it opens and the command-line run.
namespace tv {

// Runs the event loop and returns the program's exit status.
int runProgram(QApplication& app);

}  // namespace tv
