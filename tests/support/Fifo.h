#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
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

// A FIFO at path that no writer ever opens, for code that claims never to
// wait on one. Readers still waiting after the deadline are set free (a
// writer opens the FIFO and closes it at once), so the test fails rather
// than hangs, and waited() says so.
class UnansweredFifo {
public:
    explicit UnansweredFifo(const QString& path, std::chrono::milliseconds deadline = std::chrono::seconds(10));
    ~UnansweredFifo();
    UnansweredFifo(const UnansweredFifo&) = delete;
    UnansweredFifo& operator=(const UnansweredFifo&) = delete;

    bool made() const { return made_; }
    // Whether a reader was found waiting at the deadline.
    bool waited() const { return waited_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> waited_{false};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread watchdog_;
};

}  // namespace tv::test
