// Files and folders given as program arguments, as a file manager passes
// them, go to the rename list as a drop does.
#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>

#include "RunFixture.h"

#include "runs/OpenedPaths.h"

namespace tv::test {
namespace {

class OpenedPathsTest : public RunFixture {};

TEST_F(OpenedPathsTest, ExistingPathsAreOpenedTheRestIsLeftToTheBatchRun) {
    dir.makeFile("with blanks .txt");
    dir.makeFile("3");
    dir.makeFolder("sub");
    dir.makeFile("sub/01 Intro.jpg");
    const QString file = path("with blanks .txt");
    // The folder relative arguments are taken from is the one given, not the
    // process's own: none of these names exists in the tests' working folder.
    ASSERT_FALSE(QFileInfo::exists("with blanks .txt"));
    const StartArguments split = splitStartArguments(
        fs,
        {"3", file, dir.path() + "/sub/", path("missing.txt"), "with blanks .txt", dir.path() + "/./sub", "-x",
         "sub/01 Intro.jpg", "./sub", "01 Intro.jpg", "7"},
        dir.path());
    EXPECT_EQ(split.paths, (QStringList{path("3"), file, path("sub"), file, path("sub"), path("sub/01 Intro.jpg"),
                                        path("sub")}));
    EXPECT_EQ(split.missing, (QStringList{path("missing.txt"), "01 Intro.jpg"}));
    EXPECT_EQ(split.others, (QStringList{"-x", "7"}));
    // From another folder the same relative words name nothing.
    const StartArguments elsewhere = splitStartArguments(fs, {"3", "with blanks .txt", "3.5"}, path("sub"));
    EXPECT_TRUE(elsewhere.paths.isEmpty());
    EXPECT_EQ(elsewhere.missing, QStringList{"with blanks .txt"});
    EXPECT_EQ(elsewhere.others, (QStringList{"3", "3.5"}));
}

// After "--" every argument is a file's name, whatever it looks like.
TEST_F(OpenedPathsTest, AfterTwoDashesEveryArgumentIsAPath) {
    dir.makeFile("3");
    dir.makeFile("--help");
    const StartArguments split = splitStartArguments(fs, {"7", "--", "3", "--help", "-x", "--", "9"}, dir.path());
    EXPECT_EQ(split.paths, (QStringList{path("3"), path("--help")}));
    EXPECT_EQ(split.missing, (QStringList{"-x", "--", "9"}));
    EXPECT_EQ(split.others, QStringList{"7"});
}

// ".." after a symbolic link is the parent of the folder the link points
// to, as the system resolves it, not the folder that holds the link.
TEST_F(OpenedPathsTest, DotDotIsResolvedAsTheSystemDoes) {
    dir.makeFolder("real/inner");
    dir.makeFile("real/f.jpg");
    dir.makeFolder("x");
    dir.makeFile("x/f.jpg");
    ASSERT_EQ(::symlink(QFile::encodeName(path("real/inner")).constData(),
                        QFile::encodeName(path("x/link")).constData()),
              0);
    const QString real = QFileInfo(path("real")).canonicalFilePath();
    EXPECT_EQ(absoluteArgumentPath(path("x/link/../f.jpg"), "/"), real + "/f.jpg");
    EXPECT_EQ(absoluteArgumentPath("x/link/..", dir.path()), real);
    EXPECT_EQ(absoluteArgumentPath("x/link/../.", dir.path()), real);
    EXPECT_EQ(absoluteArgumentPath("x/../x/f.jpg", dir.path()), QFileInfo(path("x")).canonicalFilePath() + "/f.jpg");
    EXPECT_EQ(absoluteArgumentPath("gone/../x/f.jpg", dir.path()), QString());
    EXPECT_EQ(absoluteArgumentPath("/..", "/"), "/");
    EXPECT_EQ(absoluteArgumentPath("/../etc", "/"), "/etc");
    const StartArguments split = splitStartArguments(fs, {"x/link/../f.jpg"}, dir.path());
    EXPECT_EQ(split.paths, QStringList{real + "/f.jpg"});
}

// A name that is not UTF-8 arrives with U+FFFD in its place, as the lists
// show it; the one file it stands for is found and opened.
TEST_F(OpenedPathsTest, NameThatIsNotUtf8IsOpened) {
    const QByteArray raw = QFile::encodeName(dir.folder()) + "b\xff.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString shown = dir.folder() + "b" + QChar(0xFFFD) + ".txt";
    const StartArguments split = splitStartArguments(fs, {QString::fromUtf8(raw)}, "/");
    EXPECT_EQ(split.paths, QStringList{shown});
    OpenPaths(state, split.paths);
    ASSERT_EQ(state.selection.renameList.files().size(), 1u);
    EXPECT_EQ(state.selection.renameList.files()[0].name, "b" + QString(QChar(0xFFFD)) + ".txt");
    ::unlink(raw.constData());
}

TEST_F(OpenedPathsTest, FilesInOrderInFilesModeWithTheirFolderShown) {
    dir.makeFolder("in");
    dir.makeFile("in/b.txt");
    dir.makeFile("a.txt");
    dir.makeFolder("f");
    OpenPaths(state, {path("in/b.txt"), path("a.txt"), path("f"), path("a.txt")});
    EXPECT_EQ(state.selection.renameList.mode(), ListMode::Files);
    EXPECT_EQ(listedNames(), (QStringList{"b.txt", "a.txt"}));
    // The folder went to the hidden folder list, as a drop puts it.
    ASSERT_EQ(state.selection.renameList.folders().size(), 1u);
    EXPECT_EQ(state.selection.renameList.folders()[0].path, path("f"));
    EXPECT_EQ(state.selection.selectedFolder, path("in"));
    EXPECT_EQ(state.selection.listedFolder, path("in"));
    EXPECT_EQ(status.statusText(), "Add More Files Or Select Rename Commands");
    EXPECT_EQ(state.selection.view.countLabel, "2");
}

TEST_F(OpenedPathsTest, FoldersAloneShowTheFolderList) {
    dir.makeFolder("x/deep");
    dir.makeFolder("y");
    OpenPaths(state, {path("y"), path("x/deep")});
    EXPECT_EQ(state.selection.renameList.mode(), ListMode::Folders);
    ASSERT_EQ(state.selection.renameList.folders().size(), 2u);
    EXPECT_EQ(state.selection.renameList.folders()[0].path, path("x/deep"));
    EXPECT_EQ(state.selection.renameList.folders()[1].path, path("y"));
    EXPECT_EQ(state.selection.selectedFolder, dir.path());
    EXPECT_EQ(status.statusText(), "Add More Folders Or Select Rename Commands");
    EXPECT_EQ(state.selection.view.countLabel, "2");
}

TEST_F(OpenedPathsTest, NoPathsChangeNothing) {
    const QString before = state.selection.selectedFolder;
    OpenPaths(state, {});
    EXPECT_EQ(state.selection.selectedFolder, before);
    EXPECT_TRUE(state.selection.renameList.files().empty());
    EXPECT_EQ(status.statusText(), "");
}

}  // namespace
}  // namespace tv::test
