// Copies that replace their target atomically: the copy is built in a file
// without a name (or, where the file system has none, a temporary file
// beside the target) and given the target's name only when complete and on
// disk, so a failure at any point (disk full included) leaves the old target
// as it was and no temporary file behind, and a program killed during a copy
// leaves nothing either.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/FdGuard.h"
#include "platform/PosixFileSystem.h"
#include "platform/PosixPath.h"

namespace tv {

using posix::encodePath;
using posix::pathError;

namespace {

int writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// The user.* extended attributes (the DOS attributes among them). Other
// name spaces need privileges or belong to the security modules.
int copyUserXattrs(int from, int to) {
    ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size < 0) return errno == ENOTSUP || errno == EOPNOTSUPP ? 0 : errno;
    std::vector<char> names(static_cast<size_t>(size) + 1);
    size = ::flistxattr(from, names.data(), names.size());
    if (size < 0) return errno;
    std::vector<char> value;
    for (ssize_t at = 0; at < size;) {
        const char* name = names.data() + at;
        at += static_cast<ssize_t>(std::strlen(name)) + 1;
        if (std::strncmp(name, "user.", 5) != 0) continue;
        ssize_t length = ::fgetxattr(from, name, nullptr, 0);
        if (length < 0) return errno;
        value.resize(static_cast<size_t>(length) + 1);
        length = ::fgetxattr(from, name, value.data(), value.size());
        if (length < 0) return errno;
        if (::fsetxattr(to, name, value.data(), static_cast<size_t>(length), 0) != 0) {
            if (errno == ENOTSUP || errno == EOPNOTSUPP) return 0;
            return errno;
        }
    }
    return 0;
}

}  // namespace

int PosixFileSystem::copyContents(int from, int to) {
    bool copiedAny = false;
    for (;;) {
        ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(1) << 30, 0);
        if (n == 0) return 0;
        if (n > 0) {
            copiedAny = true;
            continue;
        }
        if (errno == EINTR) continue;
        // Older kernels and some file systems cannot; copy through a buffer.
        if (!copiedAny && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL || errno == EBADF))
            break;
        return errno;
    }
    std::vector<char> buffer(size_t(256) << 10);
    for (;;) {
        ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (int e = writeAll(to, buffer.data(), static_cast<size_t>(n))) return e;
    }
}

FsError PosixFileSystem::checkCopyTarget(const QString& target, const QByteArray& bytes, bool& exists) {
    struct stat st {};
    exists = false;
    if (::lstat(bytes.constData(), &st) != 0) return errno == ENOENT ? FsError{} : pathError(errno, target);
    exists = true;
    if (S_ISDIR(st.st_mode)) return {FsRefusedTarget, QStringLiteral("%1 is a folder; a copy never replaces a folder").arg(target)};
    if (!S_ISREG(st.st_mode)) return {FsRefusedTarget, QStringLiteral("%1 is not a plain file; it is not replaced").arg(target)};
    Stored stored;
    if (int e = readStored(bytes, st, stored)) return pathError(e, target);
    std::uint32_t bits = attributesOf(posix::splitPath(target).name, st, stored);
    if (bits & (AttrReadOnly | AttrHidden | AttrSystem))
        return {FsRefusedTarget, QStringLiteral("%1 is read-only, hidden or system; it is not replaced").arg(target)};
    return {};
}

FsError PosixFileSystem::CopyFile(const QString& source, const QString& target) { return copy(source, target, true); }

FsError PosixFileSystem::CopyFileNoReplace(const QString& source, const QString& target) {
    return copy(source, target, false);
}

namespace {

// Gives the anonymous file open as fd the name path; fails with EEXIST
// rather than replace anything there.
int linkAnonymous(int fd, const QByteArray& path) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return errno;
    // No /proc: the direct way, which needs a privilege.
    return ::linkat(fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

}  // namespace

FsError PosixFileSystem::copy(const QString& source, const QString& target, bool replace) {
    PathPair pair;
    if (FsError e = preparePair(source, target, pair)) return e;
    const QByteArray& sourceBytes = pair.fromBytes;
    const QByteArray& targetBytes = pair.toBytes;
    const QByteArray folderBytes = posix::folderOf(sourceBytes);

    // Non-blocking so that a named pipe in the list cannot hang the run.
    FdGuard in(::open(sourceBytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) return pathError(errno, source);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return pathError(errno, source);
    if (!S_ISREG(st.st_mode)) return {EINVAL, QStringLiteral("%1 is not a plain file").arg(source)};
    bool targetExists = false;
    if (FsError e = checkCopyTarget(target, targetBytes, targetExists)) return e;
    if (targetExists && !replace) return pathError(EEXIST, target);

    // The copy is made in a file without a name where the file system has
    // them, so a program killed half way leaves nothing behind; elsewhere in
    // a temporary file beside the target, removed on every failure.
    QByteArray temporary;
    int fd = ::open(folderBytes.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool anonymous = fd >= 0;
    if (!anonymous && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
        return pathError(errno, target);
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryName(folderBytes, "copy");
        fd = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0 && (errno != EEXIST || attempt == 99)) return pathError(errno, target);
    }
    FdGuard out(fd);
    bool keepTemporary = false;
    struct Cleanup {
        const QByteArray& path;
        const bool& keep;
        ~Cleanup() {
            if (!keep && !path.isEmpty()) ::unlink(path.constData());
        }
    } cleanup{temporary, keepTemporary};

    auto fail = [&](int e) { return pathError(e, target); };
    if (int e = copyContents(in.get(), out.get())) return fail(e);
    // Attributes first: a read-only mode would forbid writing them.
    if (int e = copyUserXattrs(in.get(), out.get())) return fail(e);
    if (::fchmod(out.get(), st.st_mode & 0777) != 0) return fail(errno);
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    if (::futimens(out.get(), times) != 0) return fail(errno);
    if (::fsync(out.get()) != 0) return fail(errno);

    // The copy may have taken long: a target that was there is looked at
    // again, as it may have been made read-only or hidden, or become a link
    // or a folder, meanwhile. One that was not there is never replaced.
    if (targetExists)
        if (FsError e = checkCopyTarget(target, targetBytes, targetExists)) return e;
    if (anonymous && !targetExists) {
        // The name is given in one step that never replaces.
        if (int e = linkAnonymous(out.get(), targetBytes)) return fail(e);
    } else {
        if (anonymous) {
            // Replacing needs a name to rename from; it lives only for the
            // next call.
            for (int attempt = 0;; ++attempt) {
                temporary = temporaryName(folderBytes, "copy");
                const int e = linkAnonymous(out.get(), temporary);
                if (e == 0) break;
                temporary.clear();
                if (e != EEXIST || attempt == 99) return fail(e);
            }
        }
        if (int e = out.reset()) return fail(e);
        if (targetExists) {
            if (::rename(temporary.constData(), targetBytes.constData()) != 0) return fail(errno);
        } else if (FsError e = moveNoReplace(temporary, targetBytes, target)) {
            // A file that appeared meanwhile is someone else's: it stays.
            return e;
        }
        keepTemporary = true;  // it is the target now
    }
    out.reset();  // the data is on disk already (fsync above)

    // Make the new name itself durable. The copy is in place either way, so
    // a folder that cannot be synced is not reported as a failed copy.
    FdGuard dir(::open(folderBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}

}  // namespace tv
