#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include <QSet>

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

// How a pass applies its rule where the callers differ: the Rename run pads
// numbers and Copy As does not; the simulation searches from position 1 and
// its copy variant has a number search of its own.
struct PassOptions {
    // Implicit: a padding alone is how the runs call it.
    PassOptions(Padding pad = Padding::ZeroPad) : padding(pad) {}
    Padding padding;
    bool searchFromFirstPosition = false;  // search and replace ignores Start Pos
    SearchNumberStyle searchNumber = SearchNumberStyle::Full;
};

// The new name of the entry at list position position. firstCandidate only
// matters to Search#; the other passes report candidate 0.
SearchNumberResult applyPass(Pass pass, const QString& name, const CommandSet& set, std::uint64_t position,
                             const PassOptions& options, std::uint64_t firstCandidate = 0);

// Whether a number command is given: without one the number page has
// nothing to do.
bool numberCommandsGiven(const CommandSet& set);

// Whether every field the pass reads as a number can be read, so a pass
// fails before it touches an entry rather than half way.
bool passNumbersReadable(Pass pass, const CommandSet& set);

// The Search# range test made before the Search# question. Refused shows
// the refusal message (whatever the message switch says).
enum class RangeCheck { Valid, Refused, Unreadable };
RangeCheck checkSearchRange(AppState& state, const CommandSet& commands);

// What a caller made of one new name of an entry: how the entry ends, or
// nullopt when the attributed-files policy passed the name by, after which a
// Search# entry goes on with its next candidate.
using NameVerdict = std::optional<RunOutcome>;

// Applies pass to an entry's name and hands each new name to handle(newName).
// A skip ends the entry, a rule that cannot build its name fails it, and a
// name the rule refuses for this entry alone ends it with refuse(result). A name
// handle passes by ends the entry too, except in a Search# pass, which goes
// on with the next candidate. The policy looks at the entry itself, so a
// later candidate that builds a name already passed by would only meet the
// same answer; with IncBy 0 every candidate builds the same name and a wide
// range would retry for ever: such a candidate ends the entry.
// first, when given, is the rule's first candidate, worked out before.
template <typename Handle, typename Refuse>
RunOutcome forEachCandidate(Pass pass, const QString& name, const CommandSet& set, std::uint64_t position,
                            const PassOptions& options, Handle&& handle, Refuse&& refuse,
                            const SearchNumberResult* first = nullptr) {
    std::uint64_t candidate = 0;
    QSet<QString> passedBy;
    SearchNumberResult applied;
    for (;;) {
        const bool given = candidate == 0 && first;
        if (!given) applied = applyPass(pass, name, set, position, options, candidate);
        const SearchNumberResult& rule = given ? *first : applied;
        if (rule.result.isSkip()) return RunOutcome::Continue;
        if (rule.result.isFailure()) return RunOutcome::Failed;
        if (rule.result.isRefused()) return refuse(rule.result);
        const QString& newName = rule.result.name;
        if (passedBy.contains(newName)) return RunOutcome::Continue;
        const NameVerdict verdict = handle(newName);
        if (verdict) return *verdict;
        if (pass != Pass::SearchNum || rule.candidate == std::numeric_limits<std::uint64_t>::max())
            return RunOutcome::Continue;
        passedBy.insert(newName);
        candidate = rule.candidate + 1;
    }
}

// Runs each given pass of passes, in order, through runPass(pass); a Search#
// pass only after its range check. Stops at the first outcome that is not
// Continue and returns it. A refused Search# range leaves the pass out, or,
// when whenRefused is not Continue, ends with that outcome.
template <std::size_t N, typename RunPass>
RunOutcome runGivenPasses(AppState& state, const CommandSet& commands, const std::array<Pass, N>& passes,
                          RunPass&& runPass, RunOutcome whenRefused = RunOutcome::Continue) {
    for (Pass pass : passes) {
        if (!passGiven(pass, commands)) continue;
        if (pass == Pass::SearchNum) {
            RangeCheck range = checkSearchRange(state, commands);
            if (range == RangeCheck::Unreadable) return RunOutcome::Failed;
            if (range == RangeCheck::Refused) {
                if (whenRefused != RunOutcome::Continue) return whenRefused;
                continue;
            }
        }
        RunOutcome outcome = runPass(pass);
        if (outcome != RunOutcome::Continue) return outcome;
    }
    return RunOutcome::Continue;
}

}  // namespace tv
