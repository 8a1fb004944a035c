// The I/O cleaner against real folders and the isolated trash: leftovers of
// an interrupted run go to the trash and their settings are cleared, a
// finished archive is never taken, meta folders go only when no profile owns
// them or they are empty, and with the option off nothing is touched.
#include "engine/archive_in_progress.h"
#include "engine/io_cleaner.h"
#include "engine_fixture.h"
#include "shared/diff_variables.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "support/trash_home.h"
#include "support/user_profile.h"

#include <QDir>
#include <QFile>

#include <future>

namespace {

QString SystemLog(const QString &Settings) {
  QFile f(Settings + "logs/system/system.log");
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class IOCleanerTest : public EngineTest {
protected:
  void SetUp() override {
    testsupport::IsolatedTrashHome();
    EngineTest::SetUp();
    ProgramOptions.FUseIOCleaner = true;
    CreateProfileLists();
    ProfileList().Clear();
  }
  void TearDown() override {
    ProfileList().Clear();
    EngineTest::TearDown();
  }
  const TRestoreScope<TProgramOptions> savedProgram_{ProgramOptions};
  const TRestoreScope<TDifferentOptions> savedDifferent_{DifferentOptions};
  const TRestoreScope<TUpdateOptions> savedUpdate_{UpdateOptions};
};

TEST_F(IOCleanerTest, StartUpLeftoversGoToTheTrashAndTheirSettingsAreCleared) {
  const QString temp = tree_.file("work/archive.zip.part", "partial");
  const QString folder = tree_.folder("work/tempdir");
  tree_.file("work/tempdir/x", "x");
  const QString archive = tree_.file("work/Data.zip", "a good archive");
  tree_.file("work/Data.zip.tmp", "half an archive");
  DifferentOptions.FCompressTempFile = temp;
  DifferentOptions.FCompressTempDirectory = folder;
  UpdateOptions.FUpdateFilePath = tree_.path("work/gone-already");
  DifferentOptions.FCompressLastFileName = archive;

  TCleanUpIOUtils::Run(0, false);

  EXPECT_FALSE(QFile::exists(temp));
  EXPECT_FALSE(QDir(folder).exists());
  EXPECT_FALSE(QFile::exists(archive + ".tmp"));
  EXPECT_EQ(tree_.read("work/Data.zip"), QByteArray("a good archive"));
  EXPECT_TRUE(DifferentOptions.FCompressTempFile.isEmpty());
  EXPECT_TRUE(DifferentOptions.FCompressTempDirectory.isEmpty());
  EXPECT_TRUE(UpdateOptions.FUpdateFilePath.isEmpty());
  EXPECT_TRUE(DifferentOptions.FCompressLastFileName.isEmpty());
  const QString log = SystemLog(settings());
  EXPECT_TRUE(log.contains("I/O cleaner thread started"));
  EXPECT_TRUE(log.contains(QStringLiteral("Obsolete temporary file \"%1\" has been moved to the "
                                          "recycle bin")
                               .arg(temp)))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Obsolete temporary directory \"%1\"").arg(folder)));
  EXPECT_TRUE(log.contains("Obsolete archive file"));
  // The update folder was already gone: no line names it.
  EXPECT_FALSE(log.contains("gone-already"));
  EXPECT_TRUE(log.contains("I/O cleaner thread finished"));
}

TEST_F(IOCleanerTest, AnArchiveBeingWrittenAtACrashIsCleanedAtTheNextStart) {
  const QString archive = tree_.file("work/Data.7z", "the previous archive");
  tree_.file("work/Data.7z.tmp", "half an archive");
  ASSERT_TRUE(RecordArchiveInProgress(archive));
  // The crash: nothing of the running program survives but "settings.dat".
  DifferentOptions.FCompressLastFileName.clear();
  LoadAllSettings();
  EXPECT_EQ(DifferentOptions.FCompressLastFileName, archive);
  ProgramOptions.FUseIOCleaner = true; // the load read the file's default

  TCleanUpIOUtils::Run(0, false);
  EXPECT_FALSE(QFile::exists(archive + ".tmp"));
  EXPECT_EQ(tree_.read("work/Data.7z"), QByteArray("the previous archive"));

  // A run that ended writes the name empty again.
  ASSERT_TRUE(RecordArchiveInProgress(archive));
  ASSERT_TRUE(RecordArchiveInProgress(QString()));
  LoadAllSettings();
  EXPECT_TRUE(DifferentOptions.FCompressLastFileName.isEmpty());
}

