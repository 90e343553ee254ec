#pragma once

#include <functional>

#include <QObject>

class QInputMethodEvent;
class QWidget;

namespace tv {

// Checks every character typed into a box before the box sees it, in every
// window of the program. A refused character is dropped with a beep. After
// the check, refused or not, typed runs.
// - Typed keys are checked, Alt and Meta chords included (Alt+. types a
//   "."); backspace counts as a typed key.
// - Ctrl and Ctrl+Shift chords are shortcuts and paste: they pass unchecked,
//   and typed runs after them, since paste changes the text.
// - Keys that insert no character (Tab, Delete, arrows, Home, End) are
//   moving and editing: they pass and count as nothing typed.
// - Text committed by an input method (a dead key's accent, a Japanese or
//   Chinese word) is checked character by character like typed keys; the
//   refused characters are taken out of it.
class TypedKeyFilter : public QObject {
public:
    TypedKeyFilter(std::function<bool(QChar)> accepts, std::function<void()> typed, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void inputMethod(QInputMethodEvent* event);

    std::function<bool(QChar)> accepts_;
    std::function<void()> typed_;
};

// The menu shortcuts of a window win over the key bindings of its boxes: a
// line edit on a Linux desktop takes Ctrl+U as "delete line" before the
// menu's Undo sees it. Installed on the window's line edits and choice
// controls.
class MenuShortcutsFirst : public QObject {
public:
    explicit MenuShortcutsFirst(QWidget* window);
    // Installs the filter on every line edit and choice control of the
    // window as it stands.
    void installOnBoxes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

}  // namespace tv
