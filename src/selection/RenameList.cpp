#include "selection/RenameList.h"

#include <algorithm>

namespace tv {

int folderDepth(const QString& path) { return static_cast<int>(path.count(QLatin1Char('/'))); }

namespace {

// Never less than doubling: adds of a few entries at a time must not make
// every add grow the set again.
void reserveSet(QSet<QString>& set, std::size_t count) {
    const auto wanted = static_cast<qsizetype>(count);
    if (wanted > set.capacity()) set.reserve(std::max(wanted, 2 * set.capacity()));
}

// Inserts path unless present, hashing it once; returns whether it did.
bool insertNew(QSet<QString>& set, const QString& path) {
    const qsizetype before = set.size();
    set.insert(path);
    return set.size() != before;
}

}  // namespace

void RenameList::reserveFiles(std::size_t count) {
    if (count > files_.capacity()) files_.reserve(std::max(count, 2 * files_.capacity()));
    reserveSet(filePaths_, count);
}

void RenameList::reserveFolders(std::size_t count) { reserveSet(folderPaths_, count); }

bool RenameList::appendFile(const RenameEntry& entry) {
    if (!insertNew(filePaths_, entry.fullPath)) return false;
    files_.push_back(entry);
    return true;
}

void RenameList::replaceFile(std::size_t i, const QString& fullPath, const QString& name) {
    if (i >= files_.size()) return;
    RenameEntry& entry = files_[i];
    filePaths_.remove(entry.fullPath);
    entry.fullPath = fullPath;
    entry.name = name;
    filePaths_.insert(fullPath);
}

void RenameList::removeFile(std::size_t i) {
    if (i >= files_.size()) return;
    filePaths_.remove(files_[i].fullPath);
    files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(i));
}

void RenameList::clearFiles() {
    files_.clear();
    filePaths_.clear();
}

// Folder order rule, depths compared as numbers, the list deepest first:
// an empty list takes the folder as its only entry; the Add variant puts a
// folder at least as deep as the first entry at the top; a folder no deeper
// than the last entry goes to the end; otherwise it goes just before the
// first entry whose depth is less than or equal to its own. Every case is
// the top or the bottom of the run of its own depth.
bool RenameList::insertFolder(const QString& path, FolderOrder order, std::size_t* at) {
    if (!insertNew(folderPaths_, path)) return false;
    FolderEntry entry{path, folderDepth(path)};
    bool atBottom = false;
    if (!folderGroups_.empty()) {
        int firstDepth = folderGroups_.begin()->first;
        int lastDepth = folderGroups_.rbegin()->first;
        bool toTop = order == FolderOrder::Add && entry.depth >= firstDepth;
        atBottom = !toTop && entry.depth <= lastDepth;
    }
    const int depth = entry.depth;
    std::deque<FolderEntry>& group = folderGroups_[depth];
    if (atBottom)
        group.push_back(std::move(entry));
    else
        group.push_front(std::move(entry));
    foldersStale_ = true;
    if (at) {
        // The deeper runs stand before this one; there are few depths.
        std::size_t before = 0;
        for (auto it = folderGroups_.begin(); it->first != depth; ++it) before += it->second.size();
        *at = atBottom ? before + group.size() - 1 : before;
    }
    return true;
}

const std::vector<FolderEntry>& RenameList::folders() const {
    if (foldersStale_) {
        folders_.clear();
        std::size_t total = 0;
        for (const auto& [depth, group] : folderGroups_) total += group.size();
        folders_.reserve(total);
        for (const auto& [depth, group] : folderGroups_) folders_.insert(folders_.end(), group.begin(), group.end());
        foldersStale_ = false;
    }
    return folders_;
}

std::pair<std::deque<FolderEntry>*, std::size_t> RenameList::locateFolder(std::size_t i) {
    for (auto& [depth, group] : folderGroups_) {
        if (i < group.size()) return {&group, i};
        i -= group.size();
    }
    return {nullptr, 0};
}

void RenameList::replaceFolder(std::size_t i, const QString& path) {
    auto [group, at] = locateFolder(i);
    if (!group) return;
    FolderEntry& entry = (*group)[at];
    folderPaths_.remove(entry.path);
    entry.path = path;
    folderPaths_.insert(path);
    if (!foldersStale_) folders_[i].path = path;
}

void RenameList::removeFolder(std::size_t i) {
    auto [group, at] = locateFolder(i);
    if (!group) return;
    int depth = (*group)[at].depth;
    folderPaths_.remove((*group)[at].path);
    group->erase(group->begin() + static_cast<std::ptrdiff_t>(at));
    if (group->empty()) folderGroups_.erase(depth);
    if (!foldersStale_) folders_.erase(folders_.begin() + static_cast<std::ptrdiff_t>(i));
}

void RenameList::clearFolders() {
    folderGroups_.clear();
    folders_.clear();
    folderPaths_.clear();
    foldersStale_ = false;
}

}  // namespace tv
