#pragma once

#include <atomic>
#include <functional>

#include <QSet>

#include "platform/FileSystem.h"

namespace tv::test {

// Wraps a real file system and refuses chosen calls, for the failure paths
// a real folder cannot be made to produce on demand.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

    QSet<QString> refuseRenameFrom;      // RenamePath whose old path is listed
    QSet<QString> refuseGetAttributes;   // by path
    QSet<QString> refuseSetAttributes;   // by path
    QSet<QString> refuseCopyTo;          // CopyFile whose target is listed
    std::atomic<int> renameCalls{0};
    // Another program at work: called just before the real rename or copy.
    std::function<void(const QString& from, const QString& to)> beforeRename;
    std::function<void(const QString& source, const QString& target)> beforeCopy;

    QString FindName(const QString& fullPath, Lookup lookup) override { return real_.FindName(fullPath, lookup); }
    FsError CheckNewPath(const QString& source, const QString& target) override {
        return real_.CheckNewPath(source, target);
    }
    QString StoredName(const QString& fullPath) override { return real_.StoredName(fullPath); }
    FsError GetAttributes(const QString& path, std::uint32_t& bits) override {
        if (refuseGetAttributes.contains(path)) return refused();
        return real_.GetAttributes(path, bits);
    }
    FsError SetAttributes(const QString& path, std::uint32_t bits) override {
        if (refuseSetAttributes.contains(path)) return refused();
        return real_.SetAttributes(path, bits);
    }
    FsError RenamePath(const QString& oldPath, const QString& newPath) override {
        ++renameCalls;
        if (refuseRenameFrom.contains(oldPath)) return refused();
        if (beforeRename) beforeRename(oldPath, newPath);
        return real_.RenamePath(oldPath, newPath);
    }
    // The short way only while no fault is asked for: every refusal and
    // every program at work then meets the rename in RenamePath.
    bool PreparePlainRename(const QString& folder, const QString& oldName, const QString& newName,
                            PlainRename& rename) override {
        if (!refuseRenameFrom.isEmpty() || beforeRename) return false;
        return real_.PreparePlainRename(folder, oldName, newName, rename);
    }
    int RenamePlain(const PlainRename& rename) override {
        ++renameCalls;
        return real_.RenamePlain(rename);
    }
    FsError CopyFile(const QString& source, const QString& target) override {
        if (refuseCopyTo.contains(target)) return refused();
        if (beforeCopy) beforeCopy(source, target);
        return real_.CopyFile(source, target);
    }
    FsError CopyFileNoReplace(const QString& source, const QString& target) override {
        if (refuseCopyTo.contains(target)) return refused();
        if (beforeCopy) beforeCopy(source, target);
        return real_.CopyFileNoReplace(source, target);
    }
    FsError FileLength(const QString& path, std::uint64_t& length) override { return real_.FileLength(path, length); }
    FsError ListFiles(const QString& folder, const QString& patterns, bool includeHidden, QStringList& names) override {
        return real_.ListFiles(folder, patterns, includeHidden, names);
    }
    FsError ListSubfolders(const QString& folder, QStringList& paths) override {
        return real_.ListSubfolders(folder, paths);
    }
    FsError ScanDirectory(const QString& folder, const QString& pattern, std::uint32_t admit, bool wantLength,
                          DirEntries& entries) override {
        return real_.ScanDirectory(folder, pattern, admit, wantLength, entries);
    }
    QStringList ListDrives() override { return real_.ListDrives(); }

private:
    static FsError refused() { return {13, QStringLiteral("Permission denied")}; }
    FileSystem& real_;
};

}  // namespace tv::test
