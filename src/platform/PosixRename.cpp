// Renames that never replace an existing entry, even when another program
// creates one at the same moment: the check and the rename are one system
// call (renameat2 with RENAME_NOREPLACE), or a sequence whose every step
// fails rather than replaces.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/CaseStep.h"
#include "platform/PosixFileSystem.h"
#include "platform/PosixPath.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace tv {

using posix::encodePath;
using posix::pathError;

int PosixFileSystem::renameNoReplace(const QByteArray& from, const QByteArray& to) {
#ifdef SYS_renameat2
    return ::syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0 ? 0
                                                                                                             : errno;
#else
    (void)from;
    (void)to;
    return ENOSYS;
#endif
}

int PosixFileSystem::linkEntry(const QByteArray& from, const QByteArray& to) {
    return ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 0) == 0 ? 0 : errno;
}

QByteArray PosixFileSystem::temporaryName(const QByteArray& folderBytes, const char* kind) {
    char name[64];
    std::snprintf(name, sizeof name, ".tv-%s-%d-%u.tmp", kind, static_cast<int>(::getpid()), ++temporaryCounter_);
    return folderBytes + name;
}

FsError PosixFileSystem::preparePair(const QString& source, const QString& target, PathPair& pair) {
    pair.from = posix::splitPath(source);
    if (FsError e = posix::nameInSameFolder(pair.from, target, pair.newName)) return e;
    if (FsError e = encodePath(source, pair.fromBytes)) return e;
    if (FsError e = encodePath(target, pair.toBytes)) return e;
    pair.facts = folderFacts(pair.from.folder, pair.fromBytes);
    const qsizetype folderBytes = posix::folderLength(pair.fromBytes);  // the same in both paths
    return posix::checkNewName(pair.newName, pair.toBytes.size() - folderBytes, pair.facts.nameMax);
}

// The checks a rename and a copy make before they touch anything.
FsError PosixFileSystem::CheckNewPath(const QString& source, const QString& target) {
    PathPair pair;
    return preparePair(source, target, pair);
}

FsError PosixFileSystem::RenamePath(const QString& oldPath, const QString& newPath) {
    PathPair pair;
    if (FsError e = preparePair(oldPath, newPath, pair)) return e;
    // Where "a.txt" is found under "A.TXT" the target is the source itself,
    // and the system would call it taken: step aside through another name.
    const QStringView oldName = pair.from.name;
    auto caseOnly = [&] {
        return pair.newName != oldName && pair.newName.compare(oldName, Qt::CaseInsensitive) == 0;
    };
    if (pair.facts.caseInsensitive && caseOnly())
        return renameViaTemporary(pair.fromBytes, pair.toBytes, oldPath);
    FsError e = moveNoReplace(pair.fromBytes, pair.toBytes, oldPath);
    // A folder not known to ignore case did: the "taken" target is the
    // source under its new spelling. Remember it, and step aside.
    if (e.code == EEXIST && caseOnly() && targetIsSource(pair.fromBytes, pair.toBytes)) {
        learnCaseInsensitive(posix::folderOf(pair.fromBytes));
        return renameViaTemporary(pair.fromBytes, pair.toBytes, oldPath);
    }
    return e;
}

// The common case the short way: a plain name in a folder that tells names
// apart by case, renamed at the first try. Anything else, a failure
// included, goes the whole way through RenamePath, which knows every case
// and its error; a refused rename changed nothing, so trying again is safe.
FsError PosixFileSystem::RenameInFolder(const QString& folder, const QString& oldName, const QString& newName) {
    FsError error;
    if (!plainPaths(folder, oldName, newName, renameFrom_, renameTo_, error)) {
        if (error) return error;
        return RenamePath(folder + oldName, folder + newName);
    }
    const int e = renameNoReplace(renameFrom_, renameTo_);
    if (e == 0) return {};
    // A file system that refuses the flag refuses it for every rename: the
    // folder's renames go the whole way from now on, where the fallback is,
    // rather than trying the short way first each time.
    if (e == EINVAL || e == ENOSYS) {
        if (auto it = folders_.find(folder); it != folders_.end()) it->refusesNoReplace = true;
        lastFolder_ = QString();
    }
    return RenamePath(folder + oldName, folder + newName);
}

