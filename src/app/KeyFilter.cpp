#include "app/KeyFilter.h"

#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QWidget>

#include "app/Beep.h"

namespace tv {

namespace {

// A key that stands for a character of its own (letters, digits, signs),
// as opposed to moving, editing and function keys.
bool characterKey(int key) { return key >= Qt::Key_Space && key < Qt::Key_Escape; }

}  // namespace

TypedKeyFilter::TypedKeyFilter(std::function<bool(QChar)> accepts, std::function<void()> typed, QObject* parent)
    : QObject(parent), accepts_(std::move(accepts)), typed_(std::move(typed)) {}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        inputMethod(static_cast<QInputMethodEvent*>(event));
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers chord =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord == Qt::ControlModifier) {
        if (characterKey(key->key()) && typed_) typed_();
        return false;
    }
    const QString text = key->text();
    QChar c;
    if (key->key() == Qt::Key_Backspace)
        c = QChar(8);
    else if (!text.isEmpty() && text.front().category() != QChar::Other_Control)
        c = text.front();
    else
        return false;   // inserts no character
    bool refused = false;
    if (accepts_ && !accepts_(c)) {
        refused = true;
        beep();
    }
    if (typed_) typed_();
    return refused;
}

void TypedKeyFilter::inputMethod(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty()) return;   // still composing: nothing typed yet
    QString kept;
    bool changed = false;
    for (qsizetype i = 0; i < commit.size(); ++i) {
        // A character outside the basic plane comes as a pair of halves;
        // it is kept or dropped whole.
        const qsizetype length = commit[i].isHighSurrogate() && i + 1 < commit.size() ? 2 : 1;
        const QString character = commit.mid(i, length);
        bool accepted = true;
        if (accepts_)
            for (QChar half : character) accepted = accepted && accepts_(half);
        if (accepted) {
            kept += character;
        } else {
            changed = true;
            beep();
        }
        i += length - 1;
    }
    if (changed) event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    if (typed_) typed_();
}

MenuShortcutsFirst::MenuShortcutsFirst(QWidget* window) : QObject(window), window_(window) {}

void MenuShortcutsFirst::installOnBoxes() {
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) edit->installEventFilter(this);
    // A choice control hands the override on to its line edit directly.
    for (QComboBox* combo : window_->findChildren<QComboBox*>()) combo->installEventFilter(this);
}

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : window_->findChildren<QAction*>()) {
        if (!action->isEnabled()) continue;
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                // Not claimed: the box lets the shortcut run.
                event->ignore();
                return true;
            }
    }
    return false;
}

}  // namespace tv
