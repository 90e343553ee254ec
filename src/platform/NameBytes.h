#pragma once

#include <QByteArray>
#include <QString>

// The bytes a path has on disk. Names that are not valid UTF-8 are shown
// with U+FFFD in their place (see PosixPath.h); where a path holds one, its
// folders are read to find the entry that is shown so.
namespace tv {

// The path's bytes: its UTF-8 form, or, for a path with U+FFFD, the bytes of
// the one entry on disk shown as it. When no single entry matches, the
// UTF-8 form (with U+FFFD's own bytes).
QByteArray nameBytesOnDisk(const QString& path);

// A path shown with U+FFFD for bytes that are not UTF-8: its text is not the
// file's name, so no run can rename or copy the file by it.
bool cannotBeNamed(const QString& path);

}  // namespace tv
