#include "selection/Selection.h"

#include "platform/Wildcard.h"
#include "platform/NameOrder.h"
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
    std::vector<DirEntry> entries;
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
    view.selectListTooltip.clear();
    selectList.files.clear();
    selectList.folders.clear();
    const QString folder = withTrailingSlash(selectedFolder);

    // A folder that cannot be listed simply shows nothing.
    const std::uint32_t everything = AttrFolder | AttrHidden | AttrSystem;
    std::vector<DirEntry> entries;
    if (!fs_.ScanDirectory(listedFolder, QStringLiteral("*"), everything, false, entries).ok()) entries.clear();
    const Wildcard spec(filter);
    QStringList names;
    for (const DirEntry& entry : entries)
        if (!(entry.bits & AttrFolder) && spec.matches(entry.name)) names.append(entry.name);

    if (withTrailingSlash(listedFolder) != folder &&
        !fs_.ScanDirectory(folder, QStringLiteral("*"), everything, false, entries).ok())
        entries.clear();
    QStringList subfolders;
    for (const DirEntry& entry : entries)
        if (entry.bits & AttrFolder) subfolders.append(entry.name);
    entries = {};

    sortNamesIgnoringCase(names);
    selectList.files.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) selectList.files.push_back(SelectFile{name, folder, false});
    shareRenameListNames();
    sortNamesIgnoringCase(subfolders);
    selectList.folders.reserve(static_cast<std::size_t>(subfolders.size()));
    for (const QString& name : subfolders) selectList.folders.push_back(tv::SelectFolder{folder + name, false});
    updateSelectListExtents();
}

// The folder select list's extent carries on from the file select list's,
// so it is never the smaller of the two.
// The files a run just renamed are listed again: each takes the rename
// list's text of its name, and its width when measured, so the two lists
// hold one copy of the name and measure it once.
void Selection::shareRenameListNames() {
    if (renameList.files().empty()) return;
    for (SelectFile& file : selectList.files) {
        const std::size_t i = renameList.findFile(file.folder, file.name);
        if (i == RenameList::npos) continue;
        file.name = renameList.files().name(i);
        file.width = renameList.files().width(i);
    }
}

void Selection::updateSelectListExtents() {
    view.fileSelectExtent = horizontalExtentOf(selectList.files.size(), [&](std::size_t i) -> double {
        SelectFile& file = selectList.files[i];
        if (file.width >= 0) return file.width;
        const double width = measure_(file.name);
        file.width = keptWidth(width);
        return width;
    });
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(selectList.folders.size()));
    for (const tv::SelectFolder& folder : selectList.folders) paths.append(folder.path);
    view.folderSelectExtent = horizontalExtent(paths, measure_, view.fileSelectExtent);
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
