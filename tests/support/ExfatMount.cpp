/*
 * Puts a 16 MiB exFAT image on a loop device, mounts it through FUSE, and takes it all down again.
 * The constructor first looks for reasons to skip while broken_ is still false, then sets broken_
 * and makes the image, the loop device and the mount in that order. run() starts each tool and
 * leaves its complaint in skipReason_; tearDown() undoes the steps in reverse. The file helpers at
 * the end build their paths from the mount point, so they need a mount that was made.
 */
#include "support/ExfatMount.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tv::test {

namespace {

// Searched instead of PATH, which for ordinary accounts often lacks the sbin folders; a tool
// installed elsewhere counts as missing.
const QStringList kSystemFolders{"/usr/sbin", "/sbin", "/usr/bin", "/bin"};

QString findTool(const QString& name) { return QStandardPaths::findExecutable(name, kSystemFolders); }

}  // namespace

ExfatMount::ExfatMount() {
    // The checks down to the tool list change nothing on the system, so returning from them leaves
    // tearDown() nothing to undo.
    if (::geteuid() != 0) {
        skipReason_ = QStringLiteral("mounting an exFAT image needs root (a loop device and a FUSE mount); running as uid %1")
                          .arg(::geteuid());
        return;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        skipReason_ = QStringLiteral("no /dev/fuse here, so no FUSE mount can be made");
        return;
    }
    // umount is looked for up front although only tearDown() runs it: without it a mount could be
    // made but not taken away.
    const struct {
        const char* tool;
        const char* package;
    } needed[] = {{"mkfs.exfat", "exfatprogs"}, {"mount.exfat-fuse", "exfat-fuse"}, {"umount", "mount"},
                  {"losetup", "mount"}};
    for (const auto& n : needed) {
        if (findTool(QString::fromLatin1(n.tool)).isEmpty()) {
            skipReason_ = QStringLiteral("%1 is not installed (Debian package %2)").arg(n.tool, n.package);
            return;
        }
    }

    // From here on everything needed is there: what fails is the mount.
    broken_ = true;
    image_ = work_.folder() + "exfat.img";
    {
        // The inner block closes the file before mkfs.exfat opens it. resize() alone gives the
        // image its length, 16 << 20 = 16777216 bytes.
        QFile image(image_);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(16 << 20)) {
            skipReason_ = QStringLiteral("cannot make the image file %1").arg(image_);
            return;
        }
    }
    // run() has already set the reason, and the destructor removes the image.
    if (!run(QStringLiteral("mkfs.exfat"), {image_})) return;
    QString loop;
    if (!run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image_}, &loop)) {
        skipReason_.prepend(QStringLiteral("no loop device could be attached: "));
        return;
    }
    // losetup prints the device with a line end, such as "/dev/loop0\n", which would spoil the
    // later arguments. Once loop_ is set, tearDown() has a device to detach.
    loop_ = loop.trimmed();
    mountPoint_ = work_.makeFolder(QStringLiteral("mnt"));
    if (!run(QStringLiteral("mount.exfat-fuse"), {loop_, mountPoint_})) {
        skipReason_.prepend(QStringLiteral("the FUSE mount could not be made: "));
        tearDown();
        return;
    }
    // The mount is in place once the mount point lies on another device.
    struct stat point {}, parent {};
    // A plain folder has the same st_dev as the folder it lies in, so equal numbers mean nothing
    // is mounted, even though the tool ended with exit code 0.
    mounted_ = ::stat(QFile::encodeName(mountPoint_).constData(), &point) == 0 &&
               ::stat(QFile::encodeName(work_.path()).constData(), &parent) == 0 && point.st_dev != parent.st_dev;
    broken_ = !mounted_;
    if (!mounted_) {
        // Set before tearDown(), which puts back the reason it finds on entry.
        skipReason_ = QStringLiteral("mount.exfat-fuse ended, but nothing is mounted on %1").arg(mountPoint_);
        tearDown();
    }
}

