#include "app/UndoCommand.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>

#include "platform/DataFolder.h"
#include "platform/PosixFileSystem.h"
#include "runs/CutRunUndo.h"

namespace tv {

namespace {

void print(std::FILE* to, const QString& text) {
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), to);
    std::fflush(to);
}

}  // namespace

std::optional<int> answerUndoRequest(int argc, char* argv[]) {
    if (argc != 2 || std::strcmp(argv[1], "--undo") != 0) return std::nullopt;
    // The data folder depends on the program's folder, which only an
    // application object knows; this one opens no window.
    QCoreApplication core(argc, argv);
    const QString folder = dataFolder();
    if (!cutRunsWaiting(folder)) {
        print(stdout, QStringLiteral("Nothing To Undo"));
        return 0;
    }
    PosixFileSystem fs;
    const CutRunUndoResult result = undoCutRuns(fs, folder, nullptr, [](const CutRunUndoReport& r) {
        if (r.undone)
            print(stdout, r.newPath + QStringLiteral("   Renamed To   ") + r.oldPath);
        else
            print(stderr, QStringLiteral("Not undone: ") + r.newPath + QStringLiteral("   To   ") + r.oldPath +
                              QStringLiteral(": ") + r.reason);
    });
    print(stdout, QString::number(result.undone) + QStringLiteral(" File(s) Renamed Back"));
    if (result.notUndone > 0)
        print(stderr, QString::number(result.notUndone) +
                          QStringLiteral(" rename(s) could not be undone; they stay in the journal for the next "
                                         "undo"));
    return result.notUndone == 0 ? 0 : 1;
}

}  // namespace tv
