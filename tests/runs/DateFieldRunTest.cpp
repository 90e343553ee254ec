/*
 * Checks how date and time fields in the commands turn into file and folder names, in the rename
 * list and on disk. The tests list files or folders in an application state, set its commands,
 * then call RenameRun or CopyAsRun. Those runs get their times through state.fileDates, usually a
 * counting source, so a test can also check how often times were read. Answers are queued on the
 * prompt before a run, and the questions it asked are checked afterwards by index.
 */
#include <QDir>

#include "DatedFiles.h"
#include "RunFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

// Points the state at a counter the fixture owns, so tests using the fixture's own state can check
// reads directly. A test that needs another source replaces the pointer before its run.
class DateFieldRunTest : public RunFixture {
protected:
    DateFieldRunTest() { state.fileDates = &dates; }
    CountingDates dates;
};

// Runs each command set over the same four files. A date taken field also counts a modified read
// and falls back to that time, so bad.jpg becomes 2025-01-02_bad.jpg. Field names match exactly:
// <Date> and <dates> stay in the name as text and cause no reads.
TEST_F(DateFieldRunTest, EachFieldFillsInTheFilesOwnTime) {
    struct Case {
        const char* label;
        CommandSet commands;
        QStringList renamed;  // in list order
        int reads;            // files whose modification time is read
        int takenReads;       // files whose date taken is read
    };
    auto with = [](auto&& set) {
        CommandSet c;
        set(c);
        return c;
    };
    const Case cases[] = {
        {"date taken, else modified", with([](CommandSet& c) { c.prefix = "<taken>_"; }),
         {"2024-06-01_IMG_1.JPG", "2025-01-02_IMG_2.JPG", "2025-01-02_bad.jpg", "2019-12-31_notes.txt"}, 4, 4},
        {"modified time", with([](CommandSet& c) { c.suffix = "_<time>"; }),
         {"IMG_1_03-04-05.JPG", "IMG_2_03-04-05.JPG", "bad_03-04-05.jpg", "notes_23-59-59.txt"}, 4, 0},
        {"replace", with([](CommandSet& c) {
             // A plain search reads times only for names holding the text, two of the four here.
             // The pattern case further down reads all four, though it changes only two names.
             c.search = "IMG";
             c.replace = "<taken-time>";
         }),
         {"10-20-30_1.JPG", "03-04-05_2.JPG", "bad.jpg", "notes.txt"}, 2, 2},
        {"prefix, suffix and start position", with([](CommandSet& c) {
             // Start position 4 puts the prefix after three characters, then the suffix before the
             // last three of the resulting stem. "bad" becomes "bad2025-01-02 ", whose last three
             // characters are "02 ", so the suffix splits the date just inserted.
             c.prefix = "<date> ";
             c.suffix = " <taken> <taken-time>";
             c.startPos = "4";
         }),
         {"IMG2025-01-02 2024-06-01 10-20-30 _1.JPG", "IMG2025-01-02 2025-01-02 03-04-05 _2.JPG",
          "bad2025-01- 2025-01-02 03-04-0502 .jpg", "not2019-12-31 2019-12-31 23-59-59 es.txt"}, 4, 4},
        {"pattern", with([](CommandSet& c) {
             c.search = "^IMG_(\\d)";
             c.replace = "<taken>_\\1";
             c.mode = "Regular Expression";
         }),
         {"2024-06-01_1.JPG", "2025-01-02_2.JPG", "bad.jpg", "notes.txt"}, 4, 4},
        {"not a field", with([](CommandSet& c) { c.prefix = "<Date>_<dates>"; }),
         {"<Date>_<dates>IMG_1.JPG", "<Date>_<dates>IMG_2.JPG", "<Date>_<dates>bad.jpg", "<Date>_<dates>notes.txt"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case renames files on disk, so it needs its own folder and state to start from the
        // original names.
        FreshRun run(fs, status, simulation);
        // A new counter per case keeps the expected reads independent of the cases before it.
        CountingDates counted;
        run.state.fileDates = &counted;
        listDatedFiles(run.state, run.dir);
        run.state.commands = c.commands;
        RenameRun(run.state);
        QStringList names;
        for (const RenameEntry& e : run.state.selection.renameList.files()) names << e.name;
        EXPECT_EQ(names.join(" | ").toStdString(), c.renamed.join(" | ").toStdString());
        QStringList onDisk = c.renamed;
        // The expected names are in list order but the folder's come sorted: in the replace case
        // 03-04-05_2.JPG moves ahead of 10-20-30_1.JPG.
        onDisk.sort();
        EXPECT_EQ(run.dir.names().join(" | ").toStdString(), onDisk.join(" | ").toStdString());
        // Each file's times are read once per run, however many passes ask,
        // and only for files a field is filled in for.
        EXPECT_EQ(counted.modifiedReads, c.reads);
        EXPECT_EQ(counted.takenReads, c.takenReads);
    }
}

// The prefix and the suffix each make their own copy from the source name, so four sources end as
// twelve files. Both passes share one read of each file's times.
TEST_F(DateFieldRunTest, CopyAsNamesEachCopyByItsSourceAndWritesNoMetadata) {
    listDatedFiles(state, dir);
    // Kept from before the run, so that source and copy can both be compared with the original
    // bytes.
    const QByteArray photo = dir.read("IMG_1.JPG");
    messages(false);
    state.commands.prefix = "<taken>_";
    state.commands.suffix = "_<date>";
    CopyAsRun(state);
    EXPECT_EQ(dir.names(), (QStringList{"2019-12-31_notes.txt", "2024-06-01_IMG_1.JPG", "2025-01-02_IMG_2.JPG",
                                        "2025-01-02_bad.jpg", "IMG_1.JPG", "IMG_1_2025-01-02.JPG", "IMG_2.JPG",
                                        "IMG_2_2025-01-02.JPG", "bad.jpg", "bad_2025-01-02.jpg", "notes.txt",
                                        "notes_2019-12-31.txt"}));
    EXPECT_EQ(dir.read("IMG_1.JPG"), photo);
    EXPECT_EQ(dir.read("2024-06-01_IMG_1.JPG"), photo);
    EXPECT_EQ(dates.takenReads, 4);
    EXPECT_EQ(dates.modifiedReads, 4);
}

TEST_F(DateFieldRunTest, ADatedNameAlreadyTakenMeetsTheTargetTest) {
    listFiles({"a.txt"});
    dir.makeFile("2025-01-02_a.txt", "older");
    // Gives a.txt the date that makes its new name collide with the file created above.
    setModified(path("a.txt"), kPhotoModified);
    messages(true);
    state.commands.prefix = "<date>_";
    prompt.then(A::Yes).then(A::Ok);
    RenameRun(state);
    // The confirmation shows the field as typed, since it is asked once for the run and not per
    // file.
    expectAsked(0, "Rename Files Adding Prefix  <date>_.. ??", "TessaVane Question", B::YesNo);
    expectAsked(1, "File:  " + path("2025-01-02_a.txt") + "  Already Exists, Skip File??", "TessaVane Warning!",
                B::OkCancel);
    EXPECT_EQ(dir.read("2025-01-02_a.txt"), "older");
    EXPECT_EQ(listedNames(), QStringList{"a.txt"});

    // Copy As asks before it copies over, as for any name.
    prompt.then(A::Yes).then(A::No);
    CopyAsRun(state);
    // Indexes go on counting across runs: the rename asked 0 and 1, and the copy's confirmation
    // was 2.
    expectAsked(3, "File:  " + path("2025-01-02_a.txt") + "  Already Exists, Overwright File??",
                "TessaVane Warning!", B::YesNoCancel);
    EXPECT_EQ(dir.read("2025-01-02_a.txt"), "older");
}

// Without the time no name can be made: the run fails at that file, rather
// than keep the field's text, and says why.
TEST_F(DateFieldRunTest, AFileWhoseTimeCannotBeReadFailsTheRunAndSaysWhy) {
    listFiles({"a.txt", "b.txt"});
    // Removed only after listing, so the run still has an entry for a file that is gone.
    QFile::remove(path("a.txt"));
    messages(false);
    state.commands.prefix = "<date>_";
    prompt.then(A::Ok);
    RenameRun(state);
    // With messages off no confirmation comes first, so the error is question 0. Nothing follows
    // "To" because no new name was made.
    expectAsked(0,
                "Error Renaming\r" + path("a.txt") +
                    "  To  \rThe modification time cannot be read: No such file or directory",
                "TessaVane Rename Error", B::Ok, PromptIcon::Warning);
    EXPECT_EQ(dir.names(), QStringList{"b.txt"});
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
}

// A time past every calendar date, as a file system may keep: Copy As too
// fails at that file with the reason, through the disk's own reader.
TEST_F(DateFieldRunTest, ATimeNoDateCanHoldFailsTheRunAndSaysWhy) {
    FarTimeFile far;
    if (!far.made()) GTEST_SKIP() << "no file system here keeps such a time";
    // The real disk reader replaces the counter, which is why this test checks no read counts.
    state.fileDates = &diskFileDates();
    state.selection.renameList.appendFile({far.path(), "far.jpg", far.folder()});
    messages(false);
    state.commands.prefix = "<taken>_";
    prompt.then(A::Ok).then(A::Ok);
    const QString expected = "\r" + far.path() + "  To  \rThe modification time cannot be read as a "
                                                  "local date and time";
    // The failed rename leaves the file and its entry in place, so the copy meets the same
    // unreadable time.
    RenameRun(state);
    CopyAsRun(state);
    expectAsked(0, "Error Renaming" + expected, "TessaVane Rename Error", B::Ok, PromptIcon::Warning);
    expectAsked(1, "Error Copying" + expected, "TessaVane Copy Error", B::Ok, PromptIcon::Warning);
    EXPECT_EQ(QDir(far.folder()).entryList(QDir::Files), QStringList{"far.jpg"});
}

// A folder's fields are its own modification time, a folder having no date
// taken; each is read before the run renames anything, since renaming a
// folder inside changes it.
TEST_F(DateFieldRunTest, FolderNamesTakeTheFoldersOwnTimes) {
    listFolders({"old", "old/inner"});
    // Times are set once both folders exist, because creating inner changes the modification time
    // of old.
    setModified(path("old/inner"), QDateTime(QDate(2022, 3, 4), QTime(5, 6, 7)));
    setModified(path("old"), QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)));
    messages(false);
    state.commands.prefix = "<date>_<taken-time>_";
    RenameRun(state);
    EXPECT_EQ(dir.names(), QStringList{"2023-05-06_07-08-09_old"});
    EXPECT_EQ(dir.names("2023-05-06_07-08-09_old"), QStringList{"2022-03-04_05-06-07_inner"});
    // One read per folder serves both fields in the prefix.
    EXPECT_EQ(dates.modifiedReads, 2);
}

TEST_F(DateFieldRunTest, AFolderWhoseTimeCannotBeReadFailsTheRunAndSaysWhy) {
    listFolders({"a", "b"});
    messages(false);
    ASSERT_TRUE(QDir(path("b")).removeRecursively());
    state.commands.suffix = "_<time>";
    prompt.then(A::Ok);
    RenameRun(state);
    // The folder message has two spaces before the line break where the file message has none, so
    // the two expected texts are not interchangeable.
    expectAsked(0,
                "Error Renaming  \r" + path("b") +
                    "  To  \rThe modification time cannot be read: No such file or directory",
                "TessaVane Rename Error", B::Ok, PromptIcon::Warning);
}

}  // namespace
}  // namespace tv::test
