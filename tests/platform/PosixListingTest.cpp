/*
 * Checks how PosixFileSystem lists, scans and looks up names in a folder, and which entries each
 * call leaves out. The fixture fills a temporary folder with plain, read-only, hidden and system
 * files and folders, and the tests compare the results with tables of expected names. Hidden and
 * system marks live in extended attributes, so where the disk cannot store them the marked entries
 * are not created and the tests that need them skip or expect less. Derived file services count
 * attribute reads or claim that the folder ignores case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PosixTestSupport.h"
#include "support/TempDir.h"

namespace tv {
namespace {

// A folder with one entry of every kind the listings tell apart.
class PosixListing : public ::testing::Test {
protected:
    test::TempDir dir;
    PosixFileSystem fs;
    bool xattrs = false;

    void SetUp() override {
        // This has to come first, since it decides which entries exist. The probe removes its own
        // file, so it does not turn up in the listings.
        xattrs = test::xattrsWork(dir.path());
        dir.makeFile("a.txt", "12345");
        dir.makeFile("B.TXT");
        dir.makeFile("c.doc");
        dir.makeFile("noext");
        dir.makeFile(".dot.txt");
        test::setMode(dir.makeFile("ro.txt"), 0444);
        dir.makeFolder("folder.txt");
        dir.makeFolder(".git");
        if (xattrs) {
            test::setDosAttrib(dir.makeFile("hid.txt"), "0x2");
            test::setDosAttrib(dir.makeFile("sys.txt"), "0x4");
            test::setDosAttrib(dir.makeFile("both.txt"), "0x6");
            // 0x14 is 0x10 plus the 0x4 that also marks sys.txt, so this folder counts as a system
            // entry.
            test::setDosAttrib(dir.makeFolder("sysdir"), "0x14");
        }
    }

    QStringList list(const QString& patterns, bool hidden) {
        // The list starts with a leftover name, so a ListFiles that appended instead of replacing
        // would fail every comparison.
        QStringList names{"stale"};
        FsError e = fs.ListFiles(dir.path(), patterns, hidden, names);
        // ASSERT_TRUE cannot be used here, as it returns without a value and this function returns
        // one.
        EXPECT_TRUE(e.ok()) << e.description.toStdString();
        return names;
    }

    // Names (sorted for comparison) a scan admits.
    QStringList scanned(std::uint32_t admit, const QString& pattern = "*.*") {
        DirEntries entries;
        FsError e = fs.ScanDirectory(dir.folder(), pattern, admit, false, entries);
        EXPECT_TRUE(e.ok()) << e.description.toStdString();
        QStringList names;
        for (const DirEntry& entry : entries) names << entry.name;
        // QString compares by code unit, which puts "B.TXT" before "a.txt"; expected lists must
        // follow that order. The order of the scan itself is not tested.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PosixListing, ListFilesMatchesSortsAndHides) {
    if (!xattrs) GTEST_SKIP() << "user.* extended attributes are not supported here";
    struct Case {
        const char* patterns;
        bool hidden;
        QStringList names;
    };
    // The rows show that "*.*" also takes names without a dot, that patterns ignore case, and that
    // blanks after ";" do not count. Results of several patterns are merged into one order:
    // "*.doc; *.TXT" puts c.doc between B.TXT and ro.txt. Folders are not listed, so "s*" finds
    // sys.txt but not sysdir, and an empty pattern matches nothing.
    const Case cases[] = {
        // Without hidden files, system and read-only files are still listed.
        {"*.*", false, {"a.txt", "B.TXT", "c.doc", "noext", "ro.txt", "sys.txt"}},
        {"*.*", true, {".dot.txt", "a.txt", "B.TXT", "both.txt", "c.doc", "hid.txt", "noext", "ro.txt", "sys.txt"}},
        {"*.TXT", false, {"a.txt", "B.TXT", "ro.txt", "sys.txt"}},
        {"?.txt", false, {"a.txt", "B.TXT"}},
        {"?.txt", true, {"a.txt", "B.TXT"}},
        {"*.doc;noext", false, {"c.doc", "noext"}},
        {"*.doc; *.TXT", false, {"a.txt", "B.TXT", "c.doc", "ro.txt", "sys.txt"}},
        {"s*", true, {"sys.txt"}},
        {"s*", false, {"sys.txt"}},
        {"folder*", true, {}},
        {"", true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(list(c.patterns, c.hidden), c.names) << c.patterns << " " << c.hidden;
}

TEST_F(PosixListing, NamesEqualButForCaseKeepExactOrder) {
    test::TempDir other;
    // The expected order fits a comparison in lower case: "_" (0x5F) comes before "a" (0x61),
    // though it would follow "A" (0x41) in plain code order. Names that are then equal fall back
    // to the exact spelling, so "A" precedes "a".
    for (const char* name : {"b", "B", "a", "A", "_", "Ä"}) other.makeFile(name);
    QStringList names;
    ASSERT_TRUE(fs.ListFiles(other.folder(), "*", false, names).ok());
    EXPECT_EQ(names, QStringList({"_", "A", "a", "B", "b", "Ä"}));
}

TEST_F(PosixListing, SubfoldersAreFullPathsInNameOrder) {
    dir.makeFolder("Alpha");
    dir.makeFolder("beta");
    // A link to a folder is not a subfolder, so zlink is missing from the expected paths.
    ASSERT_EQ(::symlink("Alpha", test::enc(dir.folder() + "zlink").constData()), 0);
    QStringList expected{dir.folder() + ".git", dir.folder() + "Alpha", dir.folder() + "beta",
                         dir.folder() + "folder.txt"};
    if (xattrs) expected << dir.folder() + "sysdir";
    // With or without the closing "/", the folder must give the same paths, with a single
    // separator.
    for (const QString& folder : {dir.path(), dir.folder()}) {
        QStringList paths;
        ASSERT_TRUE(fs.ListSubfolders(folder, paths).ok());
        EXPECT_EQ(paths, expected);
    }
    QStringList paths;
    EXPECT_EQ(fs.ListSubfolders(dir.folder() + "absent", paths).code, ENOENT);
    EXPECT_EQ(fs.ListSubfolders("", paths).code, ENOENT) << "an empty folder is not the root";
}

TEST_F(PosixListing, ScanAdmitsWhatItIsAskedFor) {
    if (!xattrs) GTEST_SKIP() << "user.* extended attributes are not supported here";
    // These names are expected from every mask without AdmitFoldersOnly; ro.txt is among them, so
    // the read-only bit does not keep an entry out.
    const QStringList plain{"B.TXT", "a.txt", "c.doc", "noext", "ro.txt"};
    struct Case {
        std::uint32_t admit;
        QStringList extra;
    };
    // An entry is admitted only if the mask covers all its folder, hidden and system bits. Thus
    // both.txt needs AttrHidden and AttrSystem together, and .git needs AttrFolder and AttrHidden.
    const Case cases[] = {
        {0, {}},
        {AttrReadOnly, {}},
        {AttrFolder, {"folder.txt"}},
        {AttrHidden, {".dot.txt", "hid.txt"}},
        {AttrSystem, {"sys.txt"}},
        {AttrHidden | AttrSystem, {".dot.txt", "both.txt", "hid.txt", "sys.txt"}},
        {AttrFolder | AttrHidden, {".dot.txt", ".git", "folder.txt", "hid.txt"}},
        {AttrFolder | AttrHidden | AttrSystem,
         {".dot.txt", ".git", "both.txt", "folder.txt", "hid.txt", "sys.txt", "sysdir"}},
    };
    for (const Case& c : cases) {
        QStringList expected = plain + c.extra;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(scanned(c.admit), expected) << c.admit;
    }
    // The pattern applies to folders too.
    EXPECT_EQ(scanned(AttrFolder, "*.txt"), QStringList({"B.TXT", "a.txt", "folder.txt", "ro.txt"}));
    // Folders only: system folders go by their stored bits.
    EXPECT_EQ(scanned(AttrFolder | AttrHidden | AdmitFoldersOnly), QStringList({".git", "folder.txt"}));
    EXPECT_EQ(scanned(AttrFolder | AttrHidden | AttrSystem | AdmitFoldersOnly),
              QStringList({".git", "folder.txt", "sysdir"}));
}

TEST_F(PosixListing, ScanReadsStoredBitsOnlyToFilter) {
    // Scanning 100,000 files must not read an attribute per file when the
    // caller admits hidden and system entries anyway.
    test::CountingFileSystem counting;
    DirEntries entries;
    ASSERT_TRUE(counting.ScanDirectory(dir.path(), "*", AttrFolder | AttrHidden | AttrSystem, true, entries).ok());
    EXPECT_EQ(counting.reads, 0);
    QStringList names;
    ASSERT_TRUE(counting.ListFiles(dir.path(), "*", true, names).ok());
    EXPECT_EQ(counting.reads, 0);
    // Without them, only entries the name does not already decide are read.
    ASSERT_TRUE(counting.ListFiles(dir.path(), "*.doc", false, names).ok());
    // The counter is not reset between calls. The pattern leaves c.doc alone, so that is the one
    // read.
    EXPECT_EQ(counting.reads, 1);
    // A scan for folders reads nothing about the files.
    ASSERT_TRUE(counting.ScanDirectory(dir.path(), "*", AttrFolder | AttrHidden | AdmitFoldersOnly, false, entries).ok());
    // The mask lacks AttrSystem, so even .git, hidden by its name, must be read to learn whether
    // it is a system folder. With attributes the total is 1 + 3 = 4, without them 3, as sysdir
    // does not exist.
    EXPECT_EQ(counting.reads, 1 + (xattrs ? 3 : 2)) << "the folders alone: .git, folder.txt, sysdir";
}

TEST_F(PosixListing, ScanFillsBitsAndLengths) {
    DirEntries entries;
    ASSERT_TRUE(fs.ScanDirectory(dir.path(), "*", AttrFolder | AttrHidden | AttrSystem, true, entries).ok());
    auto find = [&](const QString& name) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const DirEntry& e) { return e.name == name; });
        // An absent name gives a substitute entry, as dereferencing end() would be undefined.
        return it == entries.end() ? DirEntry{"missing", 0xdead, 0} : *it;
    };
    EXPECT_EQ(find("a.txt").length, 5u);
    // Compared without a mask: a plain file must report no bits whatsoever.
    EXPECT_EQ(find("a.txt").bits, 0u);
    EXPECT_EQ(find("folder.txt").bits & AttrFolder, std::uint32_t(AttrFolder));
    EXPECT_EQ(find(".git").bits, std::uint32_t(AttrFolder | AttrHidden));
    EXPECT_EQ(find(".dot.txt").bits & AttrHidden, std::uint32_t(AttrHidden));
    EXPECT_EQ(find("ro.txt").bits & AttrReadOnly, std::uint32_t(AttrReadOnly));
    // The system's directory reading returns these two as well, so the scan has to drop them.
    for (const DirEntry& entry : entries) EXPECT_TRUE(entry.name != "." && entry.name != "..");

    EXPECT_EQ(fs.ScanDirectory(dir.folder() + "absent/", "*", 0, false, entries).code, ENOENT);
    QStringList names;
    EXPECT_EQ(fs.ListFiles("", "*", true, names).code, ENOENT);
}

TEST_F(PosixListing, FindNameSeesOnlyWhatALookupMay) {
    ASSERT_EQ(::symlink("a.txt", test::enc(dir.folder() + "link").constData()), 0);
    using L = FileSystem::Lookup;
    struct Case {
        const char* name;
        L lookup;
        const char* found;
        bool needsXattrs;
    };
    // An empty third field means that nothing is found; a null QString compares equal to an empty
    // one. Hidden and system entries stay invisible even when folders are allowed, and a link to a
    // file is found under its own name.
    const Case cases[] = {
        {"a.txt", L::Files, "a.txt", false},
        {"ro.txt", L::Files, "ro.txt", false},
        {"link", L::Files, "link", false},
        {"A.TXT", L::Files, "", false},  // exact on a case-sensitive disk
        {"absent", L::Files, "", false},
        {"folder.txt", L::Files, "", false},
        {"folder.txt", L::FilesAndFolders, "folder.txt", false},
        {".dot.txt", L::Files, "", false},
        {".git", L::FilesAndFolders, "", false},
        {"hid.txt", L::Files, "", true},
        {"sys.txt", L::FilesAndFolders, "", true},
        {"sysdir", L::FilesAndFolders, "", true},
        {"", L::Files, "", false},
        {"..", L::FilesAndFolders, "", false},
    };
    for (const Case& c : cases) {
        // Without attributes these entries do not exist, and an empty result would prove nothing.
        if (c.needsXattrs && !xattrs) continue;
        EXPECT_EQ(fs.FindName(dir.folder() + c.name, c.lookup), QString(c.found)) << c.name;
    }
}

// A case-insensitive folder cannot be mounted here: the file service is told
// the folder folds case and reads the stored spelling from the listing.
TEST_F(PosixListing, FindNameGivesTheStoredSpellingWhereCaseIsIgnored) {
    // One instance serves all seven lookups, because the count of detections checked at the end is
    // kept in it.
    test::CaseInsensitiveFileSystem folded;
    EXPECT_EQ(folded.FindName(dir.folder() + "A.TXT"), QString("a.txt"));
    EXPECT_EQ(folded.FindName(dir.folder() + "b.txt"), QString("B.TXT"));
    EXPECT_EQ(folded.FindName(dir.folder() + "FOLDER.TXT"), QString());
    EXPECT_EQ(folded.FindName(dir.folder() + "FOLDER.TXT", FileSystem::Lookup::FilesAndFolders), QString("folder.txt"));
    EXPECT_EQ(folded.FindName(dir.folder() + ".DOT.TXT"), QString());
    EXPECT_EQ(folded.FindName(dir.folder() + "zzz"), QString());
    // The disk itself still tells case apart, so b.txt can stand beside B.TXT, which the same
    // lookup returned above.
    dir.makeFile("b.txt");
    EXPECT_EQ(folded.FindName(dir.folder() + "b.txt"), QString("b.txt")) << "an exact match comes first";
    // The folder is examined once, not on every lookup.
    EXPECT_EQ(folded.detections, 1);
}

}  // namespace
}  // namespace tv
