#include <gtest/gtest.h>

#include <thread>

#include <QDir>
#include <QFile>

#include "runs/RunJournal.h"
#include "support/TempDir.h"

// A block's journal rows written ahead, on the planner's thread, are on the
// disk once: the run that reaches the block writes them no second time, and
// the rows written in between stay in the file.
namespace tv {
namespace {

PlannedBlock blockOf(std::size_t start, std::size_t size, std::uint32_t pass, const QString& folder) {
    PlannedBlock block;
    block.start = start;
    block.size = size;
    block.rowNames.assign(size, QString());
    block.first.assign(size, SearchNumberResult{});
    for (std::size_t j = start; j < start + size; ++j) {
        const QString name = QStringLiteral("f%1").arg(j);
        RunJournal::planRow(block, pass, j, folder + name, folder + QStringLiteral("new_") + name,
                            QStringLiteral("new_") + name);
    }
    return block;
}

JournalContents readBack(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return readJournal(file.readAll());
}

TEST(RunJournal, ABlockWrittenAheadIsWrittenOnce) {
    test::TempDir journals, files;
    RunJournal journal(journals.path());
    journal.beginPass();
    PlannedBlock first = blockOf(0, 2, journal.pass(), files.folder());
    journal.blockReached(first);
    PlannedBlock second = blockOf(2, 2, journal.pass(), files.folder());
    std::thread planner([&] { journal.writeAhead(second); });
    planner.join();
    EXPECT_TRUE(second.rowsWritten);
    journal.leftAlone(1);   // after the second block's rows went
    journal.blockReached(second);
    EXPECT_TRUE(journal.holdsRow(3, QStringLiteral("new_f3")));

    const JournalContents read = readBack(journal.path());
    ASSERT_TRUE(read.whole);
    ASSERT_EQ(read.rows.size(), 5u);
    for (std::size_t j = 0; j < 4; ++j) {
        const JournalRow& row = read.rows[j];
        EXPECT_FALSE(row.leftAlone);
        EXPECT_EQ(row.entry, j);
        EXPECT_EQ(row.to, QFile::encodeName(files.folder() + QStringLiteral("new_f%1").arg(j)));
    }
    EXPECT_TRUE(read.rows[4].leftAlone);
    EXPECT_EQ(read.rows[4].entry, 1u);
}

// A journal the planner's thread cannot write is dropped: the run goes on
// without one, as it does when its own thread cannot write it.
TEST(RunJournal, AJournalThatCannotBeWrittenAheadIsDropped) {
    test::TempDir files;
    RunJournal journal(files.folder() + QStringLiteral("no such folder"));
    journal.beginPass();
    PlannedBlock block = blockOf(0, 2, journal.pass(), files.folder());
    journal.writeAhead(block);
    EXPECT_FALSE(block.rowsWritten);
    journal.blockReached(block);
    EXPECT_TRUE(journal.holdsRow(0, QStringLiteral("anything")));
    EXPECT_TRUE(journal.path().isEmpty());
}

}  // namespace
}  // namespace tv
