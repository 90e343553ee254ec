/*
 * Finds a path's real bytes by working from the last name up through its folders, as each folder
 * has to be resolved before it can be opened and read. Paths without U+FFFD are converted directly
 * and never touch the disk.
 */
#include "platform/NameBytes.h"

#include <dirent.h>

#include "platform/PosixPath.h"

namespace tv {

namespace {

constexpr QChar kReplacement(0xFFFD);

// The one entry of folder (bytes) shown as name, or nothing.
bool findEntry(const QByteArray& folder, const QString& name, QByteArray& found) {
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir) return false;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (posix::decodeName(entry->d_name) != name) continue;
        found = QByteArray(entry->d_name);
        ++matches;
    }
    ::closedir(dir);
    // Different invalid bytes can be shown alike, so two matches settle nothing; found then holds
    // the last one and must not be used.
    return matches == 1;
}

}  // namespace

QByteArray nameBytesOnDisk(const QString& path) {
    if (!path.contains(kReplacement)) return path.toUtf8();
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    const posix::SplitPath split = posix::splitPath(trimmed);
    const QString name = split.name.toString();
    if (!name.contains(kReplacement)) return nameBytesOnDisk(split.folder.toString()) + name.toUtf8();
    const QByteArray folder = nameBytesOnDisk(split.folder.toString());
    QByteArray found;
    if (!findEntry(folder, name, found)) return path.toUtf8();
    return folder + found + (trimmed.size() < path.size() ? QByteArray("/") : QByteArray());
}

bool cannotBeNamed(const QString& path) {
    // A name that really contains U+FFFD resolves to its own UTF-8 bytes and so can be named.
    return path.contains(kReplacement) && nameBytesOnDisk(path) != path.toUtf8();
}

}  // namespace tv
