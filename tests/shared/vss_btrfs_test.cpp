// Real snapshots on a loop-mounted btrfs image: the provider finds the
// subvolume, the run facade copies from a read-only snapshot while the live
// file changes, releases only its own snapshot and leaves a foreign one.
// Needs root, loop devices and btrfs-progs; skips with the reason otherwise
// (fails in CI).
#include "platform/raw_names.h"
#include "platform/snapshot_provider.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "shared/vss_utils.h"
#include "support/mounts.h"
#include "support/privileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::RunTool;

QString Tool(const char *name) {
  return testsupport::SystemTool(QString::fromLatin1(name));
}

bool PlainCopy(const QString &from, const QString &to) {
  QFile::remove(to);
  return QFile::copy(from, to);
}

// A file copied out of the snapshot the way a run copies it: through the
// snapshot path of the source file; false when it has none.
bool CopyFromSnapshot(const QString &file, const QString &to) {
  const QString from = TVolumeShadowCopyUtils::SnapshotPathOf(file);
  return !from.isEmpty() && PlainCopy(from, to);
}

class BtrfsSnapshotTest : public ::testing::Test {
protected:
  void SetUp() override {
    btrfs_ = Tool("btrfs");
    if (btrfs_.isEmpty())
      KV_SKIP_OR_FAIL("btrfs-progs is not installed");
    QString why;
    if (!volume_.SetUp(QStringLiteral("btrfs"), 256LL * 1024 * 1024, QString(), &why))
      KV_SKIP_OR_FAIL(why);
    mount_ = volume_.MountPoint();
    QString out;
    ASSERT_EQ(0, RunTool(btrfs_, {"subvolume", "create", mount_ + "/vol"}, &out))
        << out.toStdString();
    QDir().mkpath(mount_ + "/vol/src/sub");
    Write(mount_ + "/vol/src/sub/data.txt", "before");
    StartUpState().SettingsFolder = dir_.filePath("settings") + "/";
  }

