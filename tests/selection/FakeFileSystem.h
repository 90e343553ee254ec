#pragma once

#include <map>
#include <set>

#include "platform/FileSystem.h"
#include "platform/Wildcard.h"

namespace tv::test {

// An in-memory tree whose listings come back in the order the entries were
// made, like a file system that does not sort, and whose folders can be made
// to fail. Only what the select window and the search ask for is served.
class FakeFileSystem : public FileSystem {
public:
    struct Node {
        std::uint32_t bits = 0;
        std::uint64_t length = 0;
        QStringList children;  // names, in the order made
    };

    FakeFileSystem() { nodes_["/"] = Node{AttrFolder, 0, {}}; }

    void folder(const QString& path, std::uint32_t bits = 0) { add(path, bits | AttrFolder, 0); }
    void file(const QString& path, std::uint64_t length = 0, std::uint32_t bits = 0) { add(path, bits, length); }
    // Listing this folder fails with Permission denied.
    void failListing(const QString& path) { failing_.insert(path); }

    // Listing this folder fails with an I/O error after count entries have
    // been read, as a share that drops part way does; a listing of fewer
    // entries is not troubled.
    void failListingAfter(const QString& path, std::size_t count) { failingAfter_[path] = count; }

    // Reading this entry's attributes fails with Permission denied.
    void failAttributes(const QString& path) { failingAttributes_.insert(path); }

    // Gives every file of folder the prefix, as a run over the whole folder
    // leaves it.
    void prefixFiles(const QString& folder, const QString& prefix) {
        for (QString& child : nodes_[folder].children) {
            auto node = nodes_.extract(folder + '/' + child);
            if (node.mapped().bits & AttrFolder) {
                nodes_.insert(std::move(node));
                continue;
            }
            child = prefix + child;
            node.key() = folder + '/' + child;
            nodes_.insert(std::move(node));
        }
    }

    int scans() const { return scans_; }

    QString FindName(const QString&, Lookup) override { return {}; }
    FsError GetAttributes(const QString& path, std::uint32_t& bits) override {
        if (failingAttributes_.count(trim(path))) return {13, "Permission denied"};
        auto it = nodes_.find(trim(path));
        if (it == nodes_.end()) return {2, "No such file or directory"};
        bits = it->second.bits;
        return {};
    }
    FsError SetAttributes(const QString&, std::uint32_t) override { return {95, "unsupported"}; }
    FsError RenamePath(const QString&, const QString&) override { return {95, "unsupported"}; }
    FsError CopyFile(const QString&, const QString&) override { return {95, "unsupported"}; }
    FsError FileLength(const QString& path, std::uint64_t& length) override {
        auto it = nodes_.find(trim(path));
        if (it == nodes_.end()) return {2, "No such file or directory"};
        length = it->second.length;
        return {};
    }

    // The select lists are built from ScanDirectory.
    FsError ListFiles(const QString&, const QString&, bool, QStringList&) override { return {95, "unsupported"}; }
    FsError ListSubfolders(const QString&, QStringList&) override { return {95, "unsupported"}; }

    FsError ScanDirectory(const QString& folder, const QString& pattern, std::uint32_t admit, bool wantLength,
                          DirEntries& entries) override {
        ++scans_;
        entries.clear();
        const Node* node = listable(folder);
        if (!node) return {13, "Permission denied"};
        for (const QString& name : node->children) {
            const Node& child = nodes_.at(join(folder, name));
            if ((child.bits & AttrFolder) && !(admit & AttrFolder)) continue;
            if (!(child.bits & AttrFolder) && (admit & AdmitFoldersOnly)) continue;
            if ((child.bits & AttrHidden) && !(admit & AttrHidden)) continue;
            if ((child.bits & AttrSystem) && !(admit & AttrSystem)) continue;
            if (!matches(name, pattern)) continue;
            auto after = failingAfter_.find(trim(folder));
            if (after != failingAfter_.end() && entries.size() == after->second) return {5, "Input/output error"};
            entries.push_back(DirEntry{name, child.bits, wantLength ? child.length : 0});
        }
        return {};
    }

    QStringList ListDrives() override { return {"/"}; }

private:
    static QString trim(const QString& path) {
        return path.size() > 1 && path.endsWith('/') ? path.chopped(1) : path;
    }
    static QString join(const QString& folder, const QString& name) {
        QString f = trim(folder);
        return f == "/" ? "/" + name : f + "/" + name;
    }
    // The program's own filter, as the real listing uses.
    static bool matches(const QString& name, const QString& pattern) { return Wildcard(pattern).matches(name); }
    const Node* listable(const QString& folder) const {
        QString key = trim(folder);
        if (failing_.count(key)) return nullptr;
        auto it = nodes_.find(key);
        return it != nodes_.end() && (it->second.bits & AttrFolder) ? &it->second : nullptr;
    }
    void add(const QString& path, std::uint32_t bits, std::uint64_t length) {
        qsizetype slash = path.lastIndexOf('/');
        QString parent = slash == 0 ? "/" : path.left(slash);
        if (!nodes_.count(parent)) add(parent, AttrFolder, 0);
        nodes_[parent].children.append(path.mid(slash + 1));
        nodes_[path] = Node{bits, length, {}};
    }

    std::map<QString, Node> nodes_;
    std::set<QString> failing_;
    std::set<QString> failingAttributes_;
    std::map<QString, std::size_t> failingAfter_;
    int scans_ = 0;
};

}  // namespace tv::test
