// The rename journal's rows, read back exactly whatever bytes a name holds,
// and read up to the last whole row when the file is cut or damaged; the
// journal file while a run holds it and after.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/RenameJournal.h"
#include "support/JournalBuilder.h"
#include "support/TempDir.h"

namespace tv::test {
namespace {

QByteArray everyByte() {
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '/') bytes.append(char(b));
    return bytes;
}

const JournalSalt kSalt{0xfeedfacecafebeefull};

JournalRow rename(std::uint32_t pass, std::uint64_t entry, FileIdentity id, QByteArray from, QByteArray to) {
    return JournalBuilder::renameRow(pass, entry, id, std::move(from), std::move(to));
}

std::vector<JournalRow> sampleRows() {
    JournalRow leftAlone, reached, laterRun;
    leftAlone.kind = RowKind::LeftAlone;
    leftAlone.pass = 1;
    leftAlone.entry = 2;
    reached.kind = RowKind::Reached;
    reached.pass = 2;
    reached.entry = 1024;
    reached.end = 3072;
    reached.time = {1765000000, 999999999};
    laterRun.kind = RowKind::LaterRun;
    laterRun.time = {1765000001, 0};
    return {
        rename(1, 0, {2049, 12, 0}, "/d/a.txt", "/d/p_a.txt"),
        rename(1, 1, {1, 2, 3}, "/d/with blank %41.txt", "/d/p_with blank %41.txt"),
        leftAlone,
        reached,
        rename(2, 18446744073709551615ull, {~0ull, ~0ull, ~0ull}, "/d/" + everyByte(), "/d/\xff\xfe\n\r\t x"),
        rename(4294967295u, 3, {}, "/d/\xc3\xa9t\xc3\xa9", "/d/line\nbreak"),
        laterRun,
    };
}

QByteArray write(const std::vector<JournalRow>& rows, JournalSalt salt = kSalt) {
    QByteArray bytes = journalHeader(salt);
    for (const JournalRow& r : rows) bytes += journalRow(salt, r);
    return bytes;
}

TEST(RenameJournalTest, RowsReadBackExactlyWhateverBytesTheNamesHold) {
    const JournalContents read = readJournal(write(sampleRows()));
    EXPECT_EQ(read.state, JournalState::Whole);
    EXPECT_EQ(read.salt, kSalt);
    EXPECT_EQ(read.rows, sampleRows());
    // One line per row, whatever the names hold.
    EXPECT_EQ(write(sampleRows()).count('\n'), 1 + qsizetype(sampleRows().size()));
}

// A kill in the middle of a write, or a power cut before the block reached
// the disk, leaves a file cut at any byte: it reads as the rows that were
// whole, never a row more or a row changed.
TEST(RenameJournalTest, JournalCutAtAnyByteReadsUpToItsLastWholeRow) {
    const std::vector<JournalRow> rows = sampleRows();
    const QByteArray bytes = write(rows);
    std::vector<qsizetype> rowEnds;
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) rowEnds.push_back(at + 1);
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        std::size_t whole = 0;
        for (std::size_t k = 1; k < rowEnds.size(); ++k)
            if (rowEnds[k] <= cut) whole = k;
        const JournalContents read = readJournal(QByteArrayView(bytes).first(cut));
        ASSERT_EQ(read.rows.size(), whole) << "cut at " << cut;
        EXPECT_TRUE(std::equal(read.rows.begin(), read.rows.end(), rows.begin())) << "cut at " << cut;
        // Cut inside the header: not a journal yet; after it, a row cut
        // short at the end is the quiet case, never damage.
        const bool atRowEnd = std::find(rowEnds.begin(), rowEnds.end(), cut) != rowEnds.end();
        EXPECT_EQ(read.state, cut < rowEnds[0] ? JournalState::NotAJournal
                              : atRowEnd       ? JournalState::Whole
                                               : JournalState::CutAtEnd)
            << "cut at " << cut;
    }
}

