/*
 * Runs Selection on real files and folders in a temporary folder, to cover what a fake cannot
 * show: links, permissions, names that are not UTF-8, large sizes and the order a disk gives. Each
 * test builds a small tree, calls Selection and checks the lists, the closing status text and the
 * prompts. An answer has to be queued with prompt.then before the call that asks for it, and the
 * base fixture checks at the end that every answer was used.
 */
#include <set>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SelectionFixture.h"
#include "platform/PosixFileSystem.h"
#include "support/TempDir.h"

namespace tv::test {
namespace {

// The real file service, with chosen folders whose listing fails: root,
// which the tests may run as, reads folders whatever their permissions.
class UnreadableFolders : public PosixFileSystem {
public:
    std::set<QString> unreadable;  // folders ending in "/"
    FsError ScanDirectory(const QString& folder, const QString& pattern, std::uint32_t admit, bool wantLength,
                          DirEntries& entries) override {
        // The folder is matched as exact text, so an entry without the closing slash would have no
        // effect. The code and text returned here are what the prompt shows later.
        if (unreadable.count(folder)) return {13, "Permission denied"};
        return PosixFileSystem::ScanDirectory(folder, pattern, admit, wantLength, entries);
    }
};

// The status text formats its numbers with the default locale. Fixing US English here gives the
// same commas on every machine.
struct OnDisk : SelectionOver<UnreadableFolders> {
    TempDir tmp;
    LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};

    // Both names are turned into the bytes the file system uses. A relative target such as .. is
    // resolved from the folder that holds the link.
    static void link(const QString& target, const QString& at) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
    }
};

TEST_F(OnDisk, AnEmptyRootIsUnavailableAndAnyEntryMakesItAvailable) {
    tmp.makeFolder("empty");
    tmp.makeFolder("hiddenonly");
    tmp.makeFile("hiddenonly/.x");
    tmp.makeFolder("folderonly/sub");
    EXPECT_FALSE(sel.DriveIsAvailable(tmp.folder() + "empty/"));
    EXPECT_FALSE(sel.DriveIsAvailable(tmp.folder() + "missing/"));
    // A hidden file alone is enough to make the root available, and so is a lone subfolder, as the
    // next line shows. That call also leaves out the closing slash.
    EXPECT_TRUE(sel.DriveIsAvailable(tmp.folder() + "hiddenonly/"));
    EXPECT_TRUE(sel.DriveIsAvailable(tmp.folder() + "folderonly"));

    // Queued for the second change; the first succeeds and asks nothing.
    prompt.then(PromptAnswer::Ok);
    sel.ChangeDrive(tmp.folder() + "folderonly");
    sel.ChangeDrive(tmp.folder() + "empty");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, tmp.folder() + "empty/ is unavailable.");
    // The refused change leaves both the root and the folder list of the earlier one in place.
    EXPECT_EQ(sel.treeRoot, tmp.folder() + "folderonly/");
    EXPECT_EQ(selectFolderPaths(), (QStringList{tmp.folder() + "folderonly/sub"}));
}

TEST_F(OnDisk, RefreshListsTheFolderThroughTheFilter) {
    tmp.makeFile("b.txt");
    tmp.makeFile(".a.txt");
    tmp.makeFile("C.TXT");
    tmp.makeFile("d.doc");
    tmp.makeFolder("sub");
    sel.selectedFolder = tmp.path();
    sel.filter = "*.txt";
    sel.SelectFolder();
    // The filter ignores case, so C.TXT passes, and so does the order: comparing bytes would put
    // C.TXT before b.txt. The hidden file is listed as well.
    EXPECT_EQ(sel.selectListTexts(), (QStringList{".a.txt", "b.txt", "C.TXT"}));
    EXPECT_EQ(sel.selectList.files[0].folder, tmp.folder());
    // The filter applies to files only; sub does not match *.txt and is still listed.
    EXPECT_EQ(selectFolderPaths(), (QStringList{tmp.folder() + "sub"}));

    // A run renamed a file: the next refresh shows the new name.
    ASSERT_TRUE(QFile::rename(tmp.folder() + "b.txt", tmp.folder() + "e.txt"));
    sel.RefreshSelectLists();
    EXPECT_EQ(sel.selectListTexts(), (QStringList{".a.txt", "C.TXT", "e.txt"}));
}

