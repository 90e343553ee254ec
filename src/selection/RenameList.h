#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include <QSet>
#include <QString>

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

// Both lists keep a set of their paths beside them, so checking for a
// duplicate never scans the list.
class RenameList {
public:
    ListMode mode() const { return mode_; }
    void setMode(ListMode mode) { mode_ = mode; }

    const std::vector<RenameEntry>& files() const { return files_; }
    // The folder list, deepest first, in the order the folder order rule gave.
    const std::vector<FolderEntry>& folders() const;

    bool containsFile(const QString& fullPath) const { return filePaths_.contains(fullPath); }
    bool containsFolder(const QString& path) const { return folderPaths_.contains(path); }

    // Makes room for count files in all, so a large add grows the list and
    // its set once instead of step by step.
    void reserveFiles(std::size_t count);
    void reserveFolders(std::size_t count);
    // Appends unless the full path is present already; returns whether it did.
    bool appendFile(const RenameEntry& entry);
    // Inserts by the folder order rule unless present; returns whether it
    // did, and where in the folder list when at is given.
    bool insertFolder(const QString& path, FolderOrder order, std::size_t* at = nullptr);

    // A run gave entry i a new name: same position, same folder.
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

    ListMode mode_ = ListMode::Files;
    std::vector<RenameEntry> files_;
    // The folder order rule only ever inserts at the top or the bottom of the
    // run of folders of one depth, so each depth keeps its own run and an
    // insert costs no more than finding the depth. The flat list is rebuilt
    // from the runs when it is read after a change.
    std::map<int, std::deque<FolderEntry>, std::greater<int>> folderGroups_;
    mutable std::vector<FolderEntry> folders_;
    mutable bool foldersStale_ = false;
    QSet<QString> filePaths_;
    QSet<QString> folderPaths_;
};

}  // namespace tv
