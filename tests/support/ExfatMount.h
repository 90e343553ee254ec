#pragma once

#include <QString>
#include <QStringList>

#include "support/TempDir.h"

namespace tv::test {

// A real case-insensitive file system for one test: a small exFAT image
// (exfatprogs) on a loop device, mounted through exfat-fuse, the way many
// desktops mount a USB stick. Needs root, /dev/fuse and the tools; where any
// is missing, mounted() is false and skipReason() says what. Where all are
// there and the mount still fails, broken() is true as well. Unmounts,
// detaches the loop device and removes the image when it goes, also after a
// failed test.
class ExfatMount {
public:
    ExfatMount();
    ~ExfatMount();
    ExfatMount(const ExfatMount&) = delete;
    ExfatMount& operator=(const ExfatMount&) = delete;

    bool mounted() const { return mounted_; }
    bool broken() const { return broken_; }
    const QString& skipReason() const { return skipReason_; }

    // The mount point, without and with a trailing "/".
    QString path() const { return mountPoint_; }
    QString folder() const { return mountPoint_ + '/'; }

    QString makeFile(const QString& relative, const QByteArray& content = {});
    QString makeFolder(const QString& relative);
    // Names in a folder on the mount (relative to its root), sorted.
    QStringList names(const QString& relative = {}) const;
    QByteArray read(const QString& relative) const;

private:
    // Runs program with args; on failure sets skipReason_ and returns false.
    bool run(const QString& program, const QStringList& args, QString* output = nullptr);
    void tearDown();

    TempDir work_;   // holds the image and the mount point
    QString image_;
    QString mountPoint_;
    QString loop_;
    bool mounted_ = false;
    bool broken_ = false;
    QString skipReason_;
};

}  // namespace tv::test
