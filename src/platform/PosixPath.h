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

struct SplitPath {
    QString folder;   // up to and including the last "/"
    QString name;     // after the last "/"
};
SplitPath splitPath(const QString& fullPath);

// The bytes of a path; fails (FsInvalidName) for a NUL or text that has no
// exact UTF-8 form (a lone surrogate).
FsError encodePath(const QString& path, QByteArray& bytes);
QString decodeName(const char* bytes);

FsError errnoError(int error);
// The error for errno error met on path: "not found" on a path with U+FFFD
// becomes FsUndecodableName, "name too long" becomes FsInvalidName.
FsError pathError(int error, const QString& path);

// A name a rename or copy may give: not empty, ".", "..", no "/" or NUL,
// at most nameMax bytes.
FsError checkNewName(const QString& name, long nameMax);

// The target's name when target lies directly in the folder of source;
// otherwise an FsInvalidName or FsLeavesFolder error.
FsError nameInSameFolder(const QString& source, const QString& target, QString& name);

bool isDotName(const QString& name);   // starts with "." but is not "." or ".."
bool isDotName(const char* name);

}  // namespace tv::posix
