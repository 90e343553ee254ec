#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>
#include <QHash>
#include <QSet>

#include "platform/FileSystem.h"
#include "platform/PosixPath.h"

namespace tv {

// The file service on Linux.
//  - Attributes: folder from lstat; read-only = no write permission bit (or
//    the R bit stored); hidden, system and archive in user.DOSATTRIB (see
//    DosAttrib.h); a name starting with "." also reads as hidden. Where no
//    extended attributes can be kept (some file systems, symbolic links),
//    hidden, system and archive cannot be set.
//  - Renames never replace an entry, not even in a race with another
//    program; copies replace their target atomically or not at all.
//  - Symbolic links are entries in their own right and are never followed,
//    except that a copy copies what the link points to. A link to a folder
//    is not a subfolder; it is listed among the files.
//  - Names are bytes on Linux; see PosixPath.h for names that are not UTF-8.
//  - FindName reads the folder only where names are matched without regard
//    to case; elsewhere it is one lstat. The file-system type tells for most
//    disks (vfat, exfat, ntfs3, SMB ignore case; ext4 and the like do not,
//    but for case-folded folders). FUSE mounts report no telling type, so
//    the file system is asked once per device: an entry looked up under
//    another spelling. A case-only rename refused as taken by the source
//    itself also teaches it.
//  - ListSubfolders lists hidden and system folders too, as the file
//    listing lists hidden and system files when asked.
//  - ScanDirectory fills the folder bit, hidden for dot-names and, where it
//    had to read them to filter, the stored bits; read-only only where it
//    read the entry's mode (for a length, or a file system without types).
//  - A rename to the very same name fails as any rename onto a taken name.
// The protected hooks are the system calls tests need to make fail.
class PosixFileSystem : public FileSystem {
public:
    PosixFileSystem();

    QString FindName(const QString& fullPath, Lookup lookup = Lookup::Files) override;
    QString StoredName(const QString& fullPath) override;
    FsError GetAttributes(const QString& path, std::uint32_t& bits) override;
    FsError SetAttributes(const QString& path, std::uint32_t bits) override;
    FsError CheckNewPath(const QString& source, const QString& target) override;
    FsError RenamePath(const QString& oldPath, const QString& newPath) override;
    FsError RenameInFolder(const QString& folder, const QString& oldName, const QString& newName) override;
    bool PreparePlainRename(const QString& folder, const QString& oldName, const QString& newName,
                            PlainRename& rename) override;
    int RenamePlain(const PlainRename& rename) override;
    FsError CopyFile(const QString& source, const QString& target) override;
    FsError CopyFileNoReplace(const QString& source, const QString& target) override;
    FsError FileLength(const QString& path, std::uint64_t& length) override;
    FsError ListFiles(const QString& folder, const QString& patterns, bool includeHidden, QStringList& names) override;
    FsError ListSubfolders(const QString& folder, QStringList& paths) override;
    FsError ScanDirectory(const QString& folder, const QString& pattern, std::uint32_t admit, bool wantLength,
                          DirEntries& entries) override;
    QStringList ListDrives() override;

protected:
    // Each returns 0 or an errno value. renameNoReplace is also what
    // RenamePlain calls, on a run's rename thread.
    virtual int renameNoReplace(const QByteArray& from, const QByteArray& to);
    virtual int linkEntry(const QByteArray& from, const QByteArray& to);
    // value is filled on success; ENODATA when the entry has none.
    virtual int readDosAttrib(const QByteArray& path, QByteArray& value);
    virtual int writeDosAttrib(const QByteArray& path, const QByteArray& value);
    // Copies the whole of the open file from into the open file to.
    virtual int copyContents(int from, int to);
    // Whether the folder (a path ending in "/") matches names without regard to case.
    virtual bool detectCaseInsensitive(const QByteArray& folder);
    // Whether a no-replace rename refused as taken met the source itself
    // under the target's spelling.
    virtual bool targetIsSource(const QByteArray& from, const QByteArray& to);

private:
    // Asks the file system of folder (once per device) whether it ignores case.
    bool behavesCaseInsensitive(const QByteArray& folder);
    enum class CaseProbe { Sensitive, Insensitive, Undecided };
    CaseProbe probeCase(const QByteArray& folder);
    void learnCaseInsensitive(const QByteArray& folderBytes);
    // Whether a rename has shown that the device of folder ignores case.
    bool learnedCaseInsensitive(const QByteArray& folder) const;

    struct FolderFacts {
        bool caseInsensitive = false;
        long nameMax = 255;
        bool refusesNoReplace = false;  // learned from a rename refused for the flag
    };
    // Facts about the folder of a path (folder is its text up to the last
    // "/", pathBytes its bytes); examined once per folder, as a run asks
    // again for every file.
    FolderFacts folderFacts(QStringView folder, const QByteArray& pathBytes);

    // Stored bits of an entry, read only when it can hold them; supported
    // is false where no extended attributes exist. raw keeps the stored value.
    struct Stored {
        bool supported = true;
        bool present = false;
        std::uint32_t bits = 0;   // every stored bit, ours and others'
        QByteArray raw;
    };
    int readStored(const QByteArray& path, const struct stat& st, Stored& stored);
    std::uint32_t attributesOf(QStringView name, const struct stat& st, const Stored& stored) const;
    // True when a plain lookup may see the entry (no hidden or system bit).
    bool visibleToLookup(QStringView name, const QByteArray& path, const struct stat& st);
    QString findStoredName(QStringView name, const QByteArray& folderBytes);
    // The stored name at fullPath and its stat; "" when nothing is there.
    QString lookUp(const QString& fullPath, QByteArray& pathBytes, struct stat& st);

    // The source and target of a rename or copy: checked to lie in one
    // folder and give a valid name, and encoded.
    struct PathPair {
        posix::SplitPath from;
        QStringView newName;
        QByteArray fromBytes, toBytes;
        FolderFacts facts;
    };
    FsError preparePair(const QString& source, const QString& target, PathPair& pair);
    // The paths of RenameInFolder's single call, where it makes one: false
    // with error empty when the whole way must be taken, with error set when
    // the new name is refused as it stands.
    bool plainPaths(const QString& folder, const QString& oldName, const QString& newName, QByteArray& from,
                    QByteArray& to, FsError& error);
    // RenameInFolder's folder as bytes, and room for its paths.
    QString renameFolder_;
    QByteArray renameFolderBytes_, renameName_, renameFrom_, renameTo_;

    // A rename that never replaces; falls back where the flag is refused.
    FsError moveNoReplace(const QByteArray& from, const QByteArray& to, const QString& fromText);
    FsError renameWithoutFlag(const QByteArray& from, const QByteArray& to, const QString& fromText);
    FsError renameViaTemporary(const QByteArray& from, const QByteArray& to, const QString& oldPath);
    // A name for a temporary entry in folder, not taken when it was made.
    QByteArray temporaryName(const QByteArray& folderBytes, const char* kind);
    FsError checkCopyTarget(const QString& target, const QByteArray& bytes, bool& exists);
    FsError copy(const QString& source, const QString& target, bool replace);

    FsError scan(const QString& folder, const QString& pattern, std::uint32_t admit, bool wantLength,
                 DirEntries& entries);

    mode_t umask_ = 022;
    unsigned temporaryCounter_ = 0;
    QHash<QString, FolderFacts> folders_;
    QHash<dev_t, bool> devices_;   // whether each device probed ignores case
    QSet<dev_t> learned_;          // devices a rename showed to ignore case
    QString lastFolder_;      // the folder asked about last, and its facts
    FolderFacts lastFacts_;
};

}  // namespace tv
