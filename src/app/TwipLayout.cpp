/*
 * Converts twips to pixels and applies the results to widgets. The scale is fixed in the
 * constructor from the window's font, so a later font change needs a new TwipLayout.
 */
#include "app/TwipLayout.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>

namespace tv {

namespace {
constexpr double kTwipsPerPixel = 15.0;
// Line height of the 8-point sans serif font the windows were designed in.
constexpr double kDesignFontHeight = 13.0;
}  // namespace

TwipLayout::TwipLayout(const QWidget& window)
    : scale_(std::max(1.0, QFontMetrics(window.font()).height() / kDesignFontHeight)) {}

// Rounds to the nearest pixel: at scale 1, 100 twips are 6.67 pixels and give 7. Position and size
// are rounded separately, so a right edge can differ by a pixel from px(left + width).
int TwipLayout::px(int twips) const { return static_cast<int>(std::lround(twips / kTwipsPerPixel * scale_)); }

QRect TwipLayout::rect(int left, int top, int width, int height) const {
    return {px(left), px(top), px(width), px(height)};
}

void TwipLayout::place(QWidget& control, int left, int top, int width, int height) const {
    control.setGeometry(rect(left, top, width, height));
}

void TwipLayout::placeSized(QWidget& control, int left, int top) const {
    control.setGeometry(QRect(QPoint(px(left), px(top)), control.sizeHint()));
}

void nameControl(QWidget& control, const QString& objectName, const QString& accessibleName) {
    control.setObjectName(objectName);
    control.setAccessibleName(accessibleName);
}

}  // namespace tv