TEST_F(OnDisk, SearchCountsAndTotalsATree) {
    tmp.makeFile("top.txt", "abc");
    tmp.makeFile("a/x.txt", "12345");
    tmp.makeFile("a/a1/y.txt", "1234567");
    tmp.makeFile("b/z.log", "zz");
    tmp.makeFile(".hid/h.txt", "h");
    sel.selectedFolder = tmp.path();
    sel.filter = "*.txt";
    sel.RecurseFolders();
    // The files are top.txt 3, x.txt 5, y.txt 7 and h.txt 1, together 16 bytes; z.log is filtered
    // out. The start folder counts too: it, a, a/a1, b and .hid make 5.
    EXPECT_EQ(status.statusText(), "4 Files Found In 5 Folders   Total Size = 16 Bytes");
    QStringList folders = selectFolderPaths();
    // Sorted because the disk may return sibling folders in any order.
    folders.sort();
    EXPECT_EQ(folders, (QStringList{tmp.folder() + ".hid", tmp.folder() + "a", tmp.folder() + "a/a1",
                                    tmp.folder() + "b"}));
    // Parents before children in both lists, whatever order the disk gives.
    QStringList files = selectFilePaths();
    EXPECT_EQ(files.size(), 4);
    EXPECT_EQ(files[0], tmp.folder() + "top.txt");
    EXPECT_LT(files.indexOf(tmp.folder() + "a/x.txt"), files.indexOf(tmp.folder() + "a/a1/y.txt"));
    // In the folder list the deeper a/a1 stands before a, while in the file list the file of a
    // comes before that of a/a1.
    EXPECT_LT(selectFolderPaths().indexOf(tmp.folder() + "a/a1"), selectFolderPaths().indexOf(tmp.folder() + "a"));
}

TEST_F(OnDisk, ATotalAbove2GiBIsReportedInFull) {
    QFile big(tmp.makeFile("big.bin"));
    // The cast comes before the shift because 3 << 30 does not fit in a 32-bit int.
    ASSERT_TRUE(big.resize(qint64(3) << 30));  // sparse: no disk space taken
    tmp.makeFile("small.bin", "12");
    sel.selectedFolder = tmp.path();
    sel.RecurseFolders();
    // 3 GiB is 3,221,225,472 bytes, and small.bin adds 2. The sum is past 2,147,483,647, the
    // largest signed 32-bit value.
    EXPECT_EQ(status.statusText(), "2 Files Found In 1 Folders   Total Size = 3,221,225,474 Bytes");
}

TEST_F(OnDisk, SymbolicLinksToFoldersAreNeverFollowed) {
    TempDir outside;
    outside.makeFile("secret.txt", "s");
    tmp.makeFile("a/x.txt", "x");
    // Following this link would lead back to the start folder and from there into a again, without
    // end. The next one loops within a, and the third leaves the tree.
    link("..", tmp.folder() + "a/loop");
    link(tmp.folder() + "a", tmp.folder() + "a/self");
    link(outside.path(), tmp.folder() + "out");
    sel.selectedFolder = tmp.path();
    sel.filter = "*.txt";
    sel.RecurseFolders();
    EXPECT_EQ(selectFolderPaths(), (QStringList{tmp.folder() + "a"}));
    EXPECT_EQ(selectFilePaths(), (QStringList{tmp.folder() + "a/x.txt"}));
    // Only the start folder and a are counted; the three links add neither folders nor files.
    EXPECT_EQ(status.statusText(), "1 Files Found In 2 Folders   Total Size = 1 Bytes");
}

TEST_F(OnDisk, AnUnreadableSubfolderIsReportedOnceAndTheRestIsSearched) {
    tmp.makeFile("a/x.txt", "x");
    tmp.makeFile("a/deep/d.txt", "dd");
    tmp.makeFile("b/y.txt", "yy");
    tmp.makeFile("top.txt", "ttt");
    // The entry is the folder's full path with its closing slash, the form ScanDirectory compares.
    fs.unreadable.insert(tmp.folder() + "a/");
    prompt.then(PromptAnswer::Ok);
    sel.selectedFolder = tmp.path();
    sel.RecurseFolders();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Error: 13 - Permission denied");
    EXPECT_EQ(prompt.asked()[0].title, "Unexpected Error");
    QStringList files = selectFilePaths();
    files.sort();
    EXPECT_EQ(files, (QStringList{tmp.folder() + "b/y.txt", tmp.folder() + "top.txt"}));
    // The unreadable a still counts as a folder, with the start folder and b, but a/deep is never
    // reached. The sizes are 2 for y.txt and 3 for top.txt.
    EXPECT_EQ(status.statusText(), "2 Files Found In 3 Folders   Total Size = 5 Bytes");
}

