#pragma once

#include <span>

#include <QString>

namespace tv {

// Sorts names as the file listings order them: by name without regard to
// case, names equal but for case in their exact order. The beginning of
// each name is folded once instead of at every comparison, which is what a
// folder of 100,000 files spends its time on; such a folder is sorted in
// two halves on two threads. Takes any array of names: a QStringList, a
// std::vector whatever its allocator.
void sortNamesIgnoringCase(std::span<QString> names);

}  // namespace tv
