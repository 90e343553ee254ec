#include "runs/RenameStream.h"

#include <limits>
#include <system_error>

namespace tv {

namespace {
constexpr std::size_t kNobodyWaits = std::numeric_limits<std::size_t>::max();
}

RenameStream::RenameStream(FileSystem& fs) : fs_(fs), wakeAt_(kNobodyWaits) {}

RenameStream::~RenameStream() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    workerWake_.notify_one();
    worker_.join();
}

bool RenameStream::ready() {
    if (!tried_) {
        tried_ = true;
        try {
            slots_.resize(kSlots);
            worker_ = std::thread([this] { work(); });
        } catch (const std::exception&) {
            // No thread or no room: the run's thread renames every entry itself.
        }
    }
    return worker_.joinable();
}

void RenameStream::give(Kind kind) {
    slotAt(given_).kind = kind;
    published_.store(++given_);
    if (idle_.load()) {
        std::lock_guard<std::mutex> lock(mutex_);
        workerWake_.notify_one();
    }
}

void RenameStream::giveHandled() {
    // The thread may be looking at this position now that it is published
    // (woken for nothing, or just done with the one before): it finds it
    // passed over and marks it done too.
    slotAt(given_).kind = Kind::Pass;
    published_.store(++given_);
    done_.store(given_);
}

RenameStream::Progress RenameStream::waitFor(std::size_t until) {
    auto reached = [&] { return done_.load() >= until || stopped_.load(); };
    if (!reached()) {
        std::unique_lock<std::mutex> lock(mutex_);
        wakeAt_.store(until);
        runWake_.wait(lock, reached);
        wakeAt_.store(kNobodyWaits);
    }
    // Stopped first: once the stream has stopped, done is where it stopped.
    const bool stopped = stopped_.load();
    return {done_.load(), stopped};
}

void RenameStream::goOn(bool takeBack) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t next = done_.load() + 1;
        // The thread is stopped and reads no position until stopped_ is off.
        if (takeBack) {
            given_ = next;
            published_.store(next);
        }
        done_.store(next);
        stopped_.store(false);
    }
    workerWake_.notify_one();
}

void RenameStream::work() {
    for (;;) {
        std::size_t position = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            idle_.store(true);
            workerWake_.wait(lock, [&] { return quit_ || (!stopped_.load() && published_.load() > done_.load()); });
            idle_.store(false);
            if (quit_) return;
            position = done_.load();
        }
        // Only this thread moves done_ on while it is not stopped.
        while (position < published_.load()) {
            Slot& slot = slotAt(position);
            if (slot.kind == Kind::Rename && fs_.RenamePlain(slot.rename) != 0) {
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    stopped_.store(true);
                }
                runWake_.notify_one();
                break;
            }
            done_.store(++position);
            if (position >= wakeAt_.load()) {
                std::lock_guard<std::mutex> lock(mutex_);
                runWake_.notify_one();
            }
        }
    }
}

}  // namespace tv