// A profile's record of its unfinished save takes only the exact temporary
// file of an archive of ours: a link under that name, a folder, the ".tmp"
// of any other name or a relative record leave everything as it is. The
// record goes in every case.
TEST_F(IOCleanerTest, AProfilesRecordTakesOnlyTheTemporaryFileOfOurArchive) {
  const QString user = tree_.file("user/precious.7z.tmp", "the user's file");
  struct Case {
    const char *Name;
    QString Recorded;
    std::function<void()> Make;
    bool Removed;
  };
  const std::vector<Case> cases = {
      {"7z", tree_.path("dst/A.7z"), [&] { tree_.file("dst/A.7z.tmp", "half"); }, true},
      {"zip", tree_.path("dst/B.zip"), [&] { tree_.file("dst/B.zip.tmp", "half"); }, true},
      {"a link", tree_.path("dst/C.7z"),
       [&] { ASSERT_TRUE(QFile::link(user, tree_.path("dst/C.7z.tmp"))); }, false},
      {"a folder", tree_.path("dst/D.7z"), [&] { tree_.folder("dst/D.7z.tmp"); }, false},
      {"not an archive", tree_.path("dst/E.txt"), [&] { tree_.file("dst/E.txt.tmp", "x"); }, false},
      {"relative", "dst/F.7z", [&] { tree_.file("dst/F.7z.tmp", "x"); }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    c.Make();
    const QString meta = "settings/profile-meta/{11111111-2222-3333-4444-555555555555}/";
    const QString folder = tree_.path(meta);
    const QString record =
        tree_.file(meta + ArchiveInProgressFileName, c.Recorded.toUtf8() + "\r\n");
    const QString temporary =
        QDir::isAbsolutePath(c.Recorded) ? c.Recorded + ".tmp" : tree_.path(c.Recorded + ".tmp");
    EXPECT_EQ(RemoveStaleTemporaryArchivesOfAllProfiles(),
              c.Removed ? QStringList{temporary} : QStringList{});
    EXPECT_EQ(QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink(), !c.Removed);
    EXPECT_FALSE(QFileInfo::exists(record));
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the folder held the record only";
  }
  EXPECT_EQ(tree_.read("user/precious.7z.tmp"), "the user's file");
}

// On a worker the cleaning waits for its condition, and the caller awaits
// the task; a condition given up unfulfilled ends the task without
// cleaning, and with the option off no task starts.
TEST_F(IOCleanerTest, AsATaskItCleansOnceItsConditionHoldsAndIsAwaited) {
  const QString temp = tree_.file("work/archive.zip.part", "partial");
  DifferentOptions.FCompressTempFile = temp;
  {
    std::promise<void> never;
    const TWorkerTask task = TCleanUpIOUtils::Run(0, true, never.get_future().share());
    ASSERT_TRUE(task.Started());
    // The task cannot have cleaned yet: it waits for the promise.
    EXPECT_TRUE(QFile::exists(temp));
    never = std::promise<void>();
    task.WaitForFinished();
  }
  EXPECT_TRUE(QFile::exists(temp));
  EXPECT_EQ(DifferentOptions.FCompressTempFile, temp);

  std::promise<void> ready;
  const TWorkerTask task = TCleanUpIOUtils::Run(0, true, ready.get_future().share());
  EXPECT_TRUE(QFile::exists(temp));
  ready.set_value();
  task.WaitForFinished();
  EXPECT_FALSE(QFile::exists(temp));
  EXPECT_TRUE(DifferentOptions.FCompressTempFile.isEmpty());
  EXPECT_TRUE(SystemLog(settings()).contains("I/O cleaner thread finished"));

  ProgramOptions.FUseIOCleaner = false;
  EXPECT_FALSE(TCleanUpIOUtils::Run(0, true).Started());
}

TEST_F(IOCleanerTest, OptionOffTouchesNothingAndWritesNothing) {
  ProgramOptions.FUseIOCleaner = false;
  const QString temp = tree_.file("work/leftover", "x");
  DifferentOptions.FCompressTempFile = temp;
  TCleanUpIOUtils::Run(0, false);
  TCleanUpIOUtils::Run(1, false);
  EXPECT_TRUE(QFile::exists(temp));
  EXPECT_EQ(DifferentOptions.FCompressTempFile, temp);
  EXPECT_TRUE(SystemLog(settings()).isEmpty());
}

TEST_F(IOCleanerTest, MetaFoldersGoOnlyWithoutAnOwnerOrWhenEmpty) {
  const QString meta = settings() + DiffVariables::ProfileMetaFolderName;
  auto owned = testsupport::NewUserProfile();
  owned->GUID = "{11111111-2222-3333-4444-555555555555}";
  owned->SetProfileName("Owned");
  auto ownedEmpty = testsupport::NewUserProfile();
  ownedEmpty->GUID = "{AAAAAAAA-2222-3333-4444-555555555555}";
  ownedEmpty->SetProfileName("Empty");
  ProfileList().Add(std::move(owned));
  ProfileList().Add(std::move(ownedEmpty));
  QDir().mkpath(meta + "{11111111-2222-3333-4444-555555555555}");
  QFile list(meta + "{11111111-2222-3333-4444-555555555555}/include.lst");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.close();
  QDir().mkpath(meta + "{aaaaaaaa-2222-3333-4444-555555555555}");
  QDir().mkpath(meta + "{99999999-2222-3333-4444-555555555555}/old");
  QDir().mkpath(meta + "not-a-guid");
  QStringList shown;
  {
    const THookScope<TCleanUpIOHooks> hooks(CleanUpIOHooks());
    hooks->ShowStatus = [&](const QString &Line) { shown << Line; };
    hooks->ProgramClosing = [] { return true; };
    TCleanUpIOUtils::Run(1, false);
  }
  QStringList left = QDir(meta).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  left.sort();
  EXPECT_EQ(left, QStringList({"not-a-guid", "{11111111-2222-3333-4444-555555555555}"}));
  // The status lines of the deletions are of kind 5 and never shown.
  EXPECT_TRUE(shown.isEmpty());
  const QString log = SystemLog(settings());
  EXPECT_TRUE(log.contains("I/O cleaner started for profile Owned"));
  EXPECT_TRUE(log.contains("I/O cleaner finished for profile Empty"));
}

TEST_F(IOCleanerTest, StatusLinesShowOnlyWhileClosingAndNotForQuietKinds) {
  QStringList shown;
  bool closing = false;
  {
    const THookScope<TCleanUpIOHooks> hooks(CleanUpIOHooks());
    hooks->ShowStatus = [&](const QString &Line) { shown << Line; };
    hooks->ProgramClosing = [&] { return closing; };
    TCleanUpIOUtils::AddStatus("early", 1);
    closing = true;
    for (int kind : {0, 1, 2, 4, 5})
      TCleanUpIOUtils::AddStatus(QString::number(kind), kind);
  }
  EXPECT_EQ(shown, QStringList({"» 1", "» 2", "» 4"}));
}

} // namespace
