#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace tv {

namespace {

QString withoutTrailingSlash(QString folder) {
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

bool canWriteIn(const QString& folder) {
    const QByteArray native = QFile::encodeName(folder);
    return !folder.isEmpty() && ::access(native.constData(), W_OK | X_OK) == 0;
}

}  // namespace

QString dataFolderFor(const QString& programFolder, const QString& userConfigFolder) {
    if (canWriteIn(programFolder)) return withoutTrailingSlash(programFolder);
    const QString perUser = withoutTrailingSlash(userConfigFolder) + QStringLiteral("/Vyx");
    QDir().mkpath(perUser);
    return perUser;
}

QString dataFolder() {
    return dataFolderFor(QCoreApplication::applicationDirPath(),
                         QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

}  // namespace tv
