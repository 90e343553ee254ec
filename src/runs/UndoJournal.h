#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <vector>

#include <QString>

#include "core/IndexIterator.h"
#include "platform/LargeArrays.h"

namespace tv {

struct UndoRow {
    QString OldPath;
    QString NewPath;
    QString NewName;
    bool operator==(const UndoRow&) const = default;
};

// The rows of the journal. A rename stays in its folder, so a row keeps the
// folder (shared with the rename list's entries) and the two names, and
// puts its paths together when it is read.
class UndoRows {
public:
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void clear() {
        Rows().swap(rows_);
        others_.clear();
    }
    // Empties the rows for a pass of up to entries renames. The room of the
    // last pass stays unless it is far more than this one needs: a run over
    // as many files again writes into memory it has touched already.
    void clearForPass(std::size_t entries) {
        if (rows_.capacity() > 4 * entries + 4096) Rows().swap(rows_);
        rows_.clear();
        others_.clear();
        rows_.reserve(entries);
    }
    // The rename of oldName to newName in folder (ending in "/").
    void pushRename(const QString& folder, const QString& oldName, const QString& newName) {
        rows_.push_back({folder, oldName, newName});
    }
    void push_back(const UndoRow& row);
    UndoRow operator[](std::size_t i) const;

    using const_iterator = IndexIterator<UndoRows>;
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Stored {
        QString folder;
        QString oldName;
        QString newName;
    };
    using Rows = std::vector<Stored, LargeArrayAllocator<Stored>>;
    Rows rows_;
    // Rows whose new path is not their folder and new name, as given.
    std::map<std::size_t, UndoRow> others_;
};

// The renames of the last rename pass, in the order they were done.
struct UndoJournal {
    UndoRows rows;
};

}  // namespace tv
