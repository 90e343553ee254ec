#pragma once

#include <QString>
#include <QStringList>

#include "platform/AtomicFile.h"
#include "platform/PrivateProfile.h"

// The batch settings file "TessaVane.INI": numbered settings, one section
// each ("Setting #1" ... or a typed name), 34 keys per section. It is read
// and written one value at a time; no file stays open between calls.
namespace tv {

// The 34 keys of a batch setting, in the order a save writes them.
const QStringList& batchSettingKeys();

// The section of setting number n: "Setting #" followed by n.
QString batchSectionName(int number);

// Check boxes are stored as "Yes" and "No"; only exactly "Yes" reads as on.
QString yesNo(bool on);
bool isYes(const QString& value);

// The file in a folder: folder + "/TessaVane.INI".
QString batchSettingsPath(const QString& folder);

class BatchSettingsFile {
public:
    // The file the program uses: in the data folder (the program's folder
    // when writable, else the per-user configuration folder).
    BatchSettingsFile();
    // The file in the given folder; tests pass a temporary folder.
    explicit BatchSettingsFile(const QString& folder);

    const QString& path() const { return path_; }
    // Whether anything is at the path, a file or not.
    bool exists() const;
    // False for a file that is there but cannot be read: no permission, or
    // not a regular file (a FIFO, a device, a folder). A missing file reads.
    bool readable() const;

    // The stored value, or the empty text when the file, the section or the
    // key is missing (see profileValue for trimming, quotes and the cut).
    QString read(const QString& section, const QString& key) const;

    // Stores one value, or several of one section with a single replacement
    // of the file. Returns false when the file could not be written; the old
    // file is then left as it was.
    bool write(const QString& section, const QString& key, const QString& value);
    bool write(const QString& section, const ProfileValues& values);

    // Tests make a step of the replacement fail through this.
    void setFault(AtomicFault fault) { fault_ = std::move(fault); }
    // What the last failed write reported.
    const QString& lastError() const { return lastError_; }

private:
    QString path_;
    AtomicFault fault_;
    QString lastError_;
};

}  // namespace tv
