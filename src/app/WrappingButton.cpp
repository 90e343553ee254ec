/*
 * Paints a push button in two steps: the style draws it without a caption, then the wrapped
 * caption goes on top.
 */
#include "app/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tv {

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // simplified() folds line breaks and repeated blanks into single spaces.
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text().simplified());
}

}  // namespace tv
