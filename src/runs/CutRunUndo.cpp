#include "runs/CutRunUndo.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include "platform/CaseStep.h"
#include "platform/DurableWrite.h"
#include "platform/PosixPath.h"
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

// Only a path from the root, without "." or ".." in it, names one place
// whatever folder the undo is started in.
bool absolute(const QString& path) {
    if (!path.startsWith(QLatin1Char('/'))) return false;
    for (const QStringView part : QStringView(path).split(QLatin1Char('/')))
        if (part == u"." || part == u"..") return false;
    return true;
}

QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
QString folderOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The row of each entry and pass that counts (the last one), in the order
// the run made them: by pass, then by entry. Left-alone rows are not renames.
std::vector<const JournalRow*> rowsThatCount(const std::vector<JournalRow>& rows) {
    std::map<std::pair<std::uint32_t, std::uint64_t>, const JournalRow*> last;
    for (const JournalRow& row : rows)
        if (row.kind == RowKind::Rename || row.kind == RowKind::LeftAlone) last[{row.pass, row.entry}] = &row;
    std::vector<const JournalRow*> ordered;
    ordered.reserve(last.size());
    for (const auto& [key, row] : last)
        if (row->kind == RowKind::Rename) ordered.push_back(row);
    return ordered;
}

// What the journal's reached and later-run rows tell about when the run
// renamed what.
struct RunTimes {
    std::map<std::uint32_t, std::uint64_t> reachedEnd;   // per pass: no entry from here on was reached
    std::optional<JournalRow> lastReached;               // the last block the run came to
    std::optional<JournalTime> laterRun;                 // the first later run

    explicit RunTimes(const std::vector<JournalRow>& rows) {
        for (const JournalRow& row : rows) {
            if (row.kind == RowKind::Reached) {
                std::uint64_t& end = reachedEnd[row.pass];
                end = std::max(end, row.end);
                lastReached = row;
            } else if (row.kind == RowKind::LaterRun && (!laterRun || row.time < *laterRun)) {
                laterRun = row.time;
            }
        }
    }

    bool reached(const JournalRow& row) const {
        const auto it = reachedEnd.find(row.pass);
        return it != reachedEnd.end() && row.entry < it->second;
    }
    // Renamed, if at all, before the last block was reached.
    bool beforeLastBlock(const JournalRow& row) const {
        return lastReached && (row.pass < lastReached->pass ||
                               (row.pass == lastReached->pass && row.entry < lastReached->entry));
    }
};

using FileKey = std::pair<std::uint64_t, std::uint64_t>;   // device, inode

std::optional<FileState> stateAt(const QString& path) {
    QByteArray bytes;
    if (posix::encodePath(path, bytes)) return std::nullopt;
    return fileStateAt(bytes);
}

bool sameFile(const FileState& a, const FileState& b) {
    return a.identity.device == b.identity.device && a.identity.inode == b.identity.inode;
}
bool isRowsFile(const FileState& s, const JournalRow& row) {
    return s.identity.device == row.identity.device && s.identity.inode == row.identity.inode;
}

// Whether the row changes the case of a name alone.
bool caseOnly(const QString& from, const QString& to) {
    return folderOf(from) == folderOf(to) && nameOf(from) != nameOf(to) &&
           nameOf(from).compare(nameOf(to), Qt::CaseInsensitive) == 0;
}

// The hidden name of a case-only rename's first step that holds the row's
// file: the run's (from the old path) or an undo's (from the new path),
// either cut short between its two steps.
std::optional<QByteArray> caseStepHolding(const JournalRow& row) {
    for (const QByteArray& base : {row.from, row.to}) {
        for (int attempt = 0; attempt < kCaseStepAttempts; ++attempt) {
            const QByteArray step = caseStepName(base, attempt);
            const std::optional<FileState> s = fileStateAt(step);
            if (!s) break;   // the tries take the first free name
            if (isRowsFile(*s, row) && (!s->regular || s->identity.size == row.identity.size)) return step;
        }
    }
    return std::nullopt;
}

// The empty file a rename on a disk without hard links holds its target
// with before the second step: this user's, and empty. (Its mode, 0600 when
// made, is not kept by every disk that needs one.)
bool isPlaceholder(const FileState& s) { return s.regular && s.mine && s.identity.size == 0; }

// One undo over the waiting journals of a folder.
class CutRunUndo {
public:
    CutRunUndo(FileSystem& fs, const std::function<void(const CutRunUndoReport&)>& report)
        : fs_(fs), report_(report) {}

    CutRunUndoResult result;

    void journalKept(const QString& path, const QString& why) {
        ++result.journalsKept;
        if (report_) report_({{}, {}, false, why, path});
    }

    // What happens to one row.
    enum class Verdict { Undone, Kept, KeptQuietly, Dropped };

