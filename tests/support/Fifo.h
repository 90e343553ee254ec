#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

namespace tv::test {

// A FIFO at path, and a writer that keeps trying to open it and, once a
// reader has it open, writes text into it and closes it. A reader that
// waits for a writer (a plain open for reading) is thus set free again, and
// reads text instead of hanging the test; a reader that refuses the FIFO
// never sees it.
class FifoWithWriter {
public:
    FifoWithWriter(const QString& path, QByteArray text);
    ~FifoWithWriter();
    FifoWithWriter(const FifoWithWriter&) = delete;
    FifoWithWriter& operator=(const FifoWithWriter&) = delete;

    bool made() const { return made_; }

private:
    QByteArray path_;
    QByteArray text_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

}  // namespace tv::test
