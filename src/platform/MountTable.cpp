/*
 * Reads the mount table line by line and keeps the mount points a user would call drives. Each
 * line is split into fields first, then its mount point is decoded and tested by file system type
 * and by place. What passes is collected without repeats and sorted, with the root put in front.
 */
#include "platform/MountTable.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace tv {
namespace {

bool isPseudoType(const QByteArray& type) {
    static const std::set<std::string_view> pseudo = {
        "proc",      "sysfs",    "devtmpfs",   "devpts",   "cgroup",     "cgroup2",    "securityfs",
        "debugfs",   "tracefs",  "pstore",     "bpf",      "configfs",   "fusectl",    "mqueue",
        "hugetlbfs", "autofs",   "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",       "selinuxfs",
        "ramfs",     "squashfs", "nfsd",       "fuse.gvfsd-fuse", "fuse.portal"};
    return pseudo.count(std::string_view(type.constData(), static_cast<size_t>(type.size()))) > 0;
}

// Mount points escape blanks and a few other bytes as \ooo.
QByteArray unescape(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three octal digits must follow the backslash: \040 is 32, a blank. Anything else, such
        // as \777 (511, too large for a byte), stays as written.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && value < 256) {
                out.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return out;
}

bool underSystemFolder(const QString& point) {
    for (const char* system : {"/proc", "/sys", "/dev", "/run"}) {
        QString folder = QString::fromLatin1(system);
        // The added slash keeps a folder such as /devices from counting as part of /dev.
        if (point == folder || point.startsWith(folder + u'/')) return !point.startsWith(QStringLiteral("/run/media/"));
    }
    return false;
}

}  // namespace

QStringList drivesFromMounts(const QByteArray& mounts) {
    QStringList drives;
    for (const QByteArray& line : mounts.split('\n')) {
        QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) continue;
        // Decoded only after the split, or a blank in the mount point would break it into two
        // fields.
        QString point = QString::fromUtf8(unescape(fields[1]));
        if (isPseudoType(fields[2]) || underSystemFolder(point)) continue;
        if (point != u"/" && !drives.contains(point))
            drives.append(point);
    }
    std::sort(drives.begin(), drives.end());
    drives.prepend(QStringLiteral("/"));  // always there, whatever the table says
    return drives;
}

}  // namespace tv
