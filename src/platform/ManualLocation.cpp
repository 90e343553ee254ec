/*
 * Lists the folders a manual may lie in, takes the first readable one and makes a file URL of it.
 */
#include "platform/ManualLocation.h"

#include <QDir>
#include <QFileInfo>

namespace tv {

QStringList manualFolders(const QString& programFolder) {
    // /usr/bin gives /usr/share/doc/tessavane: cleanPath folds the ".." as text, without asking
    // the disk.
    const QString prefix = programFolder + QStringLiteral("/..");
    return {QDir::cleanPath(programFolder), QDir::cleanPath(prefix + QStringLiteral("/share/doc/tessavane")),
            QDir::cleanPath(prefix + QStringLiteral("/share/tessavane"))};
}

QString findManual(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo info(folder + QLatin1Char('/') + kManualFileName);
        if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
    }
    return {};
}

QUrl homePageUrl(const QStringList& folders) {
    QString manual = findManual(folders);
    if (manual.isEmpty() && !folders.isEmpty()) {
        // Position 1 relies on the order manualFolders builds; a list of one folder falls back to
        // that one.
        const QString installed = folders.size() > 1 ? folders.at(1) : folders.first();
        manual = installed + QLatin1Char('/') + kManualFileName;
    }
    return manual.isEmpty() ? QUrl() : QUrl::fromLocalFile(manual);
}

}  // namespace tv
