#include "app/WindowPlacement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tv {

void bringToFront(QWidget& window) {
    window.show();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

void showCentred(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    bringToFront(window);
}

}  // namespace tv
