#pragma once

#include <QString>
#include <vector>

namespace tv {

// A file filter such as "*.txt;a?c.*": patterns separated by ";",
// "*" for any run of characters, "?" for exactly one, letters compared
// without regard to case. As on the desktop the program came from, a
// pattern ending in ".*" also matches names without that dot, so "*.*"
// matches every name. Blanks around a pattern are ignored; a filter
// with no pattern in it matches nothing.
class Wildcard {
public:
    explicit Wildcard(const QString& filter);

    bool matches(const QString& name) const;
    bool matchesEverything() const { return matchesEverything_; }

private:
    std::vector<std::u32string> patterns_;   // case-folded code points
    bool matchesEverything_ = false;
};

}  // namespace tv
