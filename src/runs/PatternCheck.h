#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include <QString>

#include "core/CommandSet.h"
#include "core/KnownMatches.h"
#include "runs/AppState.h"
#include "runs/Passes.h"
#include "runs/RunSteps.h"

namespace tv {

// Where the search pass of a file run starts in each name: at Start Pos
// (the runs) or at the first character (the simulations). A folder's
// pattern always sees the folder's own name from its first character.
enum class PatternStart { StartPos, FirstCharacter };

// The check of a run's Search pattern, made before the run renames, copies
// or lists anything, when the run's search and replace pass would run (when
// searches) in "Regular Expression" mode. The run is refused, with a message
// that names the pattern and the error icon whatever the message switch says
// (so an unattended run prints it and counts it as an error):
// - when the pattern does not compile (the message names the error);
// - when matching gives up on a listed name (a pattern such as (a+)+b on a
//   long name), since the pass could then rename some names and not others
//   (the message names the name).
// What the check found in each name stays in use while the check lives, so
// the run's pass matches no name that it saw a second time.
class SearchPatternCheck {
public:
    SearchPatternCheck(AppState& state, const CommandSet& commands, const QString& title, bool searches,
                       PatternStart start = PatternStart::StartPos);

    bool refused() const { return refused_; }

private:
    bool refused_ = false;
    std::unique_ptr<KnownMatches> known_;
    std::optional<KnownMatches::InUse> inUse_;
};

// Whether passes hold the search and replace pass and its command is given.
template <std::size_t N>
bool searchPassGiven(const std::array<Pass, N>& passes, const CommandSet& commands) {
    return passGiven(Pass::SearchReplace, commands) && std::ranges::find(passes, Pass::SearchReplace) != passes.end();
}

// An entry whose new name the rule refused: the rule's message, with the
// warning icon, whatever the message switch says, and the run goes on with
// the next entry. While messages are on the message asks question too, and
// Cancel ends the run there.
RunOutcome refuseEntry(AppState& state, const RuleResult& refused, const QString& question);

}  // namespace tv