    Verdict undoRow(const JournalRow& row, const RunTimes& times, const std::set<std::uint64_t>& keptEntries) {
        using namespace undoReasons;
        CutRunUndoReport r{pathOf(row.to), pathOf(row.from), false, {}, {}};
        auto keep = [&](const QString& why) {
            r.reason = why;
            ++result.notUndone;
            if (report_) report_(r);
            return Verdict::Kept;
        };
        if (r.newPath.isNull() || r.oldPath.isNull()) {
            r.newPath = QString::fromUtf8(row.to);
            r.oldPath = QString::fromUtf8(row.from);
            return keep(kNotNamed);
        }
        if (!absolute(r.newPath) || !absolute(r.oldPath)) return keep(kNotAbsolute);
        // A later pass of the same entry could not go back: this one waits
        // for it, as the file is not where this row left it.
        if (keptEntries.count(row.entry)) return Verdict::KeptQuietly;
        const std::optional<FileState> folder = stateAt(folderOf(r.newPath));
        if (!folder || !folder->folder) return keep(kFolderMissing);

        const bool caseChange = caseOnly(r.oldPath, r.newPath);
        if (caseChange)
            if (const std::optional<QByteArray> step = caseStepHolding(row)) return undoCaseStep(*step, row, r, keep);

        // Nothing under the new name: the rename did not happen, or the file
        // is gone. Where names match without regard to case, a case-only
        // rename happened only if the folder holds the new spelling.
        const std::optional<FileState> atNew = stateAt(r.newPath);
        if (!atNew || (caseChange && !spelled(r.newPath))) return Verdict::Dropped;
        // There, the old name of a case-only rename finds the renamed entry
        // itself (under an inode number of its own, through some FUSE file
        // systems): only the listing tells whether the old spelling is taken.
        const std::optional<FileState> atOld =
            caseChange && !spelled(r.oldPath) ? std::nullopt : stateAt(r.oldPath);
        if (atOld && !sameFile(*atOld, *atNew)) {
            // The run's file still under its old name: the rename did not
            // happen (another file holds the new name, as the run found it).
            if (isRowsFile(*atOld, row) || !isRowsFile(*atNew, row)) return Verdict::Dropped;
            if (times.reached(row)) return keep(kOldNameTaken);
            return Verdict::Dropped;
        }

        if (!isRowsFile(*atNew, row)) return keep(kNotThisRunsFile);
        if (atNew->regular && atNew->identity.size != row.identity.size) return keep(kNotThisRunsFile);
        if (!times.reached(row)) return keep(kRenamedSince);
        // A file this undo moved already (a later pass's row) has a time of
        // this undo's making.
        if (atNew->regular && !moved_.count({atNew->identity.device, atNew->identity.inode})) {
            if (times.beforeLastBlock(row) && atNew->changed > times.lastReached->time) return keep(kRenamedSince);
            if (times.laterRun && atNew->changed >= *times.laterRun) return keep(kRenamedSince);
        }
        const FsError e = fs_.RenamePath(r.newPath, r.oldPath);
        if (!e.ok()) return keep(e.description);
        return undone(r, atNew->identity);
    }

    // The row's file under the hidden name of a case-only rename cut short:
    // it goes to its old name, past the empty placeholder of the step
    // after, if one is there.
    template <typename Keep>
    Verdict undoCaseStep(const QByteArray& step, const JournalRow& row, CutRunUndoReport& r, Keep keep) {
        for (const QString& path : {r.newPath, r.oldPath}) {
            QByteArray bytes;
            if (posix::encodePath(path, bytes)) return keep(undoReasons::kNotNamed);
            const std::optional<FileState> there = fileStateAt(bytes);
            if (!there || isRowsFile(*there, row)) continue;
            if (!isPlaceholder(*there) || ::unlink(bytes.constData()) != 0) return keep(undoReasons::kOldNameTaken);
        }
        const FsError e = fs_.RenamePath(QString::fromUtf8(step), r.oldPath);
        if (!e.ok()) return keep(e.description);
        return undone(r, row.identity);
    }

    Verdict undone(CutRunUndoReport& r, const FileIdentity& identity) {
        if (auto it = spellings_.find(folderOf(r.oldPath)); it != spellings_.end()) {
            it->second.remove(nameOf(r.newPath));
            it->second.insert(nameOf(r.oldPath));
        }
        r.undone = true;
        ++result.undone;
        moved_.insert({identity.device, identity.inode});
        renamedIn_.insert(folderOf(r.oldPath));
        if (report_) report_(r);
        return Verdict::Undone;
    }

    // What was renamed back reaches the disk before the journal that
    // could redo it goes.
    void syncRenamed() {
        for (const QString& folder : renamedIn_) syncFolder(QFile::encodeName(folder));
        renamedIn_.clear();
    }

private:
    // Whether path's folder holds its name spelt exactly so: the folder is
    // listed once, however many rows name it, and kept up with the renames
    // back, so a folder that ignores case costs one listing, not one a row.
    bool spelled(const QString& path) {
        const QString folder = folderOf(path);
        auto it = spellings_.find(folder);
        if (it == spellings_.end()) {
            const QStringList names =
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            it = spellings_.emplace(folder, QSet<QString>(names.begin(), names.end())).first;
        }
        return it->second.contains(nameOf(path));
    }

