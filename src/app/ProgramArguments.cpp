/*
 * Answers a lone "--help" or "--version" on standard output and gives back exit status 0, or gives
 * back nothing so that the caller can go on with a normal start. answerInfoRequest works on the
 * raw argc and argv, chooses the text from helpText or programVersionLine, and writes it in the
 * local 8-bit encoding. An application object is made only for the help text, and only for as long
 * as the settings path is being looked up.
 */
#include "app/ProgramArguments.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>

#include "platform/BatchSettingsFile.h"

namespace tv {

// Has no line end; answerInfoRequest adds one for printing.
QString programVersionLine() { return QStringLiteral("TessaVane 3.4.2"); }

// Joins two fixed halves around the path: the first ends right after "Batch settings file: " and
// the second begins with the line end that closes that line. The numbers and messages quoted here,
// such as 1 to 99 or the 5 seconds, are plain text, so a change of behaviour elsewhere needs an
// edit here too. Backslashes are doubled for C++: four in the source print as two, and \\t prints
// as \t.
QString helpText(const QString& batchSettingsFile) {
    return QStringLiteral(
               "Usage: tessavane [SETTING-NUMBER...]\n"
               "       tessavane [--] [FILE-OR-FOLDER...]\n"
               "       tessavane --simulate SETTING-NUMBER...\n"
               "       tessavane --undo [--discard]\n"
               "       tessavane --help | --version\n"
               "\n"
               "Renames many files or folders in one go. Each number from 1 to 99 runs the saved\n"
               "batch setting \"Setting #\" with that number, in the order given, with questions\n"
               "switched off; other numbers are skipped. The settings are made in Settings >\n"
               "Set Batch Settings. With \"Close After last Rename Command\" checked there, the\n"
               "program ends 5 seconds after the last setting, when the last number given is\n"
               "above 0.\n"
               "\n"
               "A path of an existing file or folder, absolute or relative to the current\n"
               "folder (as a file manager or a shell passes it), is added to the rename list\n"
               "instead, in the order given, and the program waits for the user; a name of\n"
               "digits that is there is such a path too. After \"--\" every argument is a\n"
               "path (tessavane -- --help opens the file \"--help\"). A path that is not there\n"
               "is refused with \"No such file: PATH\", any other argument that is not a whole\n"
               "number with \"Invalid Command Line Parameter\": nothing is opened and no\n"
               "setting runs (exit status 1).\n"
               "\n"
               "Without a display (no DISPLAY or WAYLAND_DISPLAY, as under cron) or with\n"
               "QT_QPA_PLATFORM=offscreen, messages are printed to standard error, status\n"
               "texts to standard output, and the program always ends by itself when the run\n"
               "is over (at once when no number is given; without a display it then exits\n"
               "with status 1). Qt's own warnings are left out unless QT_LOGGING_RULES is set.\n"
               "\n"
               "Batch settings file: ") +
           batchSettingsFile +
           QStringLiteral(
               "\n"
               "\n"
               "Exit status: 0 when no error message was shown during the run, 1 when one was.\n"
               "\n"
               "  --simulate SETTING-NUMBER...\n"
               "             a dry run: loads each setting as above but simulates its Rename\n"
               "             or Copy As instead, without a window and without changing anything\n"
               "             on disk. Prints a heading \"Setting #N: Rename\" (or \"Copy As\",\n"
               "             \"Rename Folders\", \"nothing to simulate\") and one line per entry:\n"
               "             the old path, a tab, and the new path or a reason (\"Unchanged\",\n"
               "             \"Already Exists: PATH\", \"Refused: ...\"). Backslash, tab, line feed\n"
               "             and carriage return are written \\\\, \\t, \\n, \\r; other control\n"
               "             characters and bytes that are not UTF-8 as \\xNN. Messages go to\n"
               "             standard error; the exit status is as above.\n"
               "  --undo     take back a rename run that a crash, a kill or a power cut\n"
               "             cut short (as Edit > Undo does after a restart), printing each\n"
               "             file taken back; exit status 0 when everything went back, 1\n"
               "             when a rename could not be undone or a journal could not be\n"
               "             read (they are kept for the next try). Only files this run\n"
               "             renamed and nothing renamed since go back. Names are written\n"
               "             as by --simulate.\n"
               "  --undo --discard\n"
               "             give up the runs cut short: their journals are removed and\n"
               "             nothing is renamed\n"
               "  --help     show this text and exit\n"
               "  --version  show the version and exit\n");
}

std::optional<int> answerInfoRequest(int argc, char* argv[]) {
    // Only as the one argument: anywhere else they are arguments of the
    // batch run, which reports them as it reports any other non-number.
    const bool alone = argc == 2;
    // Testing alone first keeps strcmp away from argv[1] when there is no argument, where it would
    // be a null pointer. The match is exact: "tessavane --help 5" has argc 3 and is not answered
    // here, nor is "--Help".
    const bool help = alone && std::strcmp(argv[1], "--help") == 0;
    const bool version = alone && std::strcmp(argv[1], "--version") == 0;
    // Leaves before any application object exists, so the caller is free to create its own from an
    // untouched argc and argv; Qt allows only one at a time.
    if (!help && !version) return std::nullopt;
    QString text;
    if (help) {
        // The file's place depends on the program's folder, which only an
        // application object knows; this one opens no window.
        QCoreApplication core(argc, argv);
        // The path has to be asked for while core is alive. Its block ends right after, and text
        // keeps its own copy of the result.
        text = helpText(BatchSettingsFile().path());
    } else {
        text = programVersionLine() + QLatin1Char('\n');
    }
    // Held in a named variable so that the buffer behind constData() lives until fwrite has
    // finished.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    // Pushes the text out now, so it does not depend on how the caller ends the process.
    std::fflush(stdout);
    // An optional holding 0 still tests as true, so the caller can tell "answered, exit with 0"
    // from "nothing to answer".
    return 0;
}

}  // namespace tv
