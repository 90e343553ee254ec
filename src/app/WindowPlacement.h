#pragma once

#include <QStringView>

class QWidget;

// Every window of the program opens centred on its screen, and asking for
// one that is already open brings it to the front as it is. Where the
// window system places windows itself (Wayland), the program leaves that to
// it.
namespace tv {

// Whether the program may put its own top-level windows where it wants on
// the Qt platform named (QGuiApplication::platformName()). A Wayland
// compositor alone places windows: a client's move() is ignored there.
bool placesOwnWindows(QStringView platformName);

// Shows the window (again), un-minimised, in front of the others.
void bringToFront(QWidget& window);

// Moves the window's frame to the middle of its screen's free area where
// the program may place windows, then brings it to the front.
void showCentred(QWidget& window);

}  // namespace tv
