// Files and folders given as program arguments, as a file manager passes
// them, go to the rename list as a drop does.
#include <fcntl.h>
#include <unistd.h>

#include "RunFixture.h"

#include "runs/OpenedPaths.h"

namespace tv::test {
namespace {

class OpenedPathsTest : public RunFixture {};

TEST_F(OpenedPathsTest, ExistingAbsolutePathsAreOpenedTheRestIsLeftToTheBatchRun) {
    dir.makeFile("with blanks .txt");
    dir.makeFolder("sub");
    const QString file = path("with blanks .txt");
    const StartArguments split = splitStartArguments(
        fs, {"3", file, dir.path() + "/sub/", path("missing.txt"), "with blanks .txt", dir.path() + "/./sub", "-x"});
    EXPECT_EQ(split.paths, (QStringList{file, dir.path() + "/sub", dir.path() + "/sub"}));
    EXPECT_EQ(split.others, (QStringList{"3", path("missing.txt"), "with blanks .txt", "-x"}));
}

// A name that is not UTF-8 arrives with U+FFFD in its place, as the lists
// show it; the one file it stands for is found and opened.
TEST_F(OpenedPathsTest, NameThatIsNotUtf8IsOpened) {
    const QByteArray raw = QFile::encodeName(dir.folder()) + "b\xff.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString shown = dir.folder() + "b" + QChar(0xFFFD) + ".txt";
    const StartArguments split = splitStartArguments(fs, {QString::fromUtf8(raw)});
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
