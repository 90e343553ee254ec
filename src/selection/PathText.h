#pragma once

#include <QString>

namespace tv {

// Folders in the lists end in "/"; paths from the tree or the user may not.
inline QString withTrailingSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

}  // namespace tv
