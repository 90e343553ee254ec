#pragma once

class QApplication;

namespace tv {

// Until the main window takes over: the program's state without a window,
// the command-line run started half a second after start-up as the main
// window's StartupTimer will start it, messages printed to standard error
// and status texts to standard output. Returns the exit status.
int runStandInProgram(QApplication& app);

}  // namespace tv
