#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <set>
#include <string>

#include <QFile>

#include "platform/FolderReader.h"
#include "support/TempDir.h"

// A folder's entries come once each, whether the folder is read on the
// caller's thread alone or, once it turns out large, on a second thread
// ahead of the caller; a reader dropped part way lets go of its thread.
namespace tv {
namespace {

// Pieces of 4 KiB hold about fifty of these names: a few thousand entries
// keep the second thread busy.
constexpr std::size_t kPiece = 4096;
std::string nameOf(int i) { return "entry_" + std::to_string(i) + std::string(40, 'x') + ".txt"; }

void makeEntries(const test::TempDir& dir, int count) {
    const QByteArray folder = QFile::encodeName(dir.folder());
    for (int i = 0; i < count; ++i) {
        const int fd = ::open((folder + nameOf(i).c_str()).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
}

struct Opened {
    explicit Opened(const test::TempDir& dir)
        : fd(::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~Opened() { ::close(fd); }
    int fd;
};

TEST(FolderReader, GivesEveryEntryOnceWhateverTheFoldersSize) {
    // None, fewer than the caller's own pieces hold, and many times more.
    for (const int count : {0, 30, 2500}) {
        SCOPED_TRACE(std::to_string(count) + " entries");
        test::TempDir dir;
        makeEntries(dir, count);
        Opened folder(dir);
        FolderReader reader(folder.fd, kPiece);
        std::multiset<std::string> seen;
        while (const dirent64* entry = reader.next()) seen.insert(entry->d_name);
        EXPECT_EQ(reader.error(), 0);
        EXPECT_EQ(reader.next(), nullptr) << "the end stays the end";
        ASSERT_EQ(seen.size(), std::size_t(count) + 2);
        EXPECT_EQ(seen.count("."), 1u);
        EXPECT_EQ(seen.count(".."), 1u);
        for (int i = 0; i < count; ++i) ASSERT_EQ(seen.count(nameOf(i)), 1u) << nameOf(i);
    }
}

TEST(FolderReader, AReaderDroppedPartWayEndsItsThread) {
    test::TempDir dir;
    makeEntries(dir, 4000);   // more than the second thread reads ahead
    Opened folder(dir);
    {
        FolderReader reader(folder.fd, kPiece);
        for (int i = 0; i < 300; ++i) ASSERT_NE(reader.next(), nullptr);
    }
    // The folder is the caller's again: read from its start, it holds
    // everything.
    ASSERT_EQ(::lseek(folder.fd, 0, SEEK_SET), 0);
    FolderReader again(folder.fd, kPiece);
    int entries = 0;
    while (again.next()) ++entries;
    EXPECT_EQ(entries, 4002);
}

// An error the second thread meets ends the listing with that error: a
// listing cut short must never read as the whole folder (a run would pass
// the files it never saw by in silence). The system refuses a piece too
// small for the next entry (EINVAL), so one long name among short ones,
// far enough in for the second thread to reach it, makes such an error.
TEST(FolderReader, AnErrorOfTheSecondThreadEndsTheListingWithIt) {
    test::TempDir dir;
    const QByteArray folder = QFile::encodeName(dir.folder());
    auto create = [&](const std::string& name) {
        const int fd = ::open((folder + name.c_str()).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    };
    for (int i = 0; i < 60; ++i) create("s" + std::to_string(i));
    // Small pieces hold two short entries each; the caller reads the first
    // kOwnPieces of them. The long name must come well after those.
    constexpr std::size_t kSmall = 64;
    const std::size_t ownEntries = 2 * FolderReader::kOwnPieces;
    std::string longName;
    for (char c = 'a'; c <= 'z' && longName.empty(); ++c) {
        const std::string candidate(200, c);
        create(candidate);
        Opened whole(dir);
        FolderReader reader(whole.fd);
        std::size_t at = 0;
        while (const dirent64* entry = reader.next()) {
            if (entry->d_name == candidate) break;
            ++at;
        }
        if (at >= ownEntries + 4) longName = candidate;
        else ::unlink((folder + candidate.c_str()).constData());
    }
    ASSERT_FALSE(longName.empty()) << "no long name fell past the caller's pieces";

    Opened opened(dir);
    FolderReader reader(opened.fd, kSmall);
    std::size_t seen = 0;
    while (reader.next()) ++seen;
    EXPECT_EQ(reader.error(), EINVAL);
    EXPECT_LT(seen, 63u);
    EXPECT_GE(seen, ownEntries);
}

TEST(FolderReader, AFolderThatCannotBeReadGivesItsError) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FolderReader reader(fd, kPiece);
    EXPECT_EQ(reader.next(), nullptr);
    EXPECT_EQ(reader.error(), ENOTDIR);
    ::close(fd);
}

}  // namespace
}  // namespace tv
