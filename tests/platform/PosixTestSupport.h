#pragma once

// Helpers for the tests of the Linux file service: raw access to modes and
// extended attributes, and file services whose system calls are made to
// behave like file systems this machine cannot mount (no extended
// attributes, names without regard to case, no RENAME_NOREPLACE, no hard
// links) or to fail part way.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "platform/DosAttrib.h"
#include "platform/PosixFileSystem.h"
#include "support/Unprivileged.h"

namespace tv::test {

inline QByteArray enc(const QString& path) { return path.toUtf8(); }

inline mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(enc(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

inline bool setMode(const QString& path, mode_t mode) { return ::chmod(enc(path).constData(), mode) == 0; }

inline bool hasDosAttrib(const QString& path) {
    return ::lgetxattr(enc(path).constData(), dosattrib::kXattrName, nullptr, 0) >= 0;
}

inline QByteArray dosAttrib(const QString& path) {
    char buffer[512];
    ssize_t n = ::lgetxattr(enc(path).constData(), dosattrib::kXattrName, buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, n);
}

inline bool setDosAttrib(const QString& path, const QByteArray& value) {
    return ::lsetxattr(enc(path).constData(), dosattrib::kXattrName, value.constData(), static_cast<size_t>(value.size()), 0) == 0;
}

// Whether user.* extended attributes can be kept in folder.
inline bool xattrsWork(const QString& folder) {
    QByteArray probe = enc(folder + "/.xattr-probe");
    int fd = ::open(probe.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    bool ok = ::setxattr(probe.constData(), "user.tv-probe", "1", 1, 0) == 0;
    ::unlink(probe.constData());
    return ok;
}

#define TV_SKIP_WITHOUT_XATTRS(folder)                                                                  \
    do {                                                                                                \
        if (!::tv::test::xattrsWork(folder))                                                            \
            GTEST_SKIP() << "user.* extended attributes are not supported in " << (folder).toStdString() \
                         << "; the attribute storage cannot be tested here";                            \
    } while (0)

// The file system of a vfat stick or a FUSE mount: no extended attributes.
class NoXattrFileSystem : public PosixFileSystem {
protected:
    int readDosAttrib(const QByteArray&, QByteArray&) override { return ENOTSUP; }
    int writeDosAttrib(const QByteArray&, const QByteArray&) override { return ENOTSUP; }
};

// Counts how often the stored attributes are read.
class CountingFileSystem : public PosixFileSystem {
public:
    int reads = 0;

protected:
    int readDosAttrib(const QByteArray& path, QByteArray& value) override {
        ++reads;
        return PosixFileSystem::readDosAttrib(path, value);
    }
};

// A folder that matches names without regard to case (vfat, casefold ext4).
class CaseInsensitiveFileSystem : public PosixFileSystem {
public:
    int detections = 0;

protected:
    bool detectCaseInsensitive(const QByteArray&) override {
        ++detections;
        return true;
    }
};

// NFS or a FUSE mount: RENAME_NOREPLACE refused; optionally no hard links.
class NoRenameFlagFileSystem : public PosixFileSystem {
public:
    bool refuseLinks = false;
    int flaggedRenames = 0;

protected:
    int renameNoReplace(const QByteArray&, const QByteArray&) override {
        ++flaggedRenames;
        return EINVAL;
    }
    int linkEntry(const QByteArray& from, const QByteArray& to) override {
        return refuseLinks ? EPERM : PosixFileSystem::linkEntry(from, to);
    }
};

// A disk that fills up half way through a copy.
class DiskFullFileSystem : public PosixFileSystem {
protected:
    int copyContents(int from, int to) override {
        char buffer[4];
        ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n > 0 && ::write(to, buffer, static_cast<size_t>(n)) != n) return errno;
        return ENOSPC;
    }
};

// Another program at work while a copy runs: duringCopy is called once the
// data is in the temporary file, before the copy is put in place.
class MidCopyFileSystem : public PosixFileSystem {
public:
    std::function<void()> duringCopy;

protected:
    int copyContents(int from, int to) override {
        int e = PosixFileSystem::copyContents(from, to);
        if (duringCopy) duringCopy();
        return e;
    }
};

}  // namespace tv::test
