// A program killed in the middle of a copy or a settings save leaves no file
// of its own behind, and a copy to a free name never replaces what another
// program put there.
#include <sys/wait.h>

#include "PosixTestSupport.h"
#include "platform/BatchSettingsFile.h"
#include "support/TempDir.h"

namespace tv::test {
namespace {

// Ends the process as a kill would, once the data is in the unnamed copy.
class DyingCopy : public PosixFileSystem {
protected:
    int copyContents(int from, int to) override {
        PosixFileSystem::copyContents(from, to);
        ::_exit(0);
    }
};

bool unnamedFilesWork(const QString& folder) {
    const int fd = ::open(enc(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

TEST(CopyInterruptedTest, KilledDuringACopyLeavesNothingBehind) {
    TempDir dir;
    if (!unnamedFilesWork(dir.path()))
        GTEST_SKIP() << "this file system has no unnamed files; an interrupted copy leaves its temporary file";
    dir.makeFile("a.txt", "data");
    dir.makeFile("b.txt", "old");
    for (const char* target : {"new.txt", "b.txt"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DyingCopy fs;
            fs.CopyFile(dir.folder() + "a.txt", dir.folder() + target);
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy did not reach its data";
        EXPECT_EQ(dir.names(), QStringList({"a.txt", "b.txt"})) << target;
        EXPECT_EQ(dir.read("b.txt"), "old");
    }
}

TEST(CopyInterruptedTest, KilledDuringASettingsSaveLeavesTheOldFileAndNothingElse) {
    TempDir dir;
    if (!unnamedFilesWork(dir.path()))
        GTEST_SKIP() << "this file system has no unnamed files; an interrupted save leaves its temporary file";
    dir.makeFile("TessaVane.INI", "[Setting #1]\nPrefix=old\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        BatchSettingsFile file(dir.path());
        // Ends the process as a kill would, once the new text is written.
        file.setFault([](AtomicStep step) {
            if (step == AtomicStep::Sync) ::_exit(0);
            return false;
        });
        file.write("Setting #1", {{"Prefix", "new"}});
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not reach its write";
    EXPECT_EQ(dir.names(), QStringList{"TessaVane.INI"});
    EXPECT_EQ(dir.read("TessaVane.INI"), "[Setting #1]\nPrefix=old\n");
}

TEST(CopyInterruptedTest, CopyToAFreeNameNeverReplaces) {
    TempDir dir;
    dir.makeFile("a.txt", "data");
    dir.makeFile("b.txt", "theirs");
    PosixFileSystem fs;
    const FsError e = fs.CopyFileNoReplace(dir.folder() + "a.txt", dir.folder() + "b.txt");
    EXPECT_EQ(e.code, EEXIST);
    EXPECT_EQ(dir.read("b.txt"), "theirs");
    EXPECT_TRUE(fs.CopyFileNoReplace(dir.folder() + "a.txt", dir.folder() + "c.txt").ok());
    EXPECT_EQ(dir.read("c.txt"), "data");
    EXPECT_EQ(dir.names(), QStringList({"a.txt", "b.txt", "c.txt"}));
}

}  // namespace
}  // namespace tv::test
