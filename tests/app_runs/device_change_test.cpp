// Drive arrival and removal from fixture mount tables (a USB stick, a
// second fixed volume, and mounts that are no drives), the profiles a
// connected drive runs, and, as root, a loop mount that appears and goes.
#include "app/device_change_notifier.h"

#include "platform/mount_watcher.h"
#include "runs_test_support.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/user_profile.h"

#include <QEventLoop>
#include <QTimer>

namespace {

QString Fixture(const QString &Name) {
  return QStringLiteral(KOVRA_FIXTURES_DIR) + '/' + Name;
}

class DeviceChangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Sources.MountInfoPath = Dir.filePath("mountinfo");
    Sources.SysRoot = Fixture("volumes/sys");
    Sources.DevRoot = Fixture("volumes/dev");
    Use("mountwatch/before");
  }
  void Use(const QString &Name) {
    QFile::remove(Sources.MountInfoPath);
    ASSERT_TRUE(QFile::copy(Fixture(Name), Sources.MountInfoPath));
  }
  QTemporaryDir Dir;
  platform::VolumeSources Sources;
};

TEST_F(DeviceChangeTest, ArrivalsAndRemovalsOfVolumesOnly) {
  TzkXDeviceChangeNotifier notifier(Sources);
  QStringList events;
  QObject::connect(
      &notifier, &TzkXDeviceChangeNotifier::OnDeviceMounted,
      [&](const QString &Mp, const QString &Name) { events << "+" + Mp + "|" + Name; });
  QObject::connect(
      &notifier, &TzkXDeviceChangeNotifier::OnDeviceUnmounted,
      [&](const QString &Mp, const QString &Name) { events << "-" + Mp + "|" + Name; });
  // The optical drive and the memory card were there from the start.
  EXPECT_EQ(notifier.GetVolumeName("/kvfix/cdrom"), QString());
  EXPECT_EQ(notifier.GetVolumeName("/kvfix/card"), "data");

  Use("mountwatch/after");
  notifier.Refresh();
  // Bind mounts, tmpfs, overlay and FUSE mounts fire nothing; a fixed
  // volume fires an arrival with its label but is not kept in the table.
  EXPECT_EQ(events, (QStringList{"+/kvfix/usb stick|USB STICK", "+/kvfix/data2|DATA"}));
  EXPECT_EQ(notifier.GetVolumeName("/kvfix/usb stick"), "USB STICK");
  EXPECT_EQ(notifier.GetVolumeName("/kvfix/data2"), QString());

  events.clear();
  Use("mountwatch/before");
  notifier.Refresh();
  // The stick is named with the label it had, although it is gone.
  EXPECT_EQ(events, (QStringList{"-/kvfix/usb stick|USB STICK", "-/kvfix/data2|"}));
  EXPECT_EQ(notifier.GetVolumeName("/kvfix/usb stick"), QString());

  events.clear();
  notifier.Refresh();
  EXPECT_TRUE(events.isEmpty());
}

TEST(MountDiff, SameMountsGiveNoDifference) {
  const auto table = platform::ParseMountInfo(
      "40 22 8:2 / /a rw - ext4 /dev/sda2 rw\n41 22 8:17 / /b rw - vfat /dev/sdb1 rw\n");
  const auto moved = platform::ParseMountInfo(
      "40 22 8:2 / /a rw - ext4 /dev/sda2 rw\n42 22 8:17 / /b rw - vfat /dev/sdb1 rw\n");
  EXPECT_TRUE(platform::DiffMounts(table, table).Added.isEmpty());
  EXPECT_TRUE(platform::DiffMounts(table, table).Removed.isEmpty());
  // Unmounted and mounted again at the same place: gone and back.
  const platform::MountDiff diff = platform::DiffMounts(table, moved);
  ASSERT_EQ(diff.Added.size(), 1);
  ASSERT_EQ(diff.Removed.size(), 1);
  EXPECT_EQ(diff.Added[0].MountId, 42);
  EXPECT_EQ(diff.Removed[0].MountId, 41);
}

class DriveProfilesTest : public RunsTestBase {};

