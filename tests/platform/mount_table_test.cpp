// Parsing of mountinfo text and the lookup of the mount that holds a path.
#include "platform/mount_table.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const QByteArray kInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "30 22 0:25 / /proc rw,nosuid - proc proc rw\n"
    "41 22 8:17 / /media/usb\\040stick rw,nosuid shared:3 master:2 - vfat /dev/sdb1 rw,uid=1000\n"
    "42 22 0:40 / /mnt/share ro,relatime - cifs //server/share rw,vers=3.0\n"
    "garbage line\n"
    "43 22 8:18 / /media/usb\\040stick/inner rw - ext4 /dev/sdb2 rw\n";
}

TEST(MountTable, ParsesFieldsAndEscapes) {
  const QVector<MountEntry> mounts = ParseMountInfo(kInfo);
  ASSERT_EQ(5, mounts.size());
  EXPECT_EQ(QByteArray("/media/usb stick"), mounts[2].MountPoint);
  EXPECT_EQ(QByteArray("vfat"), mounts[2].FsType);
  EXPECT_EQ(QByteArray("/dev/sdb1"), mounts[2].Source);
  EXPECT_EQ(8u, mounts[2].Major);
  EXPECT_EQ(17u, mounts[2].Minor);
  EXPECT_EQ(QByteArray("//server/share"), mounts[3].Source);
  EXPECT_EQ(QByteArray("ro,relatime"), mounts[3].Options);
  EXPECT_EQ(QByteArray("rw,vers=3.0"), mounts[3].SuperOptions);
}

TEST(MountTable, FindsTheDeepestWholeComponentPrefix) {
  const QVector<MountEntry> mounts = ParseMountInfo(kInfo);
  struct Case {
    const char *path;
    const char *mountPoint;
  } cases[] = {
      {"/home/user/file", "/"},
      {"/media/usb stick", "/media/usb stick"},
      {"/media/usb stick/a/b", "/media/usb stick"},
      {"/media/usb stickers/a", "/"},
      {"/media/usb stick/inner/x", "/media/usb stick/inner"},
      {"/mnt/share/doc.txt", "/mnt/share"},
  };
  for (const Case &c : cases) {
    const int i = FindMountOf(mounts, c.path);
    ASSERT_GE(i, 0) << c.path;
    EXPECT_EQ(QByteArray(c.mountPoint), mounts[i].MountPoint) << c.path;
  }
  EXPECT_EQ(-1, FindMountOf(mounts, "relative/path"));
}

TEST(MountTable, ReadsTheLiveTable) {
  const QVector<MountEntry> mounts = ReadMountTable();
  ASSERT_FALSE(mounts.isEmpty());
  EXPECT_GE(FindMountOf(mounts, "/"), 0);
  EXPECT_TRUE(ReadMountTable("/nonexistent/mountinfo").isEmpty());
}
