#include <gtest/gtest.h>

#include "runs/HistoryLog.h"
#include "runs/UndoJournal.h"

namespace tv {
namespace {

// Rows are kept as a folder and two names where they can be; every row
// reads back as it was given, also one whose paths are in two folders or
// whose new path does not end in its new name.
TEST(UndoRows, ReadBackAsGiven) {
    const std::vector<UndoRow> given = {
        {"/x/a", "/x/b", "b"},
        {"/x/a", "/y/b", "b"},
        {"/x/a", "/x/b", "c"},
        {"a", "b", "b"},
        {"/", "/x", "x"},
        {"", "", ""},
    };
    UndoRows rows;
    for (const UndoRow& row : given) rows.push_back(row);
    rows.pushRename("/f/", "old", "new");
    ASSERT_EQ(rows.size(), given.size() + 1);
    for (std::size_t i = 0; i < given.size(); ++i) EXPECT_EQ(rows[i], given[i]) << i;
    EXPECT_EQ(rows[given.size()], (UndoRow{"/f/old", "/f/new", "new"}));
    rows.clear();
    EXPECT_TRUE(rows.empty());
    rows.push_back({"/x/a", "/x/b", "b"});
    EXPECT_EQ(rows[0], (UndoRow{"/x/a", "/x/b", "b"})) << "nothing left of the rows before";
}

TEST(HistoryLines, EachFormReadsAsItsLine) {
    HistoryLog log;
    log.appendRename("/a/one", "/a/two");
    log.appendRename("/f/", "x.txt", "new_x.txt");
    log.appendCopy("/a/two", "/b/three");
    const QStringList expected = {"/a/one   Renamed To   /a/two", "/f/x.txt   Renamed To   /f/new_x.txt",
                                  "/a/two   Copied As   /b/three"};
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(QStringList(log.lines), expected);
    EXPECT_EQ(log.lines.last(), expected.last());
    log.lines.clear();
    EXPECT_TRUE(log.lines.isEmpty());
}

}  // namespace
}  // namespace tv
