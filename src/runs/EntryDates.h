#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <QStringList>

#include "core/CommandSet.h"
#include "core/DateFields.h"
#include "runs/DateReadAhead.h"
#include "runs/Passes.h"
#include "selection/RenameList.h"

// The date fields of one run: the commands a pass applies to an entry, with
// the fields of its text filled in from that entry's file. Each entry's
// times are read once per run, when a pass first asks for them, and only
// for a pass whose text holds a field.
namespace tv {

class EntryDates {
public:
    explicit EntryDates(FileDateSource& source) : source_(source) {}

    EntryDates(const EntryDates&) = delete;
    EntryDates& operator=(const EntryDates&) = delete;

    // The commands pass applies to entry (its list position), named name,
    // whose file is at path: commands itself when the pass's text holds no
    // field or the pass surely leaves the name alone, else a
    // copy with the fields filled, kept in filled. nullptr when the file's
    // modification time cannot be read, so no name can be made for it. A
    // file without a date taken gets its modification time there.
    const CommandSet* commandsFor(Pass pass, const CommandSet& commands, std::size_t entry, const QString& name,
                                  const QString& path, std::optional<CommandSet>& filled);

    // Why commandsFor gave nullptr for the file at path, read again.
    QString whyNoTimes(const QString& path) { return source_.whyNoModified(path); }

    // Whether commandsFor may fill fields for pass: otherwise it gives
    // commands itself for every entry and reads nothing.
    static bool fillsFields(Pass pass, const CommandSet& commands);

    // While the returned object lives, the times pass will ask for are read
    // ahead on another thread, for the files as listed now (names: the
    // names the pass goes by, when they differ from the listed ones). It
    // must end before the list changes other than by the pass's own
    // renames, and ends the reading when it goes.
    class ReadAheadScope {
    public:
        explicit ReadAheadScope(EntryDates* dates) : dates_(dates) {}
        ~ReadAheadScope() {
            if (dates_) dates_->endReadAhead();
        }
        ReadAheadScope(const ReadAheadScope&) = delete;
        ReadAheadScope& operator=(const ReadAheadScope&) = delete;

    private:
        EntryDates* dates_;
    };
    [[nodiscard]] ReadAheadScope readAhead(Pass pass, const CommandSet& commands, const FileEntries& files,
                                           const QStringList* names = nullptr);

    // Fewer entries to read than this are read by the pass alone: a thread
    // would cost more than it saves.
    static constexpr std::size_t kReadAheadEntries = 8;

private:
    using Times = EntryTimes;

    Times& timesOf(std::size_t entry, const QString& path, bool withTaken);
    void endReadAhead();

    FileDateSource& source_;
    std::vector<std::optional<Times>> times_;
    std::unique_ptr<DateReadAhead> readAhead_;
};

}  // namespace tv
