#pragma once

#include <QString>

// Where the program keeps the files it writes beside itself: the batch
// settings file, the print copy "Temp.txt" and the history's save folder.
// That is the program's own folder when the user can write there and the
// program is not installed under a system prefix (/usr, /usr/local, /bin,
// /sbin): a copy of its own. Otherwise, also for root, it is the per-user
// configuration folder "<config>/Vyx".
namespace tv {

// The decision itself, for any pair of folders. The per-user folder is
// created when it is chosen. Neither result ends in "/".
QString dataFolderFor(const QString& programFolder, const QString& userConfigFolder);

// The decision for this program: its executable's folder and the user's
// configuration folder ($XDG_CONFIG_HOME, through QStandardPaths).
QString dataFolder();

// The folder dataFolder() gives, without creating the per-user one: for
// what must not write anything (a dry run).
QString dataFolderUncreated();

}  // namespace tv
