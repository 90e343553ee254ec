#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <vector>

#include <QString>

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
        std::vector<Stored>().swap(rows_);
        others_.clear();
    }
    // The rename of oldName to newName in folder (ending in "/").
    void pushRename(const QString& folder, const QString& oldName, const QString& newName) {
        rows_.push_back({folder, oldName, newName});
    }
    void push_back(const UndoRow& row);
    UndoRow operator[](std::size_t i) const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = UndoRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = UndoRow;
        const_iterator(const UndoRows* rows, std::size_t i) : rows_(rows), i_(i) {}
        UndoRow operator*() const { return (*rows_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const UndoRows* rows_;
        std::size_t i_;
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Stored {
        QString folder;
        QString oldName;
        QString newName;
    };
    std::vector<Stored> rows_;
    // Rows whose new path is not their folder and new name, as given.
    std::map<std::size_t, UndoRow> others_;
};

// The renames of the last rename pass, in the order they were done.
struct UndoJournal {
    UndoRows rows;
};

}  // namespace tv
