/*
 * Hands out directory records from a buffer filled by getdents64, at first on the caller's thread
 * and later from a queue that a second thread fills. Once that thread runs, it alone reads fd_.
 * The queue, the emptied buffers and the end state pass between the two under mutex_, with
 * changed_ signalling both ways. current_ and at_ have no lock, so next() must stay on one thread.
 */
#include "platform/FolderReader.h"

#include <cerrno>
#include <system_error>

namespace tv {

FolderReader::FolderReader(int fd, std::size_t pieceBytes) : fd_(fd), pieceBytes_(pieceBytes) {}

FolderReader::~FolderReader() {
    if (!reader_.joinable()) return;
    {
        // Setting quit_ under the lock keeps the reader from missing it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    reader_.join();
}

bool FolderReader::readPiece(Piece& piece, int& error) {
    if (!piece.bytes) piece.bytes = std::make_unique_for_overwrite<char[]>(pieceBytes_);
    for (;;) {
        const ssize_t n = ::getdents64(fd_, piece.bytes.get(), pieceBytes_);
        if (n > 0) {
            piece.size = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        error = n < 0 ? errno : 0;
        return false;
    }
}

const dirent64* FolderReader::next() {
    while (at_ >= current_.size) {
        if (ended_ || !takeNextPiece()) {
            ended_ = true;
            return nullptr;
        }
    }
    const auto* entry = reinterpret_cast<const dirent64*>(current_.bytes.get() + at_);
    at_ += entry->d_reclen;
    return entry;
}

bool FolderReader::takeNextPiece() {
    at_ = 0;
    current_.size = 0;
    if (!reader_.joinable()) {
        if (!readPiece(current_, error_)) return false;
        // The count equals kOwnPieces just once, so a thread that could not be started is not
        // tried for again.
        if (++ownPieces_ == kOwnPieces) {
            try {
                reader_ = std::thread([this] { readAhead(); });
            } catch (const std::system_error&) {
                // No thread to be had: the rest is read here, piece by piece.
            }
        }
        return true;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || readerEnded_; });
    // Pieces read before an error are still handed out; the error shows once the queue is empty.
    if (ready_.empty()) {
        error_ = readerError_;
        return false;
    }
    if (current_.bytes) spare_.push_back(std::move(current_));
    current_ = std::move(ready_.front());
    ready_.pop_front();
    lock.unlock();
    changed_.notify_all();
    return true;
}

void FolderReader::readAhead() {
    for (;;) {
        Piece piece;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // With the default piece size, at most 32 * 64 KiB = 2 MiB wait in the queue.
            changed_.wait(lock, [this] { return quit_ || ready_.size() < kMostAhead; });
            if (quit_) return;
            if (!spare_.empty()) {
                piece = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        int error = 0;
        // Reads without the lock, so the caller can take queued pieces meanwhile.
        const bool read = readPiece(piece, error);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (read) {
                ready_.push_back(std::move(piece));
            } else {
                readerEnded_ = true;
                readerError_ = error;
            }
        }
        changed_.notify_all();
        if (!read) return;
    }
}

}  // namespace tv
