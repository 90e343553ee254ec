// The program killed (SIGKILL) at random moments while it renames or copies
// many files from the command line, and a settings save killed while it
// writes. After every kill each file that was there before is there exactly
// once, by its content, under its old or its new name; no copy is there in
// part; no temporary file of the program is left; the settings file is the
// old or the new one.
//
// The counts are small here so the test stays short; scripts/crash_test.sh
// runs the same test over 20,000 files (TV_CRASH_FILES, TV_CRASH_KILLS).
#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/BatchSettingsFile.h"
#include "support/TempDir.h"

namespace tv::test {
namespace {

using Clock = std::chrono::steady_clock;

int fromEnvironment(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

// Names and contents of a folder's entries, hidden ones included.
std::map<QString, QByteArray> contentsOf(const QString& folder) {
    std::map<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(dir.filePath(name));
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

// Reports the first entry to appear in a folder under a name that starts
// with a prefix, by rename or creation.
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) ::inotify_add_watch(fd_, folder.toUtf8().constData(), IN_MOVED_TO | IN_CREATE);
    }
    ~FolderWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool works() const { return fd_ >= 0; }

    // Whether such an entry has appeared since the last call.
    bool appeared(const QByteArray& prefix) {
        alignas(inotify_event) char buffer[64 * 1024];
        bool seen = false;
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) return seen;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_Q_OVERFLOW) || (event->len > 0 && QByteArray(event->name).startsWith(prefix)))
                    seen = true;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
    }

private:
    int fd_ = -1;
};

class CrashConsistencyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = new TempDir;
        root_->makeFolder("program");
        root_->makeFolder("config");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TV_PROGRAM), programPath()));
    }
    static void TearDownTestSuite() {
        delete root_;
        root_ = nullptr;
    }
    static QString programPath() { return root_->folder() + "program/tessavane"; }

    void save(int number, const ProfileValues& values) {
        BatchSettingsFile file(root_->folder() + "program");
        ASSERT_TRUE(file.write(batchSectionName(number), values));
    }

    void start(QProcess& process, const QString& setting) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", root_->folder() + "config");
        env.insert("XDG_CONFIG_HOME", root_->folder() + "config");
        // Leak reports of a killed sanitizer build mean nothing.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(root_->path());
        process.start(programPath(), {setting});
        ASSERT_TRUE(process.waitForStarted());
    }

    struct Run {
        bool started = false;     // the first rename or copy was seen
        double sinceFirst = 0;    // seconds from it to the kill or the end
        bool finished = false;    // the run's status text came before the kill
        QString output;
    };

    // Starts the program with the setting and kills it `delay` seconds after
    // the first entry named with prefix appears (never, for a negative
    // delay: the run is timed to its status text doneText instead).
    Run runAndKill(const QString& folder, const QString& setting, const QByteArray& prefix, double delay,
                   const QString& doneText) {
        Run run;
        FolderWatch watch(folder);
        EXPECT_TRUE(watch.works());
        QProcess process;
        start(process, setting);
        const Clock::time_point began = Clock::now();
        Clock::time_point first;
        while (!run.started && Clock::now() - began < std::chrono::seconds(60)) {
            if (watch.appeared(prefix)) {
                run.started = true;
                first = Clock::now();
            } else if (process.state() == QProcess::NotRunning) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        EXPECT_TRUE(run.started) << "nothing was renamed or copied: " << process.readAllStandardError().toStdString();
        if (delay >= 0) {
            std::this_thread::sleep_until(first + std::chrono::duration<double>(delay));
            ::kill(pid_t(process.processId()), SIGKILL);
            run.sinceFirst = std::chrono::duration<double>(Clock::now() - first).count();
            process.waitForFinished(30000);
            run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
        } else {
            while (!run.output.contains(doneText) && Clock::now() - first < std::chrono::seconds(120)) {
                process.waitForReadyRead(5);
                run.output += QString::fromLocal8Bit(process.readAllStandardOutput());
            }
            run.sinceFirst = std::chrono::duration<double>(Clock::now() - first).count();
            process.kill();
            process.waitForFinished(30000);
        }
        run.finished = run.output.contains(doneText);
        return run;
    }

    static TempDir* root_;
};

TempDir* CrashConsistencyTest::root_ = nullptr;

QString fileName(int i) { return QStringLiteral("f%1.txt").arg(i, 6, 10, QLatin1Char('0')); }
QByteArray contentOf(int i) { return "content of file " + QByteArray::number(i) + '\n'; }

