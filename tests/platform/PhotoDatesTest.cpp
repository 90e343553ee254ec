#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>

#include "platform/PhotoDates.h"
#include "support/Fifo.h"
#include "support/LocalTimeZone.h"
#include "support/PhotoFiles.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace tv {
namespace {

using test::ExifTags;
using test::TempDir;

constexpr const char* kOriginal = "Exif.Photo.DateTimeOriginal";
constexpr const char* kDigitized = "Exif.Photo.DateTimeDigitized";
constexpr const char* kChanged = "Exif.Image.DateTime";

TEST(PhotoDates, DateTakenPrefersOriginalThenDigitizedThenChanged) {
    struct Case {
        const char* label;
        ExifTags tags;
        const char* taken;  // as yyyy-MM-dd HH:mm:ss, or "" for none
    };
    const Case cases[] = {
        {"all three", {{kChanged, "2021:01:01 01:01:01"}, {kDigitized, "2022:02:02 02:02:02"},
                       {kOriginal, "2023:03:03 03:03:03"}}, "2023-03-03 03:03:03"},
        {"digitized and changed", {{kChanged, "2021:01:01 01:01:01"}, {kDigitized, "2022:02:02 02:02:02"}},
         "2022-02-02 02:02:02"},
        {"changed only", {{kChanged, "2021:01:01 01:01:01"}}, "2021-01-01 01:01:01"},
        {"original unknown", {{kOriginal, "0000:00:00 00:00:00"}, {kChanged, "2021:01:01 01:01:01"}},
         "2021-01-01 01:01:01"},
        {"EXIF without a date", {{"Exif.Image.Make", "Camera"}}, ""},
        {"no EXIF", {}, ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = dir.folder() + QString::fromUtf8(c.label) + ".jpg";
        test::writePhoto(path, c.tags);
        const LocalStamp stamp = dateTakenOfFile(path);
        const QString read =
            stamp.isValid() ? stamp.date.toString("yyyy-MM-dd") + ' ' + stamp.time.toString("HH:mm:ss") : QString();
        EXPECT_EQ(read, QString::fromUtf8(c.taken));
    }
}

TEST(PhotoDates, WhatIsNoPhotoHasNoDateTakenAndNeverHangs) {
    TempDir dir;
    test::writePhoto(dir.folder() + "whole.jpg", {{kOriginal, "2023:03:03 03:03:03"}});
    const QByteArray whole = dir.read("whole.jpg");
    ASSERT_TRUE(dateTakenOfFile(dir.folder() + "whole.jpg").isValid());

    dir.makeFile("cut.jpg", whole.left(40));
    QByteArray scrambled = whole;
    for (qsizetype i = 20; i < scrambled.size(); i += 7) scrambled[i] = char(0xFF);
    dir.makeFile("scrambled.jpg", scrambled);
    dir.makeFile("text.jpg", "not a picture at all");
    dir.makeFile("empty.jpg");
    dir.makeFolder("folder.jpg");
    test::FifoWithWriter fifo(dir.folder() + "fifo.jpg", whole);
    ASSERT_TRUE(fifo.made());
    for (const char* name : {"cut.jpg", "scrambled.jpg", "text.jpg", "empty.jpg", "folder.jpg", "fifo.jpg",
                             "missing.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(dateTakenOfFile(dir.folder() + name).isValid());
    }
}

QString shown(const LocalStamp& stamp) {
    return stamp.isValid() ? stamp.date.toString("yyyy-MM-dd") + ' ' + stamp.time.toString("HH:mm:ss") : QString();
}

// Phones and cameras write ISO base media files; so do video cameras, whose
// files are never handed to the photo reader, which would take in their
// media data whole. A TIFF-based file may keep its Exif IFD anywhere, past
// the part read first, while IFD0 near the start holds the last change.
TEST(PhotoDates, DateTakenOfBoxedPhotosAndOfExifFarIntoTheFile) {
    const QByteArray exif = test::exifBlock("2021:07:04 12:34:56");
    constexpr qsizetype kPast = 300 * 1024;  // beyond what is read first
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* taken;  // "" for none
    };
    const Case cases[] = {
        {"phone.heic", test::boxedFile({"heic", "mif1", "heic"}, exif), "2021-07-04 12:34:56"},
        {"still.avif", test::boxedFile({"avif", "avif", "mif1", "miaf"}, exif), "2021-07-04 12:34:56"},
        {"camera.cr3", test::boxedFile({"crx ", "crx ", "isom"}, exif), "2021-07-04 12:34:56"},
        {"animation.avifs", test::boxedFile({"avis", "avis", "msf1", "mif1"}, exif), "2021-07-04 12:34:56"},
        {"big exif first.heic", test::boxedFile({"heic", "mif1"}, exif, 0, kPast), "2021-07-04 12:34:56"},
        {"big exif last.heic", test::boxedFile({"heic", "mif1"}, exif, kPast, 0), "2021-07-04 12:34:56"},
        {"clip.mp4", test::boxedFile({"isom", "isom", "mp42"}, exif), ""},
        {"big clip.mp4", test::boxedFile({"mp42", "mp42", "isom"}, exif, kPast, 0), ""},
        {"clip.mov", test::boxedFile({"qt  ", "qt  "}, exif), ""},
        {"sequence only.heics", test::boxedFile({"msf1", "msf1", "iso8"}, exif), ""},
        {"far.tif", test::tiffWithExifAt(kPast, "2024:01:01 08:00:00", "2021:07:04 12:34:56"),
         "2021-07-04 12:34:56"},
        {"near.tif", test::tiffWithExifAt(1024, "2024:01:01 08:00:00", "2021:07:04 12:34:56"),
         "2021-07-04 12:34:56"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.makeFile(QString::fromUtf8(c.name), c.bytes);
        EXPECT_EQ(shown(dateTakenOfFile(path)).toStdString(), c.taken);
    }
}

TEST(PhotoDates, ModifiedIsTheFilesModificationTimeInLocalTime) {
    TempDir dir;
    const QString path = dir.makeFile("a.txt", "a");
    const QDateTime when(QDate(2020, 2, 29), QTime(23, 59, 58));
    test::setModified(path, when);
    const LocalStamp stamp = diskFileDates().modified(path);
    EXPECT_EQ(stamp.date, when.date());
    EXPECT_EQ(stamp.time, when.time());
    EXPECT_FALSE(diskFileDates().modified(dir.folder() + "gone.txt").isValid());
}

// This machine may well keep UTC: the time is read in a zone east and one
// west of Greenwich, where the date itself differs.
TEST(PhotoDates, ModifiedIsReadInTheUsersTimeZone) {
    TempDir dir;
    const QString path = dir.makeFile("a.txt", "a");
    const struct timespec times[2] = {{1700000000, 0}, {1700000000, 0}};  // 2023-11-14 22:13:20 UTC
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    const std::pair<const char*, const char*> zones[] = {{"JST-9", "2023-11-15 07:13:20"},
                                                         {"EST+5", "2023-11-14 17:13:20"}};
    for (const auto& [zone, local] : zones) {
        SCOPED_TRACE(zone);
        const test::LocalTimeZone inZone(zone);
        EXPECT_EQ(shown(diskFileDates().modified(path)).toStdString(), local);
        EXPECT_EQ(shown(diskFileDates().modifiedAndTaken(path).modified).toStdString(), local);
    }
}

// A file system may keep a time no calendar date can hold; the reason says
// so, as it gives the system's reason for a file that has gone.
TEST(PhotoDates, AModificationTimeThatCannotBeShownHasAReason) {
    test::FarTimeFile far;
    if (!far.made()) GTEST_SKIP() << "no file system here keeps such a time";
    EXPECT_FALSE(diskFileDates().modified(far.path()).isValid());
    EXPECT_FALSE(diskFileDates().modifiedAndTaken(far.path()).modified.isValid());
    EXPECT_EQ(diskFileDates().whyNoModified(far.path()),
              "The modification time cannot be read as a local date and time");
    TempDir dir;
    EXPECT_EQ(diskFileDates().whyNoModified(dir.folder() + "gone.txt"),
              "The modification time cannot be read: No such file or directory");
    EXPECT_EQ(diskFileDates().whyNoModified(dir.makeFile("a.txt")), "");
}

// A photo whose access time is older than its modification time: the
// system notes the next ordinary read of it.
QString photoLookedAtLongAgo(const QString& path) {
    test::writePhoto(path, {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:20:30"}});
    const struct timespec times[2] = {{1577836800, 0}, {1609459200, 0}};  // 2020-01-01, 2021-01-01
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    return path;
}

TEST(PhotoDates, ReadingADateLeavesTheAccessTimeAsItWas) {
    TempDir dir;
    const QString path = photoLookedAtLongAgo(dir.folder() + "a.jpg");
    EXPECT_TRUE(diskFileDates().modifiedAndTaken(path).taken.isValid());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_atim.tv_sec, 1577836800);
}

TEST(PhotoDates, AnotherUsersPhotoIsReadToo) {
    // The system keeps the access time as it was only for the file's owner:
    // for anyone else's photo the read goes the ordinary way.
    TempDir theirs, mine;
    const QString path = photoLookedAtLongAgo(theirs.folder() + "a.jpg");
    ASSERT_EQ(::chmod(QFile::encodeName(theirs.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    const QString outcome = test::runUnprivileged(mine.path(), [&]() -> QString {
        const FileDateSource::Both both = diskFileDates().modifiedAndTaken(path);
        if (!both.modified.isValid()) return QStringLiteral("no modification time");
        if (both.taken.date != QDate(2024, 6, 1)) return QStringLiteral("no date taken");
        return {};
    });
    if (outcome.startsWith("skip:")) GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome.toStdString(), "");
}

}  // namespace
}  // namespace tv
