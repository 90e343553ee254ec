#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/CommandSet.h"
#include "core/Preferences.h"
#include "platform/FileSystem.h"
#include "platform/LargeArrays.h"
#include "platform/Prompt.h"
#include "platform/StatusReporter.h"
#include "selection/HorizontalExtent.h"
#include "selection/MeasuringThreads.h"
#include "selection/RenameList.h"
#include "selection/SelectList.h"

// The left and middle of the main window as plain state: drive, folder tree,
// filter, the select lists and the rename list, with the operations that
// change them. The window shows these values and passes its events on.
namespace tv {

// What the window shows beside the lists; the operations keep it current.
struct SelectionView {
    QString heading = "File Select Window";
    QString modeButtonCaption = "Show Folders";
    QString countCaption = "Selected Files";
    QString countLabel;                 // empty until the first operation sets it
    bool removeEnabled = false;
    bool removeAllEnabled = false;
    // Each rename list keeps its own tooltip: the path last clicked in it.
    QString renameListTooltip;          // the file rename list's
    QString folderRenameTooltip;        // the folder rename list's
    QString selectListTooltip;          // the file select list's
    QString folderSelectTooltip;        // the folder select list's
    // Ext, Ext Mode, the number page's boxes and captions: disabled while
    // folders are shown.
    bool fileOnlyFieldsEnabled = true;
    // The five attribute boxes: the Show Folders / Show Files button
    // disables and enables them with the fields above; a loaded batch
    // setting leaves them as they are.
    bool attributeBoxesEnabled = true;
    // The Rename and Copy As buttons. The mode switch sets them here; typing
    // into the command boxes and the page buttons change them too. The window
    // starts on the text page in the state its "Files" button gives, so a
    // first command picked with the mouse can be run.
    bool renameEnabled = true;
    bool copyAsEnabled = true;
    // At most one selected entry, by its position in the shown list; every
    // operation that inserts above it or empties the list keeps it on the
    // entry the user clicked.
    int renameListSelected = -1;
    int fileSelectExtent = 0;
    int folderSelectExtent = 0;
    int fileRenameExtent = 0;
    int folderRenameExtent = 0;
};

class Selection {
public:
    Selection(FileSystem& fs, StatusReporter& status, Prompt& prompt, Preferences& prefs,
              WidthMeasure measure);
    ~Selection();

    // Lets many names be measured on threads of their own; maker makes a
    // measure that gives the same widths as the one passed above.
    void setThreadMeasure(WidthMeasureMaker maker) { threadMeasure_ = std::move(maker); }
    // With a thread measure, the names of a large folder just listed and
    // the many names a run has just given are measured on threads of their
    // own, and the extents of the lists that show them wait for them;
    // measured is called on one of those threads once a job's names are in,
    // and whoever shows the extents then takes them.
    void setWidthsMeasuredNotifier(std::function<void()> measured) { widthsMeasured_ = std::move(measured); }
    // The extents with the names of every finished job measured; false when
    // there is nothing to take.
    bool takeMeasuredWidths();
    // Waits for the listing's names to be measured and takes them.
    void finishListingWidths();
    // Waits for the renamed names to be measured and takes them.
    void finishRenamedWidths();
    // Names are being measured on threads.
    bool measuringWidths() const { return listingWidths_ || renamedWidths_; }

    // Browsing
    QString driveText;        // current choice of the drive list (a mount point)
    QString treeRoot;         // the folder tree's root
    QString selectedFolder;   // the folder tree's selected folder
    QString listedFolder;     // the folder the file select list shows
    QString filter = "*.*";

    void ChangeDrive(const QString& drive);
    bool DriveIsAvailable(const QString& root);
    void SelectFolder();
    void RefreshSelectLists();
    void setFilter(const QString& text);   // every change rebuilds the lists
    // Switches files and folders mode: lists, captions, status, the enabled
    // states in view, and Clear Commands on the given set.
    void ToggleFolderMode(CommandSet& commands);

