#include "support/Fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <QFile>

namespace tv::test {

FifoWithWriter::FifoWithWriter(const QString& path, QByteArray text)
    : path_(QFile::encodeName(path)), text_(std::move(text)) {
    made_ = ::mkfifo(path_.constData(), 0644) == 0;
    if (!made_) return;
    writer_ = std::thread([this] {
        while (!stop_) {
            // Without a reader a non-blocking open for writing fails (ENXIO).
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                (void)!::write(fd, text_.constData(), size_t(text_.size()));
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

FifoWithWriter::~FifoWithWriter() {
    stop_ = true;
    if (writer_.joinable()) writer_.join();
}

UnansweredFifo::UnansweredFifo(const QString& path, std::chrono::milliseconds deadline)
    : path_(QFile::encodeName(path)) {
    made_ = ::mkfifo(path_.constData(), 0644) == 0;
    if (!made_) return;
    watchdog_ = std::thread([this, deadline] {
        std::unique_lock lock(mutex_);
        auto wait = deadline;
        // Only a reader that waits lets a non-blocking writer in; every such
        // reader is set free, one after the other, until the test is done.
        while (!stopped_.wait_for(lock, wait, [this] { return stop_; })) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                waited_ = true;
                ::close(fd);
            }
            wait = std::chrono::milliseconds(50);
        }
    });
}

UnansweredFifo::~UnansweredFifo() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    if (watchdog_.joinable()) watchdog_.join();
}

}  // namespace tv::test
