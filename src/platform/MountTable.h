#pragma once

#include <QByteArray>
#include <QStringList>

namespace tv {

// The drives of the machine from the text of /proc/self/mounts: the mount
// points of file systems that hold files, "/" first (always) and the others sorted,
// each once. Kernel and memory-only file systems (proc, sysfs, cgroup ...)
// and anything mounted below /proc, /sys, /dev or /run (other than the
// removable media under /run/media) are left out.
QStringList drivesFromMounts(const QByteArray& mounts);

}  // namespace tv