    // Rename list
    void AddSelected();
    void AddAll();
    void AddDropped(const QStringList& paths);
    // The same with each path's attributes already read (nullopt: they
    // cannot be read), for paths the file system cannot look up by name.
    void AddDropped(const QStringList& paths, const std::vector<std::optional<std::uint32_t>>& attributes);
    void RemoveSelected();
    void RemoveAll();
    // Click on entry index of the shown rename list; when the attribute page
    // is shown, the attribute boxes of commands are set from the file.
    void clickRenameEntry(int index, bool attributePageShown, CommandSet& commands);
    void clickSelectList();
    void InvertSelection();
    // Empties the folder list outside the operations above (the folder run
    // does); the selection goes with it when that list is shown.
    void clearFolderList();
    // A run renamed the folder from on disk to to: the selected and the
    // listed folder follow it when they are that folder or inside it.
    void folderRenamed(const QString& from, const QString& to);
    // A run gave file entry i the name name on the disk.
    void fileRenamed(std::size_t i, const QString& name);
    void updateRenameListExtent();   // the shown rename list's extent
    void updateFolderListExtent();   // the folder rename list's extent

    // What the shown lists hold, as the window displays them: names or
    // folder paths.
    QStringList renameListTexts() const;
    QStringList selectListTexts() const;

    // Recursive search
    void RecurseFolders();
    std::uint64_t FindFiles(const QString& path, const QString& SearchStr, std::uint64_t& FileCount,
                            std::uint64_t& DirCount);

    SelectList selectList;
    RenameList renameList;
    SelectionView view;

    // The drive root that last passed the drive check; one value for the
    // whole program (the batch settings window shares it).
    static QString& LastGoodDrive();

private:
    void finishAdd(bool bothExtents);
    // A folder went into the folder list at position at.
    void folderInserted(std::size_t at);
    void updateFileListExtent();
    // The tooltip of the rename list of the current mode.
    QString& shownRenameTooltip();
    // Select list position, rename list position.
    using EntryPairs =
        std::vector<std::pair<std::size_t, std::size_t>, LargeArrayAllocator<std::pair<std::size_t, std::size_t>>>;
    // shared: files of the new listing that share a rename list entry's
    // name before it is measured.
    void updateSelectListExtents(EntryPairs shared = {});
    void setSelectListExtents();
    // Each paired rename list entry without a width takes its file's.
    void passWidthsToRenameList(const EntryPairs& pairs);
    EntryPairs shareRenameListNames();
    bool shareInListOrder(EntryPairs& unmeasured);
    void measureRenamedLater();
    void addFiles(bool selectedOnly);
    void addFolders(bool selectedOnly);
    std::uint64_t findFilesInto(const QString& path, const QString& SearchStr, std::uint64_t& FileCount,
                                std::uint64_t& DirCount);

    FileSystem& fs_;
    StatusReporter& status_;
    Prompt& prompt_;
    Preferences& prefs_;
    WidthMeasure measure_;
    WidthMeasureMaker threadMeasure_;
    std::function<void()> widthsMeasured_;
    std::unique_ptr<MeasuringThreads> listingWidths_;  // while a listing's names are measured
    std::unique_ptr<MeasuringThreads> renamedWidths_;  // while names a run gave are measured
    // Files of the rename list whose widths come from the listing's
    // threads: added from the listing before they were in, or renamed by a
    // run and listed again.
    EntryPairs addedUnmeasured_;
    bool fileRenameExtentPartial_ = false;  // it left out names the threads measure
    // A new listing or search replaces the select list: the widths still
    // wanted by the rename list are waited for, the others dropped.
    void dropListingWidths();
};

// A whole number with its digits grouped by three with the locale's group
// separator, at least one digit: the "#,###,###,##0" pattern.
QString groupedNumber(std::uint64_t value);

}  // namespace tv
