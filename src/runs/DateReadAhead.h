#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <QString>

#include "core/DateFields.h"

// Reading a photo's date taken costs more than renaming it. So while a pass
// renames, a second thread reads the times of the entries the pass is still
// to reach, and the pass mostly finds them read. Each entry is read by one
// of the two threads only: whichever claims it first. The pass never waits
// idle for an entry it could read itself: one nobody has claimed it reads
// at once, and while the other thread is busy with the one it needs, it
// reads the next unclaimed entry meanwhile.
//
// The thread reads from its own copies of the paths, taken when the pass
// starts. The pass renames an entry only after it has that entry's times,
// so a path is still its file's path for as long as the thread may read it.
namespace tv {

// What a run knows of an entry's file.
struct EntryTimes {
    LocalStamp modified;
    std::optional<LocalStamp> taken;  // read when first asked for
};

// Reads the times of the file at path through source: the date taken too
// when withTaken, in one go.
EntryTimes readEntryTimes(FileDateSource& source, const QString& path, bool withTaken);

class DateReadAhead {
public:
    // An entry to read: its file is folder + name. Null for an entry the
    // pass reads nothing for.
    struct File {
        QString folder;
        QString name;
    };

    // Starts reading files (per entry, in list order) through source, the
    // date taken too when withTaken. The source must allow concurrent reads.
    DateReadAhead(FileDateSource& source, std::vector<File> files, bool withTaken);
    // Stops the thread and waits for it: no file is read after this.
    ~DateReadAhead();

    DateReadAhead(const DateReadAhead&) = delete;
    DateReadAhead& operator=(const DateReadAhead&) = delete;

    // The times read for entry, whose file is at path, handed over once;
    // nullopt when the caller is to read them itself (nobody had claimed
    // the entry, it has been handed over already, or it is not one of ours).
    std::optional<EntryTimes> take(std::size_t entry, const QString& path);

private:
    enum State : std::uint8_t { Skip, Pending, Claimed, Done, HandedOver };

    void work();
    // Claims the next pending entry in list order and reads it; false when
    // none is left.
    bool readNext();
    bool claim(std::size_t entry);
    void read(std::size_t entry);
    bool isPathOf(std::size_t entry, const QString& path) const;

    FileDateSource& source_;
    const std::vector<File> files_;
    const bool withTaken_;
    std::vector<EntryTimes> results_;  // entry e's is written only by whoever claimed e
    std::unique_ptr<std::atomic<std::uint8_t>[]> states_;
    std::atomic<std::size_t> next_{0};  // where both look for the next entry to claim
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace tv
