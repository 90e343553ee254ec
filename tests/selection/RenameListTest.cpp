/*
 * Checks RenameList by itself, without a Selection or a file system: where a new folder goes, that
 * duplicates are refused, and that the lookup by path follows each change. The folder order is
 * tested twice, first with a table of small examples and then by random steps applied both to the
 * real list and to a plain vector kept by referenceInsert. The last tests replace, remove and
 * clear entries and then insert the same paths again, which works only if the lookup was updated
 * together with the list.
 */
#include <random>

#include <QStringList>

#include <gtest/gtest.h>

#include "selection/RenameList.h"

namespace tv {
namespace {

// Reduces the folders to their paths so that a test can compare the order alone.
QStringList paths(const RenameList& list) {
    QStringList out;
    for (const FolderEntry& f : list.folders()) out << f.path;
    return out;
}

TEST(FolderDepth, CountsSlashes) {
    // The root and a folder directly in it both have one slash, so they share depth 1.
    EXPECT_EQ(folderDepth("/"), 1);
    EXPECT_EQ(folderDepth("/A"), 1);
    EXPECT_EQ(folderDepth("/A/B"), 2);
    EXPECT_EQ(folderDepth("/a/b/c/d/e/f/g/h/i/j"), 10);
}

// One example: the inserts run in sequence on an empty list, each with its own order rule, and
// expected is the final order from the top.
struct OrderCase {
    const char* name;
    std::vector<std::pair<QString, FolderOrder>> inserts;
    QStringList expected;
};

// Deeper folders stand above shallower ones. The two rules differ when a new folder is as deep as
// the first entry: Add puts it at the top, Add All does not. Take depths 3, 2, 1 and Add All of
// /x/y with depth 2: it is deeper than the last entry, so it goes before the first entry of depth
// 2 and not behind that run. The cases with depths 9 and 10 would fail if depths were compared as
// text.
TEST(FolderOrderRule, Examples) {
    const auto Add = FolderOrder::Add;
    const auto All = FolderOrder::AddAll;
    const std::vector<OrderCase> cases = {
        {"deepest first when added one by one", {{"/A", Add}, {"/A/B/C", Add}, {"/A/B", Add}},
         {"/A/B/C", "/A/B", "/A"}},
        {"depth 10 goes before depth 9",
         {{"/1/2/3/4/5/6/7/8/9", Add}, {"/1/2/3/4/5/6/7/8/9/10", Add}},
         {"/1/2/3/4/5/6/7/8/9/10", "/1/2/3/4/5/6/7/8/9"}},
        {"depth 10 goes before depth 9 with Add All",
         {{"/1/2/3/4/5/6/7/8/9", All}, {"/1/2/3/4/5/6/7/8/9/10", All}},
         {"/1/2/3/4/5/6/7/8/9/10", "/1/2/3/4/5/6/7/8/9"}},
        {"Add of an equal depth to all goes to the top", {{"/X", Add}, {"/Y", Add}, {"/Z", Add}},
         {"/Z", "/Y", "/X"}},
        {"Add All of an equal depth to all goes to the end", {{"/X", All}, {"/Y", All}, {"/Z", All}},
         {"/X", "/Y", "/Z"}},
        {"Add of /Z after /X and /Y added all", {{"/X", All}, {"/Y", All}, {"/Z", Add}}, {"/Z", "/X", "/Y"}},
        {"equal to the last run only: end", {{"/a/b/c", Add}, {"/X", Add}, {"/Y", Add}}, {"/a/b/c", "/X", "/Y"}},
        {"equal to a middle run: before its first entry",
         {{"/a/b/c", All}, {"/a/b", All}, {"/a", All}, {"/x/y", All}},
         {"/a/b/c", "/x/y", "/a/b", "/a"}},
        {"between two runs", {{"/a/b/c/d", All}, {"/a", All}, {"/x/y", Add}}, {"/a/b/c/d", "/x/y", "/a"}},
        {"deeper than all with Add All: top", {{"/a", All}, {"/a/b/c", All}}, {"/a/b/c", "/a"}},
        {"a duplicate is not inserted again", {{"/a", All}, {"/a/b", All}, {"/a", Add}}, {"/a/b", "/a"}},
    };
    for (const OrderCase& c : cases) {
        RenameList list;
        for (const auto& [path, order] : c.inserts) list.insertFolder(path, order);
        // EXPECT with the case name lets the remaining cases run after a failure.
        EXPECT_EQ(paths(list), c.expected) << c.name;
        for (const FolderEntry& f : list.folders()) EXPECT_EQ(f.depth, folderDepth(f.path)) << c.name;
    }
}

// The rule as written, over a plain list, to hold the real one against.
void referenceInsert(std::vector<FolderEntry>& list, const QString& path, FolderOrder order) {
    // The duplicate check comes first, so a path already present keeps its place whichever rule is
    // asked for.
    for (const FolderEntry& f : list)
        if (f.path == path) return;
    FolderEntry e{path, folderDepth(path)};
    // An empty list has no front or back, so it has to be handled before the depths are compared.
    if (list.empty()) {
        list.push_back(e);
    } else if (order == FolderOrder::Add && e.depth >= list.front().depth) {
        // Add wins at equal depth too: /Y added to a list holding only /X goes above it. Add All
        // skips this branch and reaches the next one, which puts /Y at the end.
        list.insert(list.begin(), e);
    } else if (e.depth <= list.back().depth) {
        // No deeper than the last entry, so the end keeps the order.
        list.push_back(e);
    } else {
        // The walk needs no end check: the new folder is deeper than the last entry here, so it
        // stops there at the latest.
        auto it = list.begin();
        while (it->depth > e.depth) ++it;
        list.insert(it, e);
    }
}

TEST(FolderOrderRule, MatchesTheRuleAsWrittenThroughInsertsRemovesAndRenames) {
    // The fixed seed gives the same steps on every run, so a failing round and step can be
    // repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        RenameList list;
        std::vector<FolderEntry> reference;
        for (int step = 0; step < 300; ++step) {
            // Of ten values, 0 to 6 insert, 7 and 8 remove, and 9 renames. On an empty list the
            // last two kinds do nothing.
            int what = int(random() % 10);
            if (what < 7) {
                QString path;
                int depth = 1 + int(random() % 6);
                // Only four names per level and at most six levels make repeated paths common; at
                // depth 1 there are just four. That exercises the refusal of duplicates.
                for (int d = 0; d < depth; ++d) path += "/" + QString::number(random() % 4);
                FolderOrder order = random() % 2 ? FolderOrder::Add : FolderOrder::AddAll;
                // Has to be read before the insert, since afterwards the path is present either
                // way.
                const bool fresh = !list.containsFolder(path);
                std::size_t at = 0;
                EXPECT_EQ(list.insertFolder(path, order, &at), fresh);
                referenceInsert(reference, path, order);
                if (fresh) {
                    ASSERT_LT(at, list.folders().size());
                    EXPECT_EQ(list.folders()[at].path, path) << "the position it reports";
                }
            } else if (what < 9 && !reference.empty()) {
                std::size_t i = random() % reference.size();
                list.removeFolder(i);
                reference.erase(reference.begin() + std::ptrdiff_t(i));
            } else if (!reference.empty()) {
                std::size_t i = random() % reference.size();
                // The step number makes the new path unique within the round, and the added text
                // has no slash, so the depth stored in the reference stays right.
                QString renamed = reference[i].path + "r" + QString::number(step);
                list.replaceFolder(i, renamed);
                reference[i].path = renamed;
            }
            // Comparing now and then shows a difference close to the step that caused it, without
            // comparing both lists 300 times per round.
            if (step % 17 == 0) {
                ASSERT_EQ(list.folders(), reference) << "round " << round << " step " << step;
            }
        }
        ASSERT_EQ(list.folders(), reference) << "round " << round;
        // The lists matching is not enough: the lookup must also know every path left after the
        // removals and renames.
        for (const FolderEntry& f : reference) EXPECT_TRUE(list.containsFolder(f.path));
    }
}

TEST(RenameListFiles, DuplicatesAreRefusedAndTheSetFollowsChanges) {
    RenameList list;
    EXPECT_TRUE(list.appendFile({"/d/a.txt", "a.txt", "/d/"}));
    EXPECT_TRUE(list.appendFile({"/d/b.txt", "b.txt", "/d/"}));
    EXPECT_FALSE(list.appendFile({"/d/a.txt", "a.txt", "/d/"}));
    EXPECT_TRUE(list.appendFile({"/d/A.txt", "A.txt", "/d/"})) << "case matters";
    ASSERT_EQ(list.files().size(), 3u);

    // Only the path and the name are passed; the entry keeps its position and its folder.
    list.replaceFile(0, "/d/new.txt", "new.txt");
    EXPECT_EQ(list.files()[0], (RenameEntry{"/d/new.txt", "new.txt", "/d/"}));
    EXPECT_FALSE(list.containsFile("/d/a.txt"));
    EXPECT_FALSE(list.appendFile({"/d/new.txt", "new.txt", "/d/"}));
    // The replaced path is free again, while the new one is refused just above.
    EXPECT_TRUE(list.appendFile({"/d/a.txt", "a.txt", "/d/"}));

    // The list is now new.txt, b.txt, A.txt, a.txt, so position 1 is b.txt.
    list.removeFile(1);
    EXPECT_FALSE(list.containsFile("/d/b.txt"));
    EXPECT_TRUE(list.appendFile({"/d/b.txt", "b.txt", "/d/"}));
    EXPECT_EQ(list.files().back().fullPath, "/d/b.txt");

    list.clearFiles();
    EXPECT_TRUE(list.files().empty());
    // Accepted only because clearing the files also forgot their paths.
    EXPECT_TRUE(list.appendFile({"/d/a.txt", "a.txt", "/d/"}));
}

TEST(RenameListFolders, ClearAndReplaceKeepTheSetCurrent) {
    RenameList list;
    list.insertFolder("/a/b", FolderOrder::AddAll);
    list.insertFolder("/a", FolderOrder::AddAll);
    ASSERT_EQ(paths(list), (QStringList{"/a/b", "/a"}));
    // The replaced folder keeps position 0; nothing is sorted again.
    list.replaceFolder(0, "/a/c");
    EXPECT_EQ(paths(list), (QStringList{"/a/c", "/a"}));
    EXPECT_FALSE(list.containsFolder("/a/b"));
    EXPECT_TRUE(list.containsFolder("/a/c"));
    list.clearFolders();
    EXPECT_TRUE(list.folders().empty());
    // The same path was in the list before the clear, so a leftover in the lookup would refuse it.
    EXPECT_TRUE(list.insertFolder("/a/c", FolderOrder::Add));
    EXPECT_EQ(paths(list), (QStringList{"/a/c"}));
}

}  // namespace
}  // namespace tv
