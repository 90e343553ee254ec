#pragma once

#include <QString>

namespace tv::test {

// The one text width of the tests: seven pixels a character, so an expected
// extent reads the same in every test (7 × the widest entry's length + 10).
inline double sevenPixelsPerCharacter(const QString& text) { return 7.0 * double(text.size()); }

}  // namespace tv::test
