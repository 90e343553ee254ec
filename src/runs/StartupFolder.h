#pragma once

#include <QString>
#include <QStringList>

#include "runs/AppState.h"

namespace tv {

// The drive a folder lies on: the longest of the drives (mount points) that
// is the folder itself or one of its parents; "/" when none is.
QString driveOfFolder(const QString& folder, const QStringList& drives);

// The start-up timer's work on the select window: the stored startup drive
// and folder when both are set and can still be applied, else the file
// system root. Falling back says nothing to the user.
void ApplyStartupFolder(AppState& state);

// Loading the main window: drive "/" and its root folder, then the drive
// list set from the selected folder and that folder listed.
void ShowStartFolder(AppState& state);

}  // namespace tv