TEST_F(DriveProfilesTest, AConnectedDriveRunsTheProfilesSetForIt) {
  platform::VolumeSources sources;
  sources.MountInfoPath = Fixture("mountwatch/after");
  sources.SysRoot = Fixture("volumes/sys");
  sources.DevRoot = Fixture("volumes/dev");
  struct Case {
    const char *Name;
    const char *Source;
    const char *Destination;
    TRemovableMediaAutoRunTypes Type;
    TCopyModes Mode;
  } cases[] = {
      {"FromStick", "/kvfix/usb stick/docs", "/kvfix/data/b", arWhenSourceConnected,
       TCopyModes::_SimpleCopy},
      {"ToStick", "/kvfix/data/a", "/kvfix/usb stick/b", arWhenDestConnected,
       TCopyModes::_Mirroring},
      {"Disabled", "/kvfix/usb stick/docs", "/kvfix/data/c", arDisabled, TCopyModes::_SimpleCopy},
      {"WrongSide", "/kvfix/data/a", "/kvfix/usb stick/d", arWhenSourceConnected,
       TCopyModes::_SimpleCopy},
      {"FromDisc", "/kvfix/cdrom/x", "/kvfix/data/e", arWhenSourceConnected,
       TCopyModes::_SimpleCopy},
      {"MoveFromDisc", "/kvfix/cdrom/x", "/kvfix/data/f", arWhenSourceConnected, TCopyModes::_Move},
      {"SyncFromDisc", "/kvfix/cdrom/x", "/kvfix/data/g", arWhenSourceConnected,
       TCopyModes::_Synchronise},
      {"ToDisc", "/kvfix/data/h", "/kvfix/cdrom/y", arWhenDestConnected, TCopyModes::_SimpleCopy},
  };
  for (const Case &c : cases) {
    auto p = testsupport::NewUserProfile();
    p->GUID = NewProfileGUID();
    p->SetProfileName(c.Name);
    p->SetSourceDirectory(c.Source);
    p->SetDestinationDirectory(c.Destination);
    p->RemovableMediaAutorunType = c.Type;
    p->CopyMode = c.Mode;
    ProfileList().Add(std::move(p));
  }
  EXPECT_EQ(ProfilesForConnectedDrive(ProfileList(), "/kvfix/usb stick", sources),
            (QStringList{"FromStick", "ToStick"}));
  EXPECT_EQ(ProfilesForConnectedDrive(ProfileList(), "/kvfix/cdrom", sources),
            QStringList{"FromDisc"});
}

// Waits until the notifier reports a mount point, through the real watcher.
QString WaitFor(TzkXDeviceChangeNotifier &Notifier, bool Mounted, const QString &MountPoint) {
  QEventLoop loop;
  QString name = QStringLiteral("<none>");
  auto take = [&](const QString &Mp, const QString &Name) {
    if (Mp == MountPoint) {
      name = Name;
      loop.quit();
    }
  };
  QMetaObject::Connection c =
      Mounted ? QObject::connect(&Notifier, &TzkXDeviceChangeNotifier::OnDeviceMounted, take)
              : QObject::connect(&Notifier, &TzkXDeviceChangeNotifier::OnDeviceUnmounted, take);
  // Guards a broken watcher only; the loop ends on the report.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(c);
  return name;
}

TEST(DeviceChangeLoop, ALoopMountThatAppearsAndGoesIsReported) {
  TzkXDeviceChangeNotifier notifier;
  ASSERT_TRUE(notifier.Start());
  auto fs = std::make_unique<testsupport::LoopFilesystem>();
  QString why;
  if (!fs->SetUp("ext4", 16 << 20, "KVLOOP", &why))
    KV_SKIP_OR_FAIL(why);
  const QString mountPoint = fs->MountPoint();
  EXPECT_EQ(WaitFor(notifier, true, mountPoint), "KVLOOP");
  fs.reset();
  // A loop device is no removable drive: its name is not kept.
  EXPECT_EQ(WaitFor(notifier, false, mountPoint), QString());
}

} // namespace
