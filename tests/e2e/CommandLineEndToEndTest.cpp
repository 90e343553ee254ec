// Starts the program itself with batch setting numbers, without a screen.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/BatchSettingsFile.h"
#include "platform/RenameJournal.h"
#include "support/JournalBuilder.h"
#include "support/PhotoFiles.h"
#include "support/TempDir.h"
#include "e2e/ProgramCopy.h"

namespace tv::test {
namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

class CommandLineEndToEndTest : public ProgramCopyTest {
protected:
    Outcome start(const QStringList& args, QProcessEnvironment env = offscreen()) {
        const ProgramRun r = run(args, std::move(env));
        return {r.exitCode, QString::fromLocal8Bit(r.out), QString::fromLocal8Bit(r.err)};
    }

    ProfileValues prefixSetting(const QString& prefix) {
        return {{"Drive", "/"},     {"Dir", root.folder() + "work"}, {"Filter", "*.txt"}, {"Prefix", prefix},
                {"Rename", "Yes"}, {"Copy", "No"}, {"Display Tab", "Rename"}, {"Show Folders", "No"}};
    }
};

TEST_F(CommandLineEndToEndTest, SavedSettingsRunAndTheProgramEndsWithStatusZero) {
    root.makeFile("work/a.txt", "a");
    root.makeFile("work/b.log", "b");
    save(1, prefixSetting("one_"));
    save(2, prefixSetting("two_"));
    const Outcome outcome = start({"1", "2"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(root.names("work"), (QStringList{"b.log", "two_one_a.txt"}));
    EXPECT_EQ(root.read("work/two_one_a.txt"), QByteArray("a"));
    EXPECT_TRUE(outcome.out.contains("1 File(s) Renamed Successfully")) << outcome.out.toStdString();
    EXPECT_FALSE(outcome.err.contains("Error")) << outcome.err.toStdString();
}

TEST_F(CommandLineEndToEndTest, ErrorMessagesGoToStandardErrorAndTheStatusIsOne) {
    root.makeFile("work/a.txt", "a");
    save(1, prefixSetting("one_"));
    ProfileValues missing = prefixSetting("two_");
    missing[1].second = root.folder() + "gone";
    save(2, missing);
    const Outcome outcome = start({"1", "2"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(root.names("work"), QStringList{"one_a.txt"});
    EXPECT_TRUE(outcome.err.contains("Error Getting Setting")) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains("Can't Find " + root.folder() + "gone or Problem With TessaVane.ini File "));
}

// A shell expands `tessavane *.jpg` into names of files; none of them may
// run a saved setting, whatever digits it starts with. Names of files that
// are there are opened (relative to the shell's folder); a word that is
// neither such a name nor a bare number refuses the whole command line
// before any setting runs.
TEST_F(CommandLineEndToEndTest, FileNamesFromAShellNeverRunSettings) {
    root.makeFile("work/a.txt", "a");
    for (const char* name : {"pics/01 Intro.jpg", "pics/3", "pics/b.jpg", "pics/7 - Track.mp3"}) root.makeFile(name);
    for (int number : {1, 3, 7}) save(number, prefixSetting(QStringLiteral("s%1_").arg(number)));
    workingFolder = root.folder() + "pics";
    struct Case {
        QStringList args;
        QString error;   // none: the files are opened, status 0
    };
    const QString invalid = "TessaVane Command Line Error: Invalid Command Line Parameter\n";
    const Case cases[] = {
        {{"01 Intro.jpg", "b.jpg"}, {}},
        {{"3"}, {}},
        {{"7 - Track.mp3", "b.jpg"}, {}},
        {{"--", "3", "b.jpg"}, {}},
        {{"1", "01 Intro.png"}, "TessaVane Command Line Error: No such file: 01 Intro.png\n"},
        {{"--", "1"}, "TessaVane Command Line Error: No such file: 1\n"},
        {{"01", "Intro.jpg"}, "TessaVane Command Line Error: No such file: Intro.jpg\n"},
        {{"7", "Setting #3"}, invalid},
        {{"../work/a.txt", "-x"}, invalid},
    };
    for (const Case& c : cases) {
        const Outcome outcome = start(c.args);
        const std::string args = c.args.join('|').toStdString();
        EXPECT_EQ(outcome.exitCode, c.error.isEmpty() ? 0 : 1) << args << outcome.err.toStdString();
        EXPECT_EQ(outcome.err.toStdString(), c.error.toStdString()) << args;
        EXPECT_FALSE(outcome.out.contains("Renamed Successfully")) << args << outcome.out.toStdString();
        EXPECT_EQ(root.names("work"), QStringList{"a.txt"}) << args;
    }
    EXPECT_EQ(root.names("pics"), (QStringList{"01 Intro.jpg", "3", "7 - Track.mp3", "b.jpg"}));
}

// Nobody can answer a message: a pattern that does not compile goes to
// standard error, counts as an error and renames nothing.
TEST_F(CommandLineEndToEndTest, BadPatternGoesToStandardErrorAndRenamesNothing) {
    root.makeFile("work/a.txt", "a");
    ProfileValues setting = prefixSetting("one_");
    setting.push_back({"Search", "a)"});
    setting.push_back({"Mode", "Regular Expression"});
    save(1, setting);
    const Outcome outcome = start({"1"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(R"x(The Search pattern "a)" is not a valid regular expression)x"))
        << outcome.err.toStdString();
    EXPECT_EQ(root.names("work"), QStringList{"a.txt"});
}

TEST_F(CommandLineEndToEndTest, WithoutArgumentsItEndsAtOnce) {
    const Outcome outcome = start({});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
}

// A crontab line without any environment variable: the settings run as
// under the offscreen platform, and a clean run says nothing on standard
// error, so cron has nothing to mail.
TEST_F(CommandLineEndToEndTest, WithoutADisplaySettingsRunQuietly) {
    root.makeFile("work/a.txt", "a");
    save(1, prefixSetting("one_"));
    const Outcome outcome = start({"1"}, noDisplay());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(root.names("work"), QStringList{"one_a.txt"});
    EXPECT_TRUE(outcome.out.contains("1 File(s) Renamed Successfully")) << outcome.out.toStdString();
    EXPECT_EQ(outcome.err.toStdString(), "");
}

// Quiet means the program's own messages only: an error still reaches
// standard error, with nothing of Qt's around it.
TEST_F(CommandLineEndToEndTest, WithoutADisplayStandardErrorHoldsOnlyTheProgramsMessages) {
    save(1, {{"Dir", root.folder() + "gone"}, {"Rename", "Yes"}});
    const Outcome outcome = start({"1"}, noDisplay());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err.toStdString(),
              ("Error Getting Setting: Can't Find " + root.folder() + "gone or Problem With TessaVane.ini File \n")
                  .toStdString());
}

// The window alone cannot open without a display: one line says so and how
// to run a setting instead, and nothing is started.
TEST_F(CommandLineEndToEndTest, WithoutADisplayAndWithoutArgumentsOneLineAndStatusOne) {
    const Outcome outcome = start({}, noDisplay());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains("needs a display")) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains("tessavane 3")) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out, "");
}

