#include "selection/Selection.h"

#include <algorithm>

namespace tv {

namespace {

const QString kCheckingFiles = QStringLiteral("Checking If Exists, And Adding File(s), Please Wait!!");
const QString kAddingToEmpty = QStringLiteral("Adding Selected Files To List, Please Wait!!");
const QString kCheckingFolders = QStringLiteral("Checking If Exists, And Adding Folders, Please Wait!!");
const QString kSelectFiles = QStringLiteral("Select Files To Be Renamed");
const QString kSelectFolders = QStringLiteral("Select Folders To Be Renamed");

}  // namespace

void Selection::AddSelected() {
    if (renameList.mode() == ListMode::Files)
        addFiles(true);
    else
        addFolders(true);
}

void Selection::AddAll() {
    if (renameList.mode() == ListMode::Files)
        addFiles(false);
    else
        addFolders(false);
}

// Add moves the progress only for files it appends; Add All also for those
// it skips as present already.
void Selection::addFiles(bool selectedOnly) {
    status_.setBusy(true);
    const bool wasEmpty = renameList.files().empty();
    status_.setStatusText(kCheckingFiles);
    const qsizetype last = static_cast<qsizetype>(selectList.files.size()) - 1;
    std::size_t candidates = selectList.files.size();
    if (selectedOnly)
        candidates = static_cast<std::size_t>(std::count_if(selectList.files.begin(), selectList.files.end(),
                                                            [](const SelectFile& f) { return f.selected; }));
    renameList.reserveFiles(renameList.files().size() + candidates);
    if (listingWidths_) addedUnmeasured_.reserve(addedUnmeasured_.size() + candidates);
    bool toldAdding = false;
    for (qsizetype i = 0; i <= last; ++i) {
        const SelectFile& file = selectList.files[static_cast<std::size_t>(i)];
        if (selectedOnly && !file.selected) continue;
        // Appending checks for the full path already; nothing is shown
        // between that check and the status below, so their order is free.
        if (!renameList.appendFile(file.folder, file.name, file.width)) {
            if (!selectedOnly && i > 0) reportProgressAt(status_, i, last);
            continue;
        }
        // The width follows from the listing's threads.
        if (file.width < 0 && listingWidths_)
            addedUnmeasured_.emplace_back(static_cast<std::size_t>(i), renameList.files().size() - 1);
        if (wasEmpty && !toldAdding) {
            status_.setStatusText(kAddingToEmpty);
            toldAdding = true;
        }
        if (i > 0) reportProgressAt(status_, i, last);
    }
    finishAdd(false);
}

// Add puts a folder as deep as the deepest present at the top, Add All at
// the end; the progress moves for every entry of the select list. Adding
// folders only says so in the status; the busy pointer is for files.
void Selection::addFolders(bool selectedOnly) {
    status_.setStatusText(kCheckingFolders);
    const FolderOrder order = selectedOnly ? FolderOrder::Add : FolderOrder::AddAll;
    renameList.reserveFolders(renameList.folders().size() + selectList.folders.size());
    const qsizetype last = static_cast<qsizetype>(selectList.folders.size()) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        if (i > 0) reportProgressAt(status_, i, last);
        const tv::SelectFolder& folder = selectList.folders[static_cast<std::size_t>(i)];
        if (selectedOnly && !folder.selected) continue;
        std::size_t at = 0;
        if (renameList.insertFolder(folder.path, order, &at)) folderInserted(at);
    }
    finishAdd(false);
}

// Files go to the file list and folders to the folder list, whichever is
// shown. An item whose attributes cannot be read is skipped in both passes.
void Selection::AddDropped(const QStringList& paths) {
    std::vector<std::optional<std::uint32_t>> attributes;
    attributes.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths) {
        std::uint32_t bits = 0;
        attributes.push_back(fs_.GetAttributes(path, bits).ok() ? std::optional<std::uint32_t>(bits) : std::nullopt);
    }
    AddDropped(paths, attributes);
}

void Selection::AddDropped(const QStringList& paths, const std::vector<std::optional<std::uint32_t>>& attributes) {
    status_.setBusy(true);
    const bool wasEmpty = renameList.files().empty();
    status_.setStatusText(kCheckingFiles);
    const qsizetype n = paths.size();
    // Read once for both passes: a drop is a snapshot of what the user
    // dragged, and asking again could only disagree with the first pass.
    std::vector<bool> isFolder(static_cast<std::size_t>(n), false);
    renameList.reserveFiles(renameList.files().size() + static_cast<std::size_t>(n));
    bool toldAdding = false;
    for (qsizetype k = 1; k <= n; ++k) {
        const QString& path = paths[k - 1];
        const std::optional<std::uint32_t> bits = attributes[static_cast<std::size_t>(k - 1)];
        if (!bits) continue;
        if (*bits & AttrFolder) {
            isFolder[static_cast<std::size_t>(k - 1)] = true;
            continue;
        }
        if (!wasEmpty) reportProgressAt(status_, k, n);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        // Appending checks for the path already, whether or not the list
        // was empty: the same file dropped twice is still kept once. Onto a
        // list that was empty the bar moves for every file all the same.
        const bool appended = renameList.appendFile(path.left(slash + 1), path.mid(slash + 1));
        if (!appended && !wasEmpty) continue;
        if (wasEmpty && !toldAdding) {
            status_.setStatusText(kAddingToEmpty);
            toldAdding = true;
        }
        reportProgressAt(status_, k, n);
    }
    status_.setStatusText(kCheckingFolders);
    renameList.reserveFolders(renameList.folders().size() + static_cast<std::size_t>(n));
    for (qsizetype k = 1; k <= n; ++k) {
        if (!isFolder[static_cast<std::size_t>(k - 1)]) continue;
        reportProgressAt(status_, k, n);
        std::size_t at = 0;
        if (renameList.insertFolder(paths[k - 1], FolderOrder::AddAll, &at)) folderInserted(at);
    }
    finishAdd(true);
}

