/*
 * Drives Selection over a fake file system: changing drives, listing a folder by filter, measuring
 * names for the horizontal extents and switching between files and folders. A test sets
 * selectedFolder and calls SelectFolder, which fills selectList; AddAll copies from there to
 * renameList. The large-folder tests use a second Selection, whose names are measured on threads,
 * so finishListingWidths has to run before widths or extents are compared. Both selections share
 * the file system, prompt, status and preferences, and the last good drive is static, so it
 * outlives a single Selection.
 */
#include <atomic>
#include <cmath>
#include <iterator>

#include "SelectionFixture.h"

namespace tv::test {
namespace {

// The folders stand for the cases of a drive: /mnt/usb has an entry and can be changed to, while
// /mnt/empty exists but holds nothing and so counts as unavailable.
struct Browsing : FakeSelection {
    Browsing() {
        fs.file("/etc.conf");
        fs.file("/mnt/usb/photo.jpg");
        fs.folder("/mnt/empty");
    }
    // The root is given as the message shows it, with its closing slash, even where the test
    // passed the drive without one.
    void expectUnavailable(std::size_t at, const QString& root) {
        ASSERT_LT(at, prompt.asked().size());
        const auto& q = prompt.asked()[at];
        EXPECT_EQ(q.text, root + " is unavailable.");
        EXPECT_EQ(q.title, "");
        EXPECT_EQ(q.buttons, PromptButtons::Ok);
        EXPECT_EQ(q.icon, PromptIcon::Warning);
    }
};

TEST_F(Browsing, DriveIsAvailableOnlyForAnAbsoluteRootWithEntries) {
    // The folder exists but its listing is refused, which has to count the same as a folder that
    // is empty or missing.
    fs.failListing("/mnt/locked");
    fs.folder("/mnt/locked");
    struct Case { QString root; bool available; };
    for (const Case& c : {Case{"/", true}, {"/mnt/usb/", true}, {"/mnt/usb", true}, {"/mnt/empty/", false},
                          {"/mnt/missing/", false}, {"/mnt/locked/", false}, {"mnt/usb/", false}, {"", false},
                          {"/mnt/usb/photo.jpg", false}})
        EXPECT_EQ(sel.DriveIsAvailable(c.root), c.available) << c.root.toStdString();
}

TEST_F(Browsing, ChangeDriveRootsTheTreeAndListsTheRoot) {
    sel.ChangeDrive("/mnt/usb");
    // The drive text stays as it was given; the tree root, the folders and the last good drive get
    // the closing slash.
    EXPECT_EQ(sel.driveText, "/mnt/usb");
    EXPECT_EQ(sel.treeRoot, "/mnt/usb/");
    EXPECT_EQ(sel.selectedFolder, "/mnt/usb/");
    EXPECT_EQ(sel.listedFolder, "/mnt/usb/");
    EXPECT_EQ(Selection::LastGoodDrive(), "/mnt/usb/");
    EXPECT_EQ(selectFilePaths(), (QStringList{"/mnt/usb/photo.jpg"}));
}

// Back to the last good drive; before any drive passed, back to "/".
TEST_F(Browsing, AnUnavailableDriveGoesBack) {
    struct Case { QString goodFirst, bad, back; };
    for (const Case& c : {Case{"/mnt/usb", "/mnt/empty", "/mnt/usb/"}, Case{"", "/mnt/missing", "/"}}) {
        SCOPED_TRACE(c.bad.toStdString());
        // The last good drive is static, so one left by the case or test before would be the
        // fallback here; clearing it gives the second case its "/".
        Selection::LastGoodDrive().clear();
        if (!c.goodFirst.isEmpty()) sel.ChangeDrive(c.goodFirst);
        // Questions add up over both cases, so each case looks for its own from this index on.
        const std::size_t before = prompt.asked().size();
        prompt.then(PromptAnswer::Ok);
        sel.ChangeDrive(c.bad);
        ASSERT_EQ(prompt.asked().size(), before + 1);
        expectUnavailable(before, c.bad + "/");
        // After a fallback the drive text is the stored root, slash included: /mnt/usb/, not the
        // /mnt/usb first given.
        EXPECT_EQ(sel.driveText, c.back);
        EXPECT_EQ(sel.treeRoot, c.back);
        EXPECT_EQ(Selection::LastGoodDrive(), c.back);
    }
}

TEST_F(Browsing, AFallbackThatFailsItselfEndsAfterItsOwnMessage) {
    // Set by hand to a drive that does not exist, so the fallback fails as well. Falling back once
    // more would lead to the same drive and the same message without end.
    Selection::LastGoodDrive() = "/mnt/gone/";
    prompt.then(PromptAnswer::Ok).then(PromptAnswer::Ok);
    sel.ChangeDrive("/mnt/empty");
    ASSERT_EQ(prompt.asked().size(), 2u);
    expectUnavailable(0, "/mnt/empty/");
    expectUnavailable(1, "/mnt/gone/");
    EXPECT_EQ(sel.driveText, "/mnt/gone/");
}

TEST_F(Browsing, SelectingTheListedFolderKeepsTheLists) {
    sel.selectedFolder = "/mnt/usb";
    sel.SelectFolder();
    // The mark is the witness: reading the folder again would build new entries without it, and
    // would also bring in new.jpg.
    sel.selectList.files[0].selected = true;
    fs.file("/mnt/usb/new.jpg");
    sel.SelectFolder();
    ASSERT_EQ(sel.selectList.files.size(), 1u);
    EXPECT_TRUE(sel.selectList.files[0].selected);
    sel.RefreshSelectLists();
    EXPECT_EQ(sel.selectList.files.size(), 2u) << "a refresh reads the folder again";
}

TEST_F(Browsing, RefreshListsFilesByFilterHiddenAndSystemIncludedSortedByName) {
    fs.file("/w/b.txt");
    fs.file("/w/.hidden.txt", 0, AttrHidden);
    fs.file("/w/Sys.TXT", 0, AttrSystem);
    fs.file("/w/a.doc");
    fs.file("/w/A.txt");
    fs.folder("/w/zeta");
    fs.folder("/w/Alpha");
    fs.folder("/w/a folder with a long name");
    // Left over from an earlier listing; the new one has to clear it.
    sel.view.selectListTooltip = "old";
    sel.selectedFolder = "/w";
    sel.filter = "*.txt";
    sel.SelectFolder();
    // Case counts neither in the filter nor in the order: Sys.TXT passes *.txt, and A.txt comes
    // before b.txt. The folders are listed whatever the filter.
    EXPECT_EQ(selectFilePaths(), (QStringList{"/w/.hidden.txt", "/w/A.txt", "/w/b.txt", "/w/Sys.TXT"}));
    EXPECT_EQ(sel.selectList.files[0].folder, "/w/");
    EXPECT_EQ(selectFolderPaths(), (QStringList{"/w/a folder with a long name", "/w/Alpha", "/w/zeta"}));
    EXPECT_TRUE(sel.view.selectListTooltip.isEmpty());
    // Widest text at 7 pixels a character plus 10: .hidden.txt has 11 characters, so 87. Folders
    // are measured by their whole path, here 28 characters, so 206.
    EXPECT_EQ(sel.view.fileSelectExtent, 7 * QString(".hidden.txt").size() + 10);
    EXPECT_EQ(sel.view.folderSelectExtent, 7 * QString("/w/a folder with a long name").size() + 10);

    // Patterns are separated by semicolons. a.doc matches both and is listed once; the change of
    // filter lists the folder again by itself.
    sel.setFilter("*.doc;a*");
    EXPECT_EQ(selectFilePaths(), (QStringList{"/w/a.doc", "/w/A.txt"}));
}

// After a run the listing takes each file's name text and width from the
// rename list entry a lookup of its path finds, however the list is
// ordered: the first of two entries renamed to one path, never an entry of
// another folder or of a file not listed.
TEST_F(Browsing, ARelistingSharesNameAndWidthWithTheEntryALookupFinds) {
    const QStringList listed{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
    struct Entry {
        Entry(const char* f, const char* n, const char* r = "") : folder(f), name(n), renamedTo(r) {}
        QString folder, name;
        QString renamedTo;   // given by a rename behind the list's back
    };
    const struct {
        const char* what;
        std::vector<Entry> entries;
    } cases[] = {
        {"every file, in order", {{"/w/", "a.txt"}, {"/w/", "b.txt"}, {"/w/", "c.txt"}, {"/w/", "d.txt"}, {"/w/", "e.txt"}}},
        {"some files, in order", {{"/w/", "b.txt"}, {"/w/", "d.txt"}}},
        {"out of order", {{"/w/", "d.txt"}, {"/w/", "a.txt"}, {"/w/", "c.txt"}}},
        {"out of order, an entry left over at the end", {{"/w/", "c.txt"}, {"/w/", "a.txt"}}},
        {"another folder's file of a listed name", {{"/w/", "a.txt"}, {"/o/", "b.txt"}, {"/w/", "c.txt"}}},
        {"a file not listed", {{"/w/", "a.txt"}, {"/w/", "b.txt"}, {"/w/", "f.txt"}}},
        {"two entries on one path", {{"/w/", "a.txt"}, {"/w/", "b.txt"}, {"/w/", "z.txt", "b.txt"}, {"/w/", "c.txt"}}},
        {"two entries on one path, all files paired",
         {{"/w/", "a.txt"}, {"/w/", "b.txt"}, {"/w/", "c.txt"}, {"/w/", "d.txt"}, {"/w/", "e.txt"}, {"/w/", "z.txt", "e.txt"}}},
    };
    for (const QString& name : listed) fs.file("/w/" + name);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RenameList& list = sel.renameList;
        // The same list serves all cases, so entries of the case before must go first, or lookups
        // could find them.
        list.clearFiles();
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const Entry& e = c.entries[i];
            // Texts of their own, as a run's names are.
            list.appendFile(e.folder, QString(e.name.constData(), e.name.size()));
            if (!e.renamedTo.isEmpty()) list.renameFile(i, QString(e.renamedTo.constData(), e.renamedTo.size()));
            // Each width tells its entry: 100 for the first, 101 for the next. Measuring a listed
            // name gives 35, so a width that was not taken over cannot pass for one that was.
            list.setFileWidth(i, float(100 + i));
        }
        sel.selectedFolder = sel.listedFolder = "/w";
        sel.RefreshSelectLists();

        ASSERT_EQ(sel.selectList.files.size(), std::size_t(listed.size()));
        for (const SelectFile& file : sel.selectList.files) {
            SCOPED_TRACE(file.name.toStdString());
            // The list's own lookup says which entry is due. With z.txt renamed to b.txt at index
            // 2, b.txt is found at index 1, so its width must be 101, not 102.
            const std::size_t entry = list.findFile(file.folder, file.name);
            if (entry == RenameList::npos) {
                EXPECT_EQ(file.width, float(7 * file.name.size()));
                continue;
            }
            EXPECT_EQ(file.width, float(100 + entry));
            // Compares the addresses, not the letters: equal text in a second buffer would fail,
            // since the name has to be shared.
            EXPECT_EQ(file.name.constData(), list.files().name(entry).constData());
        }
    }
}

// A large folder listed for the first time is shown before its names are
// measured: two threads measure them, each once, and the extent set when
// they are in is the one measuring every name here would give.
struct LargeListing : Browsing {
    // Needs a text that is not empty, as it reads the last character. For "f1" that is 14 plus
    // 0.25, because the code of '1' is 49 and 49 % 4 is 1. Quarters are exact in a float, so the
    // tests can compare with equality.
    static double width(const QString& text) {
        // Widths that differ by a fraction between names, so a width taken
        // from the wrong name shows.
        return 7.0 * double(text.size()) + 0.25 * (text.back().unicode() % 4);
    }
    // Sets up two folders of kCount + 1 files each. The maker hands out a measure that counts in
    // measuredThere; it runs on other threads, hence the atomic counters.
    LargeListing() {
        large.setThreadMeasure([this]() -> WidthMeasure {
            return [this](const QString& text) {
                ++measuredThere;
                return width(text);
            };
        });
        large.setWidthsMeasuredNotifier([this] { ++told; });
        // 7919 and 100003 have no common factor, so the numbers do not repeat, and they come out
        // of order: 0, 7919, 15838 and, at i = 13, 2944.
        for (int i = 0; i < kCount; ++i) fs.file(QStringLiteral("/w/f%1").arg(i * 7919 % 100003));
        // The widest name of each folder sets its extent: 61 characters in /w give 427.25, 51 in
        // /v give 357.5. The numbered names stay below 50.
        fs.file("/w/" + QString(60, QChar('m')) + "1");
        fs.file("/v/" + QString(50, QChar('v')) + "2");
        for (int i = 0; i < kCount; ++i) fs.file(QStringLiteral("/v/g%1").arg(i));
    }
    // Calls width directly and so leaves both counters alone. It goes by the files listed at the
    // time of the call.
    int expectedExtent() const {
        const auto& files = large.selectList.files;
        return horizontalExtentOf(files.size(), [&](std::size_t i) { return width(files[i].name); });
    }
    void expectEveryWidthMeasured() const {
        for (const SelectFile& file : large.selectList.files)
            ASSERT_EQ(file.width, float(width(file.name))) << file.name.toStdString();
    }

