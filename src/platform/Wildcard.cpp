/*
 * Turns a filter into case-folded patterns once, at construction, so that a test folds only the
 * name and tries the patterns in turn until one fits.
 */
#include "platform/Wildcard.h"

#include <QChar>
#include <QList>
#include <QStringView>

namespace tv {
namespace {

std::u32string folded(QStringView text) {
    std::u32string out;
    out.reserve(static_cast<size_t>(text.size()));
    // Folding goes code point by code point and keeps the length, so "?" takes one whole character
    // even where UTF-16 needs two units.
    for (char32_t c : text.toUcs4()) out.push_back(QChar::toCaseFolded(c));
    return out;
}

// Classic two-pointer glob match: on a mismatch after a "*", let that star
// swallow one more character and retry. Linear in practice, no recursion.
bool globMatch(const std::u32string& pattern, const std::u32string& name) {
    size_t p = 0, n = 0, starP = std::u32string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string::npos) {
            // With "*ab" and "aab", "b" fails on the second "a"; the star then takes the first "a"
            // and matching resumes at the second.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    // Pattern text left over means the name ended too early: "ab" does not match "a", but "a*"
    // does.
    return p == pattern.size();
}

}  // namespace

Wildcard::Wildcard(const QString& filter) {
    for (QStringView part : QStringView(filter).split(u';')) {
        part = part.trimmed();
        // "a;;b" gives two patterns, not three.
        if (part.isEmpty()) continue;
        std::u32string pattern = folded(part);
        if (pattern.find_first_not_of(U'*') == std::u32string::npos || pattern == U"*.*") matchesEverything_ = true;
        patterns_.push_back(std::move(pattern));
        // "x.*" also stands for "x" without the dot.
        if (patterns_.back().size() >= 2 && patterns_.back().ends_with(U".*"))
            patterns_.push_back(patterns_.back().substr(0, patterns_.back().size() - 2));
    }
}

bool Wildcard::matches(const QString& name) const {
    if (matchesEverything_) return true;
    if (patterns_.empty()) return false;
    std::u32string n = folded(name);
    for (const auto& pattern : patterns_)
        if (globMatch(pattern, n)) return true;
    return false;
}

}  // namespace tv
