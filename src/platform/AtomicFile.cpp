#include "platform/AtomicFile.h"
#include "platform/DurableWrite.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace {

bool failsAt(const AtomicFault& fault, AtomicStep step) { return fault && fault(step); }

QString describe(const char* what, int code) {
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
}

// Closes and removes the temporary file unless it was renamed into place.
struct TempFile {
    int fd = -1;
    QByteArray path;
    bool renamed = false;
    ~TempFile() {
        if (fd >= 0) ::close(fd);
        if (!path.isEmpty() && !renamed) ::unlink(path.constData());
    }
};

// Gives the unnamed file open as fd the name path; never replaces.
int linkUnnamed(int fd, const QByteArray& path) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return errno;
    // No /proc: the direct way, which needs a privilege.
    return ::linkat(fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

}  // namespace

bool replaceFileAtomically(const QString& path, const QByteArray& content, QString* error, const AtomicFault& fault) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) target = info.symLinkTarget();
    const QByteArray nativeTarget = QFile::encodeName(target);
    const QFileInfo targetInfo(target);

    TempFile temp;
    if (failsAt(fault, AtomicStep::Create)) return fail(describe("create", ENOSPC));
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    QByteArray pattern = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                                           QStringLiteral(".XXXXXX"));
    // An unnamed file where the file system has them: a program killed while
    // it writes leaves nothing behind. Elsewhere a temporary file beside it.
    temp.fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool unnamed = temp.fd >= 0;
    if (!unnamed) {
        temp.fd = ::mkstemp(pattern.data());
        if (temp.fd < 0) return fail(describe("create", errno));
        temp.path = pattern;
    }

    struct stat old {};
    mode_t mode = 0644;
    if (::stat(nativeTarget.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(temp.fd, mode) != 0) return fail(describe("chmod", errno));

    if (failsAt(fault, AtomicStep::Write)) {
        writeAll(temp.fd, content.constData(), content.size() / 2);
        return fail(describe("write", ENOSPC));
    }
    if (!writeAll(temp.fd, content.constData(), content.size())) return fail(describe("write", errno));
    if (failsAt(fault, AtomicStep::Sync)) return fail(describe("sync", EIO));
    if (::fsync(temp.fd) != 0) return fail(describe("sync", errno));
    if (unnamed) {
        // A name to rename from, for the moment between these two calls.
        for (int attempt = 0;; ++attempt) {
            const QByteArray name = pattern.chopped(6) + QByteArray::number(::getpid()) + '-' +
                                    QByteArray::number(attempt);
            const int e = linkUnnamed(temp.fd, name);
            if (e == 0) {
                temp.path = name;
                break;
            }
            if (e != EEXIST || attempt == 99) return fail(describe("link", e));
        }
    }
    const int closed = ::close(temp.fd);
    temp.fd = -1;
    if (closed != 0) return fail(describe("close", errno));

    if (failsAt(fault, AtomicStep::Rename)) return fail(describe("rename", EIO));
    if (::rename(temp.path.constData(), nativeTarget.constData()) != 0) return fail(describe("rename", errno));
    temp.renamed = true;

    // The rename itself reaches the disk with the folder.
    syncFolder(folder);
    return true;
}

}  // namespace tv
