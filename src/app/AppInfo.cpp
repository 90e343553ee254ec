/*
 * Makes the version text from three numbers and derives the home page address from the
 * executable's folder, which needs a living application object.
 */
#include "app/AppInfo.h"

#include <QCoreApplication>

#include "platform/ManualLocation.h"

namespace tv {

QString versionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString programVersionText() { return versionText(3, 4, 2); }

QString homePageAddress() {
    return homePageUrl(manualFolders(QCoreApplication::applicationDirPath())).toString();
}

}  // namespace tv
