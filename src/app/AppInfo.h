#pragma once

#include <QString>

namespace tv {

// "Version " + major + "." + minor + "." + revision.
QString versionText(int major, int minor, int revision);

}  // namespace tv
