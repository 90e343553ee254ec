#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "selection/RenameList.h"

namespace tv {
namespace {

// The file list against a plain vector of entries, over random appends,
// renames, moves to another folder and removals. Folders come as separate
// texts with equal contents, and names repeat, so duplicates, hash
// collisions of equal paths and entries shifted by a removal all occur.
TEST(RenameListFiles, FollowsAPlainListThroughRandomChanges) {
    const std::vector<QString> folderTexts = {"/a/", "/a/b/", "/", "/c/"};
    std::mt19937 random(7);
    auto folder = [&] {
        // A fresh copy each time, not sharing the text of the one before.
        const QString& f = folderTexts[random() % folderTexts.size()];
        return QString(f.constData(), f.size());
    };
    auto name = [&] { return QStringLiteral("n%1.txt").arg(random() % 40); };
    for (int round = 0; round < 5; ++round) {
        RenameList list;
        std::vector<RenameEntry> reference;
        auto held = [&](const QString& path) {
            for (const RenameEntry& e : reference)
                if (e.fullPath == path) return true;
            return false;
        };
        for (int step = 0; step < 600; ++step) {
            const unsigned what = random() % 10;
            if (what < 5 || reference.empty()) {
                const QString f = folder(), n = name();
                const bool fresh = !held(f + n);
                ASSERT_EQ(list.appendFile(f, n), fresh) << (f + n).toStdString();
                if (fresh) reference.push_back({f + n, n, f});
            } else if (what < 7) {
                const std::size_t i = random() % reference.size();
                const QString n = name();
                if (held(reference[i].folder + n)) continue;  // a run never renames onto a listed file
                list.renameFile(i, n);
                reference[i] = {reference[i].folder + n, n, reference[i].folder};
            } else if (what < 8) {
                const std::size_t i = random() % reference.size();
                const QString f = folder(), n = name();
                if (held(f + n)) continue;
                list.replaceFile(i, f + n, n);
                reference[i] = {f + n, n, f};
            } else {
                const std::size_t i = random() % reference.size();
                list.removeFile(i);
                reference.erase(reference.begin() + std::ptrdiff_t(i));
            }
            if (step % 13 == 0) {
                ASSERT_EQ(std::vector<RenameEntry>(list.files()), reference) << "step " << step;
            }
        }
        ASSERT_EQ(std::vector<RenameEntry>(list.files()), reference) << "round " << round;
        for (const QString& f : folderTexts)
            for (int n = 0; n < 40; ++n) {
                const QString path = f + QStringLiteral("n%1.txt").arg(n);
                EXPECT_EQ(list.containsFile(path), held(path)) << path.toStdString();
            }
    }
}

// A kept width belongs to the name it was measured for.
TEST(RenameListFiles, AWidthGoesWithItsName) {
    RenameList list;
    list.appendFile("/d/", "a.txt", 35);
    list.appendFile("/d/", "bb.txt", -1);
    EXPECT_EQ(list.files().width(0), 35);
    EXPECT_EQ(list.knownWidth("/d/", "a.txt"), 35);
    EXPECT_LT(list.knownWidth("/d/", "bb.txt"), 0) << "never measured";
    EXPECT_LT(list.knownWidth("/e/", "a.txt"), 0) << "not in the list";
    list.setFileWidth(1, 42);
    EXPECT_EQ(list.knownWidth("/d/", "bb.txt"), 42);
    list.renameFile(0, "longer.txt");
    EXPECT_LT(list.files().width(0), 0) << "a new name is measured again";
    EXPECT_LT(list.knownWidth("/d/", "a.txt"), 0);
}

}  // namespace
}  // namespace tv