bool PosixFileSystem::plainPaths(const QString& folder, const QString& oldName, const QString& newName,
                                 QByteArray& from, QByteArray& to, FsError& error) {
    // The old name must be a plain name, as a new one must.
    if (!folder.endsWith(QLatin1Char('/')) || posix::checkNewName(oldName, 0, 1)) return false;
    if (folder != renameFolder_) {
        renameFolder_.clear();
        if (encodePath(folder, renameFolderBytes_)) return false;
        renameFolder_ = folder;
    }
    auto pathOf = [&](const QString& name, QByteArray& path) {
        if (encodePath(name, renameName_)) return false;
        path.resize(0);
        path.append(renameFolderBytes_).append(renameName_);
        return true;
    };
    if (!pathOf(oldName, from) || !pathOf(newName, to)) return false;
    const FolderFacts facts = folderFacts(folder, from);
    if (facts.caseInsensitive || facts.refusesNoReplace) return false;
    error = posix::checkNewName(newName, renameName_.size(), facts.nameMax);
    return error.ok();
}

bool PosixFileSystem::PreparePlainRename(const QString& folder, const QString& oldName, const QString& newName,
                                         PlainRename& rename) {
    FsError error;
    return plainPaths(folder, oldName, newName, rename.from, rename.to, error);
}

// Reads and writes no member: the run may call it on a thread of its own.
int PosixFileSystem::RenamePlain(const PlainRename& rename) { return renameNoReplace(rename.from, rename.to); }

FsError PosixFileSystem::moveNoReplace(const QByteArray& from, const QByteArray& to, const QString& fromText) {
    int e = renameNoReplace(from, to);
    if (e == 0) return {};
    // NFS, some FUSE file systems and old kernels refuse the flag itself.
    if (e == EINVAL || e == ENOSYS) return renameWithoutFlag(from, to, fromText);
    return pathError(e, fromText);
}

FsError PosixFileSystem::renameWithoutFlag(const QByteArray& from, const QByteArray& to, const QString& fromText) {
    struct stat st {};
    if (::lstat(from.constData(), &st) != 0) return pathError(errno, fromText);

    if (S_ISDIR(st.st_mode)) {
        // An empty folder of our own holds the name; renaming a folder over
        // it fails if anything has been put inside meanwhile.
        if (::mkdir(to.constData(), 0700) != 0) return pathError(errno, fromText);
        if (::rename(from.constData(), to.constData()) != 0) {
            int e = errno;
            ::rmdir(to.constData());
            return pathError(e, fromText);
        }
        return {};
    }

    // A second name, then the first one removed: link() never replaces.
    int e = linkEntry(from, to);
    if (e == 0) {
        if (::unlink(from.constData()) != 0) {
            e = errno;
            ::unlink(to.constData());
            return pathError(e, fromText);
        }
        return {};
    }
    if (e == EEXIST || e == ENOENT || e == ENOTDIR || e == ENAMETOOLONG) return pathError(e, fromText);

    // No hard links here (vfat, some FUSE): hold the name with an empty file
    // of our own, make sure it is still ours, then rename over it.
    int fd = ::open(to.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return pathError(errno, fromText);
    struct stat placeholder {};
    ::fstat(fd, &placeholder);
    ::close(fd);
    auto stillOurs = [&]() {
        struct stat now {};
        return ::lstat(to.constData(), &now) == 0 && now.st_dev == placeholder.st_dev && now.st_ino == placeholder.st_ino &&
               S_ISREG(now.st_mode) && now.st_size == 0;
    };
    if (!stillOurs()) return pathError(EEXIST, fromText);
    if (::rename(from.constData(), to.constData()) != 0) {
        e = errno;
        if (stillOurs()) ::unlink(to.constData());
        return pathError(e, fromText);
    }
    return {};
}

FsError PosixFileSystem::renameViaTemporary(const QByteArray& from, const QByteArray& to, const QString& oldPath) {
    // The hidden name follows from the path: the journal row of the rename
    // names it, so an undo after a kill between the steps finds the file.
    QByteArray temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = caseStepName(from, attempt);
        FsError e = moveNoReplace(from, temporary, oldPath);
        if (!e) break;
        if (e.code != EEXIST || attempt == kCaseStepAttempts - 1) return e;
    }
    FsError second = moveNoReplace(temporary, to, oldPath);
    if (!second) return {};
    // The new name is taken after all: give the entry its old name back.
    if (FsError back = moveNoReplace(temporary, from, oldPath))
        return {second.code, QStringLiteral("%1; the entry could not get its old name back and is now named %2")
                                 .arg(second.description, QString::fromUtf8(temporary))};
    return second;
}

}  // namespace tv
