#pragma once

#include <QString>

// The main window's status text, progress bar and mouse pointer.
namespace tv {

class StatusReporter {
public:
    virtual ~StatusReporter() = default;
    virtual void setStatusText(const QString& text) = 0;
    virtual QString statusText() const = 0;
    virtual void setProgressValue(int percent) = 0;   // 0..100
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setBusy(bool busy) = 0;             // busy or normal pointer
};

// Rounds to the nearest whole number, halves to the even one.
int roundHalfEven(double value);

// The runs' progress rule for entry i of n: for every entry but the first the
// bar is made visible and, while i / (n - 1) is below 1, set to
// 100 * i / (n - 1) rounded half to even. The last entry sets no value.
void reportRunProgress(StatusReporter& status, qsizetype i, qsizetype n);

// The lists' "progress at position p of n": bar visible; while p / n is below
// 1 the value becomes p / n * 100 rounded half to even.
void reportProgressAt(StatusReporter& status, qsizetype p, qsizetype n);

// A StatusReporter that only remembers; the headless state and tests use it.
class MemoryStatusReporter : public StatusReporter {
public:
    void setStatusText(const QString& text) override { text_ = text; }
    QString statusText() const override { return text_; }
    void setProgressValue(int percent) override { value_ = percent; ++valueSets_; }
    void setProgressVisible(bool visible) override { visible_ = visible; }
    void setBusy(bool busy) override { busy_ = busy; }

    int progressValue() const { return value_; }
    int progressValueSets() const { return valueSets_; }
    bool progressVisible() const { return visible_; }
    bool busy() const { return busy_; }

private:
    QString text_;
    int value_ = 0;
    int valueSets_ = 0;
    bool visible_ = false;
    bool busy_ = false;
};

}  // namespace tv
