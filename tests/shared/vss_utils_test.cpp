// The run facade over a fake provider whose snapshot is a copy of the
// source tree made at snapshot time: copies must come from the snapshot,
// failures become a status, and every exit releases the snapshot.
#include "platform/last_error.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "shared/vss_utils.h"
#include "support/temp_tree.h"
#include "support/test_scopes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Drives TVolumeShadowCopyUtils from StartSnapshot to FinishSnapshot over a provider that works on
// ordinary folders. SetUp installs the provider through the factory seam; a start then reaches
// Probe, which accepts or refuses the source, and Create, which copies the volume into a numbered
// folder. SnapshotPathOf translates source paths into that folder until the snapshot is finished
// and Release deletes it. The tests keep their own pointer to the provider, and read its counters
// and its list of live snapshots to see which calls arrived.
class CopyingProvider : public platform::ISnapshotProvider {
public:
  CopyingProvider(QString volume, QString storage)
      : volume_(std::move(volume)), storage_(std::move(storage)) {}
  QString Name() const override { return QStringLiteral("copy"); }
  platform::SnapshotProbe Probe(const QString &path) override {
    // The canonical path of a folder that does not exist is empty, so such a source is refused as
    // outside too.
    const QString canonical = QDir(path).canonicalPath();
    if (!canonical.startsWith(volume_))
      return {false, QStringLiteral("outside the test volume"), {}};
    return {true, {}, volume_};
  }
  bool Create(const QString &volumeRoot, platform::SnapshotInfo &snapshot,
              QString &error) override {
    // Counts failed attempts as well, so a count of 0 proves that Create was not reached; it also
    // gives each snapshot a fresh Id, even after a release.
    ++Creates;
    // Fails before anything is copied or listed. The error code and the text travel separately,
    // and the test of a failed snapshot looks for both in the status.
    if (FailCreate) {
      platform::SetLastError(ENOSPC);
      error = QStringLiteral("no room for the snapshot");
      return false;
    }
    snapshot.Id = QStringLiteral("snap-%1").arg(Creates);
    snapshot.VolumeRoot = volumeRoot;
    snapshot.SnapshotRoot = storage_ + "/" + snapshot.Id;
    snapshot.CreatedAt = QDateTime::currentDateTimeUtc();
    QDirIterator it(volumeRoot, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString from = it.next();
      // The volume root has no closing slash, so the rest keeps its leading one:
      // <volume>/src/a.txt becomes <storage>/snap-1/src/a.txt.
      const QString to = snapshot.SnapshotRoot + from.mid(volumeRoot.size());
      // QFile::copy does not create missing folders, so the target's folder has to exist first.
      QDir().mkpath(QFileInfo(to).path());
      QFile::copy(from, to);
    }
    own_.append(snapshot);
    return true;
  }
  // Only a snapshot still in own_ is deleted and counted; a second release of the same Id answers
  // false and leaves the counter alone.
  bool Release(const QString &id, QString &error) override {
    for (qsizetype i = 0; i < own_.size(); ++i)
      if (own_[i].Id == id) {
        QDir(own_[i].SnapshotRoot).removeRecursively();
        own_.removeAt(i);
        ++Releases;
        return true;
      }
    error = QStringLiteral("not ours");
    return false;
  }
  QVector<platform::SnapshotInfo> ListOwn() const override { return own_; }

  bool FailCreate = false;
  int Creates = 0;
  int Releases = 0;

private:
  QString volume_;
  QString storage_;
  QVector<platform::SnapshotInfo> own_;
};

bool PlainCopy(const QString &from, const QString &to) {
  // QFile::copy refuses to overwrite, so an earlier target has to go first; that there is none is
  // the usual case, hence the ignored result.
  QFile::remove(to);
  return QFile::copy(from, to);
}

// A file copied out of the snapshot the way a run copies it: through the
// snapshot path of the source file; false when it has none.
bool CopyFromSnapshot(const QString &file, const QString &to) {
  const QString from = TVolumeShadowCopyUtils::SnapshotPathOf(file);
  // With an empty path PlainCopy is not called, so a target that already exists is left as it was.
  return !from.isEmpty() && PlainCopy(from, to);
}

class ShadowCopyUtilsTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.path("settings") + "/";
    StartUpState().ReadOnlyMode = false;
    tree_.file("volume/src/a.txt", "old a");
    tree_.file("volume/src/sub/b.txt", "old b");
    tree_.folder("snapshots");
    tree_.folder("out");
    // The folder must exist by now: canonicalPath would otherwise be empty, and Probe would accept
    // every path, since any text starts with an empty one.
    provider_ = std::make_shared<CopyingProvider>(QDir(tree_.path("volume")).canonicalPath(),
                                                  tree_.path("snapshots"));
    // A local copy lets the factory share ownership of the provider instead of capturing the
    // fixture.
    auto provider = provider_;
    SetSnapshotProviderFactory([provider](const QString &) { return provider; });
  }
  // Also runs after a failed ASSERT, so a snapshot left open does not reach the next test through
  // the static facade.
  void TearDown() override { TVolumeShadowCopyUtils::FinishSnapshot(); }
  QString ExceptionLog() const {
    return QString::fromUtf8(tree_.read("settings/logs/system/exceptions.log"));
  }

  TempTree tree_;
  // Constructed before SetUp changes the start-up state and destroyed only after TearDown has run.
  const TRestoreScope<TStartUpState> state_{StartUpState()};
  const testsupport::TSwitchScope<SetSnapshotProviderFactory> factory_;
  std::shared_ptr<CopyingProvider> provider_;
};

} // namespace

