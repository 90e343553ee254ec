// Whether a folder matches names without regard to case. The file-system
// type answers for the common disks; a FUSE mount (an exFAT or NTFS stick, a
// network share) reports "fuse" or "fuseblk" whatever it holds, so there the
// file system itself is asked: an entry looked up under another spelling.
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include <QSet>

#include "platform/PosixFileSystem.h"
#include "platform/PosixPath.h"

#ifndef FS_CASEFOLD_FL
#define FS_CASEFOLD_FL 0x40000000
#endif

namespace tv {

namespace {

// Magic numbers of file systems that match names without regard to case.
bool caseInsensitiveType(unsigned long type) {
    switch (type) {
    case 0x4d44UL:       // vfat / msdos
    case 0x2011BAB0UL:   // exfat
    case 0x7366746eUL:   // ntfs3
    case 0xFF534D42UL:   // cifs
    case 0xFE534D42UL:   // smb2
    case 0x517BUL:       // smbfs
        return true;
    default:
        return false;
    }
}

// File systems that match names exactly, but for folders marked to fold
// case (ext4, f2fs and tmpfs can).
bool caseSensitiveType(unsigned long type) {
    switch (type) {
    case 0xEF53UL:       // ext2, ext3, ext4
    case 0x58465342UL:   // xfs
    case 0x9123683EUL:   // btrfs
    case 0x01021994UL:   // tmpfs
    case 0xF2F52010UL:   // f2fs
    case 0x794C7630UL:   // overlayfs
    case 0x2FC12FC1UL:   // zfs
    case 0x52654973UL:   // reiserfs
    case 0x3153464AUL:   // jfs
        return true;
    default:
        return false;
    }
}

bool casefoldFlag(const QByteArray& folder) {
    int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool folded = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL);
    ::close(fd);
    return folded;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// The name with every ASCII letter in the other case; letters beyond ASCII
// are left alone, as not every file system folds them alike.
QByteArray asciiCaseSwapped(const QByteArray& name) {
    QByteArray other = name;
    for (char& c : other) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return other;
}

}  // namespace

bool PosixFileSystem::detectCaseInsensitive(const QByteArray& folder) {
    struct statfs fs {};
    if (::statfs(folder.constData(), &fs) != 0) return false;
    const auto type = static_cast<unsigned long>(fs.f_type);
    if (caseInsensitiveType(type)) return true;
    if (caseSensitiveType(type)) return casefoldFlag(folder);
    return behavesCaseInsensitive(folder);
}

// Asked once per mounted file system: the first folder that holds a name
// with a letter settles it for every folder on the same device.
bool PosixFileSystem::behavesCaseInsensitive(const QByteArray& folder) {
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0) return false;
    auto known = devices_.constFind(st.st_dev);
    if (known != devices_.constEnd()) return *known;
    const CaseProbe probe = probeCase(folder);
    if (probe == CaseProbe::Undecided) return false;  // an empty folder: nothing to learn, nothing lost
    devices_.insert(st.st_dev, probe == CaseProbe::Insensitive);
    return probe == CaseProbe::Insensitive;
}

// Looks an entry up under its name with the ASCII letters in the other case,
// where no entry has that spelling: found means the folder ignores case,
// "no such file" means it does not.
PosixFileSystem::CaseProbe PosixFileSystem::probeCase(const QByteArray& folder) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.constData()));
    if (!dir) return CaseProbe::Undecided;
    QSet<QByteArray> names;
    while (dirent* entry = ::readdir(dir.get())) names.insert(QByteArray(entry->d_name));
    dir.reset();
    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    int tries = 0;
    for (const QByteArray& name : std::as_const(names)) {
        const QByteArray other = asciiCaseSwapped(name);
        if (other == name || names.contains(other)) continue;
        struct stat st {};
        if (::lstat((prefix + other).constData(), &st) == 0) return CaseProbe::Insensitive;
        if (errno == ENOENT) return CaseProbe::Sensitive;
        if (++tries == 8) break;
    }
    return CaseProbe::Undecided;
}

// A no-replace rename to another spelling of the source's own name was
// refused as taken. It is the source itself when both spellings lead to the
// same entry, or when the folder holds no entry spelt as the target, so the
// file system found the source under the target's spelling.
bool PosixFileSystem::targetIsSource(const QByteArray& from, const QByteArray& to) {
    struct stat source {}, target {};
    if (::lstat(from.constData(), &source) != 0 || ::lstat(to.constData(), &target) != 0) return false;
    if (source.st_dev != target.st_dev) return false;
    if (source.st_ino == target.st_ino) return true;
    // FUSE file systems may number one entry differently under each name.
    const QByteArray folder = posix::folderOf(from);
    const QByteArray sourceName = from.mid(folder.size());
    const QByteArray targetName = to.mid(folder.size());
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.isEmpty() ? "." : folder.constData()));
    if (!dir) return false;
    bool sourceListed = false;
    while (dirent* entry = ::readdir(dir.get())) {
        if (targetName == entry->d_name) return false;  // a separate entry holds that spelling
        if (sourceName == entry->d_name) sourceListed = true;
    }
    return sourceListed;
}

// What a rename has shown about a folder: it ignores case, as does every
// folder on the same device.
void PosixFileSystem::learnCaseInsensitive(const QByteArray& folderBytes) {
    struct stat st {};
    if (::stat(folderBytes.isEmpty() ? "." : folderBytes.constData(), &st) != 0) return;
    learned_.insert(st.st_dev);
    devices_.insert(st.st_dev, true);
    // Every folder is examined again when next asked about; the devices
    // already known answer at once.
    folders_.clear();
    lastFolder_ = QString();
}

bool PosixFileSystem::learnedCaseInsensitive(const QByteArray& folder) const {
    if (learned_.isEmpty()) return false;  // the usual case costs no stat
    struct stat st {};
    return ::stat(folder.constData(), &st) == 0 && learned_.contains(st.st_dev);
}

}  // namespace tv
