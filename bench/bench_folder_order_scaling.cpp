// The folder order rule: Add All and Add of 40,000 folders of mixed depth
// against 20,000, into an empty folder list. Both should grow about
// linearly, however the depths are mixed. The two sizes take turns, so a
// busy moment of the machine hits both alike; times are CPU times.

#include <random>

#include "BenchUtil.h"
#include "SelectionBench.h"

namespace {

using namespace tv;
using namespace tv::bench;

std::vector<tv::SelectFolder> mixedDepths(int count) {
    std::mt19937 random(42);
    std::vector<tv::SelectFolder> folders;
    folders.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        QString path;
        const int depth = 1 + int(random() % 14);
        for (int d = 1; d < depth; ++d) path += QStringLiteral("/p") + QString::number(d);
        path += QStringLiteral("/f") + QString::number(i);
        folders.push_back(tv::SelectFolder{path, true});
    }
    return folders;
}

struct FolderCase {
    FolderCase(int count, bool all) : rig(fs), all(all) {
        CommandSet commands;
        rig.selection.ToggleFolderMode(commands);
        rig.selection.selectList.folders = mixedDepths(count);
    }
    double time() {
        rig.selection.RemoveAll();
        return cpuTimeOnce([&] { all ? rig.selection.AddAll() : rig.selection.AddSelected(); });
    }
    MemoryFileSystem fs;
    SelectionRig rig;
    bool all;
};

void compare(const char* name, bool all) {
    FolderCase small(20000, all), large(40000, all);
    const auto [bestSmall, bestLarge] = bestOfTurns(15, [&] { return small.time(); }, [&] { return large.time(); });
    std::printf("%s: %s of 20,000 folders %.4f s, 40,000 folders %.4f s\n", name, all ? "Add All" : "Add",
                bestSmall, bestLarge);
    printRatio(name, bestLarge / bestSmall, 2.5);
}

}  // namespace

int main() {
    compare("folder_order_scaling", true);
    compare("folder_order_scaling_add", false);
    return 0;
}
