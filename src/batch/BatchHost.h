#pragma once

// What a command-line run needs from the program around it. The program
// gives it the main window's event loop; tests fast-forward the waits.
namespace tv {

class BatchHost {
public:
    virtual ~BatchHost() = default;
    // Waits this long while window events go on being handled, so windows
    // repaint and the user can still work them. Returns false when the
    // program began to end during the wait; the run then stops at once.
    virtual bool wait(int milliseconds) = 0;
    // The main window shows the state again after the run changed it.
    virtual void showState() = 0;
    // Ends the program as the Exit button does.
    virtual void exitProgram() = 0;
};

}  // namespace tv
