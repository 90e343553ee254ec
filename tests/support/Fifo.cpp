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

}  // namespace tv::test
