#include "runs/EntryDates.h"

#include <system_error>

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

// Whether pass reads the file of the entry named name at all. A name
// without the searched text is skipped whatever replaces it: its file need
// not be read. A pattern is no text to look for, so its names are all read.
bool readsFileOf(Pass pass, const CommandSet& commands, const QString& name) {
    return pass != Pass::SearchReplace || patternModeSelected(commands) || name.contains(commands.search);
}

}  // namespace

EntryDates::Times& EntryDates::timesOf(std::size_t entry, const QString& path, bool withTaken) {
    if (entry >= times_.size()) times_.resize(entry + 1);
    std::optional<Times>& times = times_[entry];
    if (!times && readAhead_) {
        // A time that could not be read is read again: the file may be back.
        std::optional<Times> read = readAhead_->take(entry, path);
        if (read && read->modified.isValid()) times = std::move(read);
    }
    if (!times) times = readEntryTimes(source_, path, withTaken);
    return *times;
}

bool EntryDates::fillsFields(Pass pass, const CommandSet& commands) {
    QString CommandSet::*const text = fieldText(pass);
    return text && dateFieldsIn(commands.*text).any();
}

const CommandSet* EntryDates::commandsFor(Pass pass, const CommandSet& commands, std::size_t entry,
                                          const QString& name, const QString& path,
                                          std::optional<CommandSet>& filled) {
    QString CommandSet::*const text = fieldText(pass);
    if (!text) return &commands;
    const DateFieldUse use = dateFieldsIn(commands.*text);
    if (!use.any()) return &commands;
    if (!readsFileOf(pass, commands, name)) return &commands;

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

EntryDates::ReadAheadScope EntryDates::readAhead(Pass pass, const CommandSet& commands, const FileEntries& files,
                                                 const QStringList* names) {
    endReadAhead();
    QString CommandSet::*const text = fieldText(pass);
    if (!text || !source_.concurrentReads()) return ReadAheadScope(nullptr);
    const DateFieldUse use = dateFieldsIn(commands.*text);
    if (!use.any()) return ReadAheadScope(nullptr);

    // The entries the pass will read, but for those an earlier pass has
    // read: what they still lack is read when asked for.
    std::vector<DateReadAhead::File> toRead(files.size());
    std::size_t count = 0;
    for (std::size_t e = 0; e < files.size(); ++e) {
        if (e < times_.size() && times_[e]) continue;
        const QString& name = names ? (*names)[qsizetype(e)] : files.name(e);
        if (!readsFileOf(pass, commands, name)) continue;
        toRead[e] = {files.folder(e), files.name(e)};
        ++count;
    }
    if (count < kReadAheadEntries) return ReadAheadScope(nullptr);
    try {
        readAhead_ = std::make_unique<DateReadAhead>(source_, std::move(toRead), use.taken);
    } catch (const std::system_error&) {
        // No thread to be had: the pass reads its files itself, as ever.
        return ReadAheadScope(nullptr);
    }
    return ReadAheadScope(this);
}

// What was read ahead but never asked for is dropped: a pass that did not
// reach every entry ends its run.
void EntryDates::endReadAhead() { readAhead_.reset(); }

}  // namespace tv
