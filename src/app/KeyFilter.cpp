#include "app/KeyFilter.h"

#include <QKeyEvent>

#include "app/Beep.h"

namespace tv {

TypedKeyFilter::TypedKeyFilter(std::function<bool(QChar)> accepts, std::function<void()> typed, QObject* parent)
    : QObject(parent), accepts_(std::move(accepts)), typed_(std::move(typed)) {}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    const bool typedChar = c == QChar(8) || (!c.isNull() && c.category() != QChar::Other_Control);
    if (!typedChar || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    bool refused = false;
    if (accepts_ && !accepts_(c)) {
        refused = true;
        beep();
    }
    if (typed_) typed_();
    return refused;
}

}  // namespace tv
