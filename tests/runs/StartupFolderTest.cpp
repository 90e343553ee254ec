#include <gtest/gtest.h>

#include "runs/StartupFolder.h"

namespace tv::test {
namespace {

// The drive of a folder is the deepest mount point it lies on; a name that
// merely starts like a mount point is not on it.
TEST(DriveOfFolderTest, IsTheDeepestMountPointHoldingTheFolder) {
    const QStringList drives{"/", "/home", "/home/me/usb", "/media/cd"};
    struct Case {
        const char* folder;
        const char* drive;
    };
    const Case cases[] = {
        {"/", "/"},
        {"/etc", "/"},
        {"/home", "/home"},
        {"/home/", "/home"},
        {"/home/me/docs", "/home"},
        {"/home/me/usb/photos", "/home/me/usb"},
        {"/homework", "/"},
        {"/media/cdrom", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(driveOfFolder(c.folder, drives), c.drive) << c.folder;
}

}  // namespace
}  // namespace tv::test
