#include <gtest/gtest.h>

#include "selection/NewspaperColumns.h"

namespace tv {
namespace {

TEST(NewspaperColumnsTest, EntriesFillAColumnTopToBottomThenTheNextToTheRight) {
    // 10 rows of 16 pixels fit in 165; 23 entries make three columns.
    const NewspaperColumns layout = newspaperColumns(23, 16, 400, 165, 0);
    EXPECT_EQ(layout.rowsPerColumn, 10);
    EXPECT_EQ(layout.columnCount, 3);
    EXPECT_EQ(layout.columnWidth, 400);
    EXPECT_EQ(layout.totalWidth(), 1200);
    struct Place { int index, column, row; };
    for (const Place p : {Place{0, 0, 0}, Place{9, 0, 9}, Place{10, 1, 0}, Place{22, 2, 2}}) {
        EXPECT_EQ(layout.columnOf(p.index), p.column) << p.index;
        EXPECT_EQ(layout.rowOf(p.index), p.row) << p.index;
    }
}

TEST(NewspaperColumnsTest, EdgeSizes) {
    struct Case { int count, rowHeight, width, height, extent, rows, columns, columnWidth; };
    const Case cases[] = {
        {0, 16, 400, 165, 0, 10, 0, 400},     // empty list: no columns
        {10, 16, 400, 160, 0, 10, 1, 400},    // exactly full
        {11, 16, 400, 160, 0, 10, 2, 400},    // one over
        {3, 16, 400, 10, 0, 1, 3, 400},       // not one row fits: still one per column
        {5, 16, 400, 165, 650, 10, 1, 650},   // wider lines widen every column
        {5, 0, 0, 0, 0, 1, 5, 1},             // nothing measured yet
    };
    for (const Case& c : cases) {
        const NewspaperColumns layout = newspaperColumns(c.count, c.rowHeight, c.width, c.height, c.extent);
        EXPECT_EQ(layout.rowsPerColumn, c.rows) << c.count << "/" << c.height;
        EXPECT_EQ(layout.columnCount, c.columns) << c.count << "/" << c.height;
        EXPECT_EQ(layout.columnWidth, c.columnWidth) << c.count << "/" << c.extent;
    }
}

}  // namespace
}  // namespace tv
