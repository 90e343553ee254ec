/*
 * Every placed widget carries its own layout data as dynamic properties: its rectangle in twips
 * and whether its height scales. placeTwips writes them, and ResizeControls reads the rectangle,
 * multiplies it and stores the result for the next round. Pixels are derived from the twips and
 * not read back, except for a window that has no twips of its own yet. WindowScaling turns screen
 * and window sizes into the two factors and remembers the size that the last scaling was for.
 */
#include "app/ResizeControls.h"

#include <cmath>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QVariant>
#include <QWidget>

#include "app/Twips.h"

namespace tv {

namespace {

const char* const kTwipsProperty = "tvTwips";
const char* const kRuleProperty = "tvHeightScales";

int toPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

void applyTwips(QWidget* control, const QRectF& rect) {
    control->setProperty(kTwipsProperty, rect);
    control->setGeometry(toPixels(rect.left()), toPixels(rect.top()), toPixels(rect.width()),
                         toPixels(rect.height()));
}

// qobject_cast also matches subclasses, so push buttons, check boxes and radio buttons all count
// as QAbstractButton. A plain QFrame scales, while a QLabel, though derived from QFrame, keeps its
// height.
HeightRule ruleOfKind(const QWidget* control) {
    if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QProgressBar*>(control) ||
        qobject_cast<const QStatusBar*>(control) || qobject_cast<const QComboBox*>(control) ||
        qobject_cast<const QLineEdit*>(control) || qobject_cast<const QLabel*>(control))
        return HeightRule::Stays;
    return HeightRule::Scales;
}

}  // namespace

void placeTwips(QWidget* control, double left, double top, double width, double height, HeightRule rule) {
    control->setProperty(kRuleProperty, rule == HeightRule::Scales);
    applyTwips(control, QRectF(left, top, width, height));
}

void placeTwips(QWidget* control, double left, double top, double width, double height) {
    placeTwips(control, left, top, width, height, ruleOfKind(control));
}

QRectF twipsOf(const QWidget* control) { return control->property(kTwipsProperty).toRectF(); }

bool hasTwips(const QWidget* control) { return control->property(kTwipsProperty).isValid(); }

HeightRule heightRuleOf(const QWidget* control) {
    const QVariant rule = control->property(kRuleProperty);
    // A property that was never set gives an invalid QVariant, which is how "no rule stored"
    // differs from a stored false.
    if (!rule.isValid()) return ruleOfKind(control);
    return rule.toBool() ? HeightRule::Scales : HeightRule::Stays;
}

// Positions are kept in twips as decimals and only turned into pixels when
// placed, so scaling back and forth does not add up rounding.
void ResizeControls(QWidget* window, double x, double y, bool firstScaling) {
    // The search is recursive, so controls inside frames are found too. Each rectangle is relative
    // to its own parent, so scaling both frame and child does not apply the factors twice.
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (!hasTwips(control)) continue;   // the parts Qt builds inside a control
        const QRectF r = twipsOf(control);
        // With y = 1.5, a list at top 400 and height 600 goes to top 600 and height 900; a label
        // there also moves to 600 but stays 600 high.
        const double height = heightRuleOf(control) == HeightRule::Scales ? r.height() * y : r.height();
        applyTwips(control, QRectF(r.left() * x, r.top() * y, r.width() * x, height));
    }
    if (!firstScaling) return;
    QRectF w = hasTwips(window) ? twipsOf(window)
                                : QRectF(0, 0, window->width() * kTwipsPerPixel, window->height() * kTwipsPerPixel);
    w = QRectF(w.left() * x, w.top() * y, w.width() * x, w.height() * y);
    // The scaled position is only stored; the window gets a new size but is not moved.
    window->setProperty(kTwipsProperty, w);
    window->setFixedSize(toPixels(w.width()), toPixels(w.height()));
}

void WindowScaling::load(QWidget* window, double screenWidth, double screenHeight) {
    // Set before scaling, because sizing the window can deliver its resize event before
    // ResizeControls returns.
    skipNextResize = true;
    firstScaling = true;
    // A screen of 1024 x 768 gives 1.28 for both factors.
    ResizeControls(window, screenWidth / 800.0, screenHeight / 600.0, true);
    reference = QSizeF(window->width(), window->height());
}

void WindowScaling::resized(QWidget* window, const QSizeF& size) {
    if (skipNextResize) {
        skipNextResize = false;
        return;
    }
    firstScaling = false;
    // A default QSizeF is -1 x -1, so this also covers a resize before load. Returning here keeps
    // the old reference for the next usable size.
    if (reference.width() <= 0 || reference.height() <= 0 || size.isEmpty()) return;
    // A minimised window has no size worth scaling to.
    ResizeControls(window, size.width() / reference.width(), size.height() / reference.height(), false);
    // The stored twips already include this step, so the next factor must be relative to it:
    // widths 1000, 1200, 1500 give 1.2 and then 1.25.
    reference = size;
}

}  // namespace tv