// A byte changed anywhere in a row (a block half written when the power
// went, zeros where the data never came) ends the reading before that row.
TEST(RenameJournalTest, DamagedRowEndsTheReadingBeforeIt) {
    const std::vector<JournalRow> rows = sampleRows();
    const QByteArray bytes = write(rows);
    const qsizetype secondRow = bytes.indexOf('\n', journalHeader(kSalt).size()) + 1;
    const qsizetype thirdRow = bytes.indexOf('\n', secondRow) + 1;
    for (qsizetype at = secondRow; at < thirdRow; ++at) {
        for (char damage : {'\0', 'x', '\n', char(bytes[at] ^ 1)}) {
            if (damage == bytes[at]) continue;
            QByteArray damaged = bytes;
            damaged[at] = damage;
            const JournalContents read = readJournal(damaged);
            ASSERT_EQ(read.state, JournalState::Damaged) << "byte " << at;
            ASSERT_EQ(read.rows.size(), 1u) << "byte " << at;
            EXPECT_EQ(read.rows[0], rows[0]);
        }
    }
    // A whole row of another journal (another salt) is damage here too.
    const QByteArray foreign = write({rows[1]}, JournalSalt{1}).sliced(journalHeader(kSalt).size());
    const JournalContents mixed = readJournal(write({rows[0]}) + foreign + journalRow(kSalt, rows[2]));
    EXPECT_EQ(mixed.state, JournalState::Damaged);
    EXPECT_EQ(mixed.rows.size(), 1u);
}

// A file that is not a journal of this version is never read as one, and
// says what it is.
TEST(RenameJournalTest, JournalsOfOtherVersionsAreToldApart) {
    const QByteArray rows = write(sampleRows()).sliced(journalHeader(kSalt).size());
    const std::pair<QByteArray, JournalState> cases[] = {
        {"TessaVane rename journal 1\n", JournalState::OlderFormat},
        {"TessaVane rename journal 3 0123456789abcdef\n", JournalState::NewerFormat},
        {"TessaVane rename journal 2\n", JournalState::NotAJournal},
        {"TessaVane rename journal 2 0123\n", JournalState::NotAJournal},
        {"not a journal\n", JournalState::NotAJournal},
        {QByteArray(64, '\0'), JournalState::NotAJournal},
        {QByteArray(), JournalState::NotAJournal},
    };
    for (const auto& [header, state] : cases) {
        const JournalContents read = readJournal(header + rows);
        EXPECT_EQ(read.state, state) << header.toStdString();
        EXPECT_TRUE(read.rows.empty());
        EXPECT_FALSE(journalStateText(state).isEmpty());
    }
}

// While a run holds its journal, no undo takes it for a run cut short; once
// the run has ended normally, it is gone.
TEST(RenameJournalTest, JournalIsLeftOverOnlyWhenNoRunHoldsIt) {
    TempDir dir;
    {
        RenameJournalFile file;
        ASSERT_TRUE(file.create(dir.path(), kSalt));
        ASSERT_TRUE(file.append(journalRow(kSalt, rename(1, 0, {}, "/a", "/b")), true));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        EXPECT_TRUE(leftOverJournals(dir.path()).isEmpty());
        HeldJournal held(file.path());
        EXPECT_FALSE(held.isHeld());
    }
    EXPECT_TRUE(dir.names().isEmpty());

    // A run killed: the file stays, with nobody holding it.
    const QString older = dir.makeFile("TessaVane-run-20260101-000000-000-0000000001.journal",
                                       write({rename(1, 0, {}, "/a", "/b")}));
    const QString newer = dir.makeFile("TessaVane-run-20260102-000000-000-0000000001.journal", write({}));
    dir.makeFile("other.journal", write({}));
    EXPECT_EQ(leftOverJournals(dir.path()), QStringList({newer, older}));
    {
        HeldJournal held(older);
        ASSERT_TRUE(held.isHeld());
        EXPECT_EQ(held.contents().rows.size(), 1u);
        EXPECT_FALSE(HeldJournal(older).isHeld()) << "two undos at once";
        const std::vector<JournalRow> kept = {rename(3, 7, {1, 2, 3}, "/x y", "/z")};
        ASSERT_TRUE(held.keepOnly(kept, nullptr));
        EXPECT_EQ(HeldJournal(older).contents().rows, kept);
    }
    HeldJournal held(older);
    ASSERT_TRUE(held.keepOnly({}, nullptr));
    EXPECT_FALSE(QFile::exists(older));

    // One killed while it was being made goes; one being made stays.
    const QString unfinished = dir.makeFile(".TessaVane-run-20260103-000000-000-0000000001.journal.tmp");
    const QString inTheMaking = dir.makeFile(".TessaVane-run-20260104-000000-000-0000000001.journal.tmp");
    const int fd = ::open(QFile::encodeName(inTheMaking).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    removeUnfinishedJournals(dir.path());
    ::close(fd);
    EXPECT_FALSE(QFile::exists(unfinished));
    EXPECT_TRUE(QFile::exists(inTheMaking));
}

}  // namespace
}  // namespace tv::test
