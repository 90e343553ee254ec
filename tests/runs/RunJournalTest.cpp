#include <gtest/gtest.h>

#include <thread>

#include <QDir>
#include <QFile>

#include "runs/RunJournal.h"
#include "support/TempDir.h"

// The journal of a run on the disk: a block's rows written ahead, on the
// planner's thread, are on the disk once; a rename its block's row does not
// name gets a row of its own first; each row names the file it renames; a
// journal that cannot be written stops the run.
namespace tv {
namespace {

PlannedBlock blockOf(const RunJournal& journal, std::size_t start, std::size_t size, const QString& folder) {
    PlannedBlock block;
    block.start = start;
    block.size = size;
    block.rowNames.assign(size, QString());
    block.first.assign(size, SearchNumberResult{});
    for (std::size_t j = start; j < start + size; ++j) {
        const QString name = QStringLiteral("f%1").arg(j);
        journal.planRow(block, journal.pass(), j, folder + name, folder + QStringLiteral("new_") + name,
                        QStringLiteral("new_") + name);
    }
    return block;
}

JournalContents readBack(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return readJournal(file.readAll());
}

std::vector<JournalRow> ofKind(const JournalContents& read, RowKind kind) {
    std::vector<JournalRow> rows;
    for (const JournalRow& row : read.rows)
        if (row.kind == kind) rows.push_back(row);
    return rows;
}

TEST(RunJournal, ABlockWrittenAheadIsWrittenOnce) {
    test::TempDir journals, files;
    files.makeFile("f0", "zero");
    RunJournal journal(journals.path());
    journal.beginPass();
    PlannedBlock first = blockOf(journal, 0, 2, files.folder());
    ASSERT_TRUE(journal.blockReached(first));
    PlannedBlock second = blockOf(journal, 2, 2, files.folder());
    std::thread planner([&] { journal.writeAhead(second); });
    planner.join();
    EXPECT_TRUE(second.rowsWritten);
    journal.leftAlone(1);   // after the second block's rows went
    ASSERT_TRUE(journal.blockReached(second));
    EXPECT_TRUE(journal.holdsRow(3, QStringLiteral("new_f3")));

    const JournalContents read = readBack(journal.path());
    ASSERT_EQ(read.state, JournalState::Whole);
    const std::vector<JournalRow> renames = ofKind(read, RowKind::Rename);
    ASSERT_EQ(renames.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(renames[j].entry, j);
        EXPECT_EQ(renames[j].to, QFile::encodeName(files.folder() + QStringLiteral("new_f%1").arg(j)));
    }
    // The row names the file by what the system knows it by.
    const std::optional<FileState> f0 = fileStateAt(QFile::encodeName(files.folder() + "f0"));
    ASSERT_TRUE(f0);
    EXPECT_EQ(renames[0].identity, f0->identity);
    EXPECT_EQ(renames[0].identity.size, 4u);
    const std::vector<JournalRow> leftAlone = ofKind(read, RowKind::LeftAlone);
    ASSERT_EQ(leftAlone.size(), 1u);
    EXPECT_EQ(leftAlone[0].entry, 1u);
    // Each block the run came to, in order.
    const std::vector<JournalRow> reached = ofKind(read, RowKind::Reached);
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(std::pair(reached[0].entry, reached[0].end), std::pair(std::uint64_t(0), std::uint64_t(2)));
    EXPECT_EQ(std::pair(reached[1].entry, reached[1].end), std::pair(std::uint64_t(2), std::uint64_t(4)));
    EXPECT_LE(reached[0].time, reached[1].time);
}

// The rename the block's row names needs no row of its own; any other
// rename of the entry (a later Search# candidate) gets one, on the disk,
// before it is made.
TEST(RunJournal, ARenameTheBlocksRowDoesNotNameGetsARowFirst) {
    test::TempDir journals, files;
    RunJournal journal(journals.path());
    journal.beginPass();
    PlannedBlock block = blockOf(journal, 0, 2, files.folder());
    ASSERT_TRUE(journal.blockReached(block));
    EXPECT_TRUE(journal.holdsRow(1, QStringLiteral("new_f1")));
    EXPECT_FALSE(journal.holdsRow(1, QStringLiteral("new_f1 (2)")));
    EXPECT_FALSE(journal.holdsRow(2, QStringLiteral("new_f2"))) << "an entry outside the block";

    const QString later = files.folder() + QStringLiteral("new_f1 (2)");
    ASSERT_TRUE(journal.aboutToRename(1, files.folder() + "f1", later, QStringLiteral("new_f1 (2)")));
    const std::vector<JournalRow> renames = ofKind(readBack(journal.path()), RowKind::Rename);
    ASSERT_EQ(renames.size(), 3u);
    EXPECT_EQ(renames.back().entry, 1u);
    EXPECT_EQ(renames.back().to, QFile::encodeName(later));
    EXPECT_TRUE(journal.holdsRow(1, QStringLiteral("new_f1 (2)")));
}

// A journal that cannot be written, on either thread, fails the run before
// the next rename that needs a row: no rename goes unjournaled.
TEST(RunJournal, AJournalThatCannotBeWrittenStopsTheRun) {
    test::TempDir files;
    RunJournal journal(files.folder() + QStringLiteral("no such folder"));
    journal.beginPass();
    PlannedBlock block = blockOf(journal, 0, 2, files.folder());
    journal.writeAhead(block);
    EXPECT_FALSE(block.rowsWritten);
    EXPECT_FALSE(journal.blockReached(block));
    EXPECT_FALSE(journal.holdsRow(0, QStringLiteral("new_f0")));
    EXPECT_FALSE(journal.aboutToRename(0, files.folder() + "f0", files.folder() + "new_f0", "new_f0"));
    EXPECT_FALSE(journal.failure().isEmpty());
    EXPECT_TRUE(journal.path().isEmpty());

    // Without a journal folder no journal is kept, and none is needed.
    RunJournal none{QString()};
    none.beginPass();
    PlannedBlock unjournaled = blockOf(none, 0, 2, files.folder());
    EXPECT_TRUE(none.blockReached(unjournaled));
    EXPECT_TRUE(none.holdsRow(0, QStringLiteral("anything")));
}

}  // namespace
}  // namespace tv
