#pragma once

#include <functional>

#include <QStringList>

#include "app/Headless.h"
#include "batch/BatchHost.h"
#include "batch/CommandLineSteps.h"
#include "batch/ErrorCountingPrompt.h"

// The command-line run inside the program: waits that keep the event loop
// going, the main window shown again after changes, and the end of the
// program with an exit status that says whether an error message came up.
namespace tv {

class QtBatchHost : public BatchHost {
public:
    QtBatchHost(std::function<void()> showState, std::function<void()> exitProgram)
        : showState_(std::move(showState)), exitProgram_(std::move(exitProgram)) {}
    bool wait(int milliseconds) override;
    void showState() override {
        if (showState_) showState_();
    }
    void exitProgram() override {
        if (exitProgram_) exitProgram_();
    }

private:
    std::function<void()> showState_;
    std::function<void()> exitProgram_;
};

class CommandLineRun {
public:
    // state must have been built over counter, so that the messages of the
    // runs are counted too. showState makes the main window show the state.
    // arguments are the program's, without its own name and the paths it
    // opened, each as the program got it.
    CommandLineRun(AppState& state, ErrorCountingPrompt& counter, std::function<void()> showState,
                   QStringList arguments);

    // What the main window's StartupTimer calls once, after it applied the
    // startup folder.
    void start();

    // The program's exit status: appStatus when the event loop ended with a
    // failure of its own, else 1 when an error message was shown during the
    // run and 0 when none was.
    int exitStatus(int appStatus = 0) const;

    // A command line refused before anything runs (a file that is not
    // there): start() then shows this message instead of running settings.
    void setRefusal(const QString& message) { refusal_ = message; }

    // Tests point the run at their own settings file.
    void setSettingsFile(const BatchSettingsFile& file) { file_ = file; }

private:
    void endProgram();

    AppState& state_;
    ErrorCountingPrompt& counter_;
    QStringList arguments_;
    QString refusal_;
    BatchSettingsFile file_;
    QtBatchHost host_;
};

}  // namespace tv
