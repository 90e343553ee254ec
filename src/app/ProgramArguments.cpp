#include "app/ProgramArguments.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>

#include "platform/BatchSettingsFile.h"

namespace tv {

QString programVersionLine() { return QStringLiteral("TessaVane 3.4.2"); }

QString helpText(const QString& batchSettingsFile) {
    return QStringLiteral(
               "Usage: tessavane [SETTING-NUMBER...]\n"
               "       tessavane --undo\n"
               "       tessavane --help | --version\n"
               "\n"
               "Renames many files or folders in one go. Each number from 1 to 99 runs the saved\n"
               "batch setting \"Setting #\" with that number, in the order given, with questions\n"
               "switched off; other numbers are skipped. The settings are made in Settings >\n"
               "Set Batch Settings. With \"Close After last Rename Command\" checked there, the\n"
               "program ends 5 seconds after the last setting.\n"
               "\n"
               "Without a screen (QT_QPA_PLATFORM=offscreen) messages are printed to standard\n"
               "error, status texts to standard output, and the program always ends by itself\n"
               "when the run is over (at once when no number is given).\n"
               "\n"
               "Batch settings file: ") +
           batchSettingsFile +
           QStringLiteral(
               "\n"
               "\n"
               "Exit status: 0 when no error message was shown during the run, 1 when one was.\n"
               "\n"
               "  --undo     take back a rename run that a crash, a kill or a power cut\n"
               "             cut short (as Edit > Undo does after a restart), printing each\n"
               "             file taken back; exit status 0 when everything went back, 1\n"
               "             when a rename could not be undone (it is kept for the next try)\n"
               "  --help     show this text and exit\n"
               "  --version  show the version and exit\n");
}

std::optional<int> answerInfoRequest(int argc, char* argv[]) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        help = help || std::strcmp(argv[i], "--help") == 0;
        version = version || std::strcmp(argv[i], "--version") == 0;
    }
    if (!help && !version) return std::nullopt;
    QString text;
    if (help) {
        // The file's place depends on the program's folder, which only an
        // application object knows; this one opens no window.
        QCoreApplication core(argc, argv);
        text = helpText(BatchSettingsFile().path());
    } else {
        text = programVersionLine() + QLatin1Char('\n');
    }
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
    return 0;
}

QString commandLineText(const QStringList& arguments) { return arguments.mid(1).join(QLatin1Char(' ')); }

}  // namespace tv