// The job both rename kill tests use: numbered files with distinct
// contents in one folder, renamed by a saved setting with a prefix and then
// a suffix, so every file is renamed twice.
struct TwoPassJob {
    explicit TwoPassJob(int files) : files(files) {
        for (int i = 0; i < files; ++i) numberOf[contentOf(i)] = i;
    }
    ProfileValues setting() const {
        return {{"Drive", "/"},   {"Dir", work.path()}, {"Filter", "*.txt"},         {"Prefix", "p_"},
                {"Suffix", "_s"}, {"Rename", "Yes"},    {"Copy", "No"},              {"Display Tab", "Rename"},
                {"Show Folders", "No"}};
    }
    void makeFiles() {
        QDir(work.path()).removeRecursively();
        QDir().mkpath(work.path());
        for (int i = 0; i < files; ++i) work.makeFile(fileName(i), contentOf(i));
    }

    const int files;
    TempDir work;
    std::map<QByteArray, int> numberOf;
};

TEST_F(CrashConsistencyTest, KilledRenameRunLosesAndDoublesNoFile) {
    const int files = fromEnvironment("TV_CRASH_FILES", 1000);
    const int kills = fromEnvironment("TV_CRASH_KILLS", 20);
    TwoPassJob job(files);
    const TempDir& work = job.work;
    const auto& numberOf = job.numberOf;
    auto makeFiles = [&] { job.makeFiles(); };
    save(1, job.setting());

    // Once to the end, to know how long the two passes take.
    makeFiles();
    const Run whole = runAndKill(work.path(), "1", "p_", -1, "File(s) Renamed Successfully");
    ASSERT_TRUE(whole.finished) << whole.output.toStdString();
    ASSERT_EQ(contentsOf(work.path()).size(), std::size_t(files));
    EXPECT_TRUE(work.exists("p_" + fileName(0).replace(".txt", "_s.txt")));

    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> moment(0.0, whole.sinceFirst);
    int killedInside = 0;
    for (int attempt = 0; killedInside < kills && attempt < 3 * kills; ++attempt) {
        makeFiles();
        const Run run = runAndKill(work.path(), "1", "p_", moment(random), "File(s) Renamed Successfully");
        if (!run.finished) ++killedInside;
        SCOPED_TRACE("killed " + std::to_string(run.sinceFirst) + " s after the first rename");
        std::vector<int> seen(std::size_t(files), 0);
        int prefixed = 0;
        for (const auto& [name, content] : contentsOf(work.path())) {
            const auto it = numberOf.find(content);
            ASSERT_NE(it, numberOf.end()) << "a file that was not there before: " << name.toStdString();
            const QString old = fileName(it->second);
            const QString first = "p_" + old;
            const QString second = "p_" + QString(old).replace(".txt", "_s.txt");
            EXPECT_TRUE(name == old || name == first || name == second)
                << old.toStdString() << " is named " << name.toStdString();
            prefixed += name != old;
            ++seen[std::size_t(it->second)];
        }
        for (int i = 0; i < files; ++i) ASSERT_EQ(seen[std::size_t(i)], 1) << fileName(i).toStdString();
        EXPECT_GT(prefixed, 0);
    }
    EXPECT_GE(killedInside, kills) << "too few kills landed inside the passes";
    std::printf("rename: %d files, passes %.2f s, %d kills inside them\n", files, whole.sinceFirst, killedInside);
}