TEST_F(ShadowCopyUtilsTest, CopiesReadTheSnapshotNotTheLiveFile) {
  const QString source = tree_.path("volume/src") + "/";
  const TSnapshotStatus status = TVolumeShadowCopyUtils::StartSnapshot(source);
  ASSERT_TRUE(status.Started()) << status.Reason.toStdString();
  // Changed after the start, so the old text found in out/ can only come from the snapshot.
  tree_.file("volume/src/a.txt", "new a");
  tree_.file("volume/src/sub/b.txt", "new b");

  EXPECT_TRUE(CopyFromSnapshot(source + "a.txt", tree_.path("out/a.txt")));
  EXPECT_TRUE(CopyFromSnapshot(source + "sub/b.txt", tree_.path("out/b.txt")));
  EXPECT_EQ(QByteArray("old a"), tree_.read("out/a.txt"));
  EXPECT_EQ(QByteArray("old b"), tree_.read("out/b.txt"));

  TVolumeShadowCopyUtils::FinishSnapshot();
  EXPECT_TRUE(provider_->ListOwn().isEmpty());
  EXPECT_EQ(1, provider_->Releases);
  // A second finish has nothing left to release, and the counter stays at 1.
  TVolumeShadowCopyUtils::FinishSnapshot();
  EXPECT_EQ(1, provider_->Releases);
  EXPECT_FALSE(CopyFromSnapshot(source + "a.txt", tree_.path("out/c.txt")));
}

TEST_F(ShadowCopyUtilsTest, SourceRootIsRemovedOnceAsAPrefix) {
  const QString source = tree_.path("volume/src") + "/";
  ASSERT_TRUE(TVolumeShadowCopyUtils::StartSnapshot(source).Started());
  // The root occurs twice in this path and only the leading one is replaced; the second stays as
  // part of the name. No such file exists, so the mapping works on the text alone.
  const QString snapshot = TVolumeShadowCopyUtils::SnapshotPathOf(source + "x" + source + "y");
  EXPECT_TRUE(snapshot.endsWith("/src/x" + source + "y")) << snapshot.toStdString();
  EXPECT_TRUE(snapshot.startsWith(tree_.path("snapshots")));

  // A file outside the source root is never mapped to some other file.
  EXPECT_FALSE(CopyFromSnapshot(tree_.path("volume/other.txt"), tree_.path("out/o.txt")));
  EXPECT_FALSE(QFile::exists(tree_.path("out/o.txt")));
  // Names compare with case: a differently written root is outside.
  EXPECT_TRUE(TVolumeShadowCopyUtils::SnapshotPathOf(source.toUpper() + "a.txt").isEmpty());
}

TEST_F(ShadowCopyUtilsTest, UnsupportedSourceIsAStatusWithoutInitialisation) {
  const TSnapshotStatus status = TVolumeShadowCopyUtils::StartSnapshot(tree_.path("out"));
  EXPECT_EQ(TSnapshotState::ssUnavailable, status.State);
  EXPECT_EQ(QStringLiteral("outside the test volume"), status.Reason);
  // The refusal comes from Probe, so the state is ssUnavailable; ssFailed is for a source that was
  // accepted and whose snapshot then could not be made.
  EXPECT_EQ(0, provider_->Creates);
  EXPECT_TRUE(ExceptionLog().contains("[Error] Volume Shadow Copy can not be used for \"" +
                                      tree_.path("out") + "\": outside the test volume"));
  EXPECT_FALSE(CopyFromSnapshot(tree_.path("out/x"), tree_.path("out/y")));
}

TEST_F(ShadowCopyUtilsTest, FailedSnapshotIsAStatusAndLeavesNothing) {
  provider_->FailCreate = true;
  const TSnapshotStatus status =
      TVolumeShadowCopyUtils::StartSnapshot(tree_.path("volume/src") + "/");
  EXPECT_EQ(TSnapshotState::ssFailed, status.State);
  // This wording comes from the ENOSPC that Create leaves as the last error; the provider's own
  // text is checked separately below.
  EXPECT_TRUE(status.Reason.contains("VSS: Insufficient storage available"))
      << status.Reason.toStdString();
  EXPECT_TRUE(status.Reason.contains("no room for the snapshot"));
  EXPECT_TRUE(
      ExceptionLog().contains("[Error] Volume Shadow Copy error while initialisation of "
                              "VolumeShadowCopy.CreateSnapshotSet: "
                              "TVolumeShadowCopy.DoSnapshotSet:VssRizeroComponents.DoSnapshotSet "
                              "(VSS: Insufficient storage available): no room for the snapshot"));
  EXPECT_TRUE(provider_->ListOwn().isEmpty());
  EXPECT_TRUE(TVolumeShadowCopyUtils::SnapshotPathOf(tree_.path("volume/src/a.txt")).isEmpty());
}

TEST_F(ShadowCopyUtilsTest, ASecondStartReleasesTheFirstSnapshot) {
  const QString source = tree_.path("volume/src") + "/";
  ASSERT_TRUE(TVolumeShadowCopyUtils::StartSnapshot(source).Started());
  ASSERT_TRUE(TVolumeShadowCopyUtils::StartSnapshot(source).Started());
  // One live snapshot and one release after two starts: the second start gave back the first
  // snapshot, and TearDown releases the other.
  EXPECT_EQ(1, provider_->ListOwn().size());
  EXPECT_EQ(1, provider_->Releases);
}

TEST_F(ShadowCopyUtilsTest, FinishWithoutStartDoesNothing) {
  TVolumeShadowCopyUtils::FinishSnapshot();
  EXPECT_EQ(0, provider_->Releases);
  EXPECT_FALSE(QFile::exists(tree_.path("settings/logs/system/exceptions.log")));
}
