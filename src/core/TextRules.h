#pragma once

#include <cstdint>
#include <optional>

#include "core/CommandSet.h"
#include "core/RuleResult.h"

// The text rules turn one name (no folder) into a new name. Positions and
// lengths count Unicode code points, so no rule cuts a character in half.
// Comparisons are exact and case-sensitive.
namespace tv {

RuleResult applyPrefix(const QString& name, const CommandSet& set);
RuleResult applySuffix(const QString& name, const CommandSet& set);

// With the Replace Mode "Regular Expression" Search is a pattern and every
// match from the start on is replaced (see PatternRule.h).
// firstSearchStart, when given, replaces the start position taken from
// Start Pos (1-based, in code points); the folder run starts at its last "/".
RuleResult applySearchReplace(const QString& name, const CommandSet& set,
                              std::optional<qsizetype> firstSearchStart = std::nullopt);

// Where the search and replace rule starts when no first position is given:
// Start Pos (1-based), or 1 when it gives none; nullopt when Start Pos cannot
// be read as a number.
std::optional<std::uint64_t> searchStartPosition(const CommandSet& set);

RuleResult applyRemove(const QString& name, const CommandSet& set);
RuleResult applyExtension(const QString& name, const CommandSet& set);

// Case rule on a plain name. properAfterSlash also starts a word after "/"
// (the folder run converts whole paths that way). A selected case rule always
// gives NewName, even when it equals the name; the run passes such an entry
// by. Any other Case text gives Skip.
RuleResult applyCase(const QString& name, const CommandSet& set, bool properAfterSlash = false);

// Whether the Case text selects one of the three case rules.
bool caseRuleSelected(const CommandSet& set);

}  // namespace tv
