// A rename run over 100,000 files in one folder: per file the target test
// (FindName of the new name) and RenamePath, against the bare system call a
// program without those guarantees would make (renameat2 with
// RENAME_NOREPLACE) over the same names in the same folder.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "BenchUtil.h"
#include "platform/PosixFileSystem.h"

namespace {

constexpr int kFiles = 100000;
constexpr int kRounds = 5;

}  // namespace

int main() {
    QTemporaryDir dir(QDir::tempPath() + "/tessavane-bench-XXXXXX");
    if (!dir.isValid()) {
        std::printf("findname_rename: failed: no temporary folder\n");
        return 1;
    }
    const QString folder = dir.path() + '/';
    std::vector<QString> fromText, toText, toName;
    std::vector<QByteArray> fromBytes, toBytes;
    for (int i = 0; i < kFiles; ++i) {
        QString name = QStringLiteral("photo_%1.jpg").arg(i, 6, 10, QChar('0'));
        QString renamed = QStringLiteral("holiday_") + name;
        fromText.push_back(folder + name);
        toText.push_back(folder + renamed);
        toName.push_back(renamed);
        fromBytes.push_back(fromText.back().toUtf8());
        toBytes.push_back(toText.back().toUtf8());
        int fd = ::open(fromBytes.back().constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::printf("findname_rename: failed: cannot create files\n");
            return 1;
        }
        ::close(fd);
    }

    tv::PosixFileSystem fs;
    int failures = 0;
    auto renameBack = [&] {  // untimed: every round starts from the old names
        for (int i = 0; i < kFiles; ++i)
            ::syscall(SYS_renameat2, AT_FDCWD, toBytes[i].constData(), AT_FDCWD, fromBytes[i].constData(), 1);
    };
    double ours = 1e300, baseline = 1e300;
    // Rounds alternate so that both meet the machine in the same moods.
    for (int round = 0; round < kRounds; ++round) {
        renameBack();
        ours = std::min(ours, tv::bench::timeOnce([&] {
            for (int i = 0; i < kFiles; ++i) {
                if (fs.FindName(toText[i]) == toName[i]) {
                    ++failures;
                    continue;
                }
                if (fs.RenamePath(fromText[i], toText[i])) ++failures;
            }
        }));
        renameBack();
        baseline = std::min(baseline, tv::bench::timeOnce([&] {
            for (int i = 0; i < kFiles; ++i)
                if (::syscall(SYS_renameat2, AT_FDCWD, fromBytes[i].constData(), AT_FDCWD, toBytes[i].constData(), 1) != 0)
                    ++failures;
        }));
    }
    if (failures) std::printf("findname_rename: %d renames failed\n", failures);
    tv::bench::printComparison("findname_rename", ours, baseline, 1.3);
    return failures ? 1 : 0;
}
