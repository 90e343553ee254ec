#pragma once

#include <cerrno>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/LargeArrays.h"

// The file service the runs, the lists and the search rely on. Paths are
// full paths with "/" separators; folders given to listings may or may not
// end in "/". Every failure comes back as an FsError with a number (errno,
// or one of the program codes below) and a description; nothing throws.
namespace tv {

enum AttributeBit : std::uint32_t {
    AttrReadOnly = 1,
    AttrHidden = 2,
    AttrSystem = 4,
    AttrFolder = 16,
    AttrArchive = 32,
};

// An entry counts as attributed when its bits are neither 0 nor exactly archive.
inline bool isAttributed(std::uint32_t bits) { return bits != 0 && bits != AttrArchive; }

struct FsError {
    int code = 0;             // 0 = success
    QString description;

    bool ok() const { return code == 0; }
    explicit operator bool() const { return code != 0; }  // true when failed
};

// Program codes, kept clear of errno values.
enum FsCode : int {
    FsInvalidName = 10001,      // empty, ".", "..", "/" or NUL, too long
    FsLeavesFolder = 10002,     // a rename or copy target outside the source's folder
    FsUndecodableName = 10003,  // a path whose bytes cannot be named exactly
    FsCannotStoreAttribute = 10004,  // hidden/system/archive where no xattrs exist
    FsRefusedTarget = 10005,    // copy onto a read-only, hidden or system file or a folder
};

// Not an attribute: in ScanDirectory's admit it leaves out every entry that
// is not a folder, so a scan for subfolders reads nothing about the files.
inline constexpr std::uint32_t AdmitFoldersOnly = 1u << 16;

struct DirEntry {
    QString name;
    std::uint32_t bits = 0;     // attribute bits (see ScanDirectory for which are filled)
    std::uint64_t length = 0;   // bytes, filled when asked for
};

// A listing: a large folder's may hold a million entries.
using DirEntries = std::vector<DirEntry, LargeArrayAllocator<DirEntry>>;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    enum class Lookup { Files, FilesAndFolders };

    // The stored name of the entry at fullPath, or "" when there is none.
    // Lookup::Files sees only files without the hidden or system bit;
    // FilesAndFolders sees folders too. Exact match first; only on a
    // case-insensitive file system does the stored spelling differ.
    virtual QString FindName(const QString& fullPath, Lookup lookup = Lookup::Files) = 0;

    // The stored name of whatever entry is at fullPath (hidden, system,
    // folder or link alike), matched as FindName matches, or "". The undo of
    // a run cut short asks it which names are there.
    virtual QString StoredName(const QString& fullPath) { return FindName(fullPath, Lookup::FilesAndFolders); }

    virtual FsError GetAttributes(const QString& path, std::uint32_t& bits) = 0;
    // Writes read-only, hidden, system and archive; the folder bit is ignored.
    virtual FsError SetAttributes(const QString& path, std::uint32_t bits) = 0;

    // Whether a rename or a copy of source may give it the path target at
    // all: the error either would meet for the name itself (empty, ".",
    // "..", a "/" in it, too long, another folder), else success. Whether
    // the target is taken is FindName's to say. Touches nothing. A file
    // service that knows no such limits accepts every path here.
    virtual FsError CheckNewPath(const QString& source, const QString& target) {
        (void)source;
        (void)target;
        return {};
    }

    // Renames inside one folder; never replaces an existing entry.
    virtual FsError RenamePath(const QString& oldPath, const QString& newPath) = 0;

    // The same for oldName and newName in folder (ending in "/"), for a run
    // that renames entry after entry of one folder.
    virtual FsError RenameInFolder(const QString& folder, const QString& oldName, const QString& newName) {
        return RenamePath(folder + oldName, folder + newName);
    }

    // A rename RenameInFolder would make with a single system call, its
    // paths encoded beforehand, so that another thread may carry it out.
    struct PlainRename {
        QByteArray from, to;
    };

    // Whether RenameInFolder(folder, oldName, newName) would start with
    // exactly that one call and be done when it succeeds; fills rename if so.
    // Touches nothing on the disk. A service without such a call says no,
    // and its renames all go through RenameInFolder.
    virtual bool PreparePlainRename(const QString& folder, const QString& oldName, const QString& newName,
                                    PlainRename& rename) {
        (void)folder;
        (void)oldName;
        (void)newName;
        (void)rename;
        return false;
    }

    // Carries out a prepared rename: 0, or the errno value of its refusal,
    // after which nothing has changed. Safe on another thread while the
    // calling thread makes no other rename; RenameInFolder, tried on the
    // same names after a refusal, gives the error in full.
    virtual int RenamePlain(const PlainRename& rename) {
        (void)rename;
        return ENOSYS;
    }

    // Copies a file, atomically replacing a plain file at the target; refuses
    // a read-only, hidden or system target and never replaces a folder.
    virtual FsError CopyFile(const QString& source, const QString& target) = 0;

    // Copies a file to a name that was free when the caller looked: fails
    // (EEXIST) rather than replace anything another program has put there
    // since. A file service without other programs beside it may simply copy.
    virtual FsError CopyFileNoReplace(const QString& source, const QString& target) {
        return CopyFile(source, target);
    }

    virtual FsError FileLength(const QString& path, std::uint64_t& length) = 0;

    // Names of the files in folder matching patterns ("*", "?", several
    // separated by ";", case-insensitive; "*.*" matches every name), sorted
    // by name without regard to case. Folders are never listed; system and
    // read-only files always are, hidden files only when includeHidden.
    virtual FsError ListFiles(const QString& folder, const QString& patterns, bool includeHidden,
                              QStringList& names) = 0;

    // Full paths (no trailing "/") of the subfolders of folder, sorted as ListFiles.
    virtual FsError ListSubfolders(const QString& folder, QStringList& paths) = 0;

    // Entries of folder whose names match pattern (one pattern, as above),
    // in the order the file system gives them, "." and ".." left out.
    // Plain files are always admitted; folders, hidden and system entries
    // only when their bit is in admit (nothing but folders with
    // AdmitFoldersOnly). bits holds at least the folder bit;
    // length is filled for files when wantLength. A listing that fails
    // part way leaves in entries what was read before the failure.
    virtual FsError ScanDirectory(const QString& folder, const QString& pattern, std::uint32_t admit,
                                  bool wantLength, DirEntries& entries) = 0;

    // Mount points of the mounted file systems, "/" first, pseudo file systems left out.
    virtual QStringList ListDrives() = 0;
};

}  // namespace tv
