// RefreshSelectLists of a folder of 100,000 files, beside a plain readdir of
// the same folder whose names are then sorted. Both take turns and are
// timed in CPU seconds, kernel time included.

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "BenchUtil.h"
#include "SelectionBench.h"
#include "platform/PosixFileSystem.h"

namespace {

using namespace tv;
using namespace tv::bench;

std::size_t sortedReaddir(const QByteArray& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return 0;
    while (dirent* d = ::readdir(dir)) {
        if (d->d_name[0] == '.' && (d->d_name[1] == '\0' || (d->d_name[1] == '.' && d->d_name[2] == '\0'))) continue;
        if (d->d_type == DT_DIR) continue;
        names.emplace_back(d->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names.size();
}

}  // namespace

int main() {
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/tv-bench-refresh-XXXXXX"));
    const QString folder = tmp.path() + QStringLiteral("/many/");
    QDir().mkpath(folder);
    const QByteArray folderBytes = QFile::encodeName(folder);
    for (int i = 0; i < 100000; ++i) touch(folderBytes + QStringLiteral("Photo_%1.jpg").arg(i, 6, 10, QLatin1Char('0')).toUtf8());

    PosixFileSystem fs;
    SelectionRig rig(fs);
    Selection& s = rig.selection;
    s.selectedFolder = folder;
    s.listedFolder = folder;
    std::size_t listed = 0;
    sortedReaddir(folderBytes);  // warm the cache for both
    const auto [baseline, ours] = bestOfTurns(11, [&] { return cpuTimeOnce([&] { listed = sortedReaddir(folderBytes); }); },
                                              [&] { return cpuTimeOnce([&] { s.RefreshSelectLists(); }); });
    if (listed != s.selectList.files.size())
        std::fprintf(stderr, "listed %zu against %zu\n", s.selectList.files.size(), listed);
    printComparison("refresh_select_lists", ours, baseline, 2.0);
    return 0;
}
