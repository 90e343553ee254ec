#pragma once

#include <QByteArray>

// The low-level steps of writing that must reach the disk: the settings
// file's atomic replacement and the rename journal share them.
namespace tv {

// Writes every byte, going on after interruptions; false with errno set on
// any other failure.
bool writeAll(int fd, const char* data, qsizetype size);

// Makes the names in a folder (a rename into it, a new file) durable.
bool syncFolder(const QByteArray& nativeFolder);

}  // namespace tv
