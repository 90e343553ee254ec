#pragma once

#include <algorithm>
#include <array>

#include <QString>

#include "core/CommandSet.h"
#include "runs/AppState.h"
#include "runs/Passes.h"

namespace tv {

// A Search pattern that does not compile is refused before a run renames,
// copies or lists anything: the message names the pattern and the error,
// with the error icon, whatever the message switch says (so an unattended
// run prints it and counts it as an error). Returns whether it refused.
// Callers ask only when their search and replace pass would run.
bool searchPatternRefused(AppState& state, const CommandSet& commands, const QString& title);

// Whether passes hold the search and replace pass and its command is given.
template <std::size_t N>
bool searchPassGiven(const std::array<Pass, N>& passes, const CommandSet& commands) {
    return passGiven(Pass::SearchReplace, commands) && std::ranges::find(passes, Pass::SearchReplace) != passes.end();
}

}  // namespace tv
