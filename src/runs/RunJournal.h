#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "platform/RenameJournal.h"
#include "runs/RunSteps.h"

// The journal file of one rename run: every rename is on the disk in it
// before the rename itself is done, so a run cut short can be undone after a
// restart. Rows are written ahead a block at a time (the renames the next
// entries of the pass are to get) and the block is made durable before its
// first rename; a rename that differs from its block's row (a later Search#
// candidate) gets a durable row of its own first. When the run ends, the
// file goes: the journal object goes out of scope with the run.
//
// With an empty folder no file is kept. A journal that cannot be written (a
// full or read-only disk) is dropped and the run goes on without one, as it
// would have before journals existed.
namespace tv {

class RunJournal {
public:
    // A pass's first block covers 1,024 entries, each next one twice as
    // many as the one before, up to 65,536: a short run waits for few
    // entries' rows, and a long one makes the disk sync a handful of times
    // rather than once per thousand renames (each sync on ext4 also commits
    // the renames made since the last one).
    static constexpr std::size_t kFirstBlockEntries = 1024;
    static constexpr std::size_t kLargestBlockEntries = 65536;

    // The rename a pass is to make for an entry, when its rule gives one.
    using Plan = std::function<std::optional<RunPaths>(std::size_t entry)>;

    explicit RunJournal(QString folder) : folder_(std::move(folder)) {}

    // A new pass over entries entries; plan tells the rename of each.
    void beginPass(std::size_t entries, Plan plan);

    // Called just before the rename of entry from -> to.
    void aboutToRename(std::size_t entry, const QString& from, const QString& to);

    // The entry was handled without a rename: a row that named it no longer
    // holds. Not made durable on its own; the next block carries it.
    void leftAlone(std::size_t entry);

    // The run has ended: the file goes (before the end steps report it).
    void finish() { file_.remove(); dropped_ = true; }

    // The file's path, while there is one.
    QString path() const { return file_.path(); }

private:
    bool writing() const { return !folder_.isEmpty() && !dropped_; }
    void writeBlock(std::size_t first, const QString& from, const QString& to);
    bool appendRow(QByteArray& out, std::size_t entry, const QString& from, const QString& to);
    bool put(const QByteArray& bytes, bool durable);

    QString folder_;
    RenameJournalFile file_;
    bool dropped_ = false;
    std::uint32_t pass_ = 0;
    Plan plan_;
    std::size_t entries_ = 0;
    std::size_t blockStart_ = 0;
    std::size_t blockEnd_ = 0;          // no block yet when equal to blockStart_
    std::size_t blockEntries_ = kFirstBlockEntries;   // of the next block
    std::vector<QString> plannedTo_;    // per entry of the block; null: no row
    QByteArray fromBytes_, toBytes_;    // a row's paths, kept for their room
};

}  // namespace tv
