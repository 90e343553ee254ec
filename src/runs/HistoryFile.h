#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

// The history text file that Save writes and Print prints: a header line of
// the program's name, two spaces and the date in the locale's short format,
// an empty line, then the history lines as they are. Every line ends in
// CR LF; the text is UTF-8.
namespace tv {

QString historyHeader(const QString& programName, const QDate& date, const QLocale& locale);

// The header for today in the system locale, naming this executable.
QString historyHeaderToday();

// The executable's file name without its extension.
QString programBaseName();

QByteArray historyFileBytes(const QString& header, const QStringList& lines);

// Creates or replaces path with bytes. The old file stays whole when the
// write fails part way. Returns false on any failure.
bool writeHistoryFile(const QString& path, const QByteArray& bytes);

}  // namespace tv
