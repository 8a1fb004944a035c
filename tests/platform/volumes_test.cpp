// Volume facts read from a fixture mountinfo, sysfs and device tree, and the
// libblkid label path on a real ext4 image file.
#include "platform/volumes.h"
#include "support/privileged.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Points the mount table, sysfs and device tree at the same fixture folder, so the expected values
// below do not depend on what is mounted on the machine that runs the tests.
VolumeSources FixtureSources() {
  const QString root = QStringLiteral(KOVRA_FIXTURES_DIR "/volumes");
  VolumeSources s;
  s.MountInfoPath = root + QStringLiteral("/mountinfo");
  s.SysRoot = root + QStringLiteral("/sys");
  s.DevRoot = root + QStringLiteral("/dev");
  return s;
}

// Compares the whole mount point and returns the first match. A miss records a failure without
// stopping the test, so the caller goes on with a default entry and its own check may fail as
// well.
MountEntry MountAt(const QVector<MountEntry> &Mounts, const QByteArray &Point) {
  for (const MountEntry &m : Mounts)
    if (m.MountPoint == Point)
      return m;
  ADD_FAILURE() << "no mount at " << Point.constData();
  return {};
}

} // namespace

TEST(Volumes, DriveMountsSkipPseudoFilesystemsAndHiddenMounts) {
  const QVector<MountEntry> mounts = ListDriveMounts(FixtureSources());
  QStringList points;
  for (const MountEntry &m : mounts)
    points << m.MountPointText();
  // Comparing the complete list makes an extra, missing or reordered mount fail. Mountinfo writes
  // a space as \040, so "usb stick" and "other share" also depend on that escape being decoded.
  EXPECT_EQ(QStringList({"/", "/kvfix/data", "/kvfix/gone", "/kvfix/usb stick", "/kvfix/card",
                         "/kvfix/cdrom", "/kvfix/share", "/kvfix/nfs", "/kvfix/ram",
                         "/kvfix/remote", "/kvfix/backup", "/kvfix/other share", "/kvfix/stacked"}),
            points);
  // The stacked mount point shows its last (visible) filesystem.
  EXPECT_EQ(QByteArray("tmpfs"), MountAt(mounts, "/kvfix/stacked").FsType);
}

TEST(Volumes, DriveTypesFromFilesystemAndSysfs) {
  const VolumeSources sources = FixtureSources();
  // The full table is needed here: /proc and /dev/shm are looked up below, and the drive list
  // leaves them out.
  const QVector<MountEntry> all = ReadMountTable(sources.MountInfoPath);
  const struct {
    const char *point;
    int type;
  } cases[] = {
      {"/", kDriveFixed},
      {"/kvfix/data", kDriveFixed},
      {"/kvfix/usb stick", kDriveRemovable}, // on the USB bus, flag 0
      {"/kvfix/card", kDriveRemovable},      // removable flag of a whole disk
      {"/kvfix/cdrom", kDriveCdRom},
      {"/kvfix/share", kDriveRemote},
      {"/kvfix/nfs", kDriveRemote},
      {"/kvfix/remote", kDriveRemote},
      {"/kvfix/ram", kDriveRamDisk},
      {"/kvfix/backup", kDriveFixed},
      {"/kvfix/gone", kDriveFixed}, // device node and sysfs entry missing
      {"/proc", kDriveUnknown},
      {"/dev/shm", kDriveUnknown},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.type, DriveTypeOfMount(MountAt(all, c.point), sources)) << c.point;
}

TEST(Volumes, LabelsFromUdevLinksOnlyForDeviceMounts) {
  const VolumeSources sources = FixtureSources();
  const QVector<MountEntry> all = ReadMountTable(sources.MountInfoPath);
  EXPECT_EQ(QString("DATA"), VolumeLabel(MountAt(all, "/kvfix/data"), sources));
  EXPECT_EQ(QString("USB STICK"), VolumeLabel(MountAt(all, "/kvfix/usb stick"), sources));
  EXPECT_EQ(QString("data"), VolumeLabel(MountAt(all, "/kvfix/card"), sources));
  // Comparing with QString() accepts a null and an empty string alike, so these two checks only
  // say that there is no label.
  EXPECT_EQ(QString(), VolumeLabel(MountAt(all, "/kvfix/backup"), sources));
  EXPECT_EQ(QString(), VolumeLabel(MountAt(all, "/kvfix/share"), sources));
  EXPECT_FALSE(HasBlockDeviceSource(MountAt(all, "/kvfix/share")));
  EXPECT_FALSE(HasBlockDeviceSource(MountAt(all, "/kvfix/remote")));
}

TEST(Volumes, DecodesUdevEscapes) {
  EXPECT_EQ(QString("USB STICK"), DecodeUdevName("USB\\x20STICK"));
  // An escape takes exactly two hex digits: \x2f becomes the slash and the "b" after it stays a
  // letter, although it is a hex digit too.
  EXPECT_EQ(QString("a/b"), DecodeUdevName("a\\x2fb"));
  // The last two bytes are plain UTF-8, not an escape, so unescaped bytes must come through and be
  // decoded together with the rest.
  EXPECT_EQ(QString("Fotos \u00e4"), DecodeUdevName("Fotos\\x20\xc3\xa4"));
  // An escape with invalid digits, or one cut short by the end of the name as in the next check,
  // is kept literally.
  EXPECT_EQ(QString("plain\\xZZ"), DecodeUdevName("plain\\xZZ"));
  EXPECT_EQ(QString("tail\\x2"), DecodeUdevName("tail\\x2"));
}

// Without udev links and with the mount point not showing the filesystem, the
// label comes from libblkid probing the device (here an image file).
TEST(Volumes, LabelFromBlkidProbe) {
  const QString mkfs = QStandardPaths::findExecutable(
      QStringLiteral("mkfs.ext4"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
  if (mkfs.isEmpty())
    KV_SKIP_OR_FAIL("mkfs.ext4 is not installed (package e2fsprogs)");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dev")));
  // The mount line below names /dev/img0; with DevRoot set to the temporary "dev" folder, that
  // device resolves to this image.
  const QString image = dir.filePath(QStringLiteral("dev/img0"));
  {
    // The inner scope closes the image before mkfs.ext4 opens it.
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(4 * 1024 * 1024));
  }
  QProcess p;
  p.start(mkfs, {"-q", "-F", "-L", "Blk Label", image});
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(0, p.exitCode()) << p.readAllStandardError().constData();

  QFile info(dir.filePath(QStringLiteral("mountinfo")));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  info.write("60 1 7:99 / /kvfix-absent/img rw - ext4 /dev/img0 rw\n");
  // Closing flushes the buffered line, which ReadMountTable then reads through the path.
  info.close();
  VolumeSources sources;
  sources.MountInfoPath = info.fileName();
  sources.DevRoot = dir.filePath(QStringLiteral("dev"));
  sources.SysRoot = dir.filePath(QStringLiteral("sys"));
  const QVector<MountEntry> mounts = ReadMountTable(sources.MountInfoPath);
  ASSERT_EQ(1, mounts.size());
  EXPECT_EQ(QString("Blk Label"), VolumeLabel(mounts[0], sources));
  // The "sys" folder is never created, so the type has to come out as fixed without any sysfs
  // entry for 7:99.
  EXPECT_EQ(kDriveFixed, DriveTypeOfMount(mounts[0], sources));
}
