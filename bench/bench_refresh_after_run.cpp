// The listing a rename run ends with: a folder of 100,000 files whose every
// file is in the rename list under the name it has now, each name's width
// known, is listed again by RefreshSelectLists. Beside it a C walk of the
// same folder (readdir and fstatat). Wall time, as the listing may use the
// second processor; the two take turns so a busy moment hits both alike.
//
// Lines:
//   refresh_after_run_100000        the listing after a run (against the C walk)
//   refresh_first_listing_100000    the same folder listed with no width known

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "BenchUtil.h"
#include "CWalk.h"
#include "SelectionBench.h"
#include "platform/PosixFileSystem.h"

using namespace tv;
using namespace tv::bench;

int main() {
    constexpr int kFiles = 100000;
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/tv-bench-refresh-after-run-XXXXXX"));
    const QString folder = tmp.path() + QStringLiteral("/many/");
    QDir().mkpath(folder);
    const QByteArray folderBytes = QFile::encodeName(folder);
    for (int i = 0; i < kFiles; ++i)
        touch(folderBytes + QStringLiteral("new_Photo_%1.jpg").arg(i, 7, 10, QLatin1Char('0')).toUtf8());

    PosixFileSystem fs;
    SelectionRig rig(fs);
    Selection& s = rig.selection;
    s.selectedFolder = folder;
    s.listedFolder = folder;
    s.RefreshSelectLists();
    for (const SelectFile& file : s.selectList.files) s.renameList.appendFile(file.folder, file.name);
    // The rename list as a run leaves it: every file, in the listing's
    // order, given a name the run made (not the listing's text), measured.
    const auto run = [&] {
        for (std::size_t i = 0; i < s.renameList.files().size(); ++i) {
            const QString& name = s.renameList.files().name(i);
            s.renameList.renameFile(i, QString(name.constData(), name.size()));
            s.renameList.setFileWidth(i, float(7 * name.size()));
        }
    };

    double walk = 1e300, after = 1e300;
    for (int i = 0; i < 9; ++i) {
        walk = std::min(walk, timeCWalk(folderBytes));
        run();
        after = std::min(after, timeOnce([&] { s.RefreshSelectLists(); }));
    }
    if (s.selectList.files.size() != std::size_t(kFiles)) std::fprintf(stderr, "listed %zu\n", s.selectList.files.size());
    printComparison("refresh_after_run_" + std::to_string(kFiles), after, walk, 1.0);

    s.renameList.clearFiles();
    double first = 1e300;
    for (int i = 0; i < 5; ++i) {
        walk = std::min(walk, timeCWalk(folderBytes));
        first = std::min(first, timeOnce([&] { s.RefreshSelectLists(); }));
    }
    printComparison("refresh_first_listing_" + std::to_string(kFiles), first, walk, 1.3);
    return 0;
}
