#pragma once

#include <functional>

#include <QPointer>
#include <QString>

#include "platform/StatusReporter.h"

class QLabel;
class QProgressBar;

namespace tv {

// The main window's status text, progress bar and pointer. The widgets are
// attached once the window has built them; until then only the text is
// kept. Unattended, every new status text is also printed on standard output.
class QtStatusReporter : public StatusReporter {
public:
    explicit QtStatusReporter(bool unattended = false) : unattended_(unattended) {}
    ~QtStatusReporter() override;

    void attach(QLabel* statusText, QProgressBar* progress);
    void setUnattended(bool unattended) { unattended_ = unattended; }
    // Told of every new status text as it is shown (the benchmarks time
    // the steps of a run by them, as a person watching the bar would).
    void setTextObserver(std::function<void(const QString&)> observer) { observer_ = std::move(observer); }

    void setStatusText(const QString& text) override;
    QString statusText() const override { return text_; }
    void setProgressValue(int percent) override;
    void setProgressVisible(bool visible) override;
    void setBusy(bool busy) override;
    bool busy() const { return busy_; }

private:
    bool unattended_;
    QString text_;
    bool busy_ = false;
    std::function<void(const QString&)> observer_;
    QPointer<QLabel> label_;
    QPointer<QProgressBar> progress_;
};

}  // namespace tv
