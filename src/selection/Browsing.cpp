#include "selection/Selection.h"

#include <algorithm>

#include "platform/LargeArrays.h"
#include "platform/NameOrder.h"
#include "platform/Wildcard.h"
#include "selection/PathText.h"

namespace tv {

Selection::Selection(FileSystem& fs, StatusReporter& status, Prompt& prompt, Preferences& prefs,
                     WidthMeasure measure)
    : fs_(fs), status_(status), prompt_(prompt), prefs_(prefs), measure_(std::move(measure)) {}

QString& Selection::LastGoodDrive() {
    static QString root;
    return root;
}

// A drive is a mount point; its root is the mount point ending in "/".
void Selection::ChangeDrive(const QString& drive) {
    driveText = drive;
    const QString root = withTrailingSlash(drive);
    if (DriveIsAvailable(root)) {
        treeRoot = root;
        selectedFolder = root;
        SelectFolder();
        LastGoodDrive() = root;
        return;
    }
    prompt_.ask(root + " is unavailable.", QString(), PromptButtons::Ok, PromptIcon::Warning);
    // Before any drive has passed the check there is nothing to go back to;
    // the file system root always exists, so it stands in.
    const QString back = LastGoodDrive().isEmpty() ? QStringLiteral("/") : LastGoodDrive();
    if (back == root) {
        // Setting the drive list to the value it already shows raises no
        // change, so a fallback that fails itself ends here.
        driveText = back;
        return;
    }
    ChangeDrive(back);
}

// Available when root is an absolute path whose listing, everything
// admitted, finds at least one entry; an empty root counts as unavailable.
bool Selection::DriveIsAvailable(const QString& root) {
    if (!root.startsWith(QLatin1Char('/'))) return false;
    DirEntries entries;
    FsError error = fs_.ScanDirectory(withTrailingSlash(root), QStringLiteral("*.*"),
                                      AttrFolder | AttrHidden | AttrSystem | AttrReadOnly, false, entries);
    return error.ok() && !entries.empty();
}

void Selection::SelectFolder() {
    if (selectedFolder == listedFolder) return;
    listedFolder = selectedFolder;
    RefreshSelectLists();
}

// One scan of the folder gives both lists: its files through the filter
// and its subfolders, each sorted as the file listings sort.
void Selection::RefreshSelectLists() {
    dropListingWidths();
    view.selectListTooltip.clear();
    selectList.files.clear();
    selectList.folders.clear();
    const QString folder = withTrailingSlash(selectedFolder);

    // A folder that cannot be listed simply shows nothing.
    const std::uint32_t everything = AttrFolder | AttrHidden | AttrSystem;
    DirEntries entries;
    if (!fs_.ScanDirectory(listedFolder, QStringLiteral("*"), everything, false, entries).ok()) entries.clear();
    const Wildcard spec(filter);
    std::vector<QString, LargeArrayAllocator<QString>> names;
    names.reserve(entries.size());
    for (DirEntry& entry : entries)
        if (!(entry.bits & AttrFolder) && spec.matches(entry.name)) names.push_back(std::move(entry.name));

    // The same folder's subfolders are among the entries already.
    if (withTrailingSlash(listedFolder) != folder &&
        !fs_.ScanDirectory(folder, QStringLiteral("*"), everything, false, entries).ok())
        entries.clear();
    std::vector<QString> subfolders;
    for (DirEntry& entry : entries)
        if (entry.bits & AttrFolder) subfolders.push_back(std::move(entry.name));
    entries = {};

    sortNamesIgnoringCase(names);
    selectList.files.reserve(names.size());
    for (QString& name : names) selectList.files.push_back(SelectFile{std::move(name), folder, false});
    names = {};
    EntryPairs shared = shareRenameListNames();
    sortNamesIgnoringCase(subfolders);
    selectList.folders.reserve(subfolders.size());
    for (const QString& name : subfolders) selectList.folders.push_back(tv::SelectFolder{folder + name, false});
    updateSelectListExtents(std::move(shared));
}

// The files a run just renamed are listed again: each takes the rename
// list's text of its name, and its width when measured, so the two lists
// hold one copy of the name and measure it once. Those whose width is not
// measured yet are returned: the listing's threads measure them for both.
Selection::EntryPairs Selection::shareRenameListNames() {
    EntryPairs unmeasured;
    if (renameList.files().empty() || shareInListOrder(unmeasured)) return unmeasured;
    unmeasured.clear();
    for (std::size_t j = 0; j < selectList.files.size(); ++j) {
        SelectFile& file = selectList.files[j];
        const std::size_t i = renameList.findFile(file.folder, file.name);
        if (i == RenameList::npos) continue;
        file.name = renameList.files().name(i);
        file.width = renameList.files().width(i);
        if (file.width < 0) unmeasured.emplace_back(j, i);
    }
    return unmeasured;
}

// After a run over a whole folder the rename list holds the listed files in
// the listing's order: one walk through both lists pairs them, and the
// list's table of paths, stale after the run's renames, is not rebuilt for
// it. The walk shares what the lookups would only where it pairs every
// entry and no two listed names are equal (then no two entries share a
// path, and a listed file left unpaired is in no entry); otherwise it
// returns false, and the lookups go over every file again.
bool Selection::shareInListOrder(EntryPairs& unmeasured) {
    const FileEntries& entries = renameList.files();
    std::vector<SelectFile>& files = selectList.files;
    constexpr std::size_t kAhead = 8;
    std::size_t next = 0;
    for (std::size_t j = 0; j < files.size(); ++j) {
        if (entries.size() - next > files.size() - j) return false;
        // The listed names lie in memory in the folder's order, not in
        // this one: their texts are asked for ahead of the comparison.
        if (j + kAhead < files.size()) __builtin_prefetch(files[j + kAhead].name.constData());
        SelectFile& file = files[j];
        // Equal names lie side by side in the sorted listing.
        if (j > 0 && file.name == files[j - 1].name) return false;
        if (next < entries.size() && entries.name(next) == file.name && entries.folder(next) == file.folder) {
            file.name = entries.name(next);
            file.width = entries.width(next);
            if (file.width < 0) unmeasured.emplace_back(j, next);
            ++next;
        }
    }
    return next == entries.size();
}

// The names of a large folder listed for the first time are measured on two
// threads of their own: the lists show at once without them, and their
// extents are set again when the widths are in. Names a run has just given
// are measured there too, once for both lists.
void Selection::updateSelectListExtents(EntryPairs shared) {
    dropListingWidths();
    std::vector<SelectFile>& files = selectList.files;
    if (threadMeasure_) {
        const auto unmeasured = static_cast<std::size_t>(
            std::count_if(files.begin(), files.end(), [](const SelectFile& f) { return f.width < 0; }));
        if (unmeasured >= MeasuringThreads::kWorthItFrom) {
            MeasuringThreads::Names names;
            names.reserve(unmeasured);
            for (std::size_t i = 0; i < files.size(); ++i)
                if (files[i].width < 0) names.push_back(MeasuringThreads::Name{i, files[i].name});
            listingWidths_ = std::make_unique<MeasuringThreads>(threadMeasure_, std::move(names), widthsMeasured_);
            addedUnmeasured_ = std::move(shared);
            setSelectListExtents();
            return;
        }
    }
    setSelectListExtents();
    // Measured here: the rename list's entries of the same names take the
    // widths.
    passWidthsToRenameList(shared);
}

// The lists may have changed since the pairs were made: a width goes only
// to an entry without one that still is the listed file.
void Selection::passWidthsToRenameList(const EntryPairs& pairs) {
    const std::vector<SelectFile>& files = selectList.files;
    const FileEntries& entries = renameList.files();
    for (const auto& [from, to] : pairs) {
        if (from >= files.size() || to >= entries.size() || entries.width(to) >= 0) continue;
        const SelectFile& file = files[from];
        if (file.width >= 0 && entries.name(to) == file.name && entries.folder(to) == file.folder)
            renameList.setFileWidth(to, file.width);
    }
}

// The folder select list's extent carries on from the file select list's,
// so it is never the smaller of the two.
void Selection::setSelectListExtents() {
    std::vector<SelectFile>& files = selectList.files;
    view.fileSelectExtent = horizontalExtentOf(files.size(), [&](std::size_t i) -> double {
        SelectFile& file = files[i];
        if (file.width >= 0) return file.width;
        if (listingWidths_) return 0.0;  // counted when the threads are done
        const double width = measure_(file.name);
        file.width = keptWidth(width);
        return width;
    });
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(selectList.folders.size()));
    for (const tv::SelectFolder& folder : selectList.folders) paths.append(folder.path);
    view.folderSelectExtent = horizontalExtent(paths, measure_, view.fileSelectExtent);
}

