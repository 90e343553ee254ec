#include <optional>

#include <QApplication>

#include "app/Headless.h"
#include "app/Icons.h"
#include "app/Program.h"
#include "app/ProgramArguments.h"
#include "app/SimulateCommand.h"
#include "app/UndoCommand.h"
#include "platform/Prompt.h"

int main(int argc, char* argv[]) {
    // --help and --version answer before any window, so they work without a screen.
    if (std::optional<int> answered = tv::answerInfoRequest(argc, argv)) return *answered;
    // A dry run of batch settings prints what they would do; it needs no window.
    if (std::optional<int> simulated = tv::answerSimulateRequest(argc, argv)) return *simulated;
    // --undo works without a window too: a run cut short is taken back unattended.
    if (std::optional<int> undone = tv::answerUndoRequest(argc, argv)) return *undone;
    // Without a display setting numbers still run, unattended; a window alone cannot.
    if (std::optional<int> refused = tv::prepareDisplay(argc > 1)) return *refused;
    tv::quietenToolkitMessages();
    QApplication app(argc, argv);
    // The accessibility tree and the window system know the program by its
    // title; the per-user store keeps its own organisation and name "Vyx".
    QApplication::setOrganizationName(QStringLiteral("Vyx"));
    QApplication::setApplicationName(tv::kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(TV_VERSION));
    // On Wayland this is the windows' application id: the compositor finds
    // the menu entry (and so the icon) by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(TV_APP_ID));
    QApplication::setWindowIcon(tv::programIcon());
    return tv::runProgram(app);
}
