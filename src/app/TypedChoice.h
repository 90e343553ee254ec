#pragma once

class QComboBox;

namespace tv {

// Makes a choice control whose text can also be typed over. The runs compare
// the text exactly with the listed values, so the control never rewrites what
// was typed: its completion matches case and all, and a typed text that is
// not in the list is kept as it stands.
void makeTypedChoice(QComboBox* combo);

}  // namespace tv
