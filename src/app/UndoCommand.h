#pragma once

#include <optional>

// "tessavane --undo": takes back the rename runs that a crash, a kill or a
// power cut cut short, without a window, for the unattended case.
namespace tv {

// With "--undo" as the only argument: undoes every run cut short whose
// journal is in the data folder, prints each file taken back to standard
// output and each that could not be, and each journal kept whole, to
// standard error, and gives the exit status: 0 when nothing is left to
// undo, 1 otherwise. With "--undo --discard": removes the waiting journals
// without undoing anything. Otherwise nothing.
std::optional<int> answerUndoRequest(int argc, char* argv[]);

}  // namespace tv
