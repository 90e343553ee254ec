#include "platform/AtomicFile.h"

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

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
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
    QByteArray pattern = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                                           QStringLiteral(".XXXXXX"));
    temp.fd = ::mkstemp(pattern.data());
    if (temp.fd < 0) return fail(describe("create", errno));
    temp.path = pattern;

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
    const int closed = ::close(temp.fd);
    temp.fd = -1;
    if (closed != 0) return fail(describe("close", errno));

    if (failsAt(fault, AtomicStep::Rename)) return fail(describe("rename", EIO));
    if (::rename(temp.path.constData(), nativeTarget.constData()) != 0) return fail(describe("rename", errno));
    temp.renamed = true;

    // The rename itself reaches the disk with the folder.
    const int folder = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace tv
