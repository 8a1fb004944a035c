// Parsing of mountinfo text and the lookup of the mount that holds a path;
// the process's own table kept while it is watched.
#include "platform/mount_table.h"

#include "platform/mount_watcher.h"
#include "platform/raw_names.h"
#include "platform/test_seams.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"
#include "support/wait_for.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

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

namespace {

bool Listed(const QVector<MountEntry> &Mounts, const QByteArray &MountPoint) {
  for (const MountEntry &m : Mounts)
    if (m.MountPoint == MountPoint)
      return true;
  return false;
}

// Readings of the live table with nothing changed read the kernel's file
// this often. Other programs on the machine may mount meanwhile (a test
// suite next door): a round they disturbed is taken again.
quint64 ReadsOfUnchangedTable(int Readings) {
  quint64 reads = 0;
  for (int round = 0; round < 5; ++round) {
    const quint64 before = LiveMountTableReads();
    for (int i = 0; i < Readings; ++i)
      ReadMountTable();
    reads = LiveMountTableReads() - before;
    if (reads == 0)
      break;
  }
  return reads;
}

} // namespace

// Unwatched, every reading reads the file; while a watcher of the process's
// own table runs, the table is read again only after a change, and a mount
// made a moment ago is in the very next reading, before the watcher's thread
// may have woken. A fixture file is never kept.
TEST(MountTable, AWatchedTableIsReadAgainOnlyAfterAChange) {
  EXPECT_EQ(ReadsOfUnchangedTable(3), 3u) << "no watcher: read each time";
  // Changes are counted on the watcher's thread; a wait ends on the next.
  std::mutex mutex;
  std::condition_variable changed;
  int changes = 0;
  MountTableWatcher watcher(QString::fromLatin1(kDefaultMountInfo), [&] {
    const std::lock_guard<std::mutex> lock(mutex);
    ++changes;
    changed.notify_all();
  });
  ASSERT_TRUE(watcher.Start());
  ReadMountTable();
  EXPECT_EQ(ReadsOfUnchangedTable(10), 0u);

  TempTree tree;
  const QByteArray point = StringToRawName(tree.folder("mounted here"));
  testsupport::ScopedMount tmpfs;
  QString why;
  if (!tmpfs.Mount("kovra-test", point, "tmpfs", 0, "size=64k", &why))
    KV_SKIP_OR_FAIL(why);
  const quint64 before = LiveMountTableReads();
  EXPECT_TRUE(Listed(ReadMountTable(), point));
  EXPECT_GE(LiveMountTableReads() - before, 1u);
  {
    std::unique_lock<std::mutex> lock(mutex);
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                 [&changes] { return changes > 0; }))
        << "the watcher reports the change too";
  }
  tmpfs.Release();
  EXPECT_FALSE(Listed(ReadMountTable(), point));

  watcher.Stop();
  EXPECT_EQ(ReadsOfUnchangedTable(2), 2u) << "the last watcher gone: read each time again";
}
