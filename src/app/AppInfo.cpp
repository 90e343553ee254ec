#include "app/AppInfo.h"

namespace tv {

QString versionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString programVersionText() { return versionText(3, 4, 2); }

}  // namespace tv
