// `tessavane --simulate N` started as a user starts it from a shell without a
// display: it must print what the real run of the same settings then does,
// one escaped line per entry, and change nothing on disk.

#include <cstdio>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/BatchSettingsFile.h"
#include "support/TempDir.h"
#include "e2e/ProgramCopy.h"

namespace tv::test {
namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Undoes the line escaping: \\ \t \n \r and \xNN (bytes).
QByteArray unescape(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char c = field[++i];
        if (c == 't') out += '\t';
        else if (c == 'n') out += '\n';
        else if (c == 'r') out += '\r';
        else if (c == 'x') { out += char(field.mid(i + 1, 2).toInt(nullptr, 16)); i += 2; }
        else out += c;
    }
    return out;
}

// Every path under a folder with its content: a picture of the disk.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files[path] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<folder>");
    }
    return files;
}

// One "old => new" line per entry, readable when a comparison fails.
std::string describe(const QMap<QByteArray, QByteArray>& plan) {
    std::string text;
    for (auto it = plan.cbegin(); it != plan.cend(); ++it)
        text += it.key().toStdString() + " => " + it.value().toStdString() + "\n";
    return text;
}

class SimulateEndToEndTest : public ProgramCopyTest {
protected:
    // As from a crontab line or an ssh session: no display of any kind.
    Outcome start(const QStringList& args) {
        const ProgramRun r = run(args, noDisplay());
        return {r.exitCode, r.out, QString::fromLocal8Bit(r.err)};
    }
};

TEST_F(SimulateEndToEndTest, PrintsWhatTheRunThenDoesAndChangesNothing) {
    const QString work = root.folder() + "work/";
    root.makeFile("work/a.txt", "a");
    root.makeFile("work/b.txt", "b");
    root.makeFile("work/x_b.txt", "taken");   // b.txt's target
    root.makeFile("work/tab\there.txt", "t");
    root.makeFile("work/new\nline.txt", "n");
    root.makeFile("work/back\\slash.txt", "s");
    root.makeFile("work/other.log", "not in the filter");
    save(1, {{"Drive", "/"}, {"Dir", root.folder() + "work"}, {"Filter", "*.txt"}, {"Prefix", "x_"},
             {"Rename", "Yes"}, {"Copy", "No"}, {"Display Tab", "Rename"}, {"Show Folders", "No"}});
    const QMap<QString, QByteArray> before = snapshot(root.path());

    const Outcome dry = start({"--simulate", "1"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(dry.err.toStdString(), "");
    // Nothing written anywhere: no rename, no settings, no per-user files.
    EXPECT_TRUE(snapshot(root.path()) == before) << "something changed on disk";

    QList<QByteArray> lines = dry.out.split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray()) << "the output ends with a line end";
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(), QByteArray("Setting #1: Rename"));
    QMap<QByteArray, QByteArray> planned;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        planned[unescape(fields[0])] = fields[1].startsWith('/') ? unescape(fields[1]) : fields[1];
    }
    const QByteArray w = work.toUtf8();
    const QMap<QByteArray, QByteArray> expected{
        {w + "a.txt", w + "x_a.txt"},
        {w + "b.txt", "Already Exists: " + w + "x_b.txt"},
        {w + "x_b.txt", w + "x_x_b.txt"},
        {w + "tab\there.txt", w + "x_tab\there.txt"},
        {w + "new\nline.txt", w + "x_new\nline.txt"},
        {w + "back\\slash.txt", w + "x_back\\slash.txt"},
    };
    EXPECT_EQ(describe(planned), describe(expected));

    // The real run then does exactly that.
    const Outcome real = start({"1"});
    EXPECT_EQ(real.exitCode, 0) << real.err.toStdString();
    for (auto it = planned.cbegin(); it != planned.cend(); ++it) {
        const QString from = QString::fromUtf8(it.key());
        if (it.value().startsWith('/')) {
            EXPECT_TRUE(QFile::exists(QString::fromUtf8(it.value()))) << it.value().toStdString();
            EXPECT_EQ(before.value(from), snapshot(root.path()).value(QString::fromUtf8(it.value())));
        } else {
            EXPECT_TRUE(QFile::exists(from)) << "left as it was: " << from.toStdString();
        }
    }
    EXPECT_EQ(root.names("work").size(), 7);
}

