#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>

#include "platform/PhotoDates.h"
#include "support/Fifo.h"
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
