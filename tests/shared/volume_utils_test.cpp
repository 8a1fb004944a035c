// Drive questions answered from a fixture system (mountinfo, sysfs, udev
// label links), and as root from a real loop-mounted, labelled ext4 image.
#include "shared/volume_utils.h"

#include "platform/test_seams.h"
#include "platform/volumes.h"
#include "support/mounts.h"
#include "support/privileged.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Points the volume code at a fixture tree, so that the answers do not depend on the mounts of the
// machine. VolumeUtilsFixture holds these sources while a test asks about paths below /kvfix. The
// last test does not use the fixture: it mounts a real image and asks the same questions of the
// running system.
platform::VolumeSources FixtureSources() {
  const QString root = QStringLiteral(KOVRA_FIXTURES_DIR "/volumes");
  platform::VolumeSources s;
  s.MountInfoPath = root + QStringLiteral("/mountinfo");
  s.SysRoot = root + QStringLiteral("/sys");
  s.DevRoot = root + QStringLiteral("/dev");
  return s;
}

class VolumeUtilsFixture : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture object for each test, so the sources are set before the test
  // body runs.
  platform::ScopedVolumeSources Sources{FixtureSources()};
};

} // namespace

TEST_F(VolumeUtilsFixture, DisplayNamesAreLabelsElseMountPoints) {
  EXPECT_EQ(QString("DATA"), GetDriveDisplayName("/kvfix/data/"));
  EXPECT_EQ(QString("DATA"), GetDriveDisplayName("/kvfix/data"));
  EXPECT_EQ(QString("USB STICK"), GetDriveDisplayName("/kvfix/usb stick/"));
  // Without a label the name is the mount point, less its trailing slash.
  EXPECT_EQ(QString("/kvfix/backup"), GetDriveDisplayName("/kvfix/backup/"));
  // A drive whose device cannot be read is named by its mount point.
  EXPECT_EQ(QString("/kvfix/gone"), GetDriveDisplayName("/kvfix/gone/"));
  EXPECT_EQ(QString("/kvfix/share"), GetDriveDisplayName("/kvfix/share/"));
  // Mount points are compared with case, so "/kvfix/DATA/" is no drive although "/kvfix/data/" is
  // one.
  EXPECT_EQ(QString(), GetDriveDisplayName("/kvfix/DATA/"));
  EXPECT_EQ(QString(), GetDriveDisplayName("/proc/"));
  EXPECT_EQ(QString(), GetDriveDisplayName(""));
  EXPECT_EQ(QString("USB STICK"), TVolumeUtils::GetPathDriveDisplayName("/kvfix/usb stick/a/b"));
  EXPECT_EQ(QString(), TVolumeUtils::GetPathDriveDisplayName("relative/x"));
  // A network path gets no display name here, although this share is mounted at /kvfix/share.
  EXPECT_EQ(QString(), TVolumeUtils::GetPathDriveDisplayName("//server/share/x"));
}

// A network path takes the type of its mounted share: "//server/share/folder" gives 4, as
// "/kvfix/share/folder" does. A share that is not mounted gives 1, the same as a relative path.
TEST_F(VolumeUtilsFixture, PathDriveTypes) {
  const struct {
    const char *path;
    int type;
  } cases[] = {
      {"", 0},
      {"/kvfix/data/docs/a.txt", 3},
      {"/kvfix/usb stick/x", 2},
      {"/kvfix/cdrom", 5},
      {"/kvfix/ram/x", 6},
      {"/kvfix/share/folder", 4},
      {"//server/share/folder", 4},
      {"//server/missing/folder", 1},
      {"relative/path", 1},
      {"/kvfix/datafile", 3},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.type, TVolumeUtils::GetPathDriveType(c.path)) << c.path;
}

