#pragma once

namespace tv {

// Lets the calling thread give way to the program's other threads when
// they compete for a processor: for work whose result can come a moment
// later (the widths of many names, for a list's extent), done beside work
// the user waits for (the window showing a run's result or a listing).
void giveWayToOtherThreads();

}  // namespace tv
