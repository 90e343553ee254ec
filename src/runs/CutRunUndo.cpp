#include "runs/CutRunUndo.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "platform/RenameJournal.h"

namespace tv {

namespace {

// The path a row's bytes name, or a null text when the program could not
// name them exactly.
QString pathOf(const QByteArray& bytes) {
    QString path = QString::fromUtf8(bytes);
    if (path.toUtf8() != bytes) return {};
    // A folder may have been listed with a "/" at its end.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The row of each entry and pass that counts (the last one), in the order
// the run made them: by pass, then by entry.
std::vector<const JournalRow*> rowsThatCount(const std::vector<JournalRow>& rows) {
    std::map<std::pair<std::uint32_t, std::uint64_t>, const JournalRow*> last;
    for (const JournalRow& row : rows) last[{row.pass, row.entry}] = &row;
    std::vector<const JournalRow*> ordered;
    ordered.reserve(last.size());
    for (const auto& [key, row] : last)
        if (!row->leftAlone) ordered.push_back(row);
    return ordered;
}

}  // namespace

bool cutRunsWaiting(const QString& folder) { return !folder.isEmpty() && !leftOverJournals(folder).isEmpty(); }

CutRunUndoResult undoCutRuns(FileSystem& fs, const QString& folder,
                             const std::function<void(std::size_t, std::size_t)>& progress,
                             const std::function<void(const CutRunUndoReport&)>& report) {
    CutRunUndoResult result;
    if (folder.isEmpty()) return result;
    removeUnfinishedJournals(folder);
    // Every journal is held for the whole undo, so the count is known first.
    std::vector<std::unique_ptr<HeldJournal>> journals;
    std::vector<std::vector<const JournalRow*>> rowLists;
    std::size_t total = 0;
    for (const QString& path : leftOverJournals(folder)) {
        auto held = std::make_unique<HeldJournal>(path);
        if (!held->isHeld()) continue;   // another undo has it
        rowLists.push_back(rowsThatCount(held->contents().rows));
        total += rowLists.back().size();
        journals.push_back(std::move(held));
    }
    std::size_t at = 0;
    for (std::size_t j = 0; j < journals.size(); ++j) {
        std::vector<JournalRow> kept;
        const std::vector<const JournalRow*>& rows = rowLists[j];
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (progress) progress(at++, total);
            const JournalRow& row = **it;
            CutRunUndoReport r{pathOf(row.to), pathOf(row.from), false, {}};
            if (r.newPath.isNull() || r.oldPath.isNull()) {
                r.reason = QStringLiteral("the journal names it in bytes the program cannot name exactly");
                r.newPath = QString::fromUtf8(row.to);
                r.oldPath = QString::fromUtf8(row.from);
            } else {
                const QString newName = nameOf(r.newPath);
                const QString atOld = fs.StoredName(r.oldPath);
                // Where names match without regard to case, the old name of a
                // case-only rename finds the renamed entry itself.
                const bool oldFree = atOld.isEmpty() || atOld == newName;
                if (fs.StoredName(r.newPath) != newName || !oldFree) continue;   // it did not happen
                const FsError e = fs.RenamePath(r.newPath, r.oldPath);
                r.undone = e.ok();
                r.reason = e.description;
            }
            if (r.undone) {
                ++result.undone;
            } else {
                ++result.notUndone;
                kept.push_back(row);
            }
            if (report) report(r);
        }
        std::reverse(kept.begin(), kept.end());
        // Should the file stay as it was, the next undo finds the rows
        // undone here not to have happened: nothing is done twice.
        journals[j]->keepOnly(kept, nullptr);
    }
    return result;
}

}  // namespace tv