// The crontab line with the platform named keeps working, just as quietly;
// with logging rules set, the user gets Qt's warnings back, though none
// about raising windows, which cannot be done without a screen.
TEST_F(CommandLineEndToEndTest, OffscreenRunsAreQuietUnlessLoggingRulesAskForQtsWarnings) {
    root.makeFile("work/a.txt", "a");
    save(1, prefixSetting("one_"));
    QProcessEnvironment env = noDisplay();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    Outcome outcome = start({"1"}, env);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(root.names("work"), QStringList{"one_a.txt"});
    EXPECT_EQ(outcome.err.toStdString(), "");
    env.insert("QT_LOGGING_RULES", "qt.*.debug=false");
    outcome = start({"1"}, env);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.contains("XDG_RUNTIME_DIR")) << outcome.err.toStdString();
    EXPECT_FALSE(outcome.err.contains("raise()")) << outcome.err.toStdString();
}

TEST_F(CommandLineEndToEndTest, HelpNamesTheSettingsFileAndVersionPrintsTheVersion) {
    Outcome outcome = start({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.out.contains("Batch settings file: " + root.folder() + "program/TessaVane.INI"))
        << outcome.out.toStdString();
    outcome = start({"--version"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "TessaVane 3.4.2\n");
    EXPECT_FALSE(root.exists("program/TessaVane.INI"));
}

// Beside a setting number they are no options but arguments that are not
// numbers: the command line is refused and the setting before never runs.
TEST_F(CommandLineEndToEndTest, HelpOrVersionBesideANumberIsAnInvalidParameter) {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
        SCOPED_TRACE(option.toStdString());
        root.makeFile("work/a.txt", "a");
        save(1, prefixSetting("one_"));
        const Outcome outcome = start({"1", option});
        EXPECT_EQ(outcome.exitCode, 1) << outcome.err.toStdString();
        EXPECT_EQ(root.names("work"), QStringList{"a.txt"});
        EXPECT_FALSE(outcome.out.contains("TessaVane 3.4.2")) << outcome.out.toStdString();
        EXPECT_FALSE(outcome.out.contains("Usage:")) << outcome.out.toStdString();
        EXPECT_TRUE(outcome.err.contains("Invalid Command Line Parameter")) << outcome.err.toStdString();
    }
}

// --undo, alone, takes back what a journal left by a run cut short records:
// each file taken back on standard output, each that could not be on
// standard error with status 1, and those stay in the journal.
TEST_F(CommandLineEndToEndTest, UndoTakesBackARunCutShortWithoutAWindow) {
    Outcome outcome = start({"--undo"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "Nothing To Undo in " + root.folder() + "program\n");
    EXPECT_TRUE(start({"--help"}).out.contains("--undo"));

    const QString work = root.folder() + "work/";
    root.makeFile("work/p_a.txt", "a");        // renamed: goes back
    root.makeFile("work/b.txt", "b");          // not reached: stays
    root.makeFile("work/p_d\nnew.txt", "d");   // renamed, a line break in its name
    const QString journal = root.folder() + "program/TessaVane-run-20261213-120000-000-0000000042.journal";
    const JournalRow undecodable = JournalBuilder::renameRow(1, 2, {}, QFile::encodeName(work) + "c\xff.txt",
                                                             QFile::encodeName(work) + "p_c\xff.txt");
    JournalBuilder rows;
    rows.rename(1, 0, work + "a.txt", work + "p_a.txt")
        .rename(1, 1, work + "b.txt", work + "p_b.txt")
        .row(undecodable)
        .rename(1, 3, work + "d\nold.txt", work + "p_d\nnew.txt")
        .reached(1, 0, 4);
    root.makeFile("program/" + QFileInfo(journal).fileName(), rows.bytes());
    outcome = start({"--undo"});
    EXPECT_EQ(outcome.exitCode, 1);
    // Names are written as the dry run writes them: one line per file.
    EXPECT_EQ(outcome.out, work + "p_d\\nnew.txt   Renamed To   " + work + "d\\nold.txt\n" + work +
                               "p_a.txt   Renamed To   " + work + "a.txt\n" + "2 File(s) Renamed Back\n");
    EXPECT_TRUE(outcome.err.contains("Not undone: ")) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains("tessavane --undo --discard")) << outcome.err.toStdString();
    EXPECT_EQ(root.names("work"), (QStringList{"a.txt", "b.txt", "d\nold.txt"}));
    JournalBuilder kept(rows.salt());
    kept.row(undecodable).row(rows.rows().back());
    EXPECT_EQ(root.read("program/" + QFileInfo(journal).fileName()), kept.bytes());

    // Not the only argument: a batch run, which finds no such setting number.
    outcome = start({"--undo", "1"});
    EXPECT_TRUE(outcome.err.contains("Invalid Command Line Parameter")) << outcome.err.toStdString();
    EXPECT_TRUE(root.exists("program/" + QFileInfo(journal).fileName()));

    // Given up: the journal goes, nothing is renamed.
    outcome = start({"--undo", "--discard"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out, "Discarded: " + journal + "\n");
    EXPECT_FALSE(root.exists("program/" + QFileInfo(journal).fileName()));
    EXPECT_EQ(root.names("work"), (QStringList{"a.txt", "b.txt", "d\nold.txt"}));
    EXPECT_EQ(start({"--undo"}).out, "Nothing To Undo in " + root.folder() + "program\n");
}

// Photos named by their date taken, unattended: the dry run lists the names
// the run then gives, a file without a date taken goes by its modification
// time, and nothing the photo reader finds odd reaches standard error.
TEST_F(CommandLineEndToEndTest, ASettingNamesPhotosByTheirDateTaken) {
    root.makeFolder("work");
    writePhoto(root.folder() + "work/IMG_1.jpg", {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:20:30"}});
    root.makeFile("work/bad.jpg", root.read("work/IMG_1.jpg").left(60));
    setModified(root.folder() + "work/bad.jpg", QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    save(1, {{"Drive", "/"}, {"Dir", root.folder() + "work"}, {"Filter", "*.jpg"}, {"Prefix", "<taken>_"},
             {"Rename", "Yes"}, {"Copy", "No"}, {"Display Tab", "Rename"}, {"Show Folders", "No"}});

    const Outcome dry = start({"--simulate", "1"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(root.folder() + "work/2024-06-01_IMG_1.jpg")) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(root.folder() + "work/2025-01-02_bad.jpg")) << dry.out.toStdString();
    EXPECT_EQ(dry.err.toStdString(), "");

    const Outcome outcome = start({"1"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(root.names("work"), (QStringList{"2024-06-01_IMG_1.jpg", "2025-01-02_bad.jpg"}));
    EXPECT_TRUE(outcome.out.contains("2 File(s) Renamed Successfully")) << outcome.out.toStdString();
    EXPECT_EQ(outcome.err.toStdString(), "");
}

// Burst shots taken in one second get one name from their date taken: the
// unattended Copy As makes the first copy, passes the second by, says so in
// its count and in the dry run, and never puts one copy over the other.
TEST_F(CommandLineEndToEndTest, CopiesOfBurstShotsNeverReplaceEachOther) {
    for (const char* name : {"work/IMG_1.jpg", "work/IMG_2.jpg"})
        writePhoto(root.folder() + name, {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:20:30"}});
    root.makeFile("work/IMG_2.jpg", root.read("work/IMG_2.jpg") + "second");
    save(1, {{"Drive", "/"}, {"Dir", root.folder() + "work"}, {"Filter", "*.jpg"}, {"Search", "^IMG_[0-9]+"},
             {"Replace", "<taken>_<taken-time>"}, {"Mode", "Regular Expression"}, {"Rename", "No"},
             {"Copy", "Yes"}, {"Display Tab", "Rename"}, {"Show Folders", "No"}});

    const Outcome dry = start({"--simulate", "1"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    const QString copy = root.folder() + "work/2024-06-01_10-20-30.jpg";
    EXPECT_TRUE(dry.out.contains(root.folder() + "work/IMG_1.jpg\t" + copy)) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(root.folder() + "work/IMG_2.jpg\tAlready Exists: " + copy)) << dry.out.toStdString();

    const Outcome outcome = start({"1"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.contains("1 File(s) Copied Successfully")) << outcome.out.toStdString();
    EXPECT_EQ(root.names("work"), (QStringList{"2024-06-01_10-20-30.jpg", "IMG_1.jpg", "IMG_2.jpg"}));
    EXPECT_EQ(root.read("work/2024-06-01_10-20-30.jpg"), root.read("work/IMG_1.jpg"));
}

// Phones write HEIC or AVIF, video cameras MP4 (never read for a date
// taken: the photo reader would take in the whole video), and a TIFF may
// keep its Exif IFD far past the part of the file read first.
TEST_F(CommandLineEndToEndTest, PhotosOfEveryKindAreNamedByTheirDateTaken) {
    struct Row {
        const char* name;
        QByteArray bytes;
        const char* renamed;
    };
    const Row rows[] = {
        {"phone.heic", boxedFile({"heic", "mif1", "heic"}, exifBlock("2021:07:04 12:34:56")), "2021-07-04_phone.heic"},
        {"still.avif", boxedFile({"avif", "avif", "mif1", "miaf"}, exifBlock("2022:08:05 06:07:08")),
         "2022-08-05_still.avif"},
        {"clip.mp4", boxedFile({"mp42", "mp42", "isom"}, exifBlock("2020:01:01 00:00:00")), "2025-01-02_clip.mp4"},
        {"scan.tif", tiffWithExifAt(300 * 1024, "2024:01:01 08:00:00", "2019:03:02 01:02:03"), "2019-03-02_scan.tif"},
    };
    QStringList renamed;
    for (const Row& row : rows) {
        const QString path = root.makeFile(QStringLiteral("work/") + row.name, row.bytes);
        setModified(path, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        renamed << QString::fromUtf8(row.renamed);
    }
    renamed.sort();
    save(1, {{"Drive", "/"}, {"Dir", root.folder() + "work"}, {"Filter", "*.*"}, {"Prefix", "<taken>_"},
             {"Rename", "Yes"}, {"Copy", "No"}, {"Display Tab", "Rename"}, {"Show Folders", "No"}});
    const Outcome outcome = start({"1"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(root.names("work").join(" | ").toStdString(), renamed.join(" | ").toStdString());
    EXPECT_EQ(outcome.err.toStdString(), "");
}

}  // namespace
}  // namespace tv::test
