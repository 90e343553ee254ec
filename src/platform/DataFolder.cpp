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

QString chooseDataFolder(const QString& programFolder, const QString& userConfigFolder, bool create) {
    if (canWriteIn(programFolder)) return withoutTrailingSlash(programFolder);
    const QString perUser = withoutTrailingSlash(userConfigFolder) + QStringLiteral("/Vyx");
    if (create) QDir().mkpath(perUser);
    return perUser;
}

QString userConfigFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

}  // namespace

QString dataFolderFor(const QString& programFolder, const QString& userConfigFolder) {
    return chooseDataFolder(programFolder, userConfigFolder, true);
}

QString dataFolder() { return dataFolderFor(QCoreApplication::applicationDirPath(), userConfigFolder()); }

QString dataFolderUncreated() {
    return chooseDataFolder(QCoreApplication::applicationDirPath(), userConfigFolder(), false);
}

}  // namespace tv