TEST_F(OnDisk, AFolderNamedInBytesThatAreNotUtf8CostsNoMoreThanItsOwnSubtree) {
    tmp.makeFile("top.txt", "t");
    tmp.makeFile("ok/in.txt", "ii");
    // The byte 0xff never occurs in UTF-8, so no QString can name this folder, and it is created
    // through mkdir with the raw bytes.
    const QByteArray bad = QFile::encodeName(tmp.folder()) + "bad\xff";
    ASSERT_EQ(::mkdir(bad.constData(), 0755), 0);
    prompt.then(PromptAnswer::Ok);
    sel.selectedFolder = tmp.path();
    sel.RecurseFolders();
    // The folder's own listing cannot be asked for by its shown name; its
    // siblings and its parent's files are still found.
    EXPECT_LE(prompt.asked().size(), 1u);
    QStringList files = selectFilePaths();
    files.sort();
    EXPECT_EQ(files, (QStringList{tmp.folder() + "ok/in.txt", tmp.folder() + "top.txt"}));
    // The badly named folder is counted with the start folder and ok, though nothing in it is
    // listed; the bytes are 1 + 2.
    EXPECT_EQ(status.statusText(), "2 Files Found In 3 Folders   Total Size = 3 Bytes");
    EXPECT_EQ(selectFolderPaths().size(), 2);
    ::rmdir(bad.constData());  // the temporary folder cannot name it to remove it
}

// Two names that are not UTF-8 can be listed as one text. Two rename list
// entries on that path (one renamed behind the list's back) still give both
// listed files the first entry's name and width, as a lookup of the path does.
TEST_F(OnDisk, TwoListedFilesOfOneShownNameShareTheFirstEntryOnThatPath) {
    const QByteArray folder = QFile::encodeName(tmp.folder());
    for (const char* name : {"bad\xfe.txt", "bad\xff.txt"}) {
        // Created by raw bytes, because a QString would turn both names into the same text.
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // U+FFFD is the replacement character that stands for a byte that cannot be decoded, so both
    // files show this one name.
    const QString shown = QStringLiteral("bad\uFFFD.txt");
    sel.renameList.appendFile(tmp.folder(), shown, 10);
    // A second append of the same path would be refused, so the entry goes in under another name
    // and is then renamed onto it.
    sel.renameList.appendFile(tmp.folder(), "other.txt");
    sel.renameList.renameFile(1, shown);
    // A width other than 10 tells the two entries apart: a listed file with 20 would have taken it
    // from the second one.
    sel.renameList.setFileWidth(1, 20);
    sel.selectedFolder = sel.listedFolder = tmp.path();
    sel.RefreshSelectLists();
    ASSERT_EQ(sel.selectList.files.size(), 2u);
    for (const SelectFile& file : sel.selectList.files) {
        EXPECT_EQ(file.name, shown);
        EXPECT_EQ(file.width, 10);
    }
    // The shown name belongs to neither file, so they are removed by their raw bytes.
    for (const char* name : {"bad\xfe.txt", "bad\xff.txt"}) ::unlink((folder + name).constData());
}

TEST_F(OnDisk, AFolderWithoutPermissionsFailsForAnOrdinaryUser) {
    // Root reads folders whatever their permissions, so the expected failure would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    tmp.makeFile("a/x.txt", "x");
    tmp.makeFile("b/y.txt", "yy");
    ASSERT_TRUE(QFile::setPermissions(tmp.folder() + "a", QFileDevice::Permissions()));
    prompt.then(PromptAnswer::Ok);
    sel.selectedFolder = tmp.path();
    sel.RecurseFolders();
    // The permissions come back before the first ASSERT, which may leave the test early; without
    // them the temporary folder could not be emptied.
    QFile::setPermissions(tmp.folder() + "a", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(prompt.asked().size(), 1u);
    // Only the start is compared, because the rest is the system's own message.
    EXPECT_TRUE(prompt.asked()[0].text.startsWith("Error: 13 - ")) << prompt.asked()[0].text.toStdString();
    EXPECT_EQ(status.statusText(), "1 Files Found In 3 Folders   Total Size = 2 Bytes");
}

TEST_F(OnDisk, DroppedFilesAndFoldersFromDisk) {
    const QString file = tmp.makeFile("d/f.txt");
    const QString folder = tmp.makeFolder("d/sub");
    link(folder, tmp.folder() + "d/link");
    sel.AddDropped({file, folder, tmp.folder() + "d/gone", tmp.folder() + "d/link"});
    // The link points to a folder but is listed as a file, and the missing path is left out
    // without a prompt.
    EXPECT_EQ(fileFullPaths(), (QStringList{file, tmp.folder() + "d/link"}))
        << "a link is an entry in its own right, never taken for the folder it points to";
    EXPECT_EQ(folderPaths(), (QStringList{folder}));
}

}  // namespace
}  // namespace tv::test
