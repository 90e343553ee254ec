#pragma once

#include "core/CommandSet.h"
#include "runs/AppState.h"

// The page buttons and the buttons that typing into the command boxes
// enables, as state: the window shows what these leave in the AppState.
namespace tv {

// The heading over the pages for each page.
QString commandPageHeading(CommandPage page);

// A page button: shows the page, sets the heading, the "Simulation Mode"
// box and the Rename and Copy As buttons.
void ShowCommandPage(AppState& state, CommandPage page);

// A key was typed into a command box (after its filter, refused or not):
// the boxes that give a command enable Rename and Copy As while the file
// list has entries, and always Clear Commands.
void CommandKeyTyped(AppState& state, CommandField field);

// A key was typed into the text of the Case choice: Rename, Copy As and
// Clear Commands are enabled whatever the list holds.
void CaseKeyTyped(AppState& state);

}  // namespace tv
