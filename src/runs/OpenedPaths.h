#pragma once

#include <QString>
#include <QStringList>

#include "runs/AppState.h"

// Files and folders the program is started with, as a file manager passes
// them ("Open With", a service menu): one absolute path per argument,
// blanks included. They go to the rename list as a drop does.
namespace tv {

struct StartArguments {
    QStringList paths;    // existing files and folders, in the order given
    QStringList others;   // everything else, for the batch run
};

// Splits the program's arguments (without its own name): an argument that
// is an absolute path of an existing file or folder is a path (written
// without a trailing "/" or "." parts); any other argument, a missing
// path included, is left to the batch run, which runs setting numbers and
// refuses the rest.
StartArguments splitStartArguments(FileSystem& fs, const QStringList& arguments);

// Adds the paths to the rename list as a drop of them does (files to the
// file list, folders to the folder list) and shows the folder of the first
// path in the select window. When the paths hold folders and no file, the
// folder list is shown, as a user who opens folders wants to rename them.
void OpenPaths(AppState& state, const QStringList& paths);

}  // namespace tv
