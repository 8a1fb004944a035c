// The names windows give drives: the label where the drive has one, else its
// kind in the current language, read from a small tree of mount, device and
// sysfs facts.
#include "language/general_records.h"
#include "language/text_records.h"
#include "platform/test_seams.h"
#include "platform/volumes.h"
#include "support/qstring_print.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class DriveNames : public ::testing::Test {
protected:
  void SetUp() override {
    // One mount of each kind; no mount point exists on this machine, so
    // nothing but the tree answers for a label.
    tree_.file("mountinfo", "30 1 8:48 / /t/stick rw - vfat /dev/sdx rw\n"
                            "31 1 8:64 / /t/local rw - ext4 /dev/sdz rw\n"
                            "32 1 11:0 / /t/cd ro - iso9660 /dev/sr0 ro\n"
                            "33 1 0:50 / /t/nfs rw - nfs4 nas:/export rw\n"
                            "34 1 0:51 / /t/ram rw - tmpfs tmpfs rw\n"
                            "35 1 8:80 / /t/labelled rw - ext4 /dev/sdy rw\n"
                            "36 1 0:52 / /t/fuse rw - fuse.archive archive rw\n");
    tree_.file("sys/block-sdx/removable", "1\n");
    for (const char *device : {"sdx", "sdz", "sr0", "sdy"})
      tree_.file(QStringLiteral("dev/%1").arg(QLatin1String(device)));
    tree_.folder("sys/class/block");
    tree_.folder("dev/disk/by-label");
    ASSERT_TRUE(QFile::link(tree_.path("sys/block-sdx"), tree_.path("sys/class/block/sdx")));
    ASSERT_TRUE(QFile::link("../../sdy", tree_.path("dev/disk/by-label/MYDISK")));
    sources_.MountInfoPath = tree_.path("mountinfo");
    sources_.SysRoot = tree_.path("sys");
    sources_.DevRoot = tree_.path("dev");
    scoped_ = std::make_unique<platform::ScopedVolumeSources>(sources_);
  }
  void TearDown() override { SwitchTextLanguage(int(TLanguageList::EN)); }

  TempTree tree_;
  platform::VolumeSources sources_;
  std::unique_ptr<platform::ScopedVolumeSources> scoped_;
};

TEST_F(DriveNames, AnUnlabelledDriveIsNamedByItsKindInTheLanguageApplied) {
  struct TCase {
    const char *Path;
    const char *English;
    const char *German;
  };
  const TCase cases[] = {
      {"/t/stick/photos", "Removable disk", "Wechseldatenträger"},
      {"/t/local", "Local disk", "Lokaler Datenträger"},
      {"/t/cd/", "CD-ROM drive", "CD-ROM-Laufwerk"},
      {"/t/nfs/a/b", "Network drive", "Netzlaufwerk"},
      {"/t/ram", "RAM disk", "RAM-Disk"},
      // A label names the drive in every language.
      {"/t/labelled/x", "MYDISK", "MYDISK"},
      // A kind without a name leaves the mount point.
      {"/t/fuse/x", "/t/fuse", "/t/fuse"},
      // A path on no drive has no name.
      {"relative/path", "", ""},
      {"", "", ""},
  };
  for (const TLanguageList language : {TLanguageList::EN, TLanguageList::DE}) {
    ASSERT_TRUE(SwitchTextLanguage(int(language)));
    for (const TCase &c : cases)
      EXPECT_EQ(QString::fromUtf8(language == TLanguageList::EN ? c.English : c.German),
                DriveNameShown(QString::fromUtf8(c.Path)))
          << c.Path << " " << int(language);
  }
}

TEST_F(DriveNames, OnlyTheFiveDriveKindsHaveNames) {
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::FR)));
  EXPECT_EQ(QString::fromUtf8("Disque amovible"), DriveKindText(platform::kDriveRemovable));
  EXPECT_EQ(QString::fromUtf8("Disque local"), DriveKindText(platform::kDriveFixed));
  EXPECT_EQ(QString::fromUtf8("Disque réseau"), DriveKindText(platform::kDriveRemote));
  EXPECT_EQ(QString::fromUtf8("Lecteur CD-ROM"), DriveKindText(platform::kDriveCdRom));
  EXPECT_EQ(QString::fromUtf8("RAM disque"), DriveKindText(platform::kDriveRamDisk));
  const int unnamed[] = {platform::kDriveUnknown, platform::kDriveNoRootDir,
                         platform::kDriveAllTypes, -1, 99};
  for (const int type : unnamed)
    EXPECT_TRUE(DriveKindText(type).isEmpty()) << type;
}

} // namespace
