/*
 * Fills the date fields in a folder pass's text from modification times that the constructor reads
 * once, so later lookups by list position touch no file.
 */
#include "runs/FolderDates.h"

namespace tv {

namespace {

QString CommandSet::*fieldText(FolderPass pass) {
    switch (pass) {
    case FolderPass::Prefix: return &CommandSet::prefix;
    case FolderPass::Suffix: return &CommandSet::suffix;
    case FolderPass::SearchReplace: return &CommandSet::replace;
    default: return nullptr;
    }
}

}  // namespace

FolderDates::FolderDates(FolderPass pass, const CommandSet& commands, const std::vector<FolderEntry>& folders,
                         FileDateSource& source) {
    QString CommandSet::*const text = fieldText(pass);
    // With text_ left null, commandsFor hands back the caller's commands unchanged.
    if (!text || !dateFieldsIn(commands.*text).any()) return;
    text_ = text;
    times_.reserve(folders.size());
    for (std::size_t j = 0; j < folders.size(); ++j) {
        // Unreadable times are stored too, so index j in times_ stays folder j's list position.
        times_.push_back(source.modified(folders[j].path));
        if (!times_.back().isValid()) reasons_[j] = source.whyNoModified(folders[j].path);
    }
}

const CommandSet* FolderDates::commandsFor(std::size_t j, const CommandSet& commands,
                                           std::optional<CommandSet>& filled) const {
    if (!text_) return &commands;
    if (j >= times_.size() || !times_[j].isValid()) return nullptr;
    // Copying afresh keeps the fields in commands for the next folder; the returned pointer is
    // good only while filled holds this copy.
    filled = commands;
    filled.value().*text_ = fillDateFields(commands.*text_, times_[j], times_[j]);
    return &*filled;
}

QString FolderDates::whyNoTime(std::size_t j) const {
    const auto it = reasons_.find(j);
    return it == reasons_.end() ? QString() : it->second;
}

}  // namespace tv
