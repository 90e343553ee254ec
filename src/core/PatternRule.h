#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

    // What the pattern finds in a subject: its matches, or that matching
    // gave up. PCRE2 gives up when a match takes more steps than its limit
    // allows (a pattern such as (a+)+b on a long name); the matches found
    // before then are no answer for the subject.
    struct Found {
        bool gaveUp = false;
        // Per match, the start and end of the whole match and of each group
        // in turn (-1 for a group that took no part), in UTF-16 units of the
        // subject: 2 * (groups + 1) offsets each.
        std::vector<qsizetype> offsets;
    };
    Found find(const QString& subject) const;

    // The message for a name the pattern gave up on.
    QString gaveUpMessage(const QString& name) const;

    // The part of name from position start on (in characters, from 1) that
    // the pattern sees; nullopt for a start beyond the last character.
    static std::optional<QString> subjectOf(const QString& name, std::uint64_t start);

    // Replaces every match in the part of name from position start on (in
    // characters, from 1); what stands before start is kept as it is, and
    // the pattern sees that part alone (so ^ anchors at start). In replace,
    // \0 is the whole match, \1 ... \9 the groups (empty when a group took
    // no part or the pattern has no such group) and \\ a backslash; any
    // other backslash stays as typed. No match, a result equal to the name,
    // a start beyond the last character, or a pattern that does not
    // compile: skip. A result that cannot be a name (empty, ".", "..", or
    // holding "/") and a name the pattern gave up on: refused, with the
    // message naming the pattern and the name. What the pattern found in
    // the name may be known already (KnownMatches).
    RuleResult apply(const QString& name, const QString& replace, std::uint64_t start = 1) const;

private:
    QString pattern_;
    QRegularExpression regex_;
    qsizetype stride_ = 2;  // offsets per match in Found
};

// The error message for set's Search when the Replace Mode is "Regular
// Expression", Search is given and does not compile; nullopt otherwise.
std::optional<QString> searchPatternError(const CommandSet& set);

// The search and replace rule in "Regular Expression" mode on name from
// start on. The compiled pattern is kept between calls, so a pass compiles
// it once for all its entries.
RuleResult applyPatternReplace(const QString& name, const CommandSet& set, std::uint64_t start);

}  // namespace tv