// Folders go in at the top or the middle of their list: the selection
// moves down with the entry it is on.
void Selection::folderInserted(std::size_t at) {
    if (renameList.mode() != ListMode::Folders || view.renameListSelected < 0) return;
    if (static_cast<std::size_t>(view.renameListSelected) >= at) ++view.renameListSelected;
}

void Selection::clearFolderList() {
    renameList.clearFolders();
    view.folderRenameTooltip.clear();
    if (renameList.mode() != ListMode::Folders) return;
    // What is shown with the list follows it: an empty list has nothing to
    // remove and a count of 0.
    view.renameListSelected = -1;
    view.removeEnabled = false;
    view.removeAllEnabled = false;
    view.countLabel = QStringLiteral("0");
}

// A folder at or above the one the tree shows was renamed: the tree keeps
// showing the same folder under its new path.
void Selection::folderRenamed(const QString& from, const QString& to) {
    auto follow = [&](QString& path) {
        if (path == from)
            path = to;
        else if (path.startsWith(from + QLatin1Char('/')))
            path = to + path.mid(from.size());
    };
    follow(selectedFolder);
    follow(listedFolder);
}

// End of every add, for the list of the current mode.
void Selection::finishAdd(bool bothExtents) {
    const bool files = renameList.mode() == ListMode::Files;
    const std::size_t count = files ? renameList.files().size() : renameList.folders().size();
    if (count == 0) {
        status_.setStatusText(files ? kSelectFiles : kSelectFolders);
    } else {
        status_.setStatusText(files ? QStringLiteral("Add More Files Or Select Rename Commands")
                                    : QStringLiteral("Add More Folders Or Select Rename Commands"));
        view.removeAllEnabled = true;
    }
    view.countLabel = QString::number(count);
    status_.setBusy(false);
    status_.setProgressValue(0);
    if (bothExtents) {
        updateFileListExtent();
        updateFolderListExtent();
    } else {
        updateRenameListExtent();
    }
}

void Selection::RemoveSelected() {
    const bool files = renameList.mode() == ListMode::Files;
    const int i = view.renameListSelected;
    const std::size_t count = files ? renameList.files().size() : renameList.folders().size();
    if (i < 0 || static_cast<std::size_t>(i) >= count) return;
    if (files)
        renameList.removeFile(static_cast<std::size_t>(i));
    else
        renameList.removeFolder(static_cast<std::size_t>(i));
    // Removing the selected entry leaves the list without a selection.
    view.renameListSelected = -1;
    view.countLabel = QString::number(count - 1);
    view.removeEnabled = false;
    shownRenameTooltip().clear();
}

void Selection::RemoveAll() {
    if (renameList.mode() == ListMode::Files) {
        renameList.clearFiles();
        status_.setStatusText(kSelectFiles);
        view.fileRenameExtent = 0;
    } else {
        renameList.clearFolders();
        status_.setStatusText(kSelectFolders);
        view.folderRenameExtent = 0;
    }
    view.countLabel = QStringLiteral("0");
    view.removeAllEnabled = false;
    view.removeEnabled = false;
    view.renameListSelected = -1;
    shownRenameTooltip().clear();
}

QString& Selection::shownRenameTooltip() {
    return renameList.mode() == ListMode::Files ? view.renameListTooltip : view.folderRenameTooltip;
}

void Selection::clickRenameEntry(int index, bool attributePageShown, CommandSet& commands) {
    const bool files = renameList.mode() == ListMode::Files;
    const std::size_t count = files ? renameList.files().size() : renameList.folders().size();
    const bool valid = index >= 0 && static_cast<std::size_t>(index) < count;
    view.renameListSelected = valid ? index : -1;
    view.countLabel = QString::number(count);
    view.removeEnabled = valid;
    if (!valid) {
        shownRenameTooltip().clear();
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    shownRenameTooltip() = files ? renameList.files().fullPath(i) : renameList.folders()[i].path;
    if (!files || !attributePageShown) return;
    // A file that is gone or cannot be read leaves the boxes as they were.
    std::uint32_t bits = 0;
    if (!fs_.GetAttributes(renameList.files().fullPath(i), bits).ok()) return;
    commands.setReadOnly = bits & AttrReadOnly;
    commands.setHidden = bits & AttrHidden;
    commands.setSystem = bits & AttrSystem;
    commands.setArchive = bits & AttrArchive;
}

void Selection::clickSelectList() {
    if (renameList.mode() == ListMode::Files) {
        for (auto it = selectList.files.rbegin(); it != selectList.files.rend(); ++it) {
            if (!it->selected) continue;
            view.selectListTooltip = it->folder + it->name;
            return;
        }
    } else {
        for (auto it = selectList.folders.rbegin(); it != selectList.folders.rend(); ++it) {
            if (!it->selected) continue;
            view.folderSelectTooltip = it->path;
            return;
        }
    }
}

namespace {

template <typename Entries>
void invertAll(Entries& entries, StatusReporter& status) {
    const qsizetype last = static_cast<qsizetype>(entries.size()) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        auto& entry = entries[static_cast<std::size_t>(i)];
        entry.selected = !entry.selected;
        if (i > 0) reportProgressAt(status, i, last);
    }
}

}  // namespace

