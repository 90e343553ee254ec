#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/IndexIterator.h"
#include "platform/LargeArrays.h"

namespace tv {

// The history's lines. A line is kept as its parts, shared with the rename
// list and the journal, and put together when it is read: a run over a
// million files would otherwise hold every path twice more.
class HistoryLines {
public:
    qsizetype size() const { return qsizetype(lines_.size()); }
    bool isEmpty() const { return lines_.empty(); }
    void clear() { Lines().swap(lines_); }
    QString operator[](qsizetype i) const;
    QString at(qsizetype i) const { return (*this)[i]; }
    QString last() const { return (*this)[size() - 1]; }
    operator QStringList() const;
    bool operator==(const QStringList& other) const;

    using const_iterator = IndexIterator<HistoryLines, qsizetype>;
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    friend struct HistoryLog;
    // folder + from, the separator, folder + to; full paths have no folder.
    struct Stored {
        QString folder;
        QString from;
        QString to;
        bool copy = false;
    };
    using Lines = std::vector<Stored, LargeArrayAllocator<Stored>>;
    Lines lines_;
};

// One line per rename ("   Renamed To   ") or copy ("   Copied As   ") of
// this program run, in the order they happened.
struct HistoryLog {
    HistoryLines lines;

    // Room for more lines, grown once for a pass rather than step by step.
    void reserveMore(std::size_t more) {
        auto& lines = this->lines.lines_;
        const std::size_t needed = lines.size() + more;
        if (needed > lines.capacity()) lines.reserve(std::max(needed, lines.capacity() + lines.capacity() / 2));
    }
    void appendRename(const QString& oldPath, const QString& newPath) {
        lines.lines_.push_back({QString(), oldPath, newPath, false});
    }
    // A rename within folder (ending in "/").
    void appendRename(const QString& folder, const QString& oldName, const QString& newName) {
        lines.lines_.push_back({folder, oldName, newName, false});
    }
    void appendCopy(const QString& source, const QString& target) {
        lines.lines_.push_back({QString(), source, target, true});
    }
};

}  // namespace tv
