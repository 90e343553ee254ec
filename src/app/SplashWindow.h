#pragma once

#include <functional>

#include <QTimer>
#include <QWidget>

#include "core/Preferences.h"

class QPushButton;

namespace tv {

class SettingsStore;

// The start-up window: picture, product name, version and "Ok". It reads
// the preferences as it opens; five seconds later, or on "Ok", it hands them
// to open (which opens the main window) and closes.
class SplashWindow : public QWidget {
public:
    SplashWindow(const SettingsStore& store, std::function<void(const Preferences&)> open, QWidget* parent = nullptr);

    const Preferences& preferences() const { return prefs_; }
    QTimer& closeTimer() { return timer_; }
    // "Ok", or the five seconds are up.
    void finish();

private:
    Preferences prefs_;
    std::function<void(const Preferences&)> open_;
    QTimer timer_;
    bool finished_ = false;
};

}  // namespace tv