TEST_F(VolumeUtilsFixture, DriveRootOfPaths) {
  EXPECT_EQ(QString("/kvfix/usb stick/"),
            TVolumeUtils::GetDriveRoot("/kvfix/usb stick/deep/er/file.txt"));
  // Blanks around the path are ignored, and the root ends in a slash even if the path did not.
  EXPECT_EQ(QString("/kvfix/data/"), TVolumeUtils::GetDriveRoot("  /kvfix/data  "));
  // The ".." is resolved before the mount is looked up: the path becomes /kvfix/elsewhere/x, which
  // lies below "/" and not below /kvfix/data.
  EXPECT_EQ(QString("/"), TVolumeUtils::GetDriveRoot("/kvfix/data/../elsewhere/x"));
  EXPECT_EQ(QString("/"), TVolumeUtils::GetDriveRoot("/home/user"));
  EXPECT_EQ(QString(), TVolumeUtils::GetDriveRoot("//server/share/x"));
  EXPECT_EQ(QString(), TVolumeUtils::GetDriveRoot("\\\\server\\share"));
  EXPECT_EQ(QString(), TVolumeUtils::GetDriveRoot("relative"));
  EXPECT_EQ(QString(), TVolumeUtils::GetDriveRoot("   "));
}

// The result is a mount point without the trailing slash that GetDriveRoot gives. When two drives
// share a name, the earlier one wins.
TEST_F(VolumeUtilsFixture, DriveByDisplayNameTakesTheFirstMatch) {
  // "DATA" (/kvfix/data) and "data" (/kvfix/card) share a name without case.
  EXPECT_EQ(QString("/kvfix/data"), TVolumeUtils::DriveLetterByDisplayName("data"));
  // The unreadable drive before it does not stop the search.
  EXPECT_EQ(QString("/kvfix/usb stick"), TVolumeUtils::DriveLetterByDisplayName("usb stick"));
  EXPECT_EQ(QString(), TVolumeUtils::DriveLetterByDisplayName("NOSUCHLABEL"));
}

TEST_F(VolumeUtilsFixture, DriveNameMatchesByCaseMode) {
  // The first argument selects the case mode: 0 gives the name in upper case, 1 as it is, and 2
  // gives no name. The label "data" of /kvfix/card thus becomes "DATA", "data" and an empty
  // string.
  EXPECT_EQ(QString("USB STICK"), TVolumeUtils::GetPathDriveName(0, "/kvfix/usb stick/a"));
  EXPECT_EQ(QString("data"), TVolumeUtils::GetPathDriveName(1, "/kvfix/card/a"));
  EXPECT_EQ(QString("DATA"), TVolumeUtils::GetPathDriveName(0, "/kvfix/card/a"));
  EXPECT_EQ(QString(), TVolumeUtils::GetPathDriveName(2, "/kvfix/card/a"));

  EXPECT_TRUE(TVolumeUtils::DriveNameMatches(0, "data", "/kvfix/data/x"));
  EXPECT_FALSE(TVolumeUtils::DriveNameMatches(1, "data", "/kvfix/data/x"));
  EXPECT_TRUE(TVolumeUtils::DriveNameMatches(1, "DATA", "/kvfix/data/x"));
  // Mode 2 matches nothing, not even the exact label.
  EXPECT_FALSE(TVolumeUtils::DriveNameMatches(2, "DATA", "/kvfix/data/x"));
  EXPECT_FALSE(TVolumeUtils::DriveNameMatches(0, "OTHER", "/kvfix/data/x"));
}

TEST_F(VolumeUtilsFixture, NetworkPathsMatchThroughTheirMountedShare) {
  // A share's name is its mount point: shares carry no label.
  EXPECT_TRUE(TVolumeUtils::DriveNameMatches(0, "/KVFIX/SHARE", "//server/share/docs"));
  EXPECT_TRUE(TVolumeUtils::MappedDriveNameMatches("/kvfix/share", "//server/share/docs", 1));
  // Mode 1 compares with case, so the upper-case name that mode 0 accepted above fails.
  EXPECT_FALSE(TVolumeUtils::MappedDriveNameMatches("/KVFIX/SHARE", "//server/share/docs", 1));
  EXPECT_TRUE(
      TVolumeUtils::MappedDriveNameMatches("/kvfix/other share", "\\\\server\\share2\\x", 0));
  // "//server/share" does not begin "//server/share2".
  EXPECT_FALSE(TVolumeUtils::MappedDriveNameMatches("/kvfix/share", "//server/share2/x", 0));
  // A local path is not a mapped one, even when it lies on the share's own mount.
  EXPECT_FALSE(TVolumeUtils::MappedDriveNameMatches("/kvfix/share", "/kvfix/share/x", 0));
  EXPECT_FALSE(TVolumeUtils::MappedDriveNameMatches("/kvfix/share", "//other/share/x", 0));
}

