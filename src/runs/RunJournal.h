#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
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
// While the renames of one block are made, the next block is planned and
// then written and made durable on a second thread, so the run seldom
// waits for the disk. Its rows are of renames not made yet, as every row of
// a block is before its renames: the undo of a cut run tells from the disk
// which renames happened. A row that no longer holds is only marked so
// once its block is in the file, so the mark always comes after the row.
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
    ~RunJournal() { waitForNextBlock(); }
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    // A new pass over entries entries; plan tells the rename of each.
    void beginPass(std::size_t entries, Plan plan);

    // Called just before the rename of entry from -> to.
    void aboutToRename(std::size_t entry, const QString& from, const QString& to);

    // The entry was handled without a rename: a row that named it no longer
    // holds. Not made durable on its own; the next block carries it.
    void leftAlone(std::size_t entry);

    // The run has ended: the file goes (before the end steps report it).
    void finish();

    // The file's path, while there is one.
    QString path() const { return file_.path(); }

private:
    struct Row {
        std::size_t entry;
        QString from;
        QString to;
    };
    // Entries [start, end) of the pass and the target each one's row names
    // (null: no row).
    struct Block {
        std::size_t start = 0;
        std::size_t end = 0;
        std::vector<QString> plannedTo;
        bool holds(std::size_t entry) const { return entry >= start && entry < end; }
    };

    bool writing() const { return !folder_.isEmpty() && !dropped_; }
    // The size of the next block that starts at first.
    Block nextBlock(std::size_t first);
    void writeBlock(std::size_t first, const QString& from, const QString& to);
    void planNextBlock();
    // Makes the block written ahead the current one when it holds entry;
    // false when no block holds it.
    bool reach(std::size_t entry);
    // Waits for the block written ahead; drops the journal if it failed.
    void waitForNextBlock();
    void drop();
    bool put(const QByteArray& bytes, bool durable);

    QString folder_;
    RenameJournalFile file_;
    std::mutex appending_;            // one append to the file at a time
    bool dropped_ = false;
    std::uint32_t pass_ = 0;
    Plan plan_;
    std::size_t entries_ = 0;
    std::size_t blockEntries_ = kFirstBlockEntries;   // of the next block
    Block block_;                     // the block the renames are in
    Block next_;                      // written ahead, while writer_ runs
    std::thread writer_;
    bool writerFailed_ = false;       // the writer's, read once it ended
    QByteArray fromBytes_, toBytes_;  // a row's paths, kept for their room
    QByteArray bytes_;                // the rows of a block, likewise
    QByteArray nextBytes_;            // the writer's
};

}  // namespace tv
