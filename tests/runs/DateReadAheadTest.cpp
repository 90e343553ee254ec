#include "DatedFiles.h"
#include "RunFixture.h"
#include "runs/EntryDates.h"
#include "selection/RenameList.h"

// Runs over many files read their dates on a second thread while they
// rename. They must give exactly the names a run reading one file after
// another gives, read each file once, and leave no thread behind, however
// they end.
namespace tv::test {
namespace {

using A = PromptAnswer;

constexpr int kFiles = 300;

// The same dates read one file after another: the disk reader behind a
// source that does not allow two threads.
class OneThreadDates : public FileDateSource {
public:
    LocalStamp modified(const QString& path) override { return diskFileDates().modified(path); }
    LocalStamp taken(const QString& path) override { return diskFileDates().taken(path); }
    Both modifiedAndTaken(const QString& path) override { return diskFileDates().modifiedAndTaken(path); }
};

QStringList namesOf(const AppState& state) {
    QStringList names;
    for (const RenameEntry& e : state.selection.renameList.files()) names << e.name;
    return names;
}

// The run over kFiles mixed files read ahead, and the same run over a copy
// of them read one by one.
struct BothRuns {
    BothRuns(FileSystem& fs, StatusReporter& status, SimulationOpener& simulation)
        : ahead(fs, status, simulation), serial(fs, status, simulation) {}

    // prepare changes both folders alike before run runs over each.
    template <typename Prepare, typename Run>
    void run(const CommandSet& commands, Prepare&& prepare, Run&& run) {
        for (FreshRun* each : {&ahead, &serial}) {
            listMixedFiles(each->state, each->dir, kFiles);
            each->state.commands = commands;
            each->state.prefs.messagesEnabled = false;
            prepare(*each);
        }
        ahead.state.fileDates = &counted;
        serial.state.fileDates = &oneByOne;
        const int threadsBefore = threadCount();
        run(ahead);
        EXPECT_EQ(threadCount(), threadsBefore) << "a thread outlived the run";
        run(serial);
        EXPECT_GT(counted.otherThreadReads(), 0) << "nothing was read ahead";
        EXPECT_EQ(namesOf(ahead.state).join(" | ").toStdString(), namesOf(serial.state).join(" | ").toStdString());
        EXPECT_EQ(ahead.dir.names(), serial.dir.names());
    }

    QString nameAhead(int i) const { return namesOf(ahead.state).value(i); }

