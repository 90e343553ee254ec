#include "runs/EntryDates.h"

#include "core/PatternRule.h"

namespace tv {

namespace {

// The text of the pass that may hold fields, or nullptr.
QString CommandSet::*fieldText(Pass pass) {
    switch (pass) {
    case Pass::Prefix: return &CommandSet::prefix;
    case Pass::Suffix: return &CommandSet::suffix;
    case Pass::SearchReplace: return &CommandSet::replace;
    default: return nullptr;
    }
}

}  // namespace

EntryDates::Times& EntryDates::timesOf(std::size_t entry, const QString& path, bool withTaken) {
    if (entry >= times_.size()) times_.resize(entry + 1);
    std::optional<Times>& times = times_[entry];
    if (!times) {
        if (withTaken) {
            const FileDateSource::Both both = source_.modifiedAndTaken(path);
            times = Times{both.modified, both.taken};
        } else {
            times = Times{source_.modified(path), std::nullopt};
        }
    }
    return *times;
}

const CommandSet* EntryDates::commandsFor(Pass pass, const CommandSet& commands, std::size_t entry,
                                          const QString& name, const QString& path,
                                          std::optional<CommandSet>& filled) {
    QString CommandSet::*const text = fieldText(pass);
    if (!text) return &commands;
    const DateFieldUse use = dateFieldsIn(commands.*text);
    if (!use.any()) return &commands;
    // A name without the searched text is skipped whatever replaces it: its
    // file need not be read. A pattern is no text to look for, so its names
    // are all read.
    if (pass == Pass::SearchReplace && !patternModeSelected(commands) && !name.contains(commands.search))
        return &commands;

    Times& times = timesOf(entry, path, use.taken);
    if (!times.modified.isValid()) {
        // The file may have come back since; ask again next time.
        times_[entry].reset();
        return nullptr;
    }
    if (use.taken && !times.taken) times.taken = source_.taken(path);
    // A file without a date taken goes by its modification time.
    if (use.taken && !times.taken->isValid()) times.taken = times.modified;
    filled = commands;
    filled.value().*text = fillDateFields(commands.*text, times.modified, times.taken.value_or(LocalStamp{}));
    return &*filled;
}

}  // namespace tv