    FileSystem& fs_;
    std::map<QString, QSet<QString>> spellings_;   // by folder
    const std::function<void(const CutRunUndoReport&)>& report_;
    std::set<FileKey> moved_;
    QSet<QString> renamedIn_;
};

}  // namespace

bool cutRunsWaiting(const QString& folder) { return !folder.isEmpty() && !leftOverJournals(folder).isEmpty(); }

WaitingCutRuns waitingCutRuns(const QString& folder) {
    WaitingCutRuns waiting;
    if (folder.isEmpty()) return waiting;
    for (const QString& path : leftOverJournals(folder)) {
        ++waiting.journals;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            waiting.renames += qint64(rowsThatCount(readJournal(file.readAll()).rows).size());
        if (waiting.newestTime.isEmpty()) {
            // "TessaVane-run-yyyyMMdd-HHmmss-zzz-pid.journal", in UTC.
            const QString name = QFileInfo(path).fileName();
            const QDateTime utc = QDateTime::fromString(name.mid(14, 15), QStringLiteral("yyyyMMdd-HHmmss"));
            if (utc.isValid()) {
                QDateTime at = utc;
                at.setTimeZone(QTimeZone::utc());
                waiting.newestTime = at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            }
        }
    }
    return waiting;
}

CutRunUndoResult undoCutRuns(FileSystem& fs, const QString& folder,
                             const std::function<void(std::size_t, std::size_t)>& progress,
                             const std::function<void(const CutRunUndoReport&)>& report) {
    CutRunUndo undo(fs, report);
    if (folder.isEmpty()) return undo.result;
    // Journals in a folder others can write could name any file of this
    // user's: none of them is read.
    if (const QString distrust = journalFolderDistrust(folder); !distrust.isEmpty()) {
        for (const QString& path : leftOverJournals(folder))
            undo.journalKept(path, QStringLiteral("not read: ") + distrust);
        return undo.result;
    }
    removeUnfinishedJournals(folder);
    // Every journal is held for the whole undo, so the count is known first.
    std::vector<std::unique_ptr<HeldJournal>> journals;
    std::vector<std::vector<const JournalRow*>> rowLists;
    std::size_t total = 0;
    for (const QString& path : leftOverJournals(folder)) {
        auto held = std::make_unique<HeldJournal>(path);
        if (!held->isHeld()) {
            // Another undo has it, or it cannot be trusted.
            if (!held->problem().isEmpty()) undo.journalKept(path, QStringLiteral("not read: ") + held->problem());
            continue;
        }
        const JournalContents& contents = held->contents();
        if (!contents.readable()) {
            // Even the whole rows of a damaged journal are not undone: the
            // rows after the damage may say the run never came to them.
            undo.journalKept(path, journalStateText(contents.state));
            continue;
        }
        rowLists.push_back(rowsThatCount(contents.rows));
        total += rowLists.back().size();
        journals.push_back(std::move(held));
    }
    std::size_t at = 0;
    for (std::size_t j = 0; j < journals.size(); ++j) {
        const JournalContents& contents = journals[j]->contents();
        const RunTimes times(contents.rows);
        std::set<const JournalRow*> kept;
        std::set<std::uint64_t> keptEntries;
        const std::vector<const JournalRow*>& rows = rowLists[j];
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (progress) progress(at++, total);
            const JournalRow& row = **it;
            const CutRunUndo::Verdict verdict = undo.undoRow(row, times, keptEntries);
            if (verdict == CutRunUndo::Verdict::Kept || verdict == CutRunUndo::Verdict::KeptQuietly) {
                kept.insert(&row);
                keptEntries.insert(row.entry);
            }
        }
        undo.syncRenamed();
        // The rows kept, with what tells when the run renamed what. Should
        // the file stay as it was, the next undo finds the rows undone here
        // not to have happened: nothing is done twice.
        std::vector<JournalRow> keep;
        for (const JournalRow& row : contents.rows)
            if (kept.count(&row) || row.kind == RowKind::Reached || row.kind == RowKind::LaterRun) keep.push_back(row);
        QString error;
        if (!journals[j]->keepOnly(keep, &error))
            undo.journalKept(journals[j]->path(), QStringLiteral("could not be rewritten: ") + error);
    }
    return undo.result;
}

int discardCutRuns(const QString& folder, const std::function<void(const CutRunUndoReport&)>& report) {
    int discarded = 0;
    if (folder.isEmpty()) return 0;
    removeUnfinishedJournals(folder);
    for (const QString& path : leftOverJournals(folder)) {
        HeldJournal held(path);
        QString error = held.problem();
        // One that cannot be trusted is not this user's to remove.
        if (held.isHeld() && held.discard(&error)) {
            ++discarded;
            if (report) report({{}, {}, true, {}, path});
        } else if (!error.isEmpty() && report) {
            report({{}, {}, false, error, path});
        }
    }
    return discarded;
}

}  // namespace tv
