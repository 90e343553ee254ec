/*
 * Turns a list's measurements into its column grid.
 */
#include "selection/NewspaperColumns.h"

#include <algorithm>

namespace tv {

NewspaperColumns newspaperColumns(int count, int rowHeight, int visibleWidth, int visibleHeight, int extent) {
    NewspaperColumns layout;
    // At least 1, as columnOf and rowOf divide by it.
    layout.rowsPerColumn = rowHeight > 0 ? std::max(1, visibleHeight / rowHeight) : 1;
    layout.columnWidth = std::max({visibleWidth, extent, 1});
    // Rounds up: 10 entries at 4 rows give 13 / 4 = 3.
    layout.columnCount = count > 0 ? (count + layout.rowsPerColumn - 1) / layout.rowsPerColumn : 0;
    return layout;
}

}  // namespace tv
