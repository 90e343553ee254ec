#pragma once

#include <array>
#include <cstdint>

#include "core/CommandSet.h"
#include "core/NumberRules.h"
#include "runs/AppState.h"
#include "runs/RunSteps.h"

// The passes the file runs make, in their fixed order, and the rule each one
// applies to a name. The Rename and Copy As runs share them; what they do
// with a new name differs.
namespace tv {

enum class Pass { PrefixNum, SuffixNum, ExtNum, SearchNum, Prefix, Suffix, SearchReplace, Remove, Extension, Case };

inline constexpr std::array<Pass, 4> kNumberPasses = {Pass::PrefixNum, Pass::SuffixNum, Pass::ExtNum,
                                                      Pass::SearchNum};
inline constexpr std::array<Pass, 6> kTextPasses = {Pass::Prefix, Pass::Suffix, Pass::SearchReplace,
                                                    Pass::Remove, Pass::Extension, Pass::Case};
// Copy As changes no case.
inline constexpr std::array<Pass, 5> kCopyTextPasses = {Pass::Prefix, Pass::Suffix, Pass::SearchReplace,
                                                        Pass::Remove, Pass::Extension};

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

// Runs each given pass of passes, in order, through runPass(pass); a Search#
// pass only after its range check. Stops at the first outcome that is not
// Continue and returns it.
template <std::size_t N, typename RunPass>
RunOutcome runGivenPasses(AppState& state, const std::array<Pass, N>& passes, RunPass&& runPass) {
    for (Pass pass : passes) {
        if (!passGiven(pass, state.commands)) continue;
        if (pass == Pass::SearchNum) {
            RangeCheck range = checkSearchRange(state);
            if (range == RangeCheck::Unreadable) return RunOutcome::Failed;
            if (range == RangeCheck::Refused) continue;
        }
        RunOutcome outcome = runPass(pass);
        if (outcome != RunOutcome::Continue) return outcome;
    }
    return RunOutcome::Continue;
}

}  // namespace tv
