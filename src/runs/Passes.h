#pragma once

#include <array>
#include <cstdint>

#include "core/CommandSet.h"
#include "core/NumberRules.h"
#include "runs/AppState.h"

// The passes the file runs make, in their fixed order, and the rule each one
// applies to a name. The Rename and Copy As runs share them; what they do
// with a new name differs.
namespace tv {

enum class Pass { PrefixNum, SuffixNum, ExtNum, SearchNum, Prefix, Suffix, SearchReplace, Remove, Extension, Case };

inline constexpr std::array<Pass, 4> kNumberPasses = {Pass::PrefixNum, Pass::SuffixNum, Pass::ExtNum,
                                                      Pass::SearchNum};
inline constexpr std::array<Pass, 6> kTextPasses = {Pass::Prefix, Pass::Suffix, Pass::SearchReplace,
                                                    Pass::Remove, Pass::Extension, Pass::Case};

// Whether the pass's command is given.
bool passGiven(Pass pass, const CommandSet& set);

// The new name of the entry at list position position. firstCandidate only
// matters to Search#; the other passes report candidate 0.
SearchNumberResult applyPass(Pass pass, const QString& name, const CommandSet& set, std::uint64_t position,
                             Padding padding, std::uint64_t firstCandidate = 0);

// Whether every field the pass reads as a number can be read, so a pass
// fails before it touches an entry rather than half way.
bool passNumbersReadable(Pass pass, const CommandSet& set);

// The Search# range test made before the Search# question. Refused shows
// the refusal message (whatever the message switch says).
enum class RangeCheck { Valid, Refused, Unreadable };
RangeCheck checkSearchRange(AppState& state);

}  // namespace tv
