#pragma once

#include <QString>
#include <string>
#include <string_view>

// Names are cut and measured in Unicode code points, never in UTF-16 code
// units, so a character outside the Basic Multilingual Plane (an emoji, say)
// counts as one position and is never split into a lone surrogate.
namespace tv {

using CodePoints = std::u32string;
using CodePointView = std::u32string_view;

// A surrogate pair becomes one code point. A lone surrogate (a name that was
// already malformed) is kept as its own value so the round trip back to a
// QString gives exactly the name that came in.
CodePoints toCodePoints(const QString& text);

// Appends the code points to out as UTF-16.
void appendCodePoints(QString& out, CodePointView text);

QString fromCodePoints(CodePointView text);

}  // namespace tv
