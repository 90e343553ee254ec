#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

namespace tv::test {

// EXIF tags to write, as key ("Exif.Photo.DateTimeOriginal") and value.
using ExifTags = std::vector<std::pair<const char*, const char*>>;

// Writes a tiny JPEG made by Qt at path, its EXIF holding tags (none: no
// EXIF at all).
void writePhoto(const QString& path, const ExifTags& tags);

// The TIFF block of an EXIF record whose one date is DateTimeOriginal,
// taken as "YYYY:MM:DD HH:MM:SS".
QByteArray exifBlock(const char* taken);

// An ISO base media file as phones and cameras write their photos: an
// "ftyp" box naming brands (the major brand first), a "meta" box whose one
// item, of type "Exif", is exif, and an "mdat" box holding that item, with
// the given number of other bytes before and after it.
QByteArray boxedFile(const QByteArrayList& brands, const QByteArray& exif, qsizetype before = 0,
                     qsizetype after = 0);

// A little-endian TIFF: IFD0 holds DateTime changed and points to an Exif
// IFD at offset exifAt (even, past the first 64 bytes) that holds
// DateTimeOriginal taken.
QByteArray tiffWithExifAt(qsizetype exifAt, const char* changed, const char* taken);

// Sets a file's modification time (local time, whole seconds).
void setModified(const QString& path, const QDateTime& local);

// A file whose modification time (2^60 seconds after 1970) lies past every
// date the C library can give, in a temporary folder on a file system that
// keeps such a time (tmpfs at /dev/shm). made() is false where none does.
class FarTimeFile {
public:
    FarTimeFile();
    bool made() const { return made_; }
    QString path() const { return path_; }
    QString folder() const { return dir_.path() + '/'; }

private:
    QTemporaryDir dir_;
    QString path_;
    bool made_ = false;
};

}  // namespace tv::test
