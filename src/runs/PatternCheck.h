#pragma once

#include <QString>

#include "core/CommandSet.h"
#include "runs/AppState.h"

namespace tv {

// A Search pattern that does not compile is refused before a run renames,
// copies or lists anything: the message names the pattern and the error,
// with the error icon, whatever the message switch says (so an unattended
// run prints it and counts it as an error). Returns whether it refused.
// Callers ask only when their search and replace pass would run.
bool searchPatternRefused(AppState& state, const CommandSet& commands, const QString& title);

}  // namespace tv
