/*
 * Tests the list of drives twice: parsed from a fixed mount table, where the whole result can be
 * compared, and read from the running machine, where only the root and the absence of /proc are
 * certain.
 */
#include <gtest/gtest.h>

#include "platform/MountTable.h"
#include "platform/PosixFileSystem.h"

namespace tv {
namespace {

TEST(MountTable, ListsStorageMountPointsRootFirst) {
    const QByteArray mounts =
        "proc /proc proc rw,relatime 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "/dev/sdc1 /run/media/ann/CARD exfat rw 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "devpts /dev/pts devpts rw 0 0\n"
        "/dev/loop0 /snap/core/1 squashfs ro 0 0\n"
        "server:/export /mnt/nfs nfs4 rw 0 0\n";
    // The table writes a space as octal \040, and /home, listed twice, comes out once. The type
    // alone does not decide: tmpfs is kept at /tmp but dropped under /run/user.
    EXPECT_EQ(drivesFromMounts(mounts),
              QStringList({"/", "/home", "/media/usb stick", "/mnt/nfs", "/run/media/ann/CARD", "/tmp"}));
    EXPECT_EQ(drivesFromMounts(""), QStringList({"/"}));
}

TEST(MountTable, TheMachineHasItsRootFirst) {
    PosixFileSystem fs;
    QStringList drives = fs.ListDrives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), "/");
    EXPECT_FALSE(drives.contains("/proc"));
}

}  // namespace
}  // namespace tv
