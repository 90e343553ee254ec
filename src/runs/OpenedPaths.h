#pragma once

#include <QString>
#include <QStringList>

#include "runs/AppState.h"

// Files and folders the program is started with, as a file manager passes
// them ("Open With", a service menu) or a shell expands them (`*.jpg`): one
// path per argument, blanks included. They go to the rename list as a drop
// does.
namespace tv {

struct StartArguments {
    QStringList paths;     // existing files and folders, in the order given
    QStringList others;    // everything else, for the batch run
    QStringList missing;   // arguments that can only mean a file, yet name none
};

// Splits the program's arguments (without its own name): an argument that
// names an existing file or folder, absolute or relative to currentFolder,
// is a path (absolute, written without a trailing "/" or "." parts, ".."
// taken as the system takes it). "--" ends the options: every argument
// after it is a path, a name of digits or one that starts with "-"
// included. An argument after "--", or one with a "/" or a "." that is no
// whole number, that names nothing is missing. Any other argument is left
// to the batch run, which runs setting numbers and refuses the rest. Each
// argument stays whole: blanks never split it.
StartArguments splitStartArguments(FileSystem& fs, const QStringList& arguments, const QString& currentFolder);

// The absolute path an argument names, as the system resolves it: relative
// to currentFolder, and ".." as the parent of the folder the system finds
// before it (through a symbolic link that is not the folder written before
// it). Empty when a ".." cannot be resolved (a folder on the way missing).
QString absoluteArgumentPath(const QString& argument, const QString& currentFolder);

// Adds the paths to the rename list as a drop of them does (files to the
// file list, folders to the folder list) and shows the folder of the first
// path in the select window. When the paths hold folders and no file, the
// folder list is shown, as a user who opens folders wants to rename them.
void OpenPaths(AppState& state, const QStringList& paths);

}  // namespace tv
