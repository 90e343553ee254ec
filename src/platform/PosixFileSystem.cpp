/*
 * Answers questions about names, attributes, lengths and folder contents on a POSIX disk in terms
 * of DOS attribute bits. An entry's bits have two sources, its mode and name on one side and a
 * value stored in an extended attribute on the other; readStored fetches the second and
 * attributesOf merges both. Lookups first ask folderFacts whether the folder ignores case, and
 * only then pay for a listing to find the stored spelling. Those facts are cached per folder, and
 * learnCaseInsensitive empties the cache when a rename proves them wrong. The listing calls all go
 * through scan, which puts off each stat or attribute read until an entry's filtering needs it.
 */
#include "platform/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <QFile>

#include "platform/DosAttrib.h"
#include "platform/FdGuard.h"
#include "platform/FolderReader.h"
#include "platform/MountTable.h"
#include "platform/NameOrder.h"
#include "platform/PosixPath.h"
#include "platform/Wildcard.h"

namespace tv {

using posix::encodePath;
using posix::pathError;

namespace {

// The folder bit is left out: what is a folder follows from the mode alone, so a stored folder bit
// never makes a file look like one.
constexpr std::uint32_t kStorableBits = AttrReadOnly | AttrHidden | AttrSystem | AttrArchive;

// Only plain files and folders may carry user.* extended attributes.
bool canHoldXattrs(const struct stat& st) { return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode); }

// The system call can only tell the umask by replacing it, for the whole process, so /proc is
// asked first.
mode_t currentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        // The value is octal: "Umask:\t0022" loses its six-character label and the tab, and 0022
        // is read as 18 decimal.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) return static_cast<mode_t>(line.mid(6).trimmed().toUInt(nullptr, 8));
    }
    // The call returns the old mask while setting 022; the second call puts the old one back. A
    // file another thread creates between the two gets 022.
    mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A unique_ptr calls its deleter only for a non-null pointer, so a failed opendir never reaches
// closedir.
struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// An empty folder stays empty (and is not found) rather than becoming "/".
QString withSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(u'/')) folder.append(u'/');
    return folder;
}

}  // namespace

// Read once: SetAttributes goes by this value even if the process changes its umask later.
PosixFileSystem::PosixFileSystem() : umask_(currentUmask()) {}

// ---- hooks -----------------------------------------------------------------

int PosixFileSystem::readDosAttrib(const QByteArray& path, QByteArray& value) {
    value.resize(128);
    // The value may grow between asking its length and reading it, so ERANGE goes round again
    // instead of failing.
    for (;;) {
        ssize_t n = ::lgetxattr(path.constData(), dosattrib::kXattrName, value.data(), static_cast<size_t>(value.size()));
        if (n >= 0) {
            value.resize(n);
            return 0;
        }
        if (errno != ERANGE) return errno;
        ssize_t needed = ::lgetxattr(path.constData(), dosattrib::kXattrName, nullptr, 0);
        if (needed < 0) return errno;
        // The extra byte keeps the size above zero; a size of 0 would make the next call return
        // the length and no data.
        value.resize(needed + 1);
    }
}

// Flags of 0 create the attribute or replace it. The result is 0 or an errno value, and a link is
// not followed.
int PosixFileSystem::writeDosAttrib(const QByteArray& path, const QByteArray& value) {
    return ::lsetxattr(path.constData(), dosattrib::kXattrName, value.constData(), static_cast<size_t>(value.size()), 0) == 0
               ? 0
               : errno;
}

// ---- facts about folders and entries ----------------------------------------

