#pragma once

#include "platform/StatusReporter.h"
#include "selection/Selection.h"

namespace tv {

// Shows files or folders as a loaded batch setting asks: lists, captions,
// status text, count and the enabled states that go with the mode. Unlike
// the Show Folders / Show Files button it clears no commands and leaves the
// attribute boxes' and the Rename button's enabled states alone.
void setUpListMode(Selection& selection, StatusReporter& status, ListMode mode);

}  // namespace tv
