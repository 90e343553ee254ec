#pragma once

#include <QString>
#include <QStringView>

namespace tv {

// Folders in the lists end in "/"; paths from the tree or the user may not.
inline QString withTrailingSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Whether path is exactly folder + name, told without building that text
// (lists keep a path as its folder and its name).
inline bool isFolderPlusName(QStringView path, QStringView folder, QStringView name) {
    return path.size() == folder.size() + name.size() && path.startsWith(folder) && path.endsWith(name);
}

}  // namespace tv