PosixFileSystem::FolderFacts PosixFileSystem::folderFacts(QStringView folder, const QByteArray& pathBytes) {
    // A null lastFolder_ means nothing is remembered, which is how learnCaseInsensitive cancels
    // this shortcut.
    if (!lastFolder_.isNull() && folder == lastFolder_) return lastFacts_;
    const QString key = folder.toString();
    auto it = folders_.constFind(key);
    if (it == folders_.constEnd()) {
        const QByteArray folderBytes = posix::folderOf(pathBytes);
        const char* name = folderBytes.isEmpty() ? "." : folderBytes.constData();
        struct statfs fs {};
        if (::statfs(name, &fs) != 0) return {};  // not kept: the folder may appear later
        // A run over many folders would otherwise grow this without bound.
        if (folders_.size() > 4096) folders_.clear();
        FolderFacts facts;
        // What a rename has shown comes first, as it outranks what the file-system type suggests.
        facts.caseInsensitive = learnedCaseInsensitive(QByteArray(name)) || detectCaseInsensitive(QByteArray(name));
        facts.nameMax = fs.f_namelen > 0 ? static_cast<long>(fs.f_namelen) : 255;
        it = folders_.insert(key, facts);
    }
    lastFolder_ = key;
    // Kept as a copy, so it stays valid when folders_ is cleared.
    lastFacts_ = *it;
    return lastFacts_;
}

// Tells three cases apart: no storage possible (supported is false), storage possible but empty
// (present is false), and a value read. The first two are successes; only other errors are
// returned. The raw bytes are kept so that SetAttributes can carry them over or put them back.
int PosixFileSystem::readStored(const QByteArray& path, const struct stat& st, Stored& stored) {
    stored = {};
    if (!canHoldXattrs(st)) {
        stored.supported = false;
        return 0;
    }
    int e = readDosAttrib(path, stored.raw);
    if (e == ENODATA) return 0;
    if (e == ENOTSUP || e == EOPNOTSUPP) {
        stored.supported = false;
        return 0;
    }
    if (e) return e;
    stored.present = true;
    stored.bits = dosattrib::decode(stored.raw).value_or(0);  // anything unreadable stores no bits
    return 0;
}

// Read-only means that nobody has a write bit: 0444 & 0222 is 0, while 0644 & 0222 is 0200 and so
// writable. A link's own mode says nothing of use, so it is passed over.
std::uint32_t PosixFileSystem::attributesOf(QStringView name, const struct stat& st, const Stored& stored) const {
    std::uint32_t bits = 0;
    if (S_ISDIR(st.st_mode)) bits |= AttrFolder;
    if (!S_ISLNK(st.st_mode) && (st.st_mode & 0222) == 0) bits |= AttrReadOnly;
    if (posix::isDotName(name)) bits |= AttrHidden;
    return bits | (stored.bits & kStorableBits);
}

// The name is tested first, as a dot-name needs no read from disk.
bool PosixFileSystem::visibleToLookup(QStringView name, const QByteArray& path, const struct stat& st) {
    if (posix::isDotName(name)) return false;
    Stored stored;
    if (readStored(path, st, stored) != 0) return true;  // unreadable: nothing stored that we could see
    return (stored.bits & (AttrHidden | AttrSystem)) == 0;
}

// ---- lookups and attributes ---------------------------------------------------

QString PosixFileSystem::lookUp(const QString& fullPath, QByteArray& pathBytes, struct stat& st) {
    // On success pathBytes and st describe the entry under its stored spelling. An empty result
    // stands for every failure alike, so callers cannot tell a missing entry from an unreadable
    // one.
    const posix::SplitPath split = posix::splitPath(fullPath);
    if (split.name.isEmpty() || split.name == u"." || split.name == u"..") return {};
    if (encodePath(fullPath, pathBytes)) return {};

    // On a case-sensitive disk the exact name is the only one: one lstat,
    // no listing, as a run looks up every file it renames.
    QString stored;
    if (folderFacts(split.folder, pathBytes).caseInsensitive) {
        // The folder answers "A.TXT" for "a.txt"; its listing holds the spelling.
        stored = findStoredName(split.name, posix::folderOf(pathBytes));
        // The path is encoded again with the listed spelling: asked for "/d/a.txt" where the
        // listing holds "A.TXT", later calls use "/d/A.TXT".
        if (stored.isEmpty() || encodePath(split.folder.toString() + stored, pathBytes)) return {};
    } else {
        stored = split.name.toString();
    }
    // In a case-sensitive folder this is the only proof that the entry exists.
    if (::lstat(pathBytes.constData(), &st) != 0) return {};
    return stored;
}

