#pragma once

#include <QByteArray>

// A rename that changes only the case of a name, on a disk that does not
// tell names apart by case, goes in two steps through a hidden name of its
// own. That name follows from the path renamed alone, so a journal that
// holds the rename holds it too: an undo after a kill between the two steps
// finds the file there.
namespace tv {

// The hidden name of the attempt-th try (from 0) for the path from, in the
// same folder. A try whose name is taken goes on with the next.
QByteArray caseStepName(const QByteArray& from, int attempt);

// How many tries a rename makes before it gives up.
inline constexpr int kCaseStepAttempts = 100;

}  // namespace tv
