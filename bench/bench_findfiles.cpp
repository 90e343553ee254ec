// The recursive search over a tree of 100,000 files in 1,000 folders, beside
// a plain readdir walk that asks fstatat about every entry of the same tree.
// Both take turns and are timed in CPU seconds, kernel time included.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include <QTemporaryDir>

#include "BenchUtil.h"
#include "SelectionBench.h"
#include "platform/PosixFileSystem.h"

namespace {

using namespace tv;
using namespace tv::bench;

// One Walk is handed by reference through the whole recursion, so its counts add up across folders
// and a new pass needs a fresh one.
struct Walk {
    std::uint64_t files = 0;
    std::uint64_t folders = 0;
    std::uint64_t total = 0;
    std::vector<std::string> names;
};

// Adds everything below folder to w; folder itself is not counted. The path must end in "/", since
// entry names are appended to it directly.
void walk(const std::string& folder, Walk& w) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int fd = ::dirfd(dir);
    // Subfolders are kept until this folder's stream is closed, so only one directory is open at a
    // time however deep the tree goes.
    std::vector<std::string> subfolders;
    while (dirent* d = ::readdir(dir)) {
        // Only "." and ".." are skipped, as following them would never end; other names with a
        // leading dot count.
        if (d->d_name[0] == '.' && (d->d_name[1] == '\0' || (d->d_name[1] == '.' && d->d_name[2] == '\0'))) continue;
        struct stat st {};
        // Links are not followed, so a link to a folder counts as a file and cannot lead the walk
        // in a circle.
        if (::fstatat(fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            subfolders.emplace_back(folder + d->d_name + "/");
            ++w.folders;
        } else {
            w.names.emplace_back(d->d_name);
            w.total += std::uint64_t(st.st_size);
            ++w.files;
        }
    }
    ::closedir(dir);
    for (const std::string& sub : subfolders) walk(sub, w);
}

}  // namespace

int main() {
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/tv-bench-findfiles-XXXXXX"));
    const QString root = tmp.path() + QStringLiteral("/tree/");
    // 10 folders of 99 subfolders each: 1,000 folders, 100 files in each.
    QStringList leaves;
    for (int g = 0; g < 10; ++g) {
        const QString top = root + QStringLiteral("group%1/").arg(g);
        leaves << top;
        for (int d = 0; d < 99; ++d) leaves << top + QStringLiteral("folder%1/").arg(d);
    }
    for (const QString& folder : leaves) {
        QDir().mkpath(folder);
        const QByteArray bytes = QFile::encodeName(folder);
        for (int i = 0; i < 100; ++i) touch(bytes + QStringLiteral("img_%1.jpg").arg(i, 4, 10, QLatin1Char('0')).toUtf8());
    }

    PosixFileSystem fs;
    SelectionRig rig(fs);
    Selection& s = rig.selection;
    s.selectedFolder = root;
    const std::string rootText = QFile::encodeName(root).toStdString();
    Walk w;
    walk(rootText, w);  // warm the cache for both
    const auto [baseline, ours] = bestOfTurns(5, [&] {
        // Reset outside the timed call: otherwise the warm-up and five turns would add up to
        // 600,000 files, and freeing the old names would be timed.
        w = Walk();
        return cpuTimeOnce([&] { walk(rootText, w); });
    }, [&] { return cpuTimeOnce([&] { s.RecurseFolders(); }); });
    // Both sides hold their last turn's result here. A mismatch is only reported; the ratio is
    // still printed.
    if (w.files != s.selectList.files.size() || w.folders != s.selectList.folders.size())
        std::fprintf(stderr, "found %zu files in %zu folders against %llu in %llu\n", s.selectList.files.size(),
                     s.selectList.folders.size(), (unsigned long long)w.files, (unsigned long long)w.folders);
    printComparison("findfiles", ours, baseline, 2.0);
    return 0;
}