// The same two-pass run killed at random moments, each kill followed by
// "tessavane --undo": every file is back under its name from before the
// run, with its content, once; no journal and no temporary file is left.
TEST_F(CrashConsistencyTest, KilledRenameRunIsUndoneByUndoCommand) {
    const int files = fromEnvironment("TV_CRASH_FILES", 1000);
    const int kills = fromEnvironment("TV_CRASH_KILLS", 20);
    TwoPassJob job(files);
    const TempDir& work = job.work;
    const auto& numberOf = job.numberOf;
    auto makeFiles = [&] { job.makeFiles(); };
    const QString program = root_->folder() + "program";
    auto leftInProgramFolder = [&] {
        return QDir(program).entryList({"*.journal", "*.tmp"}, QDir::Files | QDir::Hidden);
    };
    // Journals other tests' kills left behind are not this test's.
    for (const QString& name : leftInProgramFolder()) QFile::remove(program + '/' + name);
    save(3, job.setting());

    makeFiles();
    const Run whole = runAndKill(work.path(), "3", "p_", -1, "File(s) Renamed Successfully");
    ASSERT_TRUE(whole.finished) << whole.output.toStdString();
    EXPECT_TRUE(leftInProgramFolder().isEmpty()) << "a run that ended left its journal";

    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> moment(0.0, whole.sinceFirst);
    int killedInside = 0;
    double undoSeconds = 0;
    for (int attempt = 0; killedInside < kills && attempt < 3 * kills; ++attempt) {
        makeFiles();
        const Run run = runAndKill(work.path(), "3", "p_", moment(random), "File(s) Renamed Successfully");
        if (run.finished) {
            for (const QString& name : leftInProgramFolder()) QFile::remove(program + '/' + name);
            continue;
        }
        SCOPED_TRACE("killed " + std::to_string(run.sinceFirst) + " s after the first rename");
        // Renames to take back: one for a prefixed file, two for one with both.
        qint64 renamed = 0;
        for (const auto& [name, content] : contentsOf(work.path()))
            renamed += name.startsWith("p_") ? (name.endsWith("_s.txt") ? 2 : 1) : 0;

        QProcess undo;
        const Clock::time_point began = Clock::now();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", root_->folder() + "config");
        env.insert("XDG_CONFIG_HOME", root_->folder() + "config");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        undo.setProcessEnvironment(env);
        undo.start(programPath(), {"--undo"});
        ASSERT_TRUE(undo.waitForFinished(600000));
        undoSeconds = std::max(undoSeconds, std::chrono::duration<double>(Clock::now() - began).count());
        const QString output = QString::fromLocal8Bit(undo.readAllStandardOutput());
        EXPECT_EQ(undo.exitCode(), 0) << undo.readAllStandardError().toStdString();
        if (output.startsWith("Nothing To Undo in ")) {
            // Killed after the last rename, when the run had removed its
            // journal but not yet shown its status: the run is whole.
            EXPECT_EQ(renamed, 2 * files) << "a run cut short left no journal";
            continue;
        }
        ++killedInside;
        EXPECT_TRUE(output.endsWith(QString::number(renamed) + " File(s) Renamed Back\n"))
            << output.right(200).toStdString();

        std::vector<int> seen(std::size_t(files), 0);
        for (const auto& [name, content] : contentsOf(work.path())) {
            const auto it = numberOf.find(content);
            ASSERT_NE(it, numberOf.end()) << "a file that was not there before: " << name.toStdString();
            EXPECT_EQ(name, fileName(it->second)) << "not back under its old name";
            ++seen[std::size_t(it->second)];
        }
        for (int i = 0; i < files; ++i) ASSERT_EQ(seen[std::size_t(i)], 1) << fileName(i).toStdString();
        EXPECT_TRUE(leftInProgramFolder().isEmpty()) << leftInProgramFolder().join(' ').toStdString();
    }
    EXPECT_GE(killedInside, kills) << "too few kills landed inside the passes";
    std::printf("undo: %d files, passes %.2f s, %d kills each undone by --undo (slowest %.2f s)\n", files,
                whole.sinceFirst, killedInside, undoSeconds);
}

