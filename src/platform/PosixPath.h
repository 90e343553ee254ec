#pragma once

#include <QByteArray>
#include <QString>

#include "platform/FileSystem.h"

// Turning the program's paths (text) into Linux paths (bytes) and back, and
// the errors that come from it. Linux names are bytes; names that are not
// valid UTF-8 are shown with U+FFFD in their place, which cannot be turned
// back into the original bytes. Such a path is never guessed at: when an
// operation on a path holding U+FFFD finds nothing there, it fails with
// FsUndecodableName rather than "not found".
namespace tv::posix {

// Views into the path given; they live as long as it does.
struct SplitPath {
    QStringView folder;   // up to and including the last "/"
    QStringView name;     // after the last "/"
};
SplitPath splitPath(QStringView fullPath);

// The bytes of a path; fails (FsInvalidName) for a NUL or text that has no
// exact UTF-8 form (a lone surrogate).
FsError encodePath(QStringView path, QByteArray& bytes);
// The bytes up to and including the last "/", and how many they are.
QByteArray folderOf(const QByteArray& pathBytes);
qsizetype folderLength(const QByteArray& pathBytes);
QString decodeName(const char* bytes);

FsError errnoError(int error);
// The error for errno error met on path: "not found" on a path with U+FFFD
// becomes FsUndecodableName, "name too long" becomes FsInvalidName.
FsError pathError(int error, const QString& path);

// A name a rename or copy may give: not empty, ".", "..", no "/" or NUL,
// at most nameMax bytes long (nameBytes).
FsError checkNewName(QStringView name, qsizetype nameBytes, long nameMax);

// What follows the folder of source (split) in target, which must start
// with that folder; otherwise an FsInvalidName or FsLeavesFolder error. The
// name is still to be checked with checkNewName.
FsError nameInSameFolder(const SplitPath& source, QStringView target, QStringView& name);

bool isDotName(QStringView name);   // starts with "." but is not "." or ".."
bool isDotName(const char* name);

}  // namespace tv::posix
