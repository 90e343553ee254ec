/*
 * Splits a rename given as full paths into a folder and two names, and joins them again on
 * reading.
 */
#include "runs/UndoJournal.h"

#include "selection/PathText.h"

namespace tv {

void UndoRows::push_back(const UndoRow& row) {
    const qsizetype slash = row.OldPath.lastIndexOf(QLatin1Char('/'));
    const QString folder = row.OldPath.left(slash + 1);
    // The key is the index the row is about to get, so this runs before rows_ grows.
    if (!isFolderPlusName(row.NewPath, folder, row.NewName)) others_[rows_.size()] = row;
    rows_.push_back({folder, row.OldPath.mid(slash + 1), row.NewName});
}

UndoRow UndoRows::operator[](std::size_t i) const {
    if (!others_.empty()) {
        const auto other = others_.find(i);
        if (other != others_.end()) return other->second;
    }
    const Stored& row = rows_[i];
    return {row.folder + row.oldName, row.folder + row.newName, row.newName};
}

}  // namespace tv
