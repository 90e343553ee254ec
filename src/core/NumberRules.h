#pragma once

#include <cstdint>
#include <optional>

#include "core/CommandSet.h"
#include "core/RuleResult.h"

// The number rules: Prefix#, Suffix#, Ext# and Search#.
// Numbers are read as unsigned 64-bit values: a field that holds anything
// but decimal digits, or a value beyond 2^64 - 1, cannot be read; a number
// computed as start + k * step beyond that range is a failure as well.
namespace tv {

// A whole field read as a number; nullopt when it is empty, holds anything
// but the digits 0-9, or does not fit 64 bits.
std::optional<std::uint64_t> readNumber(const QString& text);

// Rename run pads to the typed width of the start field; Copy As does not.
enum class Padding { ZeroPad, NoPad };

// The step: IncBy read as a number, an empty IncBy counting as 0 (the
// Rename run's reading). nullopt when IncBy holds something unreadable.
std::optional<std::uint64_t> readStep(const CommandSet& set);

// position is the entry's list position k (from 0); it sets the number
// start + k * step whether or not earlier entries were renamed.
RuleResult applyPrefixNumber(const QString& name, const CommandSet& set, std::uint64_t position, Padding padding);
RuleResult applySuffixNumber(const QString& name, const CommandSet& set, std::uint64_t position, Padding padding);
RuleResult applyExtNumber(const QString& name, const CommandSet& set, std::uint64_t position, Padding padding);

// The Search# range: S = Search#, E = End#. nullopt when either cannot be
// read (the pass fails); valid() is false when E < S (the pass is refused).
struct SearchNumberRange {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    bool valid() const { return end >= start; }
};
std::optional<SearchNumberRange> readSearchNumberRange(const CommandSet& set);

// Result of a Search# pass on one name. candidate is the k of the candidate
// that decided the entry (meaningful for NewName); a run that refuses the new
// name calls again with firstCandidate = candidate + 1 to try the next one.
// With a step of 0 every candidate searches the same text, so each retry
// gives the same name again (with the next candidate number) until E - S is
// passed; a caller that retries should keep that in mind for huge ranges.
// An inverted range (E < S) has no candidates and gives Skip; the runs refuse
// such a pass before calling.
struct SearchNumberResult {
    RuleResult result;
    std::uint64_t candidate = 0;
};

// How a Search# pass looks for its candidates.
//  Full: the rule the runs apply, leading zeros of Search# and Replace#
//    included, every occurrence of a candidate's text tried in turn, and
//    WhileAddingNumb deciding what is kept.
//  FirstPlainOccurrence: the copy simulation's search. A candidate searches
//    for its number text alone (no leading zeros in front, none in front of
//    the replacement either), only the first occurrence of that text in the
//    name is looked at, and the name is always kept around the replacement,
//    whatever WhileAddingNumb says.
enum class SearchNumberStyle { Full, FirstPlainOccurrence };

SearchNumberResult applySearchNumber(const QString& name, const CommandSet& set,
                                     std::uint64_t firstCandidate = 0,
                                     SearchNumberStyle style = SearchNumberStyle::Full);

}  // namespace tv