    FreshRun ahead;
    FreshRun serial;
    SharedCountingDates counted;
    OneThreadDates oneByOne;
};

QString mixedName(int i) { return QStringLiteral("f%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(i % 8 == 7 ? "txt" : "jpg"); }

using DateReadAheadTest = RunFixture;

TEST_F(DateReadAheadTest, GivesTheNamesOfAReadOneByOneAndReadsEachFileOnce) {
    struct Case {
        const char* label;
        CommandSet commands;
        QString hundredth;    // entry 100's new name
        bool (*read)(int i);  // whether file i is read at all
        QString readAs = {};  // what its name starts with then
    };
    auto with = [](auto&& set) {
        CommandSet c;
        set(c);
        return c;
    };
    const Case cases[] = {
        {"two passes with fields", with([](CommandSet& c) {
             c.prefix = "<taken>_<time>_";
             c.suffix = "_<date>";
         }),
         "2024-06-05_06-41-40_f100_2023-03-04.jpg", [](int) { return true; }},
        {"only names holding the searched text", with([](CommandSet& c) {
             c.search = "f1";
             c.replace = "<taken-time>_";
         }),
         "10-20-30_00.jpg", [](int i) { return i >= 100 && i < 200; }},
        {"names as an earlier pass left them", with([](CommandSet& c) {
             c.prefix = "x_";
             c.search = "x_f1";
             c.replace = "<taken>_";
         }),
         "2024-06-05_00.jpg", [](int i) { return i >= 100 && i < 200; }, "x_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BothRuns both(fs, status, simulation);
        both.run(c.commands, [](FreshRun&) {}, [](FreshRun& run) { RenameRun(run.state); });
        EXPECT_EQ(both.nameAhead(100), c.hundredth);
        for (int i = 0; i < kFiles; ++i)
            ASSERT_EQ(both.counted.readsOf(c.readAs + mixedName(i)), c.read(i) ? 1 : 0) << mixedName(i).toStdString();
    }
}

TEST_F(DateReadAheadTest, AFailedRunStopsReadingAndLeavesNoThread) {
    CommandSet commands;
    commands.prefix = "<taken>_<time>_";
    BothRuns both(fs, status, simulation);
    both.run(
        commands,
        [](FreshRun& run) {
            QFile::remove(run.dir.folder() + "f150.jpg");
            run.prompt.then(A::Ok);  // the error message
        },
        [](FreshRun& run) { RenameRun(run.state); });
    EXPECT_EQ(both.nameAhead(149), "2023-03-04_07-31-29_f149.jpg");  // no date taken: modified
    EXPECT_EQ(both.nameAhead(150), "f150.jpg");
    for (int i : {0, 149, 151, 299}) EXPECT_LE(both.counted.readsOf(mixedName(i)), 1) << i;
}

TEST_F(DateReadAheadTest, ACancelledRunStopsReadingAndLeavesNoThread) {
    CommandSet commands;
    commands.prefix = "<taken>_";
    BothRuns both(fs, status, simulation);
    both.run(
        commands,
        [](FreshRun& run) {
            // f100's dated name is there already: its question is cancelled.
            run.dir.makeFile("2024-06-05_f100.jpg", "there");
            run.state.prefs.messagesEnabled = true;
            run.prompt.then(A::Yes).then(A::Cancel);
        },
        [](FreshRun& run) { RenameRun(run.state); });
    EXPECT_EQ(both.nameAhead(99), "2024-06-04_f099.jpg");
    EXPECT_EQ(both.nameAhead(100), "f100.jpg");
    for (int i : {0, 100, 101, 299}) EXPECT_LE(both.counted.readsOf(mixedName(i)), 1) << i;
}

// Made-up times any thread may read, counted per path: every file was
// modified on 2024-01-01, but "gone" cannot be read the first time.
class ComingBackDates : public FileDateSource {
public:
    LocalStamp modified(const QString& path) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (++reads_[path] == 1 && path.endsWith("gone")) {
            goneRead_.notify_all();
            return {};
        }
        return {QDate(2024, 1, 1), QTime(10, 0, 0)};
    }
    LocalStamp taken(const QString&) override { return {}; }
    bool concurrentReads() const override { return true; }

    int readsOf(const QString& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return reads_[path];
    }
    void waitForGone() {
        std::unique_lock<std::mutex> lock(mutex_);
        goneRead_.wait_for(lock, std::chrono::seconds(20), [this] { return reads_["/photos/gone"] > 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable goneRead_;
    std::map<QString, int> reads_;
};

TEST(EntryDatesReadAhead, UsesWhatWasReadAheadButReadsAnUnreadableTimeAgain) {
    RenameList list;
    for (int i = 0; i < 20; ++i) list.appendFile("/photos/", QStringLiteral("f%1").arg(i));
    list.appendFile("/photos/", "gone");
    CommandSet commands;
    commands.prefix = "<date>_";
    ComingBackDates source;
    EntryDates dates(source);
    const auto readAhead = dates.readAhead(Pass::Prefix, commands, list.files());
    // Nobody asks before the last file is read: the other thread read them all.
    source.waitForGone();
    std::optional<CommandSet> filled;
    for (std::size_t i = 0; i < list.files().size(); ++i) {
        const RenameEntry entry = list.files()[i];
        SCOPED_TRACE(entry.name.toStdString());
        const CommandSet* filledIn = dates.commandsFor(Pass::Prefix, commands, i, entry.name, entry.fullPath, filled);
        ASSERT_NE(filledIn, nullptr);
        EXPECT_EQ(filledIn->prefix, "2024-01-01_");
        EXPECT_EQ(source.readsOf(entry.fullPath), entry.name == "gone" ? 2 : 1);
    }
}

}  // namespace
}  // namespace tv::test