void Selection::InvertSelection() {
    status_.setBusy(true);
    status_.setStatusText(QStringLiteral("Inverting Selection, Please Wait!!"));
    status_.setProgressVisible(true);
    const bool files = renameList.mode() == ListMode::Files;
    if (files)
        invertAll(selectList.files, status_);
    else
        invertAll(selectList.folders, status_);
    status_.setProgressValue(0);
    if (files) status_.setProgressVisible(false);
    status_.setBusy(false);
    status_.setStatusText(QStringLiteral("To Add Files Click Add ->"));
}

void Selection::updateRenameListExtent() {
    if (renameList.mode() == ListMode::Files)
        updateFileListExtent();
    else
        updateFolderListExtent();
}

Selection::~Selection() = default;

void Selection::fileRenamed(std::size_t i, const QString& name) { renameList.renameFile(i, name); }

// Each name is measured once: an entry keeps its width until a run gives it
// a new name, and Add passes on the width the select list measured. Many
// names a run has just given are measured on threads after it, so the list
// shows them at once and its extent follows.
void Selection::updateFileListExtent() {
    const FileEntries& files = renameList.files();
    measureRenamedLater();
    fileRenameExtentPartial_ = false;
    view.fileRenameExtent = horizontalExtentOf(files.size(), [&](std::size_t i) -> double {
        if (files.width(i) >= 0) return files.width(i);
        if (listingWidths_ || renamedWidths_) {
            fileRenameExtentPartial_ = true;  // counted when the threads are done
            return 0.0;
        }
        const double width = measure_(files.name(i));
        renameList.setFileWidth(i, keptWidth(width));
        return width;
    });
}

// The entries without a width, but those the listing's threads measure
// already, go to threads of their own when there are many of them.
void Selection::measureRenamedLater() {
    if (!threadMeasure_ || renamedWidths_) return;
    const FileEntries& files = renameList.files();
    std::vector<bool> onListingThreads;
    if (listingWidths_ && !addedUnmeasured_.empty()) {
        onListingThreads.resize(files.size());
        for (const auto& [from, to] : addedUnmeasured_)
            if (to < files.size()) onListingThreads[to] = true;
    }
    const auto unmeasured = [&](std::size_t i) {
        return files.width(i) < 0 && (onListingThreads.empty() || !onListingThreads[i]);
    };
    std::size_t count = 0;
    for (std::size_t i = 0; i < files.size(); ++i) count += unmeasured(i) ? 1 : 0;
    if (count < MeasuringThreads::kWorthItFrom) return;
    MeasuringThreads::Names names;
    names.reserve(count);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (unmeasured(i)) names.push_back(MeasuringThreads::Name{i, files.name(i)});
    renamedWidths_ = std::make_unique<MeasuringThreads>(threadMeasure_, std::move(names), widthsMeasured_);
}

// The list may have changed since the names were handed to the threads: a
// width goes only to an entry that still has the name it was measured for.
void Selection::finishRenamedWidths() {
    if (!renamedWidths_) return;
    const FileEntries& files = renameList.files();
    for (const MeasuringThreads::Name& measured : renamedWidths_->wait())
        if (measured.entry < files.size() && files.width(measured.entry) < 0 &&
            files.name(measured.entry) == measured.name)
            renameList.setFileWidth(measured.entry, keptWidth(measured.width));
    renamedWidths_.reset();
    if (fileRenameExtentPartial_) updateFileListExtent();
}

void Selection::updateFolderListExtent() {
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(renameList.folders().size()));
    for (const FolderEntry& entry : renameList.folders()) paths.append(entry.path);
    view.folderRenameExtent = horizontalExtent(paths, measure_);
}

QStringList Selection::renameListTexts() const {
    QStringList texts;
    if (renameList.mode() == ListMode::Files) {
        texts.reserve(static_cast<qsizetype>(renameList.files().size()));
        for (std::size_t i = 0; i < renameList.files().size(); ++i) texts.append(renameList.files().name(i));
    } else {
        texts.reserve(static_cast<qsizetype>(renameList.folders().size()));
        for (const FolderEntry& entry : renameList.folders()) texts.append(entry.path);
    }
    return texts;
}

}  // namespace tv
