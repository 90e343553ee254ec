#pragma once

// A list laid out in newspaper columns: entries fill the visible height from
// top to bottom, then go on in the next column to the right. Each column is
// one visible width wide, or as wide as the list's horizontal extent when
// that is wider, so every entry can be read whole by scrolling sideways.
namespace tv {

struct NewspaperColumns {
    int rowsPerColumn = 1;
    int columnWidth = 0;
    int columnCount = 0;

    int columnOf(int index) const { return index / rowsPerColumn; }
    int rowOf(int index) const { return index % rowsPerColumn; }
    // Width of everything, the horizontal scroll range's base.
    int totalWidth() const { return columnCount * columnWidth; }
};

// count entries of rowHeight pixels in a list whose visible part is
// visibleWidth x visibleHeight; extent from the horizontal-extent rule.
// At least one row per column, even when not one whole row fits.
NewspaperColumns newspaperColumns(int count, int rowHeight, int visibleWidth, int visibleHeight, int extent);

}  // namespace tv
