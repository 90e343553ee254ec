#include <QApplication>

#include "app/ProgramArguments.h"
#include "app/StandInProgram.h"

int main(int argc, char* argv[]) {
    if (std::optional<int> answered = tv::answerInfoRequest(argc, argv)) return *answered;
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vyx");
    QApplication::setApplicationName("Vyx");
    return tv::runStandInProgram(app);
}
