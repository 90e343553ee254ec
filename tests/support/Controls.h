#pragma once

// Finding the controls of a window, and the one check that every control of
// every window carries the names the widget tests and screen readers find
// it by. Header only: the support library itself has no widgets.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/Icons.h"

namespace tv::test {

// A control of window by object name; a missing one fails the test.
template <typename T>
T* controlOf(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Every control of window (buttons and check boxes, lists and trees, text
// boxes, choice boxes, labels, frames, tabs, progress bars, pictures) has an
// object name and an accessible name. The parts a combo box, a list or a spin box
// builds inside itself are named through it; what only arranges other
// controls (a stack of pages, a splitter) and Qt's own parts ("qt_...") are
// passed over. Returns how many controls it looked at.
inline int expectEveryControlNamed(const QWidget& window) {
    int controls = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                             qobject_cast<QFrame*>(w) || qobject_cast<QTabWidget*>(w) ||
                             qobject_cast<QProgressBar*>(w) || dynamic_cast<PictureBox*>(w);
        const bool arranges = qobject_cast<QStackedWidget*>(w) || qobject_cast<QSplitter*>(w);
        if (!control || arranges || qobject_cast<QHeaderView*>(w) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        bool inner = false;
        for (QWidget* up = w->parentWidget(); up && up != &window; up = up->parentWidget())
            inner = inner || qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractItemView*>(up) ||
                    qobject_cast<QAbstractSpinBox*>(up);
        if (inner) continue;
        ++controls;
        EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className() << " \"" << w->accessibleName().toStdString() << '"';
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className() << ' ' << w->objectName().toStdString();
    }
    return controls;
}

}  // namespace tv::test
