/*
 * Builds the usage and version texts and picks which one, if either, the arguments ask for;
 * printing and exiting are left to the caller.
 */
#include "app/CommandLineInfo.h"

#include "app/AppInfo.h"

namespace tv {

QString usageText(const QString& programName) {
    // The marker %1 stands in two places, the usage line and the man reference, and the single arg
    // call fills both.
    return QStringLiteral(
               "Usage: %1 [NUMBER...]\n"
               "Rename, copy or set the attributes of many files and folders at once.\n"
               "\n"
               "Each NUMBER from 1 to 99 runs the batch setting \"Setting #NUMBER\" of\n"
               "TessaVane.INI unattended, in order; other numbers are skipped.\n"
               "Without numbers the program opens its window and waits.\n"
               "\n"
               "  --help      print this text and exit\n"
               "  --version   print the version and exit\n"
               "\n"
               "Without a screen, run it with QT_QPA_PLATFORM=offscreen: message boxes\n"
               "go to standard error and take their default answer, and the program\n"
               "ends by itself after the run. Exit status: 0 when no error message was\n"
               "shown during the command-line run, 1 when one was.\n"
               "\n"
               "See man %1 and Help > Contents for the manual.\n")
        .arg(programName);
}

std::optional<QString> infoOptionText(const QStringList& arguments, const QString& programName) {
    // The first match in argument order wins, so "--version --help" gives the version. The
    // comparison is exact, and numbers before an option do not hide it.
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("--help")) return usageText(programName);
        if (argument == QStringLiteral("--version"))
            return QStringLiteral("TessaVane ") + versionText(3, 4, 2) + QLatin1Char('\n');
    }
    return std::nullopt;
}

}  // namespace tv
