#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/FileSystem.h"

// The renames of a pass made on a thread of their own, one after the other
// in the order they were given, while the run's thread does the bookkeeping
// of those already made: the disk's work and the program's overlap, and the
// renames follow each other as tightly as in a bare loop of system calls.
//
// The run's thread gives list positions in rising order, from 0: a prepared
// rename, or an entry to pass over (one that needs no rename, or that the
// run's thread has already handled itself). The stream stops at a rename
// the system refuses and does nothing more until told to go on past it, so
// the renames still happen in list order and none comes before the run's
// thread has handled the entries ahead of it. An entry the short way cannot
// rename (a question, a journal row of its own) is not given at all: the
// run's thread waits until the stream has done everything before it,
// handles it, then gives it as passed over.
namespace tv {

class RenameStream {
public:
    enum class Kind { Rename, Pass };

    explicit RenameStream(FileSystem& fs);
    ~RenameStream();
    RenameStream(const RenameStream&) = delete;
    RenameStream& operator=(const RenameStream&) = delete;

    // Whether entries can be given: the thread is started at the first ask;
    // false when none can be had, and every entry is the run's own then.
    bool ready();

    // The next position to give, and whether there is room to give it now.
    std::size_t nextToGive() const { return given_; }
    bool hasRoom() const { return given_ < done_.load(std::memory_order_acquire) + kSlots; }
    // The room for the next position's rename, kept from entry to entry:
    // filled by the caller before give(Kind::Rename).
    FileSystem::PlainRename& slot() { return slotAt(given_).rename; }
    void give(Kind kind);
    // Gives the next position as one the run's thread has handled itself,
    // once the stream has done every position before it: done at once,
    // without waking the thread.
    void giveHandled();

    // Every position below done is renamed or passed over; stopped tells
    // that a rename was refused at done and the stream waits there.
    struct Progress {
        std::size_t done;
        bool stopped;
    };
    // Waits until done reaches until (at most what was given) or the stream stops.
    Progress waitFor(std::size_t until);

    // Goes on past the position the stream stopped at, which the run's
    // thread has now handled. With takeBack, the positions given after it
    // are taken back, to be given again (nextToGive() is the next one).
    void goOn(bool takeBack = false);

private:
    static constexpr std::size_t kSlots = 1024;
    struct Slot {
        FileSystem::PlainRename rename;
        Kind kind = Kind::Pass;
    };
    Slot& slotAt(std::size_t position) { return slots_[position % kSlots]; }
    void work();

    FileSystem& fs_;
    std::vector<Slot> slots_;
    bool tried_ = false;                       // to start the thread
    std::size_t given_ = 0;                    // the run's thread's own
    // Seen by both threads. Every store and load of them is sequentially
    // consistent: a thread that goes to sleep and the other that looks
    // whether to wake it see each other's last step.
    std::atomic<std::size_t> published_{0};    // positions below it may be read
    std::atomic<std::size_t> done_{0};
    std::atomic<bool> stopped_{false};
    std::atomic<std::size_t> wakeAt_;          // the run's thread sleeps until done_ reaches it
    std::atomic<bool> idle_{false};            // the thread sleeps for want of work
    bool quit_ = false;
    std::mutex mutex_;
    std::condition_variable workerWake_, runWake_;
    std::thread worker_;
};

}  // namespace tv