bool Selection::takeMeasuredWidths() {
    bool taken = false;
    if (listingWidths_ && listingWidths_->done()) {
        finishListingWidths();
        taken = true;
    }
    if (renamedWidths_ && renamedWidths_->done()) {
        finishRenamedWidths();
        taken = true;
    }
    return taken;
}

// The lists may have changed since the names were handed to the threads: a
// width goes only to an entry that still has the name it was measured for.
void Selection::finishListingWidths() {
    if (!listingWidths_) return;
    std::vector<SelectFile>& files = selectList.files;
    for (const MeasuringThreads::Name& measured : listingWidths_->wait()) {
        if (measured.entry >= files.size()) continue;
        SelectFile& file = files[measured.entry];
        if (file.width < 0 && file.name == measured.name) file.width = keptWidth(measured.width);
    }
    listingWidths_.reset();
    passWidthsToRenameList(addedUnmeasured_);
    addedUnmeasured_ = {};
    setSelectListExtents();
    if (fileRenameExtentPartial_) updateFileListExtent();
}

void Selection::dropListingWidths() {
    if (!addedUnmeasured_.empty())
        finishListingWidths();
    else
        listingWidths_.reset();
}

void Selection::setFilter(const QString& text) {
    filter = text;
    RefreshSelectLists();
}

