#pragma once

#include <vector>

#include <QString>

namespace tv {

struct UndoRow {
    QString OldPath;
    QString NewPath;
    QString NewName;
    bool operator==(const UndoRow&) const = default;
};

// The renames of the last rename pass, in the order they were done.
struct UndoJournal {
    std::vector<UndoRow> rows;
};

}  // namespace tv
