// Add All of 200,000 select-list entries against 100,000 into a rename list
// that already holds an entry, so every entry meets the presence check; and
// the same for a drop of as many files. Both should grow about linearly.
// The two sizes take turns, so a busy moment of the machine hits both alike;
// times are CPU times.

#include "BenchUtil.h"
#include "SelectionBench.h"

namespace {

using namespace tv;
using namespace tv::bench;

std::vector<SelectFile> selectFiles(int count) {
    std::vector<SelectFile> files;
    files.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        QString folder = QStringLiteral("/bench/d%1/").arg(i % 997);
        files.push_back(SelectFile{QStringLiteral("file%1.txt").arg(i, 7, 10, QLatin1Char('0')), folder, false});
    }
    return files;
}

void seed(Selection& s) {
    s.RemoveAll();
    s.renameList.appendFile(RenameEntry{QStringLiteral("/seed/a.txt"), QStringLiteral("a.txt"), QStringLiteral("/seed/")});
}

struct AddAllCase {
    explicit AddAllCase(int count) : rig(fs) { rig.selection.selectList.files = selectFiles(count); }
    double time() {
        seed(rig.selection);
        return cpuTimeOnce([&] { rig.selection.AddAll(); });
    }
    MemoryFileSystem fs;
    SelectionRig rig;
};

struct DropCase {
    explicit DropCase(int count) : rig(fs) {
        for (const SelectFile& f : selectFiles(count)) paths.append(f.folder + f.name);
    }
    double time() {
        seed(rig.selection);
        return cpuTimeOnce([&] { rig.selection.AddDropped(paths); });
    }
    MemoryFileSystem fs;
    SelectionRig rig;
    QStringList paths;
};

template <typename Case>
void compare(const char* name, const char* what) {
    Case small(100000), large(200000);
    const auto [bestSmall, bestLarge] = bestOfTurns(11, [&] { return small.time(); }, [&] { return large.time(); });
    std::printf("%s: 100,000 %s %.4f s, 200,000 %s %.4f s\n", name, what, bestSmall, what, bestLarge);
    printRatio(name, bestLarge / bestSmall, 2.2);
}

}  // namespace

int main() {
    compare<AddAllCase>("add_all_scaling", "entries");
    compare<DropCase>("add_dropped_scaling", "items");
    return 0;
}
