#include "app/CommandLineWaits.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace tv {

// The loop ends early only when the program is ending: leaving the
// application's loop ends every loop inside it.
bool QtBatchHost::wait(int milliseconds) {
    QEventLoop loop;
    bool waited = false;
    QTimer::singleShot(milliseconds, &loop, [&] {
        waited = true;
        loop.quit();
    });
    loop.exec();
    return waited;
}

CommandLineRun::CommandLineRun(AppState& state, ErrorCountingPrompt& counter, std::function<void()> showState,
                               QStringList arguments)
    : state_(state), counter_(counter), arguments_(std::move(arguments)),
      host_(std::move(showState), [this] { endProgram(); }) {}

void CommandLineRun::start() {
    BatchRun run{state_, file_, host_, runsWithoutScreen()};
    counter_.startCounting(state_.prefs);
    if (refusal_.isEmpty())
        GetCommandLine(run, arguments_);
    else
        RefuseCommandLine(run, refusal_);
    counter_.stopCounting();
}

int CommandLineRun::exitStatus(int appStatus) const {
    if (appStatus != 0) return appStatus;
    return counter_.errors() > 0 ? 1 : 0;
}

// As the Exit button: every window closes and the program ends.
void CommandLineRun::endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(exitStatus());
}

}  // namespace tv
