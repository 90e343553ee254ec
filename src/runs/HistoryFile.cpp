/*
 * Turns the history into one finished byte array first and opens a file only to store it, so
 * printing and saving can share the same bytes.
 */
#include "runs/HistoryFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace tv {

QString historyHeader(const QString& programName, const QDate& date, const QLocale& locale) {
    return programName + QStringLiteral("  ") + locale.toString(date, QLocale::ShortFormat);
}

QString historyHeaderToday() {
    return historyHeader(programBaseName(), QDate::currentDate(), QLocale::system());
}

QString programBaseName() {
    // Only the last extension goes: "tool.v2.exe" gives "tool.v2".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QByteArray historyFileBytes(const QString& header, const QStringList& lines) {
    static const QByteArray crlf("\r\n");
    QByteArray bytes = header.toUtf8() + crlf + crlf;
    for (const QString& line : lines) bytes += line.toUtf8() + crlf;
    return bytes;
}

bool writeHistoryFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A folder where no temporary file can be made beside the target still
    // gets its file written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short count fails just as -1 does, since neither equals the size.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // With a temporary file, the target is replaced only here, so a late error still returns
    // false.
    return file.commit();
}

}  // namespace tv
