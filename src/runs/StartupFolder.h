#pragma once

#include <QString>
#include <QStringList>

#include "runs/AppState.h"

namespace tv {

// The drive a folder lies on: the longest of the drives (mount points) that
// is the folder itself or one of its parents; "/" when none is.
QString driveOfFolder(const QString& folder, const QStringList& drives);

// The start-up timer's work on the select window: the stored startup drive
// and folder when both are set and can still be applied, else the start
// folder below. Falling back says nothing to the user.
void ApplyStartupFolder(AppState& state, const QString& home);

// Loading the main window: the start folder on its drive, the drive list
// set from the selected folder and that folder listed.
void ShowStartFolder(AppState& state, const QString& home);

// The select window on folder: the drive list takes its drive, the tree
// selects it and it is listed.
void ShowFolder(AppState& state, const QString& folder);

// Where a start without a stored folder opens: the user's home folder
// (home, from userHomeFolder) when it can be listed and its drive answers,
// else the file system root.
QString startFolder(AppState& state, const QString& home);

}  // namespace tv
