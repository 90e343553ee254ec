#include "runs/DateReadAhead.h"

#include "selection/PathText.h"

namespace tv {

EntryTimes readEntryTimes(FileDateSource& source, const QString& path, bool withTaken) {
    if (!withTaken) return {source.modified(path), std::nullopt};
    const FileDateSource::Both both = source.modifiedAndTaken(path);
    return {both.modified, both.taken};
}

DateReadAhead::DateReadAhead(FileDateSource& source, std::vector<File> files, bool withTaken)
    : source_(source),
      files_(std::move(files)),
      withTaken_(withTaken),
      results_(files_.size()),
      states_(std::make_unique<std::atomic<std::uint8_t>[]>(files_.size())) {
    for (std::size_t e = 0; e < files_.size(); ++e)
        states_[e].store(files_[e].name.isNull() ? Skip : Pending, std::memory_order_relaxed);
    // Everything above is visible to the thread: starting it orders it after.
    worker_ = std::thread([this] { work(); });
}

DateReadAhead::~DateReadAhead() {
    stopping_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
}

void DateReadAhead::work() {
    try {
        while (!stopping_.load(std::memory_order_relaxed) && readNext()) {
        }
    } catch (...) {
        // The entry it was reading went back to pending: the pass reads it,
        // and the rest, itself.
    }
}

bool DateReadAhead::claim(std::size_t entry) {
    std::uint8_t pending = Pending;
    return states_[entry].compare_exchange_strong(pending, Claimed, std::memory_order_acquire,
                                                  std::memory_order_relaxed);
}

bool DateReadAhead::readNext() {
    for (;;) {
        const std::size_t entry = next_.fetch_add(1, std::memory_order_relaxed);
        if (entry >= files_.size()) return false;
        if (claim(entry)) {
            read(entry);
            return true;
        }
    }
}

void DateReadAhead::read(std::size_t entry) {
    const QString path = files_[entry].folder + files_[entry].name;
    try {
        results_[entry] = readEntryTimes(source_, path, withTaken_);
    } catch (...) {
        states_[entry].store(Pending, std::memory_order_release);
        throw;
    }
    // Publishes the times written above to whoever sees Done.
    states_[entry].store(Done, std::memory_order_release);
}

bool DateReadAhead::isPathOf(std::size_t entry, const QString& path) const {
    return isFolderPlusName(path, files_[entry].folder, files_[entry].name);
}

std::optional<EntryTimes> DateReadAhead::take(std::size_t entry, const QString& path) {
    if (entry >= files_.size()) return std::nullopt;
    std::atomic<std::uint8_t>& state = states_[entry];
    for (;;) {
        switch (state.load(std::memory_order_acquire)) {
        case Done: {
            state.store(HandedOver, std::memory_order_relaxed);
            // Times read for another file than the caller's are of no use.
            if (!isPathOf(entry, path)) return std::nullopt;
            return std::move(results_[entry]);
        }
        case Pending:
            if (claim(entry)) {
                state.store(HandedOver, std::memory_order_relaxed);
                return std::nullopt;
            }
            break;  // the thread was quicker
        case Claimed:
            // The thread is reading this one: read the next one meanwhile,
            // or, with none left, let it finish.
            if (!readNext()) std::this_thread::yield();
            break;
        default: return std::nullopt;
        }
    }
}

}  // namespace tv
