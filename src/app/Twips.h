#pragma once

#include <QRectF>

class QWidget;

// The windows are laid out in twips, 15 to the pixel on a 96-dpi screen.
namespace tv {

inline constexpr double kTwipsPerPixel = 15.0;

// Whether scaling changes a control's height. Buttons, check boxes, the
// progress and status bars, choice lists, text boxes and labels keep their
// height; lists, frames, pictures, the drive list and the folder tree scale it.
enum class HeightRule { Stays, Scales };

// Places a control at a position in twips within its parent and remembers
// the position and the height rule for scaling.
void placeTwips(QWidget* control, double left, double top, double width, double height, HeightRule rule);
// Without a rule: the rule of the control's kind (see heightRuleOf).
void placeTwips(QWidget* control, double left, double top, double width, double height);

// The position in twips last given to a control; empty when it has none.
QRectF twipsOf(const QWidget* control);
bool hasTwips(const QWidget* control);
HeightRule heightRuleOf(const QWidget* control);

}  // namespace tv
