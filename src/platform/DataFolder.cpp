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

// A copy installed by the system (a package under /usr, /usr/local
// included) keeps no files beside itself, even where its user could write
// there, as root can: the per-user folder holds them. /bin and /sbin lead
// into /usr on most systems.
bool underSystemPrefix(const QString& folder) {
    for (const char* prefix : {"/usr", "/bin", "/sbin"}) {
        const QString p = QString::fromLatin1(prefix);
        if (folder == p || folder.startsWith(p + QLatin1Char('/'))) return true;
    }
    return false;
}

bool canWriteIn(const QString& folder) {
    const QByteArray native = QFile::encodeName(folder);
    return !folder.isEmpty() && ::access(native.constData(), W_OK | X_OK) == 0;
}

QString chooseDataFolder(const QString& programFolder, const QString& userConfigFolder, bool create) {
    const QString program = withoutTrailingSlash(QDir::cleanPath(programFolder));
    if (!underSystemPrefix(program) && canWriteIn(programFolder)) return withoutTrailingSlash(programFolder);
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