TEST_F(CrashConsistencyTest, KilledCopyRunLeavesNoPartialCopy) {
    const int files = std::max(8, fromEnvironment("TV_CRASH_FILES", 1000) / 50);
    const int kills = fromEnvironment("TV_CRASH_KILLS", 20);
    TempDir work;
    // Large enough that a kill often lands inside a copy.
    auto contentOfCopy = [](int i) { return QByteArray(128 << 10, char('a' + i % 26)) + QByteArray::number(i); };
    const QString oldTarget = "c_" + fileName(3);
    for (int i = 0; i < files; ++i) work.makeFile(fileName(i), contentOfCopy(i));
    save(2, {{"Drive", "/"}, {"Dir", work.path()}, {"Filter", "f*.txt"}, {"Prefix", "c_"}, {"Rename", "No"},
             {"Copy", "Yes"}, {"Display Tab", "Rename"}, {"Show Folders", "No"}});
    auto reset = [&] {
        for (const QString& name : QDir(work.path()).entryList(QDir::Files | QDir::Hidden))
            if (!name.startsWith('f')) QFile::remove(work.folder() + name);
        work.makeFile(oldTarget, "old target");
    };

    reset();
    const Run whole = runAndKill(work.path(), "2", "c_", -1, "File(s) Copied Successfully");
    ASSERT_TRUE(whole.finished) << whole.output.toStdString();
    EXPECT_EQ(work.read(oldTarget), contentOfCopy(3));

    // Where the file system has no unnamed files (overlayfs before Linux 6.6,
    // some FUSE), a copy is made in a named temporary file that a kill can
    // leave behind; there that is allowed, and said.
    const int probe = ::open(work.path().toUtf8().constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool unnamedFiles = probe >= 0;
    if (probe >= 0) ::close(probe);
    int temporariesLeft = 0;

    std::mt19937 random(1213);
    std::uniform_real_distribution<double> moment(0.0, whole.sinceFirst);
    int killedInside = 0;
    for (int attempt = 0; killedInside < kills && attempt < 3 * kills; ++attempt) {
        reset();
        const Run run = runAndKill(work.path(), "2", "c_", moment(random), "File(s) Copied Successfully");
        if (!run.finished) ++killedInside;
        SCOPED_TRACE("killed " + std::to_string(run.sinceFirst) + " s after the first copy");
        const std::map<QString, QByteArray> found = contentsOf(work.path());
        // Every source is there once, unchanged; the old target is there,
        // old or whole.
        for (int i = 0; i < files; ++i) {
            const auto source = found.find(fileName(i));
            ASSERT_NE(source, found.end()) << "a source is gone: " << fileName(i).toStdString();
            EXPECT_EQ(source->second, contentOfCopy(i)) << "a source changed: " << fileName(i).toStdString();
        }
        const auto target = found.find(oldTarget);
        ASSERT_NE(target, found.end()) << "the old target is gone";
        EXPECT_TRUE(target->second == "old target" || target->second == contentOfCopy(3))
            << "the old target is neither old nor whole: " << target->second.size() << " bytes";
        for (const auto& [name, content] : found) {
            if (name.startsWith('f')) {
                const int number = name.mid(1, 6).toInt();
                EXPECT_TRUE(number < files && name == fileName(number))
                    << "a file that was not there before: " << name.toStdString();
                continue;
            }
            if (name.startsWith(".tv-copy-")) {
                // Replacing the old target takes two calls: the finished copy
                // gets a name of its own, then is renamed over the target. A
                // kill between them leaves that whole copy and the old target.
                const bool betweenTheCalls = content == contentOfCopy(3) && work.read(oldTarget) == "old target";
                EXPECT_TRUE(!unnamedFiles || betweenTheCalls) << "a temporary copy was left: " << name.toStdString();
                ++temporariesLeft;
                continue;
            }
            ASSERT_TRUE(name.startsWith("c_f")) << "a file of the program was left: " << name.toStdString();
            const QByteArray full = contentOfCopy(name.mid(3, 6).toInt());
            if (name == oldTarget && content == "old target") continue;
            EXPECT_TRUE(content == full) << name.toStdString() << " is a partial copy of " << content.size()
                                         << " bytes";
        }
    }
    EXPECT_GE(killedInside, kills) << "too few kills landed inside the run";
    std::printf("copy: %d files, copies %.2f s, %d kills inside them\n", files, whole.sinceFirst, killedInside);
    if (temporariesLeft > 0)
        std::printf("note: %d kills left a temporary copy behind (%s)\n", temporariesLeft,
                    unnamedFiles ? "between naming the copy and replacing the old target"
                                 : "this file system has no unnamed files");
}

// Save Setting, killed while it writes: a child process saves the same
// setting again and again with new values; the file is always one whole
// version. The values keep one width, so every version has the same size.
TEST_F(CrashConsistencyTest, KilledSettingsSaveLeavesTheOldOrTheNewFile) {
    const int kills = fromEnvironment("TV_CRASH_KILLS", 20);
    TempDir program;
    BatchSettingsFile file(program.path());
    auto version = [](int k) {
        ProfileValues values;
        for (const QString& key : batchSettingKeys())
            values.push_back({key, QStringLiteral("v%1-").arg(k, 8, 10, QLatin1Char('0')) + QString(200, 'x')});
        return values;
    };
    ASSERT_TRUE(file.write("Setting #1", version(0)));
    ProfileValues other;  // a large section of another setting, never written again
    for (int i = 0; i < 4000; ++i) other.push_back({QStringLiteral("Key%1").arg(i), QString(200, 'o')});
    ASSERT_TRUE(file.write("Setting #2", other));
    QFile original(file.path());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray base = original.readAll();
    original.close();

    // How long one save takes here, so the kills spread over several saves.
    const Clock::time_point before = Clock::now();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(file.write("Setting #1", version(0)));
    const double save = std::chrono::duration<double>(Clock::now() - before).count() / 3;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> moment(save, 6 * save);
    std::set<int> versionsSeen;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = 1;; ++k) file.write("Setting #1", version(k));
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        QFile now(file.path());
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        const QByteArray bytes = now.readAll();
        ASSERT_EQ(bytes.size(), base.size()) << "the settings file was cut short";
        const QString k = profileValue(bytes, "Setting #1", "Drive").mid(1, 8);
        QByteArray expected = base;
        ASSERT_TRUE(setProfileValues(expected, "Setting #1", version(k.toInt())));
        ASSERT_EQ(bytes, expected) << "not one whole version";
        versionsSeen.insert(k.toInt());
        // Another save after the kill works and finds the file whole.
        ASSERT_TRUE(file.write("Setting #1", version(0)));
    }
    EXPECT_GT(versionsSeen.size(), 1u) << "the kills all came before the first save";
}

}  // namespace
}  // namespace tv::test
