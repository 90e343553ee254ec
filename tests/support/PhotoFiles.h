#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tv::test {

// EXIF tags to write, as key ("Exif.Photo.DateTimeOriginal") and value.
using ExifTags = std::vector<std::pair<const char*, const char*>>;

// Writes a tiny JPEG made by Qt at path, its EXIF holding tags (none: no
// EXIF at all).
void writePhoto(const QString& path, const ExifTags& tags);

// Sets a file's modification time (local time, whole seconds).
void setModified(const QString& path, const QDateTime& local);

}  // namespace tv::test
