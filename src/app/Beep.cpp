/*
 * Counts each beep before asking QApplication to sound it.
 */
#include "app/Beep.h"

#include <QApplication>

namespace tv {

namespace {
int beeps = 0;
}

void beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() { return beeps; }

}  // namespace tv
