#pragma once

#include <QRect>
#include <QWidget>

// Places controls from a design measured in twips (15 to the pixel on the
// 96-dpi screen it was drawn for), grown evenly when the user's font is
// taller than the design's 8-point one, so captions still fit.
namespace tv {

class TwipLayout {
public:
    explicit TwipLayout(const QWidget& window);

    int px(int twips) const;
    QRect rect(int left, int top, int width, int height) const;
    void place(QWidget& control, int left, int top, int width, int height) const;
    // Places a control at a position and gives it the size its text needs.
    void placeSized(QWidget& control, int left, int top) const;

    double scale() const { return scale_; }

private:
    double scale_ = 1.0;
};

// Gives a control its object name and, as screen readers name it, its caption.
void nameControl(QWidget& control, const QString& objectName, const QString& accessibleName);

}  // namespace tv
