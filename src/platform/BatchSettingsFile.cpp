/*
 * Keeps batch settings as sections of keys and values in one INI file inside a given folder.
 * Nothing read is cached: each read loads the whole file again and looks the key up in those
 * bytes. A write loads the file the same way, changes one section in memory and puts the complete
 * result in place of the old file, so a failed load stops the write before anything is touched.
 */
#include "platform/BatchSettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include "platform/DataFolder.h"

namespace tv {

const QStringList& batchSettingKeys() {
    static const QStringList keys = {
        QStringLiteral("Drive"),       QStringLiteral("Dir"),          QStringLiteral("Filter"),
        QStringLiteral("Recurse"),     QStringLiteral("Prefix"),       QStringLiteral("Suffix"),
        QStringLiteral("Search"),      QStringLiteral("Replace"),      QStringLiteral("Mode"),
        QStringLiteral("Ext"),         QStringLiteral("Case"),         QStringLiteral("Simulate"),
        QStringLiteral("Prefix#"),     QStringLiteral("Suffix#"),      QStringLiteral("Search#"),
        QStringLiteral("End#"),        QStringLiteral("Replace#"),     QStringLiteral("IncBy"),
        QStringLiteral("Leading0"),    QStringLiteral("Trailing0"),    QStringLiteral("Ext#"),
        QStringLiteral("Rename"),      QStringLiteral("Copy"),         QStringLiteral("Display Tab"),
        QStringLiteral("Show Folders"), QStringLiteral("Ext Mode"),    QStringLiteral("Start Pos"),
        QStringLiteral("Remove"),      QStringLiteral("SetReadOnly"),  QStringLiteral("SetHidden"),
        QStringLiteral("SetArchive"),  QStringLiteral("SetSystem"),    QStringLiteral("AddToAttrib"),
        QStringLiteral("WhileAddingNumb"),
    };
    return keys;
}

// The number is not padded: 7 gives "Setting #7".
QString batchSectionName(int number) { return QStringLiteral("Setting #") + QString::number(number); }

QString yesNo(bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); }

// The comparison is exact, so "yes", "YES" and an empty value all count as off.
bool isYes(const QString& value) { return value == QStringLiteral("Yes"); }

QString batchSettingsPath(const QString& folder) { return folder + QStringLiteral("/TessaVane.INI"); }

BatchSettingsFile::BatchSettingsFile() : BatchSettingsFile(dataFolder()) {}

BatchSettingsFile::BatchSettingsFile(const QString& folder) : path_(batchSettingsPath(folder)) {}

bool BatchSettingsFile::exists() const { return QFileInfo::exists(path_); }

namespace {

// The whole file. A missing file is empty. Anything else that is not a
// regular file (a FIFO, a device, a folder) is refused without waiting:
// opening a FIFO for reading blocks until a writer comes, which would hang
// an unattended run for good.
bool contents(const QString& path, QByteArray& bytes, QString* error = nullptr) {
    bytes.clear();
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK lets the open of a FIFO return at once; the type check on the descriptor then
    // refuses it before any read.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Success with empty bytes, which is what lets a first write create the file.
        if (errno == ENOENT) return true;
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok && error) *error = QStringLiteral("not a regular file");
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal arrived before any data was read, so the same read is tried again.
            if (errno == EINTR) continue;
            if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
            ok = false;
            break;
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    // Drops the part read before an error, so that no caller takes a cut-off file for the whole.
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace

// A missing file counts as readable, while a folder at that path does not, although exists() is
// true for it.
bool BatchSettingsFile::readable() const {
    QByteArray bytes;
    return contents(path_, bytes);
}

QString BatchSettingsFile::read(const QString& section, const QString& key) const {
    QByteArray bytes;
    // The result is not checked: a file that cannot be read looks like an empty one here, and
    // readable() tells the two apart.
    contents(path_, bytes);
    return profileValue(bytes, section, key);
}

bool BatchSettingsFile::write(const QString& section, const QString& key, const QString& value) {
    return write(section, ProfileValues{{key, value}});
}

// Several values passed together cost one replacement of the file, not one per key. lastError_
// changes only on failure, so it describes this call only after false.
bool BatchSettingsFile::write(const QString& section, const ProfileValues& values) {
    // An existing file that cannot be read must not be replaced by one
    // holding only the new values.
    QByteArray ini;
    if (!contents(path_, ini, &lastError_)) return false;
    if (!setProfileValues(ini, section, values)) {
        lastError_ = QStringLiteral("section name holds a line break");
        return false;
    }
    QString error;
    if (!replaceFileAtomically(path_, ini, &error, fault_)) {
        lastError_ = error;
        return false;
    }
    return true;
}

}  // namespace tv