QString PosixFileSystem::FindName(const QString& fullPath, Lookup lookup) {
    QByteArray pathBytes;
    struct stat st {};
    const QString stored = lookUp(fullPath, pathBytes, st);
    if (stored.isEmpty()) return {};
    if (S_ISDIR(st.st_mode) && lookup == Lookup::Files) return {};
    return visibleToLookup(stored, pathBytes, st) ? stored : QString();
}

// Unlike FindName, this finds hidden and system entries and folders too.
QString PosixFileSystem::StoredName(const QString& fullPath) {
    QByteArray pathBytes;
    struct stat st {};
    return lookUp(fullPath, pathBytes, st);
}

// An exact match wins wherever it stands in the listing; failing that, the first name that differs
// only in case is taken. So the listing is read to its end unless the exact name turns up.
QString PosixFileSystem::findStoredName(QStringView name, const QByteArray& folderBytes) {
    DirHandle dir(::opendir(folderBytes.isEmpty() ? "." : folderBytes.constData()));
    if (!dir) return {};
    QString found;
    while (dirent* entry = ::readdir(dir.get())) {
        QString candidate = posix::decodeName(entry->d_name);
        if (candidate == name) return candidate;
        if (found.isEmpty() && QString::compare(candidate, name, Qt::CaseInsensitive) == 0) found = candidate;
    }
    return found;
}

FsError PosixFileSystem::GetAttributes(const QString& path, std::uint32_t& bits) {
    QByteArray bytes;
    if (FsError e = encodePath(path, bytes)) return e;
    struct stat st {};
    if (::lstat(bytes.constData(), &st) != 0) return pathError(errno, path);
    Stored stored;
    int e = readStored(bytes, st, stored);
    // Without read permission the stored bits cannot be seen; the rest still can.
    if (e && e != EACCES && e != EPERM) return pathError(e, path);
    // After a refused read the stored bits are still zero, so only the mode and the name count
    // here.
    bits = attributesOf(posix::splitPath(path).name, st, stored);
    return {};
}

