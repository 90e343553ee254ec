#pragma once

#include <sys/stat.h>

#include <QDirIterator>
#include <QFile>

#include "runs/RunFixture.h"
#include "simulation/RunSimulation.h"
#include "support/TextWidth.h"

namespace tv::test {

// Everything a simulation could change on disk under a folder: per entry its
// relative path, size, modification and change times in nanoseconds, mode
// and attribute bits.
inline QStringList diskListing(const QString& root, FileSystem& fs) {
    QStringList rows;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            rows << path + " unreadable";
            continue;
        }
        std::uint32_t bits = 0;
        const bool attributes = fs.GetAttributes(path, bits).ok();
        rows << QStringLiteral("%1 size %2 mtime %3.%4 ctime %5.%6 mode %7 bits %8")
                    .arg(path.mid(root.size()))
                    .arg(qint64(st.st_size))
                    .arg(qint64(st.st_mtim.tv_sec))
                    .arg(qint64(st.st_mtim.tv_nsec))
                    .arg(qint64(st.st_ctim.tv_sec))
                    .arg(qint64(st.st_ctim.tv_nsec))
                    .arg(st.st_mode, 0, 8)
                    .arg(attributes ? qint64(bits) : -1);
    }
    rows.sort();
    return rows;
}

// A simulation over a real temporary folder. simulate() checks every time
// that nothing changed: not the folder on disk, nor the rename list, the
// history or the undo journal.
class SimulationFixture : public RunFixture {
protected:
    SimulationFixture() {
        state.history.appendRename("/before/a", "/before/b");
        state.journal.rows.push_back({"/before/a", "/before/b", "b"});
    }

    QStringList simulate(SimulationKind kind = SimulationKind::Rename) {
        const QStringList diskBefore = diskListing(dir.path(), real);
        const std::vector<RenameEntry> filesBefore = state.selection.renameList.files();
        const std::vector<FolderEntry> foldersBefore = state.selection.renameList.folders();
        const QStringList historyBefore = state.history.lines;

        results = RunSimulation(state, kind, state.commands, measure);

        EXPECT_EQ(diskListing(dir.path(), real), diskBefore) << "the simulation changed the disk";
        EXPECT_EQ(state.selection.renameList.files().size(), filesBefore.size());
        for (std::size_t i = 0; i < filesBefore.size() && i < state.selection.renameList.files().size(); ++i) {
            EXPECT_EQ(state.selection.renameList.files()[i].fullPath, filesBefore[i].fullPath);
            EXPECT_EQ(state.selection.renameList.files()[i].name, filesBefore[i].name);
        }
        EXPECT_EQ(state.selection.renameList.folders().size(), foldersBefore.size());
        EXPECT_EQ(state.history.lines, historyBefore);
        EXPECT_EQ(state.journal.rows.size(), 1u);
        // The end steps, however it ended.
        EXPECT_EQ(status.statusText(), "Simulation Complete");
        EXPECT_FALSE(status.busy());
        EXPECT_EQ(results.extent, horizontalExtent(results.lines, measure));
        EXPECT_TRUE(prompt.allAnswersUsed());
        return results.lines;
    }

    SimulationResults results;
    WidthMeasure measure = sevenPixelsPerCharacter;
};

}  // namespace tv::test
