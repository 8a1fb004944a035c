// Names that are not UTF-8 reach the files they name: held as text (each
// byte of an invalid sequence a lone surrogate, raw_names.h), they turn back
// into their own bytes wherever a path goes to the system. A table of such
// names through the look-ups that take a path as text: a text file found
// before an append, the update's lock file, the snapshot's log, a file's
// access and, as root, the mount that holds a path (the snapshot's
// file-system test: vss_btrfs_test.cpp; the wizard's mount root:
// profile_wizard_rules_test.cpp; a mail's attachment: report_test.cpp).
#include "platform/atomic_file.h"
#include "platform/mount_table.h"
#include "platform/raw_names.h"
#include "platform/volumes.h"
#include "shared/files_utils.h"
#include "shared/paths_utils.h"
#include "shared/update_staging.h"
#include "shared/volume_utils.h"
#include "shared/vss_requester.h"
#include "shared/vss_writer_records.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"

#include <QDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TName {
  const char *Kind;
  QByteArray Bytes;
};

const TName kNames[] = {
    {"Latin-1", "caf\xE9"},
    {"a lone continuation byte", "\x80start"},
    {"a broken sequence", "a\xC3(b"},
    {"an encoded surrogate", "\xED\xA0\x80x"},
    {"bytes UTF-8 never has", "\xFF\xFE"},
};

class RawNamePathsTest : public ::testing::Test {
protected:
  // A folder of the tree under the raw name; its path as the programs hold it.
  QString Folder(const TName &Name) {
    const QByteArray raw = Root() + '/' + Name.Bytes;
    EXPECT_EQ(::mkdir(raw.constData(), 0700), 0) << Name.Kind;
    return RawNameToString(raw);
  }
  QByteArray Root() const { return StringToRawName(tree_.root()); }
  static QByteArray ReadRaw(const QString &Path) {
    QByteArray content;
    const int fd = ::open(StringToRawName(Path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
      return content;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
      content.append(buffer, n);
    ::close(fd);
    return content;
  }
  static void WriteRaw(const QString &Path, const QByteArray &Content) {
    const int fd = ::open(StringToRawName(Path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, Content.constData(), Content.size()), Content.size());
    ::close(fd);
  }
  static bool ExistsRaw(const QString &Path) {
    struct stat st {};
    return ::lstat(StringToRawName(Path).constData(), &st) == 0;
  }

  TempTree tree_;
};

} // namespace

// An append to an existing log finds it (and starts a new line); the
// update's lock is taken on the file in the settings folder; the snapshot's
// log is opened where it is named; a file kept for its owner only becomes
// so.
TEST_F(RawNamePathsTest, FilesAndFoldersAreFoundByTheirOwnBytes) {
  for (const TName &name : kNames) {
    SCOPED_TRACE(name.Kind);
    const QString folder = Folder(name);
    ASSERT_NE(folder.toUtf8(), Root() + '/' + name.Bytes) << "the text is not plain UTF-8";

    const QString log = folder + QStringLiteral("/") + RawNameToString(name.Bytes) + ".log";
    WriteRaw(log, "first");
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, QStringLiteral("second"), true));
    EXPECT_EQ(ReadRaw(log), QByteArray("first\r\nsecond"));

    UpdateStaging::TInstallLock lock(folder);
    EXPECT_EQ(lock.Acquire(), UpdateStaging::TInstallLock::Held);
    EXPECT_TRUE(ExistsRaw(folder + QStringLiteral("/update.lock")));

    const QString snapshotLog = folder + QStringLiteral("/snapshot.log");
    {
      TVolumeShadowCopy snapshot;
      snapshot.SetLogFileName(snapshotLog);
      snapshot.SetWriteLog(true);
      EXPECT_TRUE(snapshot.WriteLog());
    }
    EXPECT_TRUE(ExistsRaw(snapshotLog));

    const QString secret = folder + QStringLiteral("/secret.dat");
    WriteRaw(secret, "secret");
    ASSERT_EQ(::chmod(StringToRawName(secret).constData(), 0644), 0);
    EXPECT_TRUE(platform::ApplyFileAccess(secret, platform::TFileAccess::OwnerOnly));
    struct stat st {};
    ASSERT_EQ(::stat(StringToRawName(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
  EXPECT_EQ(QDir(tree_.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList())
      << "nothing was made under a name with \"?\" (the folders themselves Qt cannot list)";
}

// A tmpfs mounted on a folder of each name: the drive of a path below it,
// its drive type, root and name and its volume are that mount, not the one
// that holds the folder, and the mount point's text is the folder's own.
TEST_F(RawNamePathsTest, TheMountOfAPathBelowIsFound) {
  for (const TName &name : kNames) {
    SCOPED_TRACE(name.Kind);
    const QString point = Folder(name);
    testsupport::ScopedMount tmpfs;
    QString why;
    if (!tmpfs.Mount("kovra-test", StringToRawName(point), "tmpfs", 0, "size=64k", &why))
      KV_SKIP_OR_FAIL(why);
    const QString below = point + QStringLiteral("/inner");
    ASSERT_EQ(::mkdir(StringToRawName(below).constData(), 0700), 0);

    EXPECT_EQ(StringToRawName(TPathsUtils::ExtractDrive(below)), StringToRawName(point));
    EXPECT_EQ(TVolumeUtils::GetPathDriveType(below), platform::kDriveRamDisk);
    QString volume;
    ASSERT_TRUE(VolumeNameOfPath(below, volume));
    EXPECT_EQ(StringToRawName(volume), StringToRawName(point) + '/');
    QString shortest;
    ASSERT_TRUE(ShortestMountPathOfVolume(volume, shortest));
    EXPECT_EQ(StringToRawName(shortest), StringToRawName(point) + '/');

    EXPECT_EQ(StringToRawName(TVolumeUtils::GetDriveRoot(below)), StringToRawName(point) + '/');
    // A tmpfs has no label: its name is its mount point.
    EXPECT_EQ(StringToRawName(TVolumeUtils::GetPathDriveDisplayName(below)),
              StringToRawName(point));
    EXPECT_EQ(StringToRawName(GetDriveDisplayName(point)), StringToRawName(point));
  }
}
