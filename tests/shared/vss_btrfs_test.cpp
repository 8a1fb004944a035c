// Real snapshots on a loop-mounted btrfs image: the provider finds the
// subvolume, the run facade copies from a read-only snapshot while the live
// file changes, releases only its own snapshot and leaves a foreign one.
// Needs root, loop devices and btrfs-progs; skips with the reason otherwise.
#include "platform/snapshot_provider.h"
#include "shared/startup_state.h"
#include "shared/vss_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

int RunTool(const QString &program, const QStringList &arguments, QString *output = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(10000))
    return -1;
  process.waitForFinished(60000);
  if (output)
    *output = QString::fromLocal8Bit(process.readAll()).trimmed();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString Tool(const char *name) {
  return QStandardPaths::findExecutable(QString::fromLatin1(name),
                                        {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                         QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

bool PlainCopy(const QString &from, const QString &to) {
  QFile::remove(to);
  return QFile::copy(from, to);
}

class BtrfsSnapshotTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (::geteuid() != 0)
      GTEST_SKIP() << "needs root to attach a loop device and mount btrfs";
    if (!QFile::exists(QStringLiteral("/dev/loop-control")))
      GTEST_SKIP() << "no loop devices (/dev/loop-control missing)";
    mkfs_ = Tool("mkfs.btrfs");
    btrfs_ = Tool("btrfs");
    losetup_ = Tool("losetup");
    if (mkfs_.isEmpty() || btrfs_.isEmpty() || losetup_.isEmpty())
      GTEST_SKIP() << "btrfs-progs or losetup not installed";
    ASSERT_TRUE(dir_.isValid());
    const QString image = dir_.filePath("btrfs.img");
    {
      QFile file(image);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_TRUE(file.resize(256LL * 1024 * 1024));
    }
    QString out;
    ASSERT_EQ(0, RunTool(mkfs_, {"-q", "-f", image}, &out)) << out.toStdString();
    if (RunTool(losetup_, {"-f", "--show", image}, &device_) != 0 || !device_.startsWith("/dev/")) {
      const QString reason = device_;
      device_.clear();
      GTEST_SKIP() << "no free loop device: " << reason.toStdString();
    }
    mount_ = dir_.filePath("mnt");
    QDir().mkpath(mount_);
    if (RunTool(Tool("mount"), {"-t", "btrfs", device_, mount_}, &out) != 0) {
      mount_.clear();
      GTEST_SKIP() << "btrfs cannot be mounted here: " << out.toStdString();
    }
    mounted_ = true;
    ASSERT_EQ(0, RunTool(btrfs_, {"subvolume", "create", mount_ + "/vol"}, &out))
        << out.toStdString();
    QDir().mkpath(mount_ + "/vol/src/sub");
    Write(mount_ + "/vol/src/sub/data.txt", "before");
    saved_ = StartUpState();
    StartUpState().SettingsFolder = dir_.filePath("settings") + "/";
  }

  void TearDown() override {
    TVolumeShadowCopyUtils::FinishSnapshot();
    if (!bindMount_.isEmpty())
      RunTool(Tool("umount"), {bindMount_});
    if (mounted_) {
      StartUpState() = saved_;
      RunTool(Tool("umount"), {mount_});
    }
    if (!device_.isEmpty())
      RunTool(losetup_, {"-d", device_});
  }

  static void Write(const QString &path, const QByteArray &content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
  static QByteArray Read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  QString mkfs_, btrfs_, losetup_, device_, mount_, bindMount_;
  bool mounted_ = false;
  TStartUpState saved_;
};

} // namespace

TEST(SnapshotProviderChoice, OtherFilesystemsOfferNoSnapshots) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto provider = platform::CreateSnapshotProviderFor(QStringLiteral("/proc"));
  const platform::SnapshotProbe probe = provider->Probe(QStringLiteral("/proc"));
  EXPECT_FALSE(probe.Usable);
  EXPECT_TRUE(probe.Reason.contains("offers no snapshots")) << probe.Reason.toStdString();
  QString error;
  platform::SnapshotInfo info;
  EXPECT_FALSE(provider->Create(QStringLiteral("/proc"), info, error));
  EXPECT_FALSE(platform::CreateSnapshotProviderFor(dir.filePath("missing"))
                   ->Probe(dir.filePath("missing"))
                   .Usable);
}

TEST_F(BtrfsSnapshotTest, ProviderFindsTheSubvolumeAndReleasesOnlyItsOwn) {
  auto provider = platform::CreateSnapshotProviderFor(mount_ + "/vol/src/sub");
  EXPECT_EQ(QStringLiteral("btrfs"), provider->Name());
  const platform::SnapshotProbe probe = provider->Probe(mount_ + "/vol/src/sub");
  ASSERT_TRUE(probe.Usable) << probe.Reason.toStdString();
  EXPECT_EQ(QDir(mount_ + "/vol").canonicalPath(), probe.VolumeRoot);

  platform::SnapshotInfo info;
  QString error;
  ASSERT_TRUE(provider->Create(probe.VolumeRoot, info, error)) << error.toStdString();
  EXPECT_EQ(probe.VolumeRoot + "/.kovra-snapshots/" + info.Id, info.SnapshotRoot);
  EXPECT_TRUE(info.Id.startsWith("kovra-snap-"));
  // Read-only: nothing can be written into the snapshot.
  QFile attempt(info.SnapshotRoot + "/src/new.txt");
  EXPECT_FALSE(attempt.open(QIODevice::WriteOnly));
  EXPECT_FALSE(provider->Release(QStringLiteral("kovra-snap-foreign"), error));
  ASSERT_TRUE(provider->Release(info.Id, error)) << error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(info.SnapshotRoot));
  EXPECT_FALSE(QFileInfo::exists(info.StorageFolder));
  EXPECT_TRUE(provider->ListOwn().isEmpty());
}

