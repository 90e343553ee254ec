#include "selection/RenameList.h"

#include <algorithm>
#include <bit>

#include <QHash>

#include "selection/PathText.h"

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

FileEntries::operator std::vector<RenameEntry>() const {
    std::vector<RenameEntry> entries;
    entries.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) entries.push_back((*this)[i]);
    return entries;
}

std::uint32_t RenameList::hashOf(const QString& folder, const QString& name) const {
    if (folder.constData() != hashedFolder_.constData() || folder.size() != hashedFolder_.size()) {
        hashedFolder_ = folder;
        folderHash_ = static_cast<std::uint32_t>(qHash(folder));
    }
    std::uint64_t h = (std::uint64_t(folderHash_) << 32) ^ std::uint64_t(qHash(name));
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::uint32_t>(h >> 32);
}

std::size_t RenameList::findSlot(std::uint32_t hash, const QString& folder, const QString& name) const {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t pos = hash & mask;; pos = (pos + 1) & mask) {
        const Slot& slot = table_[pos];
        if (slot.entry == kEmpty) return pos;
        if (slot.hash != hash) continue;
        const FileEntries::Stored& entry = files_.entries_[slot.entry];
        if (entry.name == name && entry.folder == folder) return pos;
    }
}

// At most half the slots are taken, so a probe ends soon.
void RenameList::growTable(std::size_t entries) {
    const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, 2 * entries));
    if (wanted <= table_.size()) return;
    std::vector<Slot> old(wanted);
    old.swap(table_);
    const std::size_t mask = table_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.entry == kEmpty) continue;
        std::size_t pos = slot.hash & mask;
        while (table_[pos].entry != kEmpty) pos = (pos + 1) & mask;
        table_[pos] = slot;
    }
}

// Takes the slot out and moves up the slots after it that probed past it,
// so every lookup still finds its entry without tombstones.
void RenameList::eraseSlot(std::size_t slot) {
    const std::size_t mask = table_.size() - 1;
    std::size_t hole = slot;
    table_[hole] = Slot{};
    for (std::size_t j = (hole + 1) & mask; table_[j].entry != kEmpty; j = (j + 1) & mask) {
        const std::size_t home = table_[j].hash & mask;
        const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (stays) continue;
        table_[hole] = table_[j];
        table_[j] = Slot{};
        hole = j;
    }
}

bool RenameList::containsFile(const QString& fullPath) const {
    const qsizetype slash = fullPath.lastIndexOf(QLatin1Char('/'));
    return findFile(fullPath.left(slash + 1), fullPath.mid(slash + 1)) != npos;
}

std::size_t RenameList::findFile(const QString& folder, const QString& name) const {
    freshTable();
    if (table_.empty()) return npos;
    const std::uint32_t entry = table_[findSlot(hashOf(folder, name), folder, name)].entry;
    return entry == kEmpty ? npos : entry;
}

float RenameList::knownWidth(const QString& folder, const QString& name) const {
    const std::size_t i = findFile(folder, name);
    return i == npos ? -1 : files_.entries_[i].width;
}

void RenameList::reserveFiles(std::size_t count) {
    std::vector<FileEntries::Stored>& entries = files_.entries_;
    if (count > entries.capacity()) entries.reserve(std::max(count, 2 * entries.capacity()));
    freshTable();
    growTable(count);
}

void RenameList::reserveFolders(std::size_t count) { reserveSet(folderPaths_, count); }

bool RenameList::appendFile(const QString& folder, const QString& name, float width) {
    std::vector<FileEntries::Stored>& entries = files_.entries_;
    freshTable();
    growTable(entries.size() + 1);
    if (!claimSlot(folder, name, entries.size())) return false;
    entries.push_back({folder, name, width});
    return true;
}

void RenameList::setFile(std::size_t i, const QString& folder, const QString& name) {
    FileEntries::Stored& entry = files_.entries_[i];
    entry.folder = folder;
    entry.name = name;
    entry.width = -1;
    tableStale_ = true;
}

// Each path gets the slot of its first entry (two entries share a path only
// when files were renamed behind the list's back).
void RenameList::freshTable() const {
    if (!tableStale_) return;
    tableStale_ = false;
    std::fill(table_.begin(), table_.end(), Slot{});
    const std::vector<FileEntries::Stored>& entries = files_.entries_;
    for (std::size_t i = 0; i < entries.size(); ++i) claimSlot(entries[i].folder, entries[i].name, i);
}

bool RenameList::claimSlot(const QString& folder, const QString& name, std::size_t entry) const {
    const std::uint32_t hash = hashOf(folder, name);
    const std::size_t pos = findSlot(hash, folder, name);
    if (table_[pos].entry != kEmpty) return false;
    table_[pos] = Slot{hash, static_cast<std::uint32_t>(entry)};
    return true;
}

void RenameList::renameFile(std::size_t i, const QString& name) {
    if (i < files_.size()) setFile(i, files_.entries_[i].folder, name);
}

void RenameList::replaceFile(std::size_t i, const QString& fullPath, const QString& name) {
    if (i >= files_.size()) return;
    const QString& folder = files_.entries_[i].folder;
    if (isFolderPlusName(fullPath, folder, name)) {
        setFile(i, folder, name);
        return;
    }
    const qsizetype slash = fullPath.lastIndexOf(QLatin1Char('/'));
    setFile(i, fullPath.left(slash + 1), fullPath.mid(slash + 1));
}

void RenameList::removeFile(std::size_t i) {
    std::vector<FileEntries::Stored>& entries = files_.entries_;
    if (i >= entries.size()) return;
    freshTable();
    const std::size_t pos = findSlot(hashOf(entries[i].folder, entries[i].name), entries[i].folder, entries[i].name);
    if (table_[pos].entry == i) eraseSlot(pos);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    // The entries after it moved up by one.
    for (Slot& slot : table_)
        if (slot.entry != kEmpty && slot.entry > i) --slot.entry;
}

void RenameList::clearFiles() {
    std::vector<FileEntries::Stored>().swap(files_.entries_);
    std::vector<Slot>().swap(table_);
    tableStale_ = false;
    hashedFolder_.clear();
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
