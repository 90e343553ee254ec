#pragma once

#include <optional>

#include <QRegularExpression>
#include <QString>

#include "core/CommandSet.h"
#include "core/RuleResult.h"

// Search and replace with Search as a regular expression (Perl syntax, as
// PCRE2 reads it), chosen by the Replace Mode "Regular Expression". Every
// match is replaced; Replace may name the pattern's groups.
namespace tv {

inline constexpr const char* kRegularExpressionMode = "Regular Expression";

// Whether the Replace Mode makes Search a pattern.
bool patternModeSelected(const CommandSet& set);

// A Search pattern compiled once, so that a pass over many names reuses it.
// Letters, digits and \w, \b ... follow Unicode, not ASCII alone; matching is
// case-sensitive unless the pattern says otherwise ((?i)).
class SearchPattern {
public:
    explicit SearchPattern(const QString& pattern);

    bool isValid() const { return regex_.isValid(); }
    const QString& pattern() const { return pattern_; }

    // What is wrong with a pattern that does not compile, for the user:
    // the pattern, the compiler's error and the position (in characters,
    // from 1) where it was found.
    QString errorMessage() const;

    // Replaces every match in the part of name from position start on (in
    // characters, from 1); what stands before start is kept as it is, and
    // the pattern sees that part alone (so ^ anchors at start). In replace,
    // \0 is the whole match, \1 ... \9 the groups (empty when a group took
    // no part or the pattern has no such group) and \\ a backslash; any
    // other backslash stays as typed. No match, a start beyond the last
    // character, or a pattern that does not compile: skip.
    RuleResult apply(const QString& name, const QString& replace, std::uint64_t start = 1) const;

private:
    QString pattern_;
    QRegularExpression regex_;
};

// The error message for set's Search when the Replace Mode is "Regular
// Expression", Search is given and does not compile; nullopt otherwise.
std::optional<QString> searchPatternError(const CommandSet& set);

// The search and replace rule in "Regular Expression" mode on name from
// start on. The compiled pattern is kept between calls, so a pass compiles
// it once for all its entries.
RuleResult applyPatternReplace(const QString& name, const CommandSet& set, std::uint64_t start);

}  // namespace tv
