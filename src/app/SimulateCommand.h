#pragma once

#include <optional>

// `tessavane --simulate 3 5`: the dry run of batch settings from the shell,
// without a window and without changing anything on disk.
namespace tv {

// With "--simulate" among the arguments: simulates each setting number
// among the others, prints one line per entry to standard output and the
// messages to standard error, and gives the exit status (0 when no error
// message came up, 1 otherwise). Otherwise nothing.
std::optional<int> answerSimulateRequest(int argc, char* argv[]);

}  // namespace tv
