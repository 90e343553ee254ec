#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Where the program's manual is found: beside the program first (a build
// or a per-user install), then in the share folders of the prefix the
// program is installed under (<prefix>/bin/tessavane reads
// <prefix>/share/doc/tessavane/manual.html).
namespace tv {

inline const QString kManualFileName = QStringLiteral("manual.html");

// The folders looked in, in order, for a program in programFolder.
QStringList manualFolders(const QString& programFolder);

// The first readable manual in folders, or empty when there is none.
QString findManual(const QStringList& folders);

// The home page: the manual's address. Without a manual, the address it has
// once installed (the first share folder), so the link still says where.
QUrl homePageUrl(const QStringList& folders);

}  // namespace tv