  void TearDown() override { TVolumeShadowCopyUtils::FinishSnapshot(); }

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
  // Declared after the folder: taken down (unmount, detach) before it goes.
  testsupport::LoopFilesystem volume_;
  testsupport::ScopedMount bindMount_;
  QString btrfs_, mount_;
  const TRestoreScope<TStartUpState> state_{StartUpState()};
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

// A source below a folder whose name is not UTF-8 (held as text, each odd
// byte a lone surrogate) lies on btrfs all the same and gets its snapshot.
TEST_F(BtrfsSnapshotTest, ASourceBelowAFolderWhoseNameIsNotUtf8GetsItsSnapshot) {
  const QByteArray folder = StringToRawName(mount_) + "/vol/caf\xE9 \xFF";
  const QByteArray raw = folder + "/src";
  ASSERT_EQ(0, ::mkdir(folder.constData(), 0700));
  ASSERT_EQ(0, ::mkdir(raw.constData(), 0700));
  const QString source = RawNameToString(raw);
  auto provider = platform::CreateSnapshotProviderFor(source);
  EXPECT_EQ(QStringLiteral("btrfs"), provider->Name());
  const platform::SnapshotProbe probe = provider->Probe(source);
  ASSERT_TRUE(probe.Usable) << probe.Reason.toStdString();
  EXPECT_EQ(QDir(mount_ + "/vol").canonicalPath(), probe.VolumeRoot);
}

TEST_F(BtrfsSnapshotTest, RunCopiesFromTheSnapshotAndSparesAForeignOne) {
  QString out;
  ASSERT_EQ(0, RunTool(btrfs_,
                       {"subvolume", "snapshot", "-r", mount_ + "/vol", mount_ + "/foreign"}, &out))
      << out.toStdString();
  const QString source = mount_ + "/vol/src/";
  const TSnapshotStatus status = TVolumeShadowCopyUtils::StartSnapshot(source);
  ASSERT_TRUE(status.Started()) << status.Reason.toStdString();
  const QString storage = QDir(mount_ + "/vol").canonicalPath() + "/.kovra-snapshots";
  EXPECT_TRUE(QFileInfo(storage).isDir());

  Write(mount_ + "/vol/src/sub/data.txt", "after, and longer");
  const QString target = dir_.filePath("copy.txt");
  ASSERT_TRUE(CopyFromSnapshot(source + "sub/data.txt", target));
  EXPECT_EQ(QByteArray("before"), Read(target));

  TVolumeShadowCopyUtils::FinishSnapshot();
  EXPECT_FALSE(QFileInfo::exists(storage));
  EXPECT_TRUE(TVolumeShadowCopyUtils::SnapshotPathOf(source + "sub/data.txt").isEmpty());
  EXPECT_EQ(QByteArray("before"), Read(mount_ + "/foreign/src/sub/data.txt"));
}

TEST_F(BtrfsSnapshotTest, ABindMountedSubfolderIsNotTakenForTheSubvolumeAboveIt) {
  QString out;
  ASSERT_EQ(0, RunTool(btrfs_, {"subvolume", "create", mount_ + "/other"}, &out))
      << out.toStdString();
  QDir().mkpath(mount_ + "/other/target");
  QString why;
  ASSERT_TRUE(bindMount_.Bind(QFile::encodeName(mount_ + "/vol/src"),
                              QFile::encodeName(mount_ + "/other/target"), &why))
      << why.toStdString();
  const QString bound = mount_ + "/other/target";
  // A snapshot of "other" would hold an empty mount point where the files are.
  auto provider = platform::CreateSnapshotProviderFor(bound + "/sub");
  const platform::SnapshotProbe probe = provider->Probe(bound + "/sub");
  EXPECT_FALSE(probe.Usable) << probe.VolumeRoot.toStdString();
  EXPECT_TRUE(probe.VolumeRoot.isEmpty());
}

TEST_F(BtrfsSnapshotTest, AnUnprivilegedOwnerReleasesItsReadOnlySnapshot) {
  const QString setpriv = Tool("setpriv");
  if (setpriv.isEmpty())
    KV_SKIP_OR_FAIL("setpriv not installed");
  QString out;
  ASSERT_TRUE(volume_.Remount("user_subvol_rm_allowed", &out)) << out.toStdString();
  ASSERT_EQ(0, RunTool(btrfs_, {"subvolume", "create", mount_ + "/user"}, &out))
      << out.toStdString();
  ASSERT_EQ(0, ::chown(QFile::encodeName(mount_ + "/user").constData(), 65534, 65534));
  // The volume's owner must reach the mount point.
  ASSERT_TRUE(QFile::setPermissions(QFileInfo(mount_).absolutePath(),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther));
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

// A run killed while it held a snapshot leaves it behind (its provider and
// its locks are gone). The next snapshot of the volume releases it, and
// keeps a snapshot that a live provider still uses and one not of ours.
TEST_F(BtrfsSnapshotTest, AStaleSnapshotOfAKilledRunIsReleasedByTheNextOne) {
  const QString root = QDir(mount_ + "/vol").canonicalPath();
  platform::SnapshotInfo stale, live, fresh;
  QString error;
  auto killed = platform::CreateSnapshotProviderFor(root);
  ASSERT_TRUE(killed->Create(root, stale, error)) << error.toStdString();
  auto running = platform::CreateSnapshotProviderFor(root);
  ASSERT_TRUE(running->Create(root, live, error)) << error.toStdString();
  killed.reset();
  QString out;
  const QString other = root + "/.kovra-snapshots/kovra-snap-someone-else";
  ASSERT_EQ(0, RunTool(btrfs_, {"subvolume", "snapshot", "-r", root, other}, &out))
      << out.toStdString();

  auto next = platform::CreateSnapshotProviderFor(root);
  ASSERT_TRUE(next->Create(root, fresh, error)) << error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(stale.SnapshotRoot));
  EXPECT_TRUE(QFileInfo::exists(live.SnapshotRoot));
  EXPECT_TRUE(QFileInfo::exists(other));
  EXPECT_EQ(QByteArray("before"), Read(live.SnapshotRoot + "/src/sub/data.txt"));

  EXPECT_TRUE(running->Release(live.Id, error)) << error.toStdString();
  EXPECT_TRUE(next->Release(fresh.Id, error)) << error.toStdString();
  ASSERT_EQ(0, RunTool(btrfs_, {"subvolume", "delete", other}, &out)) << out.toStdString();
  EXPECT_EQ(QStringList(), QDir(root + "/.kovra-snapshots")
                               .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