TEST_F(VolumeUtilsFixture, MapsOnlyShareRootsToTheirMount) {
  // The spellings of a share's root, with or without a trailing separator, with backslashes or
  // with the "\\\\?\\UNC\\" prefix, lead to the same mount point.
  EXPECT_EQ(QString("/kvfix/share/"), TVolumeUtils::MapUNCPathToDrive("//server/share"));
  EXPECT_EQ(QString("/kvfix/share/"), TVolumeUtils::MapUNCPathToDrive("//server/share/"));
  EXPECT_EQ(QString("/kvfix/share/"), TVolumeUtils::MapUNCPathToDrive("\\\\server\\share\\"));
  EXPECT_EQ(QString("/kvfix/share/"), TVolumeUtils::MapUNCPathToDrive("\\\\?\\UNC\\server\\share"));
  EXPECT_EQ(QString("/kvfix/other share/"), TVolumeUtils::MapUNCPathToDrive("//server/share2"));
  // A folder below the share is not translated to a path below the mount; the result is empty.
  EXPECT_EQ(QString(), TVolumeUtils::MapUNCPathToDrive("//server/share/below"));
  // The server name is compared with case.
  EXPECT_EQ(QString(), TVolumeUtils::MapUNCPathToDrive("//SERVER/share"));
  EXPECT_EQ(QString(), TVolumeUtils::MapUNCPathToDrive("//nas:/export"));
  // Paths that do not start with two separators come back unchanged, whether or not a drive exists
  // for them.
  EXPECT_EQ(QString("/kvfix/data/x"), TVolumeUtils::MapUNCPathToDrive("/kvfix/data/x"));
  EXPECT_EQ(QString("C:\\x"), TVolumeUtils::MapUNCPathToDrive("C:\\x"));
  EXPECT_EQ(QString(), TVolumeUtils::MapUNCPathToDrive("\\\\?\\C:\\x"));
}

TEST(VolumeUtilsLive, LabelledLoopMountIsFoundByItsLabel) {
  // The lookup by name takes the first match, so the process number keeps this label apart from
  // those of other runs. The remainder limits it to five digits (123456 gives "KvLoop23456"), and
  // the label stays within the 16 bytes ext4 allows.
  const QString label = QStringLiteral("KvLoop%1").arg(::getpid() % 100000);
  testsupport::LoopFilesystem loop;
  QString why;
  if (!loop.SetUp(QStringLiteral("ext4"), 8 * 1024 * 1024, label, &why))
    KV_SKIP_OR_FAIL(why);
  const QString mountPoint = loop.MountPoint();
  const QString root = mountPoint + QLatin1Char('/');

  EXPECT_EQ(label, GetDriveDisplayName(root));
  // The label contains capitals, so its lower-case form always differs: it is found here and
  // matches in mode 0, but must fail in mode 1 below.
  EXPECT_EQ(mountPoint, TVolumeUtils::DriveLetterByDisplayName(label.toLower()));
  EXPECT_EQ(3, TVolumeUtils::GetPathDriveType(root + "sub/file.txt"));
  EXPECT_EQ(root, TVolumeUtils::GetDriveRoot(root + "sub/deeper/file.txt"));
  EXPECT_TRUE(TVolumeUtils::DriveNameMatches(0, label.toLower(), root + "x"));
  EXPECT_FALSE(TVolumeUtils::DriveNameMatches(1, label.toLower(), root + "x"));
  EXPECT_TRUE(TVolumeUtils::DriveNameMatches(1, label, root + "x"));
}