// The bits given are the whole wanted set: a storable bit left out is cleared. Hidden, system and
// archive go to the stored value, read-only to both the value and the mode. Every refusal for lack
// of storage comes before the first change to the entry.
FsError PosixFileSystem::SetAttributes(const QString& path, std::uint32_t bits) {
    QByteArray bytes;
    if (FsError e = encodePath(path, bytes)) return e;
    struct stat st {};
    if (::lstat(bytes.constData(), &st) != 0) return pathError(errno, path);
    Stored stored;
    if (int e = readStored(bytes, st, stored)) return pathError(e, path);
    const QStringView name = posix::splitPath(path).name;
    const bool isLink = S_ISLNK(st.st_mode);

    bool needWrite = false;
    std::uint32_t newStored = 0;
    if (stored.supported) {
        // Other programs' bits (directory, not-indexed ...) are kept as they are.
        newStored = (stored.bits & ~kStorableBits) | (bits & kStorableBits);
        if (S_ISDIR(st.st_mode)) newStored |= AttrFolder;
        // A value that cannot be decoded reads as no bits, so it is rewritten even when the bits
        // seem equal. Where nothing is stored and no bit is asked for, no attribute is created.
        needWrite = stored.present ? (newStored != stored.bits || !dosattrib::decode(stored.raw))
                                   : (bits & kStorableBits) != 0;
    } else {
        // A dot-name is hidden without storage; a link's mode cannot change.
        std::uint32_t missing = bits & (AttrSystem | AttrArchive);
        if ((bits & AttrHidden) && !posix::isDotName(name)) missing |= AttrHidden;
        // For anything but a link the mode carries read-only, so that bit needs no storage.
        if (isLink) missing |= bits & AttrReadOnly;
        if (missing) {
            QStringList what;
            if (missing & AttrReadOnly) what << QStringLiteral("read-only");
            if (missing & AttrHidden) what << QStringLiteral("hidden");
            if (missing & AttrSystem) what << QStringLiteral("system");
            if (missing & AttrArchive) what << QStringLiteral("archive");
            return {FsCannotStoreAttribute,
                    QStringLiteral("cannot store the %1 attribute on %2: %3")
                        .arg(what.join(QStringLiteral(", ")), path,
                             isLink ? QStringLiteral("a symbolic link holds no attributes")
                                    : QStringLiteral("its file system keeps no extended attributes"))};
        }
    }
    // Going on would be wrong for a link: chmod follows it and would change the target's mode.
    if (isLink) return {};  // nothing a link can hold was asked for

    const mode_t mode = st.st_mode & 07777;
    mode_t newMode = mode;
    // Setting read-only turns 0644 into 0444. Clearing it from 0444 gives 0644 under umask 022,
    // and 0664 under umask 002. A mode with any write bit left is not widened.
    if (bits & AttrReadOnly)
        newMode = mode & ~mode_t(0222);
    else if ((mode & 0222) == 0)
        newMode = mode | S_IWUSR | (0022 & ~umask_);
    // A user may write the extended attribute only while the entry is
    // writable: write permission is given back before it is written, and
    // taken away only after.
    mode_t current = mode;
    auto changeMode = [&](mode_t to) {
        if (to == current) return 0;
        if (::chmod(bytes.constData(), to) != 0) return errno;
        current = to;
        return 0;
    };
    // The stored value goes back before the mode, since the mode to return to may forbid writing
    // it. The caller still reports the error that led here.
    auto undo = [&](bool restoreStored) {
        if (restoreStored) {
            if (stored.present)
                writeDosAttrib(bytes, stored.raw);
            else
                ::lremovexattr(bytes.constData(), dosattrib::kXattrName);
        }
        changeMode(mode);
    };

    if (!(bits & AttrReadOnly)) {
        if (int e = changeMode(newMode)) return pathError(e, path);
    }
    if (needWrite) {
        const QByteArray value = dosattrib::encode(newStored, stored.raw);
        int e = writeDosAttrib(bytes, value);
        // The owner's write bit is lent for the retry: 0444 becomes 0644, and the last changeMode
        // below takes it back to 0444.
        if ((e == EACCES || e == EPERM) && !(current & S_IWUSR) && changeMode(current | S_IWUSR) == 0)
            e = writeDosAttrib(bytes, value);  // read-only already, and staying so
        if (e) {
            // The write failed, so only the mode may need restoring.
            undo(false);
            if (e == ENOTSUP || e == EOPNOTSUPP)
                return {FsCannotStoreAttribute,
                        QStringLiteral("cannot store attributes on %1: its file system keeps no extended attributes").arg(path)};
            return pathError(e, path);
        }
    }
    // Does nothing when the mode was already set above, as changeMode compares with the current
    // one.
    if (int e = changeMode(newMode)) {
        undo(needWrite);  // so the entry does not end half changed
        return pathError(e, path);
    }
    return {};
}

// A link gives its own length, not its target's. The length is written only on success.
FsError PosixFileSystem::FileLength(const QString& path, std::uint64_t& length) {
    QByteArray bytes;
    if (FsError e = encodePath(path, bytes)) return e;
    struct stat st {};
    if (::lstat(bytes.constData(), &st) != 0) return pathError(errno, path);
    if (S_ISDIR(st.st_mode)) return posix::errnoError(EISDIR);
    length = static_cast<std::uint64_t>(st.st_size);
    return {};
}

// ---- listings -------------------------------------------------------------------