// Rename and Copy As in one setting: the copies are made of the renamed files.
TEST_F(SimulateEndToEndTest, ASettingThatRenamesAndCopiesCopiesTheRenamedNames) {
    const QString work = root.folder() + "work/";
    root.makeFile("work/a.txt", "a");
    save(1, {{"Dir", root.folder() + "work"}, {"Prefix", "x_"}, {"Display Tab", "Rename"}, {"Rename", "Yes"},
             {"Copy", "Yes"}});
    const Outcome dry = start({"--simulate", "1"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(dry.out), "Setting #1: Rename\n" + work + "a.txt\t" + work + "x_a.txt\n" +
                                              "Setting #1: Copy As\n" + work + "x_a.txt\t" + work + "x_x_a.txt\n");
    EXPECT_EQ(root.names("work"), QStringList{"a.txt"});
    EXPECT_EQ(start({"1"}).exitCode, 0);
    EXPECT_EQ(root.names("work"), (QStringList{"x_a.txt", "x_x_a.txt"}));
}

// A name that is not UTF-8 is written with its own bytes as \xNN, so a
// script finds the file. The run cannot name it exactly: it stops there with
// its error and status 1, and the later entries are never reached. The dry
// run says just that.
TEST_F(SimulateEndToEndTest, ANameThatIsNotUtf8IsWrittenByItsBytesAndStopsTheRunAsItWould) {
    const QByteArray folder = (root.folder() + "work/").toUtf8();
    std::FILE* f = std::fopen((folder + "bad\xFF\xFEname.txt").constData(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    root.makeFile("work/a.txt", "a");
    root.makeFile("work/ok.txt", "ok");
    save(1, {{"Dir", root.folder() + "work"}, {"Prefix", "x_"}, {"Display Tab", "Rename"}, {"Rename", "Yes"}});

    const Outcome dry = start({"--simulate", "1"});
    EXPECT_EQ(dry.exitCode, 1) << dry.err.toStdString();
    EXPECT_TRUE(dry.err.contains("Error Simulating")) << dry.err.toStdString();
    EXPECT_EQ(dry.out, "Setting #1: Rename\n" + folder + "a.txt\t" + folder + "x_a.txt\n" + folder +
                           "bad\\xFF\\xFEname.txt\tRefused: the name is not valid UTF-8\n" + folder +
                           "ok.txt\tNot reached\n");
    EXPECT_EQ(unescape(folder + "bad\\xFF\\xFEname.txt"), folder + "bad\xFF\xFEname.txt");

    const Outcome run = start({"1"});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(root.folder() + "work/x_a.txt"));
    EXPECT_TRUE(QFile::exists(root.folder() + "work/ok.txt"));
    // The temporary folder cannot name it exactly either.
    std::remove((folder + "bad\xFF\xFEname.txt").constData());
}

// Messages go to standard error as in an unattended run; any error message
// makes the status 1, and a setting that simulates nothing says so.
// A regular-expression search lists what the run would make; a pattern
// that does not compile is an error on standard error and lists nothing.
TEST_F(SimulateEndToEndTest, PatternSearchIsListedAndABadPatternIsAnError) {
    root.makeFile("work/IMG_12.jpg", "a");
    const QString work = root.folder() + "work";
    save(1, {{"Dir", work}, {"Search", R"(^IMG_(\d+))"}, {"Replace", R"(photo-\1)"}, {"Mode", "Regular Expression"},
             {"Display Tab", "Rename"}, {"Rename", "Yes"}});
    save(2, {{"Dir", work}, {"Search", "IMG_(\\d"}, {"Mode", "Regular Expression"}, {"Display Tab", "Rename"},
             {"Rename", "Yes"}});
    const Outcome good = start({"--simulate", "1"});
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    EXPECT_EQ(good.out.toStdString(),
              ("Setting #1: Rename\n" + work + "/IMG_12.jpg\t" + work + "/photo-12.jpg\n").toStdString());

    const Outcome bad = start({"--simulate", "2"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains(
        R"(TessaVane Simulation Error: The Search pattern "IMG_(\d" is not a valid regular expression: )"))
        << bad.err.toStdString();
    EXPECT_EQ(root.names("work"), QStringList{"IMG_12.jpg"});
}

// A pattern whose result equals the name leaves the file alone silently,
// and one whose result is no name refuses that file alone, with its message
// and the status 1; the dry run says so, and the run then does so.
TEST_F(SimulateEndToEndTest, PatternResultsTheRunLeavesAloneAreListedWithTheirReason) {
    const QString work = root.folder() + "work";
    root.makeFile("work/IMG_1.jpg", "1");
    root.makeFile("work/IMG_2x.jpg", "2");
    root.makeFile("work/x", "x");
    const QString search = R"(^(IMG_\d)(?=\.)|^(IMG)_(\d)x|^x$)";
    save(1, {{"Dir", work}, {"Search", search}, {"Replace", R"(\1\2\3)"}, {"Mode", "Regular Expression"},
             {"Display Tab", "Rename"}, {"Rename", "Yes"}});
    const QString refusal = "The Search pattern \"" + search + "\" makes \"x\" into \"\", which cannot be a name";

    const Outcome dry = start({"--simulate", "1"});
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_EQ(dry.err.toStdString(), ("TessaVane Warning!: " + refusal + "\n").toStdString());
    // The reason is escaped as the line's fields are.
    EXPECT_EQ(dry.out.toStdString(), ("Setting #1: Rename\n" + work + "/IMG_1.jpg\tUnchanged\n" + work +
                                      "/IMG_2x.jpg\t" + work + "/IMG2.jpg\n" + work + "/x\tRefused: " +
                                      QString(refusal).replace("\\", "\\\\") + "\n")
                                         .toStdString());
    EXPECT_EQ(root.names("work"), (QStringList{"IMG_1.jpg", "IMG_2x.jpg", "x"}));

    const Outcome real = start({"1"});
    EXPECT_EQ(real.exitCode, 1);
    EXPECT_EQ(real.err.toStdString(), ("TessaVane Warning!: " + refusal + "\n").toStdString());
    EXPECT_EQ(root.names("work"), (QStringList{"IMG2.jpg", "IMG_1.jpg", "x"}));
}

// A name the pattern gives up on ((a+)+b tries every way to split the a's
// before the "c") refuses the setting before anything is renamed, even by
// the prefix pass that comes first: the dry run and the run say so alike.
TEST_F(SimulateEndToEndTest, ANameThePatternGivesUpOnRefusesTheRunBeforeAnything) {
    const QString work = root.folder() + "work";
    const QString hard = QString(30, 'a') + "c.b";
    root.makeFile("work/ab.txt", "ab");
    root.makeFile("work/ab_" + hard, "hard");
    save(1, {{"Dir", work}, {"Prefix", "p_"}, {"Search", "(a+)+b"}, {"Replace", "X"},
             {"Mode", "Regular Expression"}, {"Display Tab", "Rename"}, {"Rename", "Yes"}, {"Copy", "Yes"}});
    const QString error = "The Search pattern \"(a+)+b\" cannot be matched against \"ab_" + hard +
                          "\": matching gave up after too many steps";

    const Outcome dry = start({"--simulate", "1"});
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_TRUE(dry.err.contains("TessaVane Simulation Error: " + error)) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(("\n" + work + "/ab.txt\tUnchanged\n").toUtf8())) << dry.out.toStdString();

    const Outcome real = start({"1"});
    EXPECT_EQ(real.exitCode, 1);
    EXPECT_TRUE(real.err.contains("TessaVane Rename Error: " + error)) << real.err.toStdString();
    EXPECT_TRUE(real.err.contains("TessaVane Copy Error: " + error)) << real.err.toStdString();
    EXPECT_EQ(root.names("work"), (QStringList{"ab.txt", "ab_" + hard}));
}

TEST_F(SimulateEndToEndTest, ErrorsGoToStandardErrorAndTheStatusIsOne) {
    root.makeFile("work/a.txt", "a");
    save(1, {{"Dir", root.folder() + "work"}, {"Prefix", "x_"}, {"Display Tab", "Rename"}, {"Rename", "No"}});
    save(2, {{"Dir", root.folder() + "gone"}, {"Rename", "Yes"}});
    save(3, {{"Dir", root.folder() + "work"}, {"Display Tab", "Attrib"}, {"SetReadOnly", "Yes"}, {"Rename", "Yes"}});

    const Outcome quiet = start({"--simulate", "1", "100"});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_EQ(quiet.out.toStdString(), "Setting #1: nothing to simulate\n");

    const Outcome outcome = start({"--simulate", "2", "3"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out.toStdString(), "Setting #2: nothing to simulate\nSetting #3: nothing to simulate\n");
    EXPECT_EQ(outcome.err.toStdString(),
              ("Error Getting Setting: Can't Find " + root.folder() +
               "gone or Problem With TessaVane.ini File \n"
               "TessaVane: TessaVane does Not Support Simulating Attributes\n")
                  .toStdString());
    EXPECT_EQ(root.names("work"), QStringList{"a.txt"});

    // As the run does, a word that is no number refuses the whole command
    // line before any setting is simulated.
    const Outcome refused = start({"--simulate", "2", "x", "1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out.toStdString(), "");
    EXPECT_EQ(refused.err.toStdString(), "TessaVane Command Line Error: Invalid Command Line Parameter\n");

    const Outcome bare = start({"--simulate"});
    EXPECT_EQ(bare.exitCode, 1);
    EXPECT_TRUE(bare.err.contains("--simulate needs")) << bare.err.toStdString();
}

}  // namespace
}  // namespace tv::test
