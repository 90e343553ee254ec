#pragma once

namespace tv {

// Lets the calling thread give way to the program's other threads when
// they compete for a processor: for work whose result is wanted only at
// the end (the widths of the names a run gives), done beside work the user
// waits for (the renames and the planning of the next ones).
void giveWayToOtherThreads();

}  // namespace tv
