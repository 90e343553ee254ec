/*
 * Shows windows and brings them forward; showCentred positions the window first where the platform
 * allows it, then hands over to bringToFront.
 */
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tv {

bool placesOwnWindows(QStringView platformName) {
    // "wayland" and its variants ("wayland-egl", "wayland-brcm", ...).
    return !platformName.startsWith(u"wayland");
}

void bringToFront(QWidget& window) {
    window.show();
    // Clears only the minimised flag, so a maximised window stays maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

void showCentred(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen && placesOwnWindows(QGuiApplication::platformName())) {
        // The frame includes title bar and borders.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    bringToFront(window);
}

}  // namespace tv
