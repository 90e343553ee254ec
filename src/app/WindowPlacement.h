#pragma once

class QWidget;

// Every window of the program opens centred on its screen, and asking for
// one that is already open brings it to the front as it is.
namespace tv {

// Shows the window (again), un-minimised, in front of the others.
void bringToFront(QWidget& window);

// Moves the window's frame to the middle of its screen's free area, then
// brings it to the front.
void showCentred(QWidget& window);

}  // namespace tv
