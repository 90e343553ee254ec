#pragma once

#include <dirent.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A folder's entries as the system gives them, read in large pieces. Once a
// folder turns out large, the rest of it is read ahead on a second thread
// while the caller works through what was read: a listing of 100,000 files
// spends about as long in the system reading the folder as in the program
// decoding the names, and the two then overlap.
namespace tv {

class FolderReader {
public:
    static constexpr std::size_t kPieceBytes = 64 * 1024;

    // fd: a folder opened for reading, the caller's to close once this is
    // gone. pieceBytes: how much one read takes at most (smaller in tests).
    explicit FolderReader(int fd, std::size_t pieceBytes = kPieceBytes);
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // The next entry ("." and ".." among them), or nullptr at the end of the
    // folder or at an error, which error() then gives (0 at the end). The
    // entry stays valid until the next call.
    const dirent64* next();
    int error() const { return error_; }

    // The caller reads this many pieces itself before a second thread
    // reads the rest: a folder of a few thousand entries has none.
    static constexpr int kOwnPieces = 2;
    static constexpr std::size_t kMostAhead = 32;   // pieces read and not yet taken

private:
    struct Piece {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };
    bool takeNextPiece();
    // The next piece from the folder: false at its end or at an error (set).
    bool readPiece(Piece& piece, int& error);
    void readAhead();

    int fd_;
    std::size_t pieceBytes_;
    Piece current_;
    std::size_t at_ = 0;
    int ownPieces_ = 0;
    bool ended_ = false;
    int error_ = 0;

    // Shared with the second thread: the pieces it has read, in order, and
    // the emptied ones it may fill again.
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Piece> ready_;
    std::vector<Piece> spare_;
    bool readerEnded_ = false;
    int readerError_ = 0;
    bool quit_ = false;
};

}  // namespace tv
