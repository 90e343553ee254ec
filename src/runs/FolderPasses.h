#pragma once

#include "core/CommandSet.h"
#include "core/RuleResult.h"
#include "platform/FileSystem.h"
#include "runs/RunSteps.h"

// The one pass a folder run makes, and how it turns a folder's full path into
// a new one. The folder run renames by it; the folder simulation lists it.
namespace tv {

enum class FolderPass { None, Prefix, Suffix, SearchReplace, Case };

// One text command per folder run: the first of prefix, suffix and search
// that is given, else the case rule when one is chosen.
FolderPass chooseFolderPass(const CommandSet& c);

// The folder's name: the part of the path after its last "/" (a trailing "/"
// is not a split).
QString lastComponent(const QString& path);

// The folder's new full path, or a skip, or a failure. Only the folder's own
// name changes, so parent folders keep naming paths that exist.
RuleResult newFolderPath(FolderPass pass, const QString& path, const CommandSet& c);

// The folder target test: refused as for files; taken when the lookup (files
// and folders, case ignored) gives exactly the new folder name.
TargetState folderTarget(FileSystem& fs, const RunPaths& paths);

}  // namespace tv