TEST_F(BtrfsSnapshotTest, RunCopiesFromTheSnapshotAndSparesAForeignOne) {
  QString out;
  ASSERT_EQ(0, RunTool(btrfs_,
                       {"subvolume", "snapshot", "-r", mount_ + "/vol", mount_ + "/foreign"}, &out))
      << out.toStdString();
  const QString source = mount_ + "/vol/src/";
  const TSnapshotStatus status = TVolumeShadowCopyUtils::StartSnapshot(source);
  ASSERT_TRUE(status.Started()) << status.Reason.toStdString();
  const QString storage = TVolumeShadowCopyUtils::SnapshotStorageFolder();
  EXPECT_EQ(QDir(mount_ + "/vol").canonicalPath() + "/.kovra-snapshots", storage);

  Write(mount_ + "/vol/src/sub/data.txt", "after, and longer");
  const QString target = dir_.filePath("copy.txt");
  ASSERT_TRUE(
      TVolumeShadowCopyUtils::CopyFileFromSnapshot(source + "sub/data.txt", target, PlainCopy));
  EXPECT_EQ(QByteArray("before"), Read(target));

  TVolumeShadowCopyUtils::FinishSnapshot();
  EXPECT_FALSE(QFileInfo::exists(storage));
  EXPECT_TRUE(TVolumeShadowCopyUtils::SnapshotStorageFolder().isEmpty());
  EXPECT_EQ(QByteArray("before"), Read(mount_ + "/foreign/src/sub/data.txt"));
}

TEST_F(BtrfsSnapshotTest, ABindMountedSubfolderIsNotTakenForTheSubvolumeAboveIt) {
  QString out;
  ASSERT_EQ(0, RunTool(btrfs_, {"subvolume", "create", mount_ + "/other"}, &out))
      << out.toStdString();
  QDir().mkpath(mount_ + "/other/target");
  ASSERT_EQ(0,
            RunTool(Tool("mount"), {"--bind", mount_ + "/vol/src", mount_ + "/other/target"}, &out))
      << out.toStdString();
  bindMount_ = mount_ + "/other/target";
  // A snapshot of "other" would hold an empty mount point where the files are.
  auto provider = platform::CreateSnapshotProviderFor(bindMount_ + "/sub");
  const platform::SnapshotProbe probe = provider->Probe(bindMount_ + "/sub");
  EXPECT_FALSE(probe.Usable) << probe.VolumeRoot.toStdString();
  EXPECT_TRUE(probe.VolumeRoot.isEmpty());
}

TEST_F(BtrfsSnapshotTest, AnUnprivilegedOwnerReleasesItsReadOnlySnapshot) {
  const QString setpriv = Tool("setpriv");
  if (setpriv.isEmpty())
    GTEST_SKIP() << "setpriv not installed";
  QString out;
  ASSERT_EQ(0, RunTool(Tool("mount"), {"-o", "remount,user_subvol_rm_allowed", mount_}, &out))
      << out.toStdString();
  ASSERT_EQ(0, RunTool(btrfs_, {"subvolume", "create", mount_ + "/user"}, &out))
      << out.toStdString();
  ASSERT_EQ(0, ::chown(QFile::encodeName(mount_ + "/user").constData(), 65534, 65534));
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
  // The provider keeps its storage folder to the calling user; here the
  // calling process is root while the tool runs as the volume's owner.
  QDir().mkpath(mount_ + "/user/.kovra-snapshots");
  ASSERT_TRUE(QFile::setPermissions(mount_ + "/user/.kovra-snapshots",
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
  const platform::CommandRunner asOwner = [setpriv](const QString &program,
                                                    const QStringList &arguments, QString &output) {
    return platform::DefaultCommandRunner()(
        setpriv,
        QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + arguments,
        output);
  };
  auto provider = platform::CreateBtrfsSnapshotProvider(asOwner);
  const platform::SnapshotProbe probe = provider->Probe(mount_ + "/user");
  ASSERT_TRUE(probe.Usable) << probe.Reason.toStdString();
  platform::SnapshotInfo info;
  QString error;
  ASSERT_TRUE(provider->Create(probe.VolumeRoot, info, error)) << error.toStdString();
  EXPECT_TRUE(provider->Release(info.Id, error)) << error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(info.SnapshotRoot));
  EXPECT_TRUE(provider->ListOwn().isEmpty());
}
