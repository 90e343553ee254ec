// The renames made on a thread of their own: in the order given, never past
// a refused one until told, and, through a whole run, never before the
// question or failure of an entry ahead of them.
#include <atomic>
#include <cerrno>
#include <mutex>
#include <vector>

#include "RunFixture.h"
#include "runs/RenameStream.h"

namespace tv::test {
namespace {

using A = PromptAnswer;

// Records the renames it is given and refuses the ones asked for.
class RecordingFiles : public PosixFileSystem {
public:
    QSet<QByteArray> refuse;
    std::vector<QByteArray> tried;  // the from paths, in the order tried

    int RenamePlain(const PlainRename& rename) override {
        std::lock_guard<std::mutex> lock(mutex_);
        tried.push_back(rename.from);
        return refuse.contains(rename.from) ? EACCES : 0;
    }

private:
    std::mutex mutex_;
};

void giveRename(RenameStream& stream, int n) {
    stream.slot().from = QByteArray::number(n);
    stream.give(RenameStream::Kind::Rename);
}

TEST(RenameStream, RenamesInTheOrderGivenPassingOverTheRestAcrossItsWholeRoom) {
    RecordingFiles files;
    std::vector<QByteArray> renamed;
    {
        RenameStream stream(files);
        ASSERT_TRUE(stream.ready());
        // More entries than the stream has room for: the run's thread gives
        // as room frees up, as a run does.
        constexpr int kEntries = 5000;
        while (stream.nextToGive() < kEntries) {
            while (stream.nextToGive() < kEntries && stream.hasRoom()) {
                const int n = int(stream.nextToGive());
                if (n % 7 == 3) {
                    stream.give(RenameStream::Kind::Pass);
                } else {
                    renamed.push_back(QByteArray::number(n));
                    giveRename(stream, n);
                }
            }
            const RenameStream::Progress made = stream.waitFor(stream.nextToGive());
            ASSERT_FALSE(made.stopped);
            ASSERT_EQ(made.done, stream.nextToGive());
        }
    }
    EXPECT_EQ(files.tried, renamed);
}

TEST(RenameStream, StopsAtARefusedRenameUntilToldToGoOn) {
    RecordingFiles files;
    files.refuse = {"4"};
    RenameStream stream(files);
    ASSERT_TRUE(stream.ready());
    for (int n = 0; n < 10; ++n) giveRename(stream, n);

    RenameStream::Progress made = stream.waitFor(10);
    EXPECT_TRUE(made.stopped);
    EXPECT_EQ(made.done, 4u);
    // Waiting again finds it still there, with nothing after it tried.
    made = stream.waitFor(10);
    EXPECT_TRUE(made.stopped);
    EXPECT_EQ(made.done, 4u);
    EXPECT_EQ(files.tried, (std::vector<QByteArray>{"0", "1", "2", "3", "4"}));

    stream.goOn();
    made = stream.waitFor(10);
    EXPECT_FALSE(made.stopped);
    EXPECT_EQ(made.done, 10u);
    EXPECT_EQ(files.tried, (std::vector<QByteArray>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST(RenameStream, AnEntryHandledByTheRunsThreadIsDoneAtOnce) {
    RecordingFiles files;
    RenameStream stream(files);
    ASSERT_TRUE(stream.ready());
    giveRename(stream, 0);
    ASSERT_EQ(stream.waitFor(1).done, 1u);
    stream.giveHandled();
    EXPECT_EQ(stream.waitFor(2).done, 2u);
    giveRename(stream, 2);
    EXPECT_EQ(stream.waitFor(3).done, 3u);
    EXPECT_EQ(files.tried, (std::vector<QByteArray>{"0", "2"}));
}

// The real file service, which the system refuses a rename once or for
// good, as another program holding a file might make it.
struct RefusingDisk : PosixFileSystem {
    QSet<QByteArray> refuseOnce, refuseAlways;
    int refusals = 0;

protected:
    int renameNoReplace(const QByteArray& from, const QByteArray& to) override {
        if (refuseAlways.contains(from) || refuseOnce.remove(from)) {
            ++refusals;
            return EACCES;
        }
        return PosixFileSystem::renameNoReplace(from, to);
    }
};

class StreamedRunTest : public ::testing::Test, protected TestState<SimulationSpy, RefusingDisk> {
protected:
    StreamedRunTest() { pointSelectionAt(state, dir); }
    ~StreamedRunTest() override { EXPECT_TRUE(prompt.allAnswersUsed()) << "a scripted answer was never asked for"; }

    // count files f0000.txt ...; the list holds them in that order.
    QStringList listNumbered(int count) {
        QStringList names;
        for (int i = 0; i < count; ++i) names << QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
        listFilesIn(state, dir, names);
        return names;
    }
    QByteArray bytes(const QString& name) const { return QFile::encodeName(dir.folder() + name); }

    TempDir dir;
};

// A search and replace that changes every third name, over several blocks:
// the entries it leaves alone are passed over, the two taken targets ask
// their question when every entry before them is renamed and none after.
TEST_F(StreamedRunTest, ATakenTargetIsAskedAboutInItsTurn) {
    // Only every third name has an "f" to change.
    QStringList names;
    for (int i = 0; i < 2500; ++i) names << QStringLiteral("%1%2.txt").arg(i % 3 ? "h" : "f").arg(i, 4, 10, QLatin1Char('0'));
    listFilesIn(state, dir, names);
    dir.makeFile("g0003.txt", "taken");
    dir.makeFile("g2100.txt", "taken");
    state.prefs.messagesEnabled = true;
    state.prefs.attributedFiles = QStringLiteral("None");
    state.commands.search = "f";
    state.commands.replace = "g";
    std::vector<QStringList> seen;
    prompt.onAsk = [&] { seen.push_back(dir.names()); };
    prompt.then(A::Yes).then(A::Ok).then(A::Ok);

    RenameRun(state);

    ASSERT_EQ(prompt.asked().size(), 3u);
    EXPECT_TRUE(prompt.asked()[1].text.contains("g0003.txt")) << prompt.asked()[1].text.toStdString();
    EXPECT_TRUE(prompt.asked()[2].text.contains("g2100.txt")) << prompt.asked()[2].text.toStdString();
    // At each question: the entries before it renamed, the ones after not yet.
    for (const auto& [at, onDisk] : {std::pair{3, seen[1]}, std::pair{2100, seen[2]}}) {
        SCOPED_TRACE(at);
        EXPECT_TRUE(onDisk.contains("g0000.txt"));
        EXPECT_TRUE(onDisk.contains(QStringLiteral("f%1.txt").arg(at, 4, 10, QLatin1Char('0'))));
        EXPECT_TRUE(onDisk.contains(QStringLiteral("f%1.txt").arg(at + 3, 4, 10, QLatin1Char('0'))));
        EXPECT_TRUE(onDisk.contains(QStringLiteral("g%1.txt").arg(at - 3, 4, 10, QLatin1Char('0'))));
    }
    const int changed = (2500 + 2) / 3 - 2;
    EXPECT_EQ(status.statusText(), QString::number(changed) + " File(s) Renamed Successfully");
    ASSERT_EQ(state.history.lines.size(), changed);
    EXPECT_TRUE(state.history.lines[1].endsWith("g0006.txt"));
    EXPECT_TRUE(state.history.lines.last().endsWith("g2499.txt"));
    EXPECT_EQ(dir.read("f0003.txt"), "f0003.txt");
    EXPECT_EQ(dir.read("g0006.txt"), "f0006.txt");
    EXPECT_EQ(dir.read("h0007.txt"), "h0007.txt");
}

// The system refuses a rename once: the entry is renamed the whole way in
// its turn and the run goes on. Refused for good: the run ends there with
// its message, every entry before renamed and none after.
TEST_F(StreamedRunTest, ARefusedRenameIsTriedAgainInItsTurnAndEndsTheRunWhenRefusedAgain) {
    const QStringList names = listNumbered(1500);
    fs.refuseOnce = {bytes("f0700.txt")};
    fs.refuseAlways = {bytes("f1200.txt")};
    state.prefs.messagesEnabled = false;
    state.commands.prefix = "p";
    prompt.then(A::Ok);

    RenameRun(state);

    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text,
              "Error Renaming\r" + dir.folder() + "f1200.txt  To  " + dir.folder() + "pf1200.txt");
    QStringList expected;
    for (int i = 0; i < names.size(); ++i) expected << (i < 1200 ? "p" + names[i] : names[i]);
    QStringList onDisk = dir.names();
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(onDisk, sorted);
    EXPECT_EQ(state.history.lines.size(), 1200);
    EXPECT_EQ(state.journal.rows.size(), 1200u);
    EXPECT_EQ(status.statusText(), "1200 File(s) Renamed Successfully");
    EXPECT_GE(fs.refusals, 3);
}

// NFS or a FUSE mount: the no-replace flag refused. The first refusal
// sends the folder's renames the whole way, where the fallback is: one
// refused try more in all, not three for every file.
struct FlaglessDisk : PosixFileSystem {
    std::atomic<int> flagged{0};

protected:
    int renameNoReplace(const QByteArray&, const QByteArray&) override {
        ++flagged;
        return EINVAL;
    }
};

TEST(StreamedRun, AFileSystemRefusingTheFlagIsLearnedAtTheFirstRefusal) {
    TestState<SimulationSpy, FlaglessDisk> parts;
    TempDir dir;
    pointSelectionAt(parts.state, dir);
    QStringList names;
    for (int i = 0; i < 1500; ++i) names << QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
    listFilesIn(parts.state, dir, names);
    parts.state.prefs.messagesEnabled = false;
    parts.state.commands.prefix = "p";

    RenameRun(parts.state);

    EXPECT_EQ(parts.status.statusText(), "1500 File(s) Renamed Successfully");
    EXPECT_EQ(dir.read("pf0000.txt"), "f0000.txt");
    EXPECT_EQ(dir.read("pf1499.txt"), "f1499.txt");
    EXPECT_EQ(dir.names().size(), 1500);
    EXPECT_LE(parts.fs.flagged, 1500 + 2);
}

}  // namespace
}  // namespace tv::test