FsError PosixFileSystem::scan(const QString& folder, const QString& pattern, std::uint32_t admit, bool wantLength,
                              DirEntries& entries) {
    // An error in mid-listing leaves the entries read so far in the list.
    entries.clear();
    const QString folderText = withSlash(folder);
    QByteArray folderBytes;
    if (FsError e = encodePath(folderText, folderBytes)) return e;
    const FdGuard dir(::open(folderBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return pathError(errno, folderText);
    const int dirFd = dir.get();
    const Wildcard wildcard(pattern);
    // Stored bits are read only when they decide whether an entry is listed.
    const bool filterStored = (admit & (AttrHidden | AttrSystem)) != (AttrHidden | AttrSystem);

    FolderReader reader(dirFd);
    for (;;) {
        const dirent64* d = reader.next();
        // A null entry means either the end or a failure; only error() tells which.
        if (!d) {
            if (reader.error()) return pathError(reader.error(), folderText);
            break;
        }
        const char* raw = d->d_name;
        if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0'))) continue;
        DirEntry entry;
        entry.name = posix::decodeName(raw);
        if (!wildcard.matches(entry.name)) continue;

        struct stat st {};
        // Most listings give the type with the name, so an entry is stat'ed only when something
        // asks, and not again once that worked.
        bool haveStat = false;
        auto statEntry = [&]() {
            if (!haveStat) haveStat = ::fstatat(dirFd, raw, &st, AT_SYMLINK_NOFOLLOW) == 0;
            return haveStat;
        };
        // A link to a folder has a type of its own, so it is listed as a file.
        bool isDir = d->d_type == DT_DIR;
        if (d->d_type == DT_UNKNOWN) {
            if (!statEntry()) continue;  // gone meanwhile
            isDir = S_ISDIR(st.st_mode);
        }
        if (!isDir && (admit & AdmitFoldersOnly)) continue;
        if (isDir) entry.bits |= AttrFolder;
        if (posix::isDotName(raw)) entry.bits |= AttrHidden;
        if ((entry.bits & AttrFolder) && !(admit & AttrFolder)) continue;
        if ((entry.bits & AttrHidden) && !(admit & AttrHidden)) continue;

        // With an unknown type st is already filled, as an entry whose stat failed was skipped
        // above.
        const bool mayHoldXattrs = isDir || d->d_type == DT_REG || (d->d_type == DT_UNKNOWN && S_ISREG(st.st_mode));
        // When hidden and system entries are both admitted, stored bits are not read and so are
        // absent from entry.bits.
        if (filterStored && mayHoldXattrs) {
            QByteArray value;
            int e = readDosAttrib(folderBytes + raw, value);
            // An entry whose stored bits cannot be read stays listed, as in visibleToLookup.
            if (e == 0) {
                std::uint32_t storedBits = dosattrib::decode(value).value_or(0) & kStorableBits;
                entry.bits |= storedBits;
                if ((storedBits & AttrHidden) && !(admit & AttrHidden)) continue;
                if ((storedBits & AttrSystem) && !(admit & AttrSystem)) continue;
            }
        }
        if (wantLength && !isDir) {
            if (!statEntry()) continue;
            entry.length = static_cast<std::uint64_t>(st.st_size);
        }
        // Set only where a stat was made for another reason, so without wantLength a missing
        // read-only bit does not mean the entry is writable.
        if (haveStat && !S_ISLNK(st.st_mode) && (st.st_mode & 0222) == 0) entry.bits |= AttrReadOnly;
        entries.push_back(std::move(entry));
    }
    return {};
}

FsError PosixFileSystem::ScanDirectory(const QString& folder, const QString& pattern, std::uint32_t admit,
                                       bool wantLength, DirEntries& entries) {
    return scan(folder, pattern, admit, wantLength, entries);
}

FsError PosixFileSystem::ListFiles(const QString& folder, const QString& patterns, bool includeHidden,
                                   QStringList& names) {
    names.clear();
    DirEntries entries;
    // Only hidden files depend on the caller; system files are always listed.
    if (FsError e = scan(folder, patterns, includeHidden ? AttrHidden | AttrSystem : AttrSystem, false, entries))
        return e;
    for (DirEntry& entry : entries) names.append(std::move(entry.name));
    sortNamesIgnoringCase(names);
    return {};
}

FsError PosixFileSystem::ListSubfolders(const QString& folder, QStringList& paths) {
    paths.clear();
    DirEntries entries;
    if (FsError e = scan(folder, QStringLiteral("*"), AttrFolder | AttrHidden | AttrSystem, false, entries)) return e;
    // Admitting folders does not shut files out, so they are dropped here.
    for (DirEntry& entry : entries)
        if (entry.bits & AttrFolder) paths.append(std::move(entry.name));
    // Sorted as bare names; the prefix added next is the same for each, so the order holds.
    sortNamesIgnoringCase(paths);
    const QString prefix = withSlash(folder);
    for (QString& path : paths) path.prepend(prefix);
    return {};
}

QStringList PosixFileSystem::ListDrives() {
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    // The root exists whatever is mounted, so it stands in for an unreadable table.
    if (!mounts.open(QIODevice::ReadOnly)) return {QStringLiteral("/")};
    return drivesFromMounts(mounts.readAll());
}

}  // namespace tv