void Selection::ToggleFolderMode(CommandSet& commands) {
    const bool toFolders = renameList.mode() == ListMode::Files;
    renameList.setMode(toFolders ? ListMode::Folders : ListMode::Files);
    // The other list is shown now, and nothing of it is selected.
    view.renameListSelected = -1;
    view.removeEnabled = false;
    view.modeButtonCaption = toFolders ? QStringLiteral("Show Files") : QStringLiteral("Show Folders");
    view.heading = toFolders ? QStringLiteral("Folder Select Window") : QStringLiteral("File Select Window");
    view.fileOnlyFieldsEnabled = !toFolders;
    view.attributeBoxesEnabled = !toFolders;
    // Folders mode disables Copy As and leaves Rename; files mode enables both.
    view.copyAsEnabled = !toFolders;
    if (!toFolders) view.renameEnabled = true;
    status_.setStatusText(toFolders ? QStringLiteral("Select Folders To Be Renamed")
                                    : QStringLiteral("Select Files To Be Renamed"));
    view.countCaption = toFolders ? QStringLiteral("Folders Selected") : QStringLiteral("Files Selected");
    const std::size_t count = toFolders ? renameList.folders().size() : renameList.files().size();
    view.countLabel = QString::number(count);
    view.removeAllEnabled = count > 0;
    // Clear Commands also unchecks the attribute boxes, which the way to
    // folders mode asks for and the way back leaves as Clear Commands left them.
    clearCommands(commands);
}

QStringList Selection::selectListTexts() const {
    QStringList texts;
    if (renameList.mode() == ListMode::Files) {
        texts.reserve(static_cast<qsizetype>(selectList.files.size()));
        for (const SelectFile& file : selectList.files) texts.append(file.name);
    } else {
        texts.reserve(static_cast<qsizetype>(selectList.folders.size()));
        for (const tv::SelectFolder& folder : selectList.folders) texts.append(folder.path);
    }
    return texts;
}

}  // namespace tv
