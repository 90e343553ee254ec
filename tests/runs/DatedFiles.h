#pragma once

#include <QDateTime>

#include "platform/PhotoDates.h"
#include "runs/AppState.h"
#include "support/PhotoFiles.h"
#include "support/TempDir.h"

namespace tv::test {

inline const QDateTime kPhotoModified(QDate(2025, 1, 2), QTime(3, 4, 5));
inline const QDateTime kNotesModified(QDate(2019, 12, 31), QTime(23, 59, 59));

// Counts what the runs ask of the disk.
class CountingDates : public FileDateSource {
public:
    LocalStamp modified(const QString& path) override {
        ++modifiedReads;
        return diskFileDates().modified(path);
    }
    LocalStamp taken(const QString& path) override {
        ++takenReads;
        return diskFileDates().taken(path);
    }
    int modifiedReads = 0;
    int takenReads = 0;
};

// A photo with a date taken, one without, a damaged one and a text file,
// listed in this order, with known modification times.
inline void listDatedFiles(AppState& state, TempDir& dir) {
    writePhoto(dir.folder() + "IMG_1.JPG", {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:20:30"}});
    writePhoto(dir.folder() + "IMG_2.JPG", {});
    writePhoto(dir.folder() + "bad.jpg", {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:20:30"}});
    dir.makeFile("bad.jpg", dir.read("bad.jpg").left(30));
    dir.makeFile("notes.txt", "notes");
    for (const QString name : {"IMG_1.JPG", "IMG_2.JPG", "bad.jpg"}) setModified(dir.folder() + name, kPhotoModified);
    setModified(dir.folder() + "notes.txt", kNotesModified);
    for (const QString name : {"IMG_1.JPG", "IMG_2.JPG", "bad.jpg", "notes.txt"})
        state.selection.renameList.appendFile({dir.folder() + name, name, dir.folder()});
}

}  // namespace tv::test
