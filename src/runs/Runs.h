#pragma once

#include "runs/AppState.h"

// The runs over the rename list. Each is one call that ends with its own end
// steps; failures are reported through the state's Prompt, never thrown.
namespace tv {

// The Rename button: the folder run in folders mode, else by the shown page
// the number or text branch of RenameRun, or the AttributeRun.
void RenameRun(AppState& state);
void FolderRenameRun(AppState& state);
void AttributeRun(AppState& state);
void CopyAsRun(AppState& state);
void UndoLastRename(AppState& state);
// The status text that tells, at start-up, that a rename run cut short is
// waiting in folder to be undone; empty when none is.
QString cutRunWaitingStatus(const QString& folder);

}  // namespace tv
