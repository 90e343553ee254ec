#include <map>
#include <set>

#include <QFile>

#include <gtest/gtest.h>

#include "platform/RenameJournal.h"
#include "runs/RunJournal.h"
#include "support/TempDir.h"

namespace tv {
namespace {

// The journal's rows as the file holds them now.
std::vector<JournalRow> rowsOf(const RunJournal& journal) {
    QFile file(journal.path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const JournalContents contents = readJournal(file.readAll());
    EXPECT_TRUE(contents.whole);
    return contents.rows;
}

RunPaths planned(std::size_t j) { return {QStringLiteral("/d/f%1").arg(j), QStringLiteral("/d/p_f%1").arg(j)}; }

// Blocks of 1,024, 2,048 and 4,096 entries. The next block is written
// while the renames of one are made; every row of a block is in the file
// before its first entry is handled, and the mark of an entry passed by
// comes after its row, the first entry of a block written ahead too.
TEST(RunJournalTest, BlocksWrittenAheadHoldEveryRowBeforeItsEntryAndEveryMarkAfterIt) {
    test::TempDir dir;
    RunJournal journal(dir.path());
    const std::size_t entries = 5000;
    journal.beginPass(entries, [](std::size_t j) { return std::optional<RunPaths>(planned(j)); });
    const std::set<std::size_t> passedBy{5, 1024, 1500, 3072, 4999};
    for (std::size_t i = 0; i < entries; ++i) {
        if (passedBy.count(i)) {
            journal.leftAlone(i);
            continue;
        }
        // A later candidate of a search: a row of its own.
        const RunPaths paths = i == 2000 ? RunPaths{planned(i).from, "/d/other"} : planned(i);
        journal.aboutToRename(i, paths.from, paths.to);
        if (i == 0 || i == 1025 || i == 3073) {
            // Every row of the block is in the file, of this pass and entry.
            const std::vector<JournalRow> rows = rowsOf(journal);
            const std::size_t blockEnd = i == 0 ? 1024 : i == 1025 ? 3072 : entries;
            std::set<std::size_t> held;
            for (const JournalRow& row : rows)
                if (!row.leftAlone) held.insert(row.entry);
            for (std::size_t j = i; j < blockEnd; ++j) ASSERT_TRUE(held.count(j)) << "entry " << j;
        }
    }
    const std::vector<JournalRow> rows = rowsOf(journal);
    std::map<std::size_t, const JournalRow*> last;
    for (const JournalRow& row : rows) {
        EXPECT_EQ(row.pass, 1u);
        last[row.entry] = &row;
    }
    ASSERT_EQ(last.size(), entries);
    for (std::size_t i = 0; i < entries; ++i) {
        const JournalRow& row = *last[i];
        EXPECT_EQ(row.leftAlone, passedBy.count(i) == 1) << "entry " << i;
        if (!row.leftAlone) {
            EXPECT_EQ(row.to, i == 2000 ? QByteArray("/d/other") : planned(i).to.toUtf8()) << "entry " << i;
        }
    }
    journal.finish();
    EXPECT_TRUE(journal.path().isEmpty());
}

// A pass that ends early, or the next pass, waits for the block being
// written ahead; the journal goes with finish.
TEST(RunJournalTest, AnEarlyEndWaitsForTheBlockWrittenAhead) {
    test::TempDir dir;
    RunJournal journal(dir.path());
    journal.beginPass(3000, [](std::size_t j) { return std::optional<RunPaths>(planned(j)); });
    journal.aboutToRename(0, planned(0).from, planned(0).to);
    journal.beginPass(3000, [](std::size_t j) { return std::optional<RunPaths>(planned(j)); });
    journal.aboutToRename(0, planned(0).from, planned(0).to);
    std::size_t secondPass = 0;
    for (const JournalRow& row : rowsOf(journal)) secondPass += row.pass == 2;
    EXPECT_GE(secondPass, 1024u);
    const QString path = journal.path();
    journal.finish();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace tv