    static constexpr int kCount = 9000;
    std::atomic<int> measuredThere = 0;
    std::atomic<int> told = 0;
    // Counts the names measured through the measure given to the constructor. The tests expect 0,
    // which shows that the threads did all of the measuring.
    int measuredHere = 0;
    // Declared after the counters, so it is destroyed before them; its measures write to them.
    Selection large{fs, status, prompt, prefs, [this](const QString& text) {
                        ++measuredHere;
                        return width(text);
                    }};
};

TEST_F(LargeListing, TheListShowsFirstAndItsExtentFollowsFromTheThreads) {
    large.selectedFolder = "/w";
    large.SelectFolder();
    ASSERT_EQ(large.selectList.files.size(), std::size_t(kCount + 1));
    EXPECT_EQ(measuredHere, 0) << "nothing is measured before the list shows";

    // Waits for the threads and takes their widths in, so from here on widths and extents are
    // final.
    large.finishListingWidths();
    expectEveryWidthMeasured();
    EXPECT_EQ(large.view.fileSelectExtent, expectedExtent());
    EXPECT_EQ(measuredHere, 0);
    // Exactly one measurement for each file: a name measured by both threads would push the count
    // above 9001.
    EXPECT_EQ(measuredThere, kCount + 1);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(large.takeMeasuredWidths()) << "taken already";
}

// Add All right after the listing waits for nothing: the added files get
// their widths, and the rename list its extent, when the threads are done;
// listing another folder first waits for them.
TEST_F(LargeListing, FilesAddedBeforeTheirWidthsAreInGetThemFromTheThreads) {
    for (const bool listAgain : {false, true}) {
        SCOPED_TRACE(listAgain ? "another folder listed" : "the threads done");
        large.RemoveAll();
        large.selectedFolder = "/w";
        large.SelectFolder();
        large.AddAll();
        // Copied now because listing /v replaces the select list, while the expected extent
        // further down still needs the names of /w.
        const std::vector<SelectFile> added = large.selectList.files;
        if (listAgain) {
            large.selectedFolder = "/v";
            large.SelectFolder();
        }
        large.finishListingWidths();
        const FileEntries& entries = large.renameList.files();
        ASSERT_EQ(entries.size(), added.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            ASSERT_EQ(entries.width(i), float(width(entries.name(i)))) << entries.name(i).toStdString();
        EXPECT_EQ(large.view.fileRenameExtent,
                  horizontalExtentOf(added.size(), [&](std::size_t i) { return width(added[i].name); }));
        EXPECT_EQ(measuredHere, 0);
    }
}

// A recursive search declined leaves the lists as they are: the files added
// before their widths were in still get them.
TEST_F(LargeListing, ADeclinedSearchKeepsTheWidthsOfFilesAddedMeanwhile) {
    large.selectedFolder = "/w";
    large.SelectFolder();
    large.AddAll();
    // The search asks its question with messages on; No then has to leave both the lists and the
    // pending widths alone.
    prefs.messagesEnabled = true;
    prompt.then(PromptAnswer::No);
    large.RecurseFolders();
    large.finishListingWidths();
    const FileEntries& entries = large.renameList.files();
    ASSERT_EQ(entries.size(), std::size_t(kCount + 1));
    for (std::size_t i = 0; i < entries.size(); ++i)
        ASSERT_EQ(entries.width(i), float(width(entries.name(i)))) << entries.name(i).toStdString();
    // Everything listed was added, so the select list gives the right extent for the rename list
    // too.
    EXPECT_EQ(large.view.fileRenameExtent, expectedExtent());
    EXPECT_EQ(measuredHere, 0);
}

// A run over the whole listed folder, the folder listed again as the run
// ends: the names it gave are measured once, on the listing's threads, for
// both lists, and both extents come out as measuring every name here would
// give them; each listed file shares its entry's text of the name. The
// rename list pairs with the listing in its order, or, with an entry of
// another folder before them, by looking each file up.
struct RunOverLargeListing : LargeListing {
    void runAndListAgain(bool entryOfAnotherFolder) {
        // Takes index 0 and moves each file of /w one place on, so the two lists no longer match
        // index by index. Its 7.0 is what width gives for "x", as the code of 'x' is 120 and 120 %
        // 4 is 0, so the width check below holds for it as well.
        if (entryOfAnotherFolder) large.renameList.appendFile("/x/", "x", 7.0f);
        large.selectedFolder = "/w";
        large.SelectFolder();
        large.finishListingWidths();
        large.AddAll();
        // Forgets the first listing, so the counts below are those of the listing after the run.
        measuredThere = 0;
        told = 0;
        const FileEntries& entries = large.renameList.files();
        // Plays the run without one: the list is told the new names here and prefixFiles gives the
        // files the same ones. Both must be done before the refresh, or looking up a listed file
        // would find no entry.
        for (std::size_t i = entryOfAnotherFolder ? 1 : 0; i < entries.size(); ++i)
            large.fileRenamed(i, "n_" + entries.name(i));
        fs.prefixFiles("/w", "n_");
        large.RefreshSelectLists();
        // Asked for while the widths are still out, so the rename list's extent also has to wait
        // for the threads.
        large.updateRenameListExtent();
        EXPECT_TRUE(large.measuringWidths());

        large.finishListingWidths();
        EXPECT_FALSE(large.measuringWidths());
        expectEveryWidthMeasured();
        for (std::size_t i = 0; i < entries.size(); ++i)
            ASSERT_EQ(entries.width(i), float(width(entries.name(i)))) << entries.name(i).toStdString();
        EXPECT_EQ(large.view.fileSelectExtent, expectedExtent());
        EXPECT_EQ(large.view.fileRenameExtent,
                  horizontalExtentOf(entries.size(), [&](std::size_t i) { return width(entries.name(i)); }));
        // The new names stand in both lists but are measured once: 9001, where measuring for each
        // list would give 18002.
        EXPECT_EQ(measuredThere, kCount + 1);
        EXPECT_EQ(measuredHere, 0);
        EXPECT_EQ(told, 1);
        for (const SelectFile& file : large.selectList.files) {
            const std::size_t entry = large.renameList.findFile(file.folder, file.name);
            if (entry == RenameList::npos) continue;
            ASSERT_EQ(file.name.constData(), entries.name(entry).constData()) << file.name.toStdString();
        }
    }
};

TEST_F(RunOverLargeListing, PairedInListOrder) { runAndListAgain(false); }
TEST_F(RunOverLargeListing, PairedByLookingUp) { runAndListAgain(true); }

// Another folder listed while the first one's names are measured: the
// first one's widths never reach the second's entries.
TEST_F(LargeListing, AListingReplacedBeforeItsWidthsAreInGetsNoneOfThem) {
    large.selectedFolder = "/w";
    large.SelectFolder();
    // No wait in between: the widths of /w may still be on their way when /v takes the place of
    // its listing.
    large.selectedFolder = "/v";
    large.SelectFolder();
    large.finishListingWidths();
    expectEveryWidthMeasured();
    EXPECT_EQ(large.view.fileSelectExtent, expectedExtent());
    // 357.5 plus 10 is 367.5, which lround takes to 368. A width left over from /w would give 437
    // instead.
    EXPECT_EQ(large.view.fileSelectExtent, int(std::lround(width(QString(50, QChar('v')) + "2") + 10)));
}

TEST_F(Browsing, TheFolderSelectExtentCarriesOnFromTheFileSelectList) {
    fs.file("/w/a-rather-long-file-name.txt");
    fs.folder("/w/s");
    sel.selectedFolder = "/w/";
    sel.SelectFolder();
    // 27 characters give 199. The folder /w/s alone would need 38, but the folder list starts from
    // the file list's extent and so gets 199 too.
    EXPECT_EQ(sel.view.fileSelectExtent, 7 * QString("a-rather-long-file-name.txt").size() + 10);
    EXPECT_EQ(sel.view.folderSelectExtent, sel.view.fileSelectExtent);
}

TEST_F(Browsing, AFolderThatCannotBeListedShowsNothing) {
    fs.file("/w/a");
    // The folder does hold a file, so empty lists come from the refused listing. Unlike an
    // unavailable drive, it brings up no message.
    fs.failListing("/w");
    sel.selectedFolder = "/w";
    sel.SelectFolder();
    EXPECT_TRUE(sel.selectList.files.empty());
    EXPECT_TRUE(sel.selectList.folders.empty());
    EXPECT_TRUE(prompt.asked().empty());
}

// What the window shows after a mode switch.
struct ModeLook {
    QString modeButton, heading, countCaption, count, status;
    bool removeAll, fileOnlyFields, copyAs, rename;
    bool operator==(const ModeLook&) const = default;
};

// GoogleTest prints both values through this when they differ; without it a failure would show raw
// bytes.
std::ostream& operator<<(std::ostream& out, const ModeLook& l) {
    return out << l.modeButton.toStdString() << " | " << l.heading.toStdString() << " | "
               << l.countCaption.toStdString() << " " << l.count.toStdString() << " | " << l.status.toStdString()
               << " | removeAll " << l.removeAll << " fields " << l.fileOnlyFields << " copyAs " << l.copyAs
               << " rename " << l.rename;
}

TEST_F(Browsing, ToggleFolderModeThereAndBack) {
    // One file and no folders, so the count label reads "0" in folder mode and "1" on the way
    // back.
    sel.renameList.appendFile({"/d/a", "a", "/d/"});
    auto look = [&] {
        const SelectionView& v = sel.view;
        return ModeLook{v.modeButtonCaption, v.heading, v.countCaption, v.countLabel, status.statusText(),
                        v.removeAllEnabled, v.fileOnlyFieldsEnabled, v.copyAsEnabled, v.renameEnabled};
    };
    CommandSet c;
    c.prefix = "x";
    c.incBy = "5";
    c.setHidden = true;
    // The one command here that has to survive the switch; the prefix, the step and the hidden
    // flag go back to their defaults.
    c.extMode = "Add Ext.";
    sel.view.renameEnabled = false;   // a state for Rename to keep

    sel.ToggleFolderMode(c);
    EXPECT_EQ(sel.renameList.mode(), ListMode::Folders);
    EXPECT_EQ(look(), (ModeLook{"Show Files", "Folder Select Window", "Folders Selected", "0",
                                "Select Folders To Be Renamed", false, false, false, false}))
        << "Rename keeps its state";
    EXPECT_TRUE(c.prefix.isEmpty());
    EXPECT_EQ(c.incBy, "1");
    EXPECT_FALSE(c.setHidden);
    EXPECT_EQ(c.extMode, "Add Ext.");

    c.suffix = "y";
    sel.ToggleFolderMode(c);
    EXPECT_EQ(sel.renameList.mode(), ListMode::Files);
    EXPECT_EQ(look(), (ModeLook{"Show Folders", "File Select Window", "Files Selected", "1",
                                "Select Files To Be Renamed", true, true, true, true}));
    EXPECT_TRUE(c.suffix.isEmpty());
    EXPECT_EQ(sel.renameList.files().size(), 1u) << "the lists are not touched";
}

TEST_F(Browsing, ToggleKeepsRenameEnabledAndDropsTheOtherListsSelection) {
    sel.renameList.appendFile({"/d/a", "a", "/d/"});
    CommandSet c;
    // Selects index 0 of the file list. The index means nothing in the folder list, so the switch
    // has to reset it to -1.
    sel.clickRenameEntry(0, false, c);
    sel.view.renameEnabled = true;
    sel.ToggleFolderMode(c);
    EXPECT_TRUE(sel.view.renameEnabled);
    EXPECT_EQ(sel.view.renameListSelected, -1);
    sel.RemoveSelected();  // must not remove file 0 through the folder list
    EXPECT_EQ(sel.renameList.files().size(), 1u);
}

}  // namespace
}  // namespace tv::test
