#pragma once

#include <QSizeF>

class QWidget;

namespace tv {

// Scales every placed control of window (inside frames too, relative to
// their frame) by x and y: left, top and width always, the height only for
// the controls whose height scales. When firstScaling, the window itself is
// sized by both factors as well. Fonts stay as they are.
void ResizeControls(QWidget* window, double x, double y, bool firstScaling);

// The main window's proportional scaling.
struct WindowScaling {
    QSizeF reference;            // the window size after the last scaling
    bool firstScaling = false;   // only while the window loads
    bool skipNextResize = false; // the resize the loading itself causes

    // The first scaling while loading, from the design screen of 800 x 600
    // to a screen of the given size in pixels.
    void load(QWidget* window, double screenWidth, double screenHeight);
    // The window was resized to size.
    void resized(QWidget* window, const QSizeF& size);
};

}  // namespace tv