// Where the constructor has already called tearDown(), mountPoint_ and loop_ are empty by now, and
// only the removal of the image is tried again.
ExfatMount::~ExfatMount() { tearDown(); }

// Success means a normal exit with code 0 within 60 seconds. skipReason_ is written on failure
// only, so an earlier reason outlives a successful call; output, if given, is filled either way.
bool ExfatMount::run(const QString& program, const QStringList& args, QString* output) {
    QProcess process;
    process.start(findTool(program), args);
    const bool finished = process.waitForFinished(60000);
    if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return true;
    if (!finished) process.kill();
    skipReason_ = QStringLiteral("%1 %2 failed: %3")
                      .arg(program, args.join(u' '),
                           finished ? QString::fromLocal8Bit(process.readAllStandardError()).trimmed()
                                    : QStringLiteral("no answer within a minute"));
    return false;
}

// Every step is tried whatever the one before did, so a test that failed
// half way leaves no mount and no loop device behind.
void ExfatMount::tearDown() {
    // The run() calls below overwrite skipReason_ when they fail, so the reason the constructor
    // gave is kept here and restored at the end.
    const QString reason = skipReason_;
    if (!mountPoint_.isEmpty()) {
        bool unmounted = false;
        // Each round looks before it acts, so a folder that never got its mount passes at once
        // without calling umount.
        for (int attempt = 0; attempt < 20 && !unmounted; ++attempt) {
            struct stat point {}, parent {};
            const bool stillMounted =
                ::stat(QFile::encodeName(mountPoint_).constData(), &point) == 0 &&
                ::stat(QFile::encodeName(work_.path()).constData(), &parent) == 0 && point.st_dev != parent.st_dev;
            if (!stillMounted) {
                unmounted = true;
                break;
            }
            // The result is not used: the device check of the next round decides. The second try
            // follows the first at once, the later ones after 100 ms.
            run(QStringLiteral("umount"), {mountPoint_});
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Still busy: let go of it lazily rather than leave it behind.
        if (!unmounted) run(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint_});
        // unmounted stays false after the lazy unmount, so the test fails even where that one
        // worked.
        EXPECT_TRUE(unmounted) << "could not unmount " << mountPoint_.toStdString();
        mountPoint_.clear();
    }
    if (!loop_.isEmpty()) {
        // The file system's process lets go of the device a moment after the unmount.
        bool detached = false;
        // Up to 50 tries with 100 ms between them, about five seconds. This has to come after the
        // unmount, since the mounted file system uses the device.
        for (int attempt = 0; attempt < 50 && !detached; ++attempt) {
            detached = run(QStringLiteral("losetup"), {QStringLiteral("-d"), loop_});
            if (!detached) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(detached) << "could not detach " << loop_.toStdString() << ": " << skipReason_.toStdString();
        loop_.clear();
    }
    mounted_ = false;
    skipReason_ = reason;
    if (!image_.isEmpty()) QFile::remove(image_);
}

// Needs mounted() to be true: without a mount mountPoint_ is empty and folder() is just "/".
// Missing parent folders are made, and an existing file is overwritten.
QString ExfatMount::makeFile(const QString& relative, const QByteArray& content) {
    const QString full = folder() + relative;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << full.toStdString();
    file.write(content);
    return full;
}

// A folder that already exists counts as success.
QString ExfatMount::makeFolder(const QString& relative) {
    const QString full = folder() + relative;
    EXPECT_TRUE(QDir().mkpath(full)) << full.toStdString();
    return full;
}

// Hidden and system entries are included, so a leftover cannot go unnoticed. The sort is
// case-sensitive: "B" comes before "a".
QStringList ExfatMount::names(const QString& relative) const {
    QStringList list = QDir(folder() + relative)
                           .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    list.sort();
    return list;
}

// A file that cannot be opened reads as empty, just like one with no content.
QByteArray ExfatMount::read(const QString& relative) const {
    QFile file(folder() + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tv::test
