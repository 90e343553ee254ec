#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "core/CommandSet.h"
#include "core/DateFields.h"
#include "runs/FolderPasses.h"
#include "selection/RenameList.h"

// The date fields of a folder pass: "<date>" and "<time>" are the folder's
// own modification time, and so are "<taken>" and "<taken-time>", since a
// folder has no date taken (a file without one goes by its modification
// time too).
namespace tv {

class FolderDates {
public:
    // For a pass whose text holds a field, reads the time of every folder
    // listed, before any is renamed: the deepest folders are renamed first,
    // and each rename changes the time of the folder it lies in, which would
    // then be named by the run's own moment.
    FolderDates(FolderPass pass, const CommandSet& commands, const std::vector<FolderEntry>& folders,
                FileDateSource& source);

    // The commands for folder j (its list position): commands itself when
    // the pass fills no field, else a copy with the fields filled, kept in
    // filled. nullptr when the folder's time could not be read.
    const CommandSet* commandsFor(std::size_t j, const CommandSet& commands, std::optional<CommandSet>& filled) const;
    // Why commandsFor gave nullptr for folder j.
    QString whyNoTime(std::size_t j) const;

private:
    QString CommandSet::*text_ = nullptr;  // the pass's text, when it holds a field
    std::vector<LocalStamp> times_;
    std::map<std::size_t, QString> reasons_;  // of the folders whose time could not be read
};

}  // namespace tv
