#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/CommandSet.h"
#include "core/DateFields.h"
#include "runs/Passes.h"

// The date fields of one run: the commands a pass applies to an entry, with
// the fields of its text filled in from that entry's file. Each entry's
// times are read once per run, when a pass first asks for them, and only
// for a pass whose text holds a field.
namespace tv {

class EntryDates {
public:
    explicit EntryDates(FileDateSource& source) : source_(source) {}

    // The commands pass applies to entry (its list position), named name,
    // whose file is at path: commands itself when the pass's text holds no
    // field or the pass surely leaves the name alone, else a
    // copy with the fields filled, kept in filled. nullptr when the file's
    // modification time cannot be read, so no name can be made for it. A
    // file without a date taken gets its modification time there.
    const CommandSet* commandsFor(Pass pass, const CommandSet& commands, std::size_t entry, const QString& name,
                                  const QString& path, std::optional<CommandSet>& filled);

private:
    struct Times {
        LocalStamp modified;
        std::optional<LocalStamp> taken;  // read when first asked for
    };

    Times& timesOf(std::size_t entry, const QString& path, bool withTaken);

    FileDateSource& source_;
    std::vector<std::optional<Times>> times_;
};

}  // namespace tv
