#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <QDateTime>
#include <QDir>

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
    QString whyNoModified(const QString& path) override { return diskFileDates().whyNoModified(path); }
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

// Reads through the disk reader from any thread, counting each file's
// reads (by name) and those made on other threads than the test's. The
// test thread's first read waits until another thread has read a file, so
// a run that reads ahead surely does.
class SharedCountingDates : public FileDateSource {
public:
    LocalStamp modified(const QString& path) override {
        note(path);
        return diskFileDates().modified(path);
    }
    LocalStamp taken(const QString& path) override {
        note(path);
        return diskFileDates().taken(path);
    }
    Both modifiedAndTaken(const QString& path) override {
        note(path);
        return diskFileDates().modifiedAndTaken(path);
    }
    bool concurrentReads() const override { return true; }

    int readsOf(const QString& name) const {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = reads_.find(name);
        return it == reads_.end() ? 0 : it->second;
    }
    int otherThreadReads() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return otherThreadReads_;
    }

private:
    void note(const QString& path) {
        std::unique_lock<std::mutex> lock(mutex_);
        ++reads_[path.mid(path.lastIndexOf('/') + 1)];
        if (std::this_thread::get_id() != testThread_) {
            ++otherThreadReads_;
            otherThreadRead_.notify_all();
        } else if (!heldFirstRead_) {
            heldFirstRead_ = true;
            otherThreadRead_.wait_for(lock, std::chrono::seconds(20), [this] { return otherThreadReads_ > 0; });
        }
    }

    const std::thread::id testThread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::condition_variable otherThreadRead_;
    std::map<QString, int> reads_;
    int otherThreadReads_ = 0;
    bool heldFirstRead_ = false;
};

// count files named f000.jpg ... listed in order, of every kind a run
// meets, each with a modification time of its own: photos with one of five
// dates taken (2024-06-01 ... 2024-06-05, by position % 8), a photo without
// one, a damaged photo and a text file (".txt").
inline void listMixedFiles(AppState& state, TempDir& dir, int count) {
    TempDir scratch;
    std::vector<QByteArray> kinds;
    for (int day = 1; day <= 5; ++day) {
        const QByteArray taken = QStringLiteral("2024:06:0%1 10:20:30").arg(day).toLatin1();
        writePhoto(scratch.folder() + "p.jpg", {{"Exif.Photo.DateTimeOriginal", taken.constData()}});
        kinds.push_back(scratch.read("p.jpg"));
    }
    writePhoto(scratch.folder() + "p.jpg", {});
    kinds.push_back(scratch.read("p.jpg"));
    kinds.push_back(kinds.front().left(30));
    kinds.push_back("notes");
    const QDateTime first(QDate(2023, 3, 4), QTime(5, 0, 0));
    for (int i = 0; i < count; ++i) {
        const int kind = i % 8;
        const QString name = QStringLiteral("f%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(kind == 7 ? "txt" : "jpg");
        dir.makeFile(name, kinds[std::size_t(kind)]);
        setModified(dir.folder() + name, first.addSecs(61 * i));
        state.selection.renameList.appendFile({dir.folder() + name, name, dir.folder()});
    }
}

// The threads of this process now.
inline int threadCount() { return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

}  // namespace tv::test
