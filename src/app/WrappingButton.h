#pragma once

#include <QPushButton>

namespace tv {

// A command button whose caption wraps onto more lines when it is wider
// than the button, centred, as the Add and Remove buttons' captions with
// their arrows need. The caption itself stays exactly as given.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tv
