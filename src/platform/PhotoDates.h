#pragma once

#include <QByteArray>
#include <QString>

#include "core/DateFields.h"

// The file times the date fields ask for, read from disk: the modification
// time from the file's status, the date taken from its EXIF metadata.
// Metadata is only ever read, never written.
namespace tv {

// The date taken of an image held in memory: EXIF DateTimeOriginal, else
// DateTimeDigitized, else DateTime. Invalid for anything that is not an
// image with one of them (a video is none); never throws.
LocalStamp dateTakenFromBytes(const QByteArray& data);

// The date taken of the regular file at path, as above. Anything but a
// regular file (a FIFO, a device, a folder) is not read at all. The file's
// first 256 KiB are read first; the rest of it only when they hold no
// DateTimeOriginal, since a TIFF-based file may keep its EXIF anywhere.
LocalStamp dateTakenOfFile(const QString& path);

class DiskFileDates : public FileDateSource {
public:
    LocalStamp modified(const QString& path) override;
    QString whyNoModified(const QString& path) override;
    LocalStamp taken(const QString& path) override { return modifiedAndTaken(path).taken; }
    // One open of the file for both.
    Both modifiedAndTaken(const QString& path) override;
    // Each read opens the file on its own and keeps nothing between reads.
    bool concurrentReads() const override { return true; }
};

// The one reader the program uses.
FileDateSource& diskFileDates();

}  // namespace tv
