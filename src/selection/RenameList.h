#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include <QSet>
#include <QString>

#include "core/IndexIterator.h"

// The working set of every run: a file list and a folder list, and the mode
// that says which one is shown and worked on.
namespace tv {

enum class ListMode { Files, Folders };

struct RenameEntry {
    QString fullPath;  // folder + name
    QString name;      // shown in the list
    QString folder;    // always ends in "/"
    bool operator==(const RenameEntry&) const = default;
};

struct FolderEntry {
    QString path;      // shown; normally without a trailing "/"
    int depth = 0;     // number of "/" in path
    bool operator==(const FolderEntry&) const = default;
};

// Where a folder of equal depth to all present goes: Add puts it at the top,
// AddAll (also used by drops) at the end.
enum class FolderOrder { Add, AddAll };

// Number of "/" in a path.
int folderDepth(const QString& path);

// The file list. An entry keeps its folder and its name; its full path is
// put together when asked for. The files of one folder share that folder's
// text, so a list of a million files holds each folder once.
class FileEntries {
public:
    struct Stored {
        QString folder;
        QString name;
        float width = -1;   // of the name, once measured for the extent
    };

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const QString& name(std::size_t i) const { return entries_[i].name; }
    const QString& folder(std::size_t i) const { return entries_[i].folder; }
    QString fullPath(std::size_t i) const { return entries_[i].folder + entries_[i].name; }
    // The name's width in the list's font, or negative until measured.
    float width(std::size_t i) const { return entries_[i].width; }
    RenameEntry operator[](std::size_t i) const { return {fullPath(i), name(i), folder(i)}; }
    RenameEntry back() const { return (*this)[size() - 1]; }
    operator std::vector<RenameEntry>() const;

    using const_iterator = IndexIterator<FileEntries>;
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    friend class RenameList;
    std::vector<Stored> entries_;
};

// Both lists keep a set of their paths beside them, so checking for a
// duplicate never scans the list.
class RenameList {
public:
    ListMode mode() const { return mode_; }
    void setMode(ListMode mode) { mode_ = mode; }

    const FileEntries& files() const { return files_; }
    // The folder list, deepest first, in the order the folder order rule gave.
    const std::vector<FolderEntry>& folders() const;

    bool containsFile(const QString& fullPath) const;
    bool containsFolder(const QString& path) const { return folderPaths_.contains(path); }

    // Makes room for count files in all, so a large add grows the list and
    // its set once instead of step by step.
    void reserveFiles(std::size_t count);
    void reserveFolders(std::size_t count);
    // Appends unless the full path is present already; returns whether it
    // did. The folder ends in "/" and the name holds none.
    bool appendFile(const QString& folder, const QString& name, float width = -1);
    bool appendFile(const RenameEntry& entry) { return appendFile(entry.folder, entry.name); }
    // The width kept for entry i's name.
    void setFileWidth(std::size_t i, float width) { files_.entries_[i].width = width; }
    // The position of the entry with this folder and name, or npos.
    static constexpr std::size_t npos = std::size_t(-1);
    std::size_t findFile(const QString& folder, const QString& name) const;
    // The width kept for that entry's name, or negative.
    float knownWidth(const QString& folder, const QString& name) const;
    // Inserts by the folder order rule unless present; returns whether it
    // did, and where in the folder list when at is given.
    bool insertFolder(const QString& path, FolderOrder order, std::size_t* at = nullptr);

    // A run gave entry i a new name: same position, same folder.
    void renameFile(std::size_t i, const QString& name);
    // The same, given the new full path: it must lie in the entry's folder.
    void replaceFile(std::size_t i, const QString& fullPath, const QString& name);
    // A folder run gave entry i a new path: same position, same depth.
    void replaceFolder(std::size_t i, const QString& path);

    void removeFile(std::size_t i);
    void removeFolder(std::size_t i);
    void clearFiles();
    void clearFolders();

private:
    // Index i of the folder list as a group and a position in it.
    std::pair<std::deque<FolderEntry>*, std::size_t> locateFolder(std::size_t i);

    // The set of full paths: an open-addressed table of entry positions,
    // each slot with its entry's hash, so no full path is ever built to
    // look one up.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = kEmpty;
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    std::uint32_t hashOf(const QString& folder, const QString& name) const;
    // The slot that holds the entry with this folder and name, or the empty
    // slot where it would go.
    std::size_t findSlot(std::uint32_t hash, const QString& folder, const QString& name) const;
    void growTable(std::size_t entries);
    // A run renames entry after entry: the table is brought up to date once,
    // when next looked at, rather than at every rename.
    void freshTable() const;
    // Gives the path folder + name a slot for entry, unless an entry holds
    // it already; returns whether it did.
    bool claimSlot(const QString& folder, const QString& name, std::size_t entry) const;
    void eraseSlot(std::size_t slot);
    void setFile(std::size_t i, const QString& folder, const QString& name);

    ListMode mode_ = ListMode::Files;
    FileEntries files_;
    mutable std::vector<Slot> table_;
    mutable bool tableStale_ = false;
    // The hash of the last folder seen: the files of one folder come in a row.
    mutable QString hashedFolder_;
    mutable std::uint32_t folderHash_ = 0;
    // The folder order rule only ever inserts at the top or the bottom of the
    // run of folders of one depth, so each depth keeps its own run and an
    // insert costs no more than finding the depth. The flat list is rebuilt
    // from the runs when it is read after a change.
    std::map<int, std::deque<FolderEntry>, std::greater<int>> folderGroups_;
    mutable std::vector<FolderEntry> folders_;
    mutable bool foldersStale_ = false;
    QSet<QString> folderPaths_;
};

}  // namespace tv
