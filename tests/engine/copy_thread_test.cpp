// Whole runs of the copy thread on real folders: every copy mode over one
// fixture with the destination compared entry by entry (names, bytes, times,
// modes, links), the parallel loop against the single one, versions in the
// backup folder, and the faults a run meets: a copy that breaks off, a source
// that vanishes, a folder the user may not write, a full disk, a process
// killed in the middle of a large copy.
#include "engine/archive_bit.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/copy_thread.h"
#include "engine/read_ahead.h"
#include "engine/run_log.h"
#include "engine/run_planning.h"
#include "engine/run_temp_names.h"
#include "engine/rotation_settling.h"
#include "engine/test_seams.h"
#include "engine/version_rotation.h"
#include "listing_fixture.h"
#include "platform/by_path.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/lasting_identity.h"
#include "platform/temp_files.h"
#include "platform/test_seams.h"
#include "shared/clock.h"
#include "shared/main_flags.h"
#include "shared/test_seams.h"
#include "shared/thread_string_list.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/settings_keys.h"
#include "support/comparison_trees.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/test_files.h"
#include "support/test_scopes.h"
#include "support/thread_refusal.h"
#include "support/trash_home.h"
#include "support/unprivileged.h"
#include "support/user_profile.h"
#include "support/wait_for.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/xattr.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace {

std::string Text(const QStringList &Lines) {
  return Lines.join('\n').toStdString();
}

bool HasTempFiles(const QStringList &TreeLines) {
  return std::any_of(TreeLines.begin(), TreeLines.end(), [](const QString &Line) {
    return Line.section('/', -1).startsWith(QLatin1String(platform::kCopyTempPrefix));
  });
}

// Reads the inotify descriptor Watch until an entry whose name Match
// accepts is made; its name, empty when the reading failed first or
// nothing happened within the limit.
QByteArray WaitForCreated(int Watch, const std::function<bool(const char *)> &Match) {
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    pollfd pfd{Watch, POLLIN, 0};
    if (::poll(&pfd, 1, testsupport::kWaitLimitMs) <= 0)
      return {};
    const ssize_t got = ::read(Watch, buffer, sizeof(buffer));
    if (got <= 0)
      return {};
    for (char *p = buffer; p < buffer + got;) {
      const auto *event = reinterpret_cast<const inotify_event *>(p);
      if (event->len && Match(event->name))
        return QByteArray(event->name);
      p += sizeof(inotify_event) + event->len;
    }
  }
}

class CopyRunTest : public EngineTest {
protected:
  void SetUp() override {
    testsupport::IsolatedTrashHome();
    EngineTest::SetUp();
    GeneralOptions.FLogType = elLogEverything;
    TimeShiftOptions = DefaultOptionRecords().TimeShift;
    FileProcessingOptions.FMoveFilesToBin = false;
    runLog_.Clear();
    // Times here show every change of a file (a test's files are written
    // just before its run).
    CopyTestHooks().TimeGranularity = [] { return qint64(0); };
    profile_.SetProfileName("Copy");
    profile_.SetSourceDirectory(QFile::decodeName(src_.root()));
    profile_.SetDestinationDirectory(QFile::decodeName(dst_.root()));
    profile_.ProfilePriority = 2;
    // The profile's records (its temporary names) in the test's settings.
    profile_.ProfileMetaDirectory = settings() + "meta/copy/";
  }
  void TearDown() override {
    runLog_.Clear();
    EngineTest::TearDown();
  }

  // The shared trees, with a file mode and a link to copy as well.
  void BuildFixture() {
    testsupport::BuildComparisonTrees(src_, dst_, kBaseTime);
    ::chmod(src_.path("sub/a.txt").constData(), 0640);
    ASSERT_EQ(::symlink("same.txt", src_.path("link").constData()), 0);
    struct timespec times[2] = {{kBaseTime, 0}, {kBaseTime, 0}};
    ::utimensat(AT_FDCWD, src_.path("link").constData(), times, AT_SYMLINK_NOFOLLOW);
  }

  // Plans the run as preparation does, in a session of the profile made the
  // active run (what its killed runs left goes first, by its records).
  TRunPlanResult Plan() {
    TRunSession &session = ActivateRun(profile_);
    BeginRunTempNames(session, false);
    BeginRunVersions(session, false);
    return PrepareProfileRunData(session, false, false);
  }
  TProcessFileList *Planned() const { return ActiveRunSession()->FileList.get(); }

  // What someone does to a source file once its copy is complete: saves
  // "saved.txt" anew (a new version renamed over it, as editors save) and
  // writes "written.txt" in place, same length, modified at WrittenTime.
  void SaveAnew(const TFileEntry_CopyProcess &Entry, qint64 WrittenTime) {
    const QString name = Entry.sSourceDirItem().section('/', -1);
    if (name == "saved.txt") {
      src_.file("saved.txt.new", "second version", kBaseTime);
      EXPECT_EQ(
          ::rename(src_.path("saved.txt.new").constData(), src_.path("saved.txt").constData()), 0);
    } else if (name == "written.txt") {
      src_.file("written.txt", "FIRST VERSION", WrittenTime);
    }
  }

  // Plans the run, lets Between change the disk, then runs the copy thread
  // to its end.
  void Run(TCopyModes Mode, bool Parallel = false, const std::function<void()> &Between = {}) {
    profile_.CopyMode = Mode;
    const TRunPlanResult plan = Plan();
    ASSERT_EQ(plan.Error, ppeNone);
    if (Between)
      Between();
    ActiveRunSession()->MultiThread = Parallel;
    Figures().iThreadCount = 8;
    TCopyProcessThread thread(*ActiveRunSession());
    int finishedSignals = 0;
    QObject::connect(&thread, &TCopyProcessThread::processingFinished, [&] { ++finishedSignals; });
    thread.Start();
    thread.WaitFor();
    EXPECT_EQ(finishedSignals, 1);
    versionFolder_ = thread.RizeroDirectoryNew();
    EndRunTempNames(*ActiveRunSession());
  }

  QString Log() const { return runLog_.Text(); }
  // The profile keeps Count versions in the folder of Backups.
  void KeepVersionsIn(const RawTree &Backups, int Count) {
    profile_.RizeroDirectoryEnabled = true;
    profile_.SetRizeroDirectory(QFile::decodeName(Backups.root()));
    profile_.SetRizeroCount(Count);
  }

  // Watches the destination's root for new entries (Watch) and runs a
  // simple copy in a child process, which parks after the first chunk of
  // its large file until it is killed; Named: with named temporary files.
  // The child's id, -1 when nothing could be started.
  pid_t StartParkedRun(int &Watch, bool Named) {
    Watch = ::inotify_init1(IN_CLOEXEC);
    if (Watch < 0 || ::inotify_add_watch(Watch, dst_.root().constData(), IN_CREATE) < 0)
      return -1;
    const pid_t child = ::fork();
    if (child == 0) {
      if (Named)
        platform::SetUnnamedTempFilesAllowed(false);
      CopyCoreHooks().LargeFileStarted = [](TDateTime) { PauseRequested = true; };
      Run(TCopyModes::_SimpleCopy);
      ::_exit(0);
    }
    return child;
  }

  // Source and destination anew, in the folder of Fresh.
  void FreshTrees(const TempTree &Fresh) {
    src_.~RawTree();
    dst_.~RawTree();
    new (&src_) RawTree(QFile::encodeName(Fresh.root()) + "/src");
    new (&dst_) RawTree(QFile::encodeName(Fresh.root()) + "/dst");
    profile_.SetSourceDirectory(QFile::decodeName(src_.root()));
    profile_.SetDestinationDirectory(QFile::decodeName(dst_.root()));
    runLog_.Clear();
  }

  RawTree src_{QFile::encodeName(tree_.root()) + "/src"};
  RawTree dst_{QFile::encodeName(tree_.root()) + "/dst"};
  testsupport::TUserProfile profile_;
  QString versionFolder_;
  const TRestoreScope<TTimeShiftOptions> savedShift_{TimeShiftOptions};
  const TRestoreScope<TFileProcessingOptions> savedFileOptions_{FileProcessingOptions};
  const TRestoreScope<TEventLogging> savedLogType_{GeneralOptions.FLogType};
  // The run's lines stay in runLog_.
  const testsupport::TFlagScope<std::atomic<bool>> queueRunning_{QueueRunning, true};
  const testsupport::TFlagScope<TRunFlag> paused_{PauseRequested};
  const TRestoreScope<TCopyCoreHooks> copyHooks_{CopyCoreHooks()};
  const TRestoreScope<TCopyTestHooks> copyTestHooks_{CopyTestHooks()};
  // The probes and faults the tests switch on are off at both ends.
  const testsupport::TSwitchScope<SetArchiveBitResetHook> archiveBitHook_;
  const testsupport::TSwitchScope<platform::SetCopyFailAfterBytes> failAfter_{-1, -1};
  const testsupport::TSwitchScope<platform::SetCopyDamaged> damaged_;
  const testsupport::TSwitchScope<platform::SetUnnamedTempFilesAllowed> unnamedTemp_{true, true};
};

struct ModeCase {
  TCopyModes Mode;
  QStringList Destination;
  QStringList Source; // empty: the source must be unchanged
};

const QStringList kSourceFixture = {"empty/",
                                    "keptempty/",
                                    "link -> same.txt",
                                    "new.txt = new @0 #644",
                                    "newer.txt = newer! @100 #644",
                                    "older.txt = older @0 #644",
                                    "same.txt = same @0 #644",
                                    "sub/",
                                    "sub/a.txt = a @0 #640"};

TEST_F(CopyRunTest, EveryCopyModeGivesTheExpectedTrees) {
  const QStringList copied = {"link -> same.txt", "new.txt = new @0 #644",
                              "newer.txt = newer! @100 #644", "sub/", "sub/a.txt = a @0 #640"};
  const QStringList extras = {"destempty/", "extra.txt = extra @0 #644", "extradir/",
                              "extradir/x.txt = x @0 #644"};
  const auto sorted = [](QStringList L) {
    std::sort(L.begin(), L.end(),
              [](const QString &A, const QString &B) { return A.toUtf8() < B.toUtf8(); });
    return L;
  };
  const QStringList kept = {"empty/", "keptempty/", "same.txt = same @0 #644"};
  const std::vector<ModeCase> cases = {
      {TCopyModes::_SimpleCopy,
       sorted(kept + copied + extras + QStringList{"older.txt = older! @100 #644"}),
       {}},
      {TCopyModes::_ExactCopy,
       sorted(kept + copied + QStringList{"older.txt = older! @100 #644"}),
       {}},
      {TCopyModes::_Mirroring,
       sorted(kept + copied + QStringList{"older.txt = older @0 #644"}),
       {}},
      {TCopyModes::_Move,
       sorted(kept + copied + extras + QStringList{"older.txt = older! @100 #644"}),
       {"keptempty/", "older.txt = older @0 #644", "same.txt = same @0 #644"}},
      {TCopyModes::_ExactMove,
       sorted(kept + copied + QStringList{"older.txt = older! @100 #644"}),
       {"keptempty/", "older.txt = older @0 #644", "same.txt = same @0 #644"}},
      {TCopyModes::_Synchronise,
       sorted(kept + copied + extras + QStringList{"older.txt = older! @100 #644"}),
       sorted(QStringList{"destempty/", "extra.txt = extra @0 #644", "extradir/",
                          "extradir/x.txt = x @0 #644", "older.txt = older! @100 #644", "empty/",
                          "keptempty/", "link -> same.txt", "new.txt = new @0 #644",
                          "newer.txt = newer! @100 #644", "same.txt = same @0 #644", "sub/",
                          "sub/a.txt = a @0 #640"})},
  };
  for (const ModeCase &c : cases) {
    SCOPED_TRACE(EnumToName(c.Mode).toStdString());
    TempTree fresh;
    FreshTrees(fresh);
    BuildFixture();
    Run(c.Mode);
    EXPECT_EQ(Text(Tree(dst_.root())), Text(c.Destination)) << Text(QStringList{Log()});
    EXPECT_EQ(Text(Tree(src_.root())), Text(c.Source.isEmpty() ? kSourceFixture : c.Source));
    EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
  }
}

// The pool's workers get no thread (the system refuses them): the copy
// thread, the pool's first worker, takes their shares and copies every
// entry itself.
TEST_F(CopyRunTest, APoolWithoutThreadsCopiesEverythingOnTheCopyThread) {
  QStringList expected;
  for (int i = 0; i < 40; ++i) {
    const QString name = QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
    src_.file(name.toUtf8(), name.toUtf8(), kBaseTime);
    expected << name + " = " + name + " @0 #644";
  }
  profile_.CopyMode = TCopyModes::_SimpleCopy;
  ASSERT_EQ(Plan().Error, ppeNone);
  Session().MultiThread = true;
  Figures().iThreadCount = 8;
  {
    // The copy thread itself is given; every worker after it is refused.
    const testsupport::TThreadRefusal refusal(testsupport::TThreadRefusal::AfterFirst(1));
    TCopyProcessThread thread(Session());
    ASSERT_TRUE(thread.Start());
    thread.WaitFor();
    EXPECT_GE(refusal.Refused(), 1);
  }
  EXPECT_EQ(Text(Tree(dst_.root())), Text(expected));
  EXPECT_TRUE(Log().contains("Multiple threads started")) << Log().toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
  EXPECT_EQ(Figures().iAllFilesProcessedCnt.load(), 40);
}

TEST_F(CopyRunTest, ParallelLoopGivesTheSameDestinationAsTheSingleLoop) {
  for (int d = 0; d < 12; ++d)
    for (int f = 0; f < 25; ++f)
      src_.file(QStringLiteral("d%1/e%2/f%3.txt").arg(d).arg(d % 3).arg(f).toUtf8(),
                QByteArray::number(d * 100 + f), kBaseTime + f);
  src_.folder("d0/void");
  for (int f = 0; f < 40; ++f)
    dst_.file(QStringLiteral("old%1/g%2.txt").arg(f % 4).arg(f).toUtf8(), "gone", kBaseTime);
  dst_.file("d1/e1/f3.txt", "stale", kBaseTime - 10);

  RawTree second{QFile::encodeName(tree_.root()) + "/dst2"};
  for (int f = 0; f < 40; ++f)
    second.file(QStringLiteral("old%1/g%2.txt").arg(f % 4).arg(f).toUtf8(), "gone", kBaseTime);
  second.file("d1/e1/f3.txt", "stale", kBaseTime - 10);

  Run(TCopyModes::_ExactCopy, false);
  const QStringList single = Tree(dst_.root());
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
  profile_.SetDestinationDirectory(QFile::decodeName(second.root()));
  runLog_.Clear();
  Run(TCopyModes::_ExactCopy, true);
  EXPECT_TRUE(Log().contains("Multiple threads started")) << Log().toStdString();
  EXPECT_EQ(Text(Tree(second.root())), Text(single));
  EXPECT_EQ(Text(Tree(second.root())), Text(Tree(src_.root())));
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

TEST_F(CopyRunTest, VersionsLandInNumberedBackupFoldersWithTheirPaths) {
  RawTree backups{QFile::encodeName(tree_.root()) + "/backups"};
  KeepVersionsIn(backups, 2);
  src_.file("doc.txt", "v2", kBaseTime + 10);
  dst_.file("doc.txt", "v1", kBaseTime);
  dst_.file("sub/extra.txt", "extra", kBaseTime);
  Run(TCopyModes::_ExactCopy);
  const QByteArray inVersion = backups.root() + "/1. Rizero" + dst_.root();
  EXPECT_EQ(Text(Tree(inVersion)),
            Text({"doc.txt = v1 @0 #644", "sub/", "sub/extra.txt = extra @0 #644"}));
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"doc.txt = v2 @10 #644"}));
  EXPECT_TRUE(Log().contains("File copied to backup directory")) << Log().toStdString();

  // Two more runs: the oldest version is rotated out, after the new files
  // were on disk, and no hidden leftover stays in the backup folder.
  for (int run = 3; run <= 4; ++run) {
    src_.file("doc.txt", "v" + QByteArray::number(run), kBaseTime + 10 * run);
    Run(TCopyModes::_ExactCopy);
  }
  EXPECT_EQ(Text(Tree(backups.root() + "/1. Rizero" + dst_.root())),
            Text({"doc.txt = v2 @10 #644"}));
  EXPECT_EQ(Text(Tree(backups.root() + "/2. Rizero" + dst_.root())),
            Text({"doc.txt = v3 @30 #644"}));
  QDir base(QFile::decodeName(backups.root()));
  EXPECT_EQ(base.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"1. Rizero", "2. Rizero"}));
}

// A file the run finds to hold its source's bytes already gets no version.
// Where its source is written to between that comparison and its copy
// (the same length, another time), the copy keeps the version of what it
// replaces in the moment before it takes its name: calm.txt, only touched,
// keeps none; same.txt keeps "same", the one version the log names.
TEST_F(CopyRunTest, AFileFoundTheSameThatChangesBeforeItsCopyGetsItsVersionThen) {
  RawTree backups{QFile::encodeName(tree_.root()) + "/backups"};
  KeepVersionsIn(backups, 2);
  src_.file("calm.txt", "calm", kBaseTime + 10);
  dst_.file("calm.txt", "calm", kBaseTime);
  src_.file("same.txt", "same", kBaseTime + 10);
  dst_.file("same.txt", "same", kBaseTime);
  const TRestoreScope beforeEntry(CopyTestHooks().BeforeEntry,
                                  [&](const TFileEntry_CopyProcess &Entry) {
                                    if (Entry.sSourceDirItem().endsWith(QLatin1String("/same.txt")))
                                      src_.file("same.txt", "SAME", kBaseTime + 20);
                                  });
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Text(Tree(backups.root() + "/1. Rizero" + dst_.root())),
            Text({"same.txt = same @0 #644"}));
  EXPECT_EQ(Text(Tree(dst_.root())),
            Text({"calm.txt = calm @10 #644", "same.txt = SAME @20 #644"}));
  EXPECT_EQ(Log().count("File copied to backup directory"), 1) << Log().toStdString();
  EXPECT_TRUE(Log().contains("File copied to backup directory: " +
                             QFile::decodeName(dst_.path("same.txt"))))
      << Log().toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

// A file system whose times change only coarsely (here an hour, as FAT's
// two seconds or a kernel's tick would) hides a change of the source
// within one tick: a file found to hold its source's bytes, whose source
// was written within the tick before the comparison, keeps its version all
// the same. Its source is written again after the comparison with as many
// bytes and its old times: the copy still takes it, and what it replaces is
// kept.
TEST_F(CopyRunTest, AChangeWithinOneTickOfTheSourcesTimesStillKeepsAVersion) {
  RawTree backups{QFile::encodeName(tree_.root()) + "/backups"};
  KeepVersionsIn(backups, 2);
  CopyTestHooks().TimeGranularity = [] { return qint64(1) << 62; };
  src_.file("same.txt", "same", kBaseTime + 10);
  dst_.file("same.txt", "same", kBaseTime);
  const TRestoreScope beforeEntry(CopyTestHooks().BeforeEntry,
                                  [&](const TFileEntry_CopyProcess &Entry) {
                                    if (Entry.sSourceDirItem().endsWith(QLatin1String("/same.txt")))
                                      src_.file("same.txt", "SAME", kBaseTime + 10);
                                  });
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"same.txt = SAME @10 #644"}));
  EXPECT_EQ(Text(Tree(backups.root() + "/1. Rizero" + dst_.root())),
            Text({"same.txt = same @0 #644"}));
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

// Keeping a file in place that fails halfway (here once it has given the
// file its source's mode) leaves the file changed by the run alone, with
// its source's bytes: the copy that follows replaces it, and it keeps no
// version, named or counted.
TEST_F(CopyRunTest, AFileWhoseKeepingInPlaceFailsHalfwayKeepsNoVersion) {
  RawTree backups{QFile::encodeName(tree_.root()) + "/backups"};
  KeepVersionsIn(backups, 2);
  src_.file("same.txt", "same", kBaseTime + 10);
  dst_.file("same.txt", "same", kBaseTime);
  ASSERT_EQ(::chmod(dst_.path("same.txt").constData(), 0600), 0);
  const testsupport::TSwitchScope<platform::SetKeepInPlaceFailAfter> halfway{1, -1};
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"same.txt = same @10 #644"}));
  EXPECT_EQ(Text(Tree(backups.root())), Text({})) << Log().toStdString();
  EXPECT_FALSE(Log().contains("File copied to backup directory")) << Log().toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

TEST_F(CopyRunTest, AFailedVersionKeepsTheFileItShouldHaveProtected) {
  RawTree backups{QFile::encodeName(tree_.root()) + "/backups"};
  backups.file("1. Rizero", "a file where the version folder should go", kBaseTime);
  profile_.RizeroDirectoryEnabled = true;
  profile_.SetRizeroDirectory(QFile::decodeName(backups.root()));
  profile_.SetRizeroCount(1);
  src_.file("doc.txt", "new", kBaseTime + 10);
  dst_.file("doc.txt", "old", kBaseTime);
  dst_.file("extra.txt", "extra", kBaseTime);
  Run(TCopyModes::_ExactCopy);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"doc.txt = old @0 #644", "extra.txt = extra @0 #644"}));
  EXPECT_TRUE(Log().contains("Could not create directory")) << Log().toStdString();
  EXPECT_GE(ActiveRunSession()->QueueTotals().Errors.load(), 2);
}

// The names of Folder's entries that begin with Prefix.
QStringList NamesStartingWith(const QByteArray &Folder, const char *Prefix) {
  QStringList names;
  if (DIR *dir = ::opendir(Folder.constData())) {
    while (const dirent *de = ::readdir(dir))
      if (std::strncmp(de->d_name, Prefix, std::strlen(Prefix)) == 0)
        names << QString::fromUtf8(de->d_name);
    ::closedir(dir);
  }
  names.sort();
  return names;
}

// A full set of versions: the rotation retires "1. Rizero" under a hidden
// name at the start and the run removes it at its end, in the base folder
// it held since. Between the two the base, or the retired folder in it, is
// replaced by a link to an outside folder holding the same hidden name, or
// the retired folder by another folder: nothing but the retired folder
// goes, and the run names the change with one error. A folder of a retired
// folder's name without a rotation's note in it is the user's: left alone,
// and the set rotates beside it. A link of that name is no rotation's and
// changes nothing.
TEST_F(CopyRunTest, RetiredVersionsGoOnlyFromTheBaseFolderTheRotationHeld) {
  enum class Change { None, BaseSwapped, RetiredSwapped, RetiredReplaced };
  enum class Leftover { None, Link, Folder };
  const struct {
    const char *Name;
    Change What;
    Leftover Left;
  } cases[] = {
      {"a plain full set", Change::None, Leftover::None},
      {"a link of a retired folder's name", Change::None, Leftover::Link},
      {"a user's folder of a retired folder's name", Change::None, Leftover::Folder},
      {"the base swapped for a link", Change::BaseSwapped, Leftover::None},
      {"the retired folder swapped for a link", Change::RetiredSwapped, Leftover::None},
      {"the retired folder replaced by another folder", Change::RetiredReplaced, Leftover::None},
  };
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray top =
        QFile::encodeName(tree_.root()) + "/retire-" + QByteArray::number(round++);
    ::mkdir(top.constData(), 0755);
    RawTree src(top + "/src"), dst(top + "/dst"), backups(top + "/backups"),
        outside(top + "/outside");
    src.file("doc.txt", "new", kBaseTime + 10);
    dst.file("doc.txt", "old", kBaseTime);
    backups.file("1. Rizero/oldest.txt", "oldest", kBaseTime);
    backups.file("2. Rizero/newer.txt", "newer", kBaseTime);
    outside.file("keep.txt", "outside", kBaseTime);
    if (c.Left == Leftover::Folder)
      backups.file(".retired-killed-1. Rizero/deep/old.txt", "made by the user", kBaseTime);
    if (c.Left == Leftover::Link) {
      ASSERT_EQ(::symlink(outside.root().constData(),
                          backups.path(".retired-link-2. Rizero").constData()),
                0);
    }
    profile_.SetSourceDirectory(QFile::decodeName(src.root()));
    profile_.SetDestinationDirectory(QFile::decodeName(dst.root()));
    profile_.RizeroDirectoryEnabled = true;
    profile_.SetRizeroDirectory(QFile::decodeName(backups.root()));
    profile_.SetRizeroCount(2);
    runLog_.Clear();

    QByteArray retired;
    const TRestoreScope beforeEntry(
        CopyTestHooks().BeforeEntry, [&](const TFileEntry_CopyProcess &) {
          if (c.What == Change::None || !retired.isEmpty())
            return;
          const QStringList names = NamesStartingWith(backups.root(), ".retired-");
          ASSERT_EQ(names.size(), 1);
          retired = names.first().toUtf8();
          // The outside folder holds a folder of the retired name.
          ::mkdir(outside.path(retired).constData(), 0755);
          outside.file(retired + "/inside.txt", "outside", kBaseTime);
          if (c.What == Change::BaseSwapped) {
            ASSERT_EQ(::rename(backups.root().constData(), (backups.root() + "-moved").constData()),
                      0);
            ASSERT_EQ(::symlink(outside.root().constData(), backups.root().constData()), 0);
            return;
          }
          ASSERT_EQ(::rename(backups.path(retired).constData(), backups.path("kept").constData()),
                    0);
          if (c.What == Change::RetiredSwapped)
            ASSERT_EQ(
                ::symlink(outside.path(retired).constData(), backups.path(retired).constData()), 0);
          else
            backups.file(retired + "/inside.txt", "put there meanwhile", kBaseTime);
        });
    const QStringList outsideBefore = Tree(outside.root());
    Run(TCopyModes::_ExactCopy);
    const QStringList outsideAfter = Tree(outside.root());

    EXPECT_EQ(Text(Tree(dst.root())), Text({"doc.txt = new @10 #644"}));
    if (c.What == Change::None) {
      EXPECT_EQ(Text(outsideAfter), Text(outsideBefore));
      EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
      // The oldest went, the other moved down, the new version is the newest.
      EXPECT_EQ(Text(Tree(backups.root() + "/1. Rizero")), Text({"newer.txt = newer @0 #644"}));
      EXPECT_EQ(Text(Tree(backups.root() + "/2. Rizero" + dst.root())),
                Text({"doc.txt = old @0 #644"}));
      EXPECT_EQ(NamesStartingWith(backups.root(), ".retired-"),
                c.Left == Leftover::Link     ? QStringList({".retired-link-2. Rizero"})
                : c.Left == Leftover::Folder ? QStringList({".retired-killed-1. Rizero"})
                                             : QStringList());
      if (c.Left == Leftover::Folder) {
        EXPECT_EQ(Text(Tree(backups.root() + "/.retired-killed-1. Rizero")),
                  Text({"deep/", "deep/old.txt = made by the user @0 #644"}));
      }
      continue;
    }
    // What the hook put outside is all that is there, untouched.
    EXPECT_TRUE(outsideAfter.contains(QString::fromUtf8(retired) + "/inside.txt = outside @0 #644"))
        << Text(outsideAfter);
    EXPECT_EQ(outsideAfter.size(), outsideBefore.size() + 2) << Text(outsideAfter);
    EXPECT_EQ(Log().count("Directory replaced while the profile ran"), 1) << Log().toStdString();
    EXPECT_EQ(Figures().iCopyErrors.load(), 1) << Log().toStdString();
    // The real retired folder was not emptied either: it is named, not
    // removed through the descriptor the rotation held.
    const QByteArray kept = c.What == Change::BaseSwapped
                                ? backups.root() + "-moved/" + retired + "/oldest.txt"
                                : backups.path("kept/oldest.txt");
    EXPECT_EQ(::access(kept.constData(), F_OK), 0);
    if (c.What == Change::RetiredReplaced) {
      EXPECT_EQ(::access(backups.path(retired + "/inside.txt").constData(), F_OK), 0);
    }
    if (c.What == Change::BaseSwapped) {
      ::unlink(backups.root().constData());
      ::rename((backups.root() + "-moved").constData(), backups.root().constData());
    }
  }
}

namespace {

// The identity of Path, as a rotation's record writes it.
QByteArray IdentityText(const QByteArray &Path) {
  const int fd = ::open(Path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const QByteArray text = platform::LastingIdentityOf(fd).ToText();
  if (fd >= 0)
    ::close(fd);
  return text;
}

// A rotation's record, as a run writes it: the oldest of a set of two in
// Base retired as Retired, whose identity is RetiredIdentity.
QByteArray RotationRecord(const QByteArray &Base, const QByteArray &Retired,
                          const QByteArray &RetiredIdentity) {
  return "base=" + (Base + '/').toPercentEncoding() + "\r\nbase-folder=" + IdentityText(Base) +
         "\r\nretired=" + Retired.toPercentEncoding() + "\r\nretired-folder=" + RetiredIdentity +
         "\r\ncount=2\r\n";
}

} // namespace

// A killed run's rotation whose take-back cannot be judged (a copy's
// original lies behind a link in the destination) stays as it is, with one
// error line: the record is kept, no rotation is made over it (the run
// keeps no version and replaces nothing that needs one), and a later run,
// once the link is a folder again, takes it back before it rotates for
// itself.
TEST_F(CopyRunTest, ATakeBackThatFailsKeepsItsRecordForALaterRun) {
  RawTree backups{QFile::encodeName(tree_.root()) + "/backups"};
  RawTree elsewhere{QFile::encodeName(tree_.root()) + "/elsewhere"};
  const QByteArray retired = ".retired-1a2b-99. Rizero";
  backups.file(retired + "/mark", "v1", kBaseTime);
  backups.file("1. Rizero/mark", "v2", kBaseTime);
  backups.file("2. Rizero" + dst_.root() + "/lnk/f.txt", "f", kBaseTime);
  elsewhere.file("f.txt", "f", kBaseTime);
  ASSERT_EQ(::symlink(elsewhere.root().constData(), dst_.path("lnk").constData()), 0);
  src_.file("doc.txt", "new", kBaseTime + 10);
  dst_.file("doc.txt", "old", kBaseTime);
  profile_.RizeroDirectoryEnabled = true;
  profile_.SetRizeroDirectory(QFile::decodeName(backups.root()));
  profile_.SetRizeroCount(2);
  const QString record = profile_.ProfileMetaDirectory + "rotation-in-progress.txt";
  ASSERT_TRUE(testsupport::WriteFile(
      record, RotationRecord(backups.root(), retired, IdentityText(backups.path(retired)))));

  Run(TCopyModes::_SimpleCopy);

  EXPECT_EQ(Figures().iCopyErrors.load(), 3) << Log().toStdString();
  EXPECT_TRUE(Log().contains("The backup directories could not be put in order after a rotation "
                             "(a later run tries again); the oldest backup is kept in: " +
                             QFile::decodeName(backups.path(retired))))
      << Log().toStdString();
  EXPECT_TRUE(Log().contains("The backup directories were not rotated because a rotation in them "
                             "is not settled"))
      << Log().toStdString();
  EXPECT_TRUE(Log().contains("File could not be copied to backup directory: " +
                             QFile::decodeName(dst_.path("doc.txt"))))
      << Log().toStdString();
  EXPECT_EQ(testsupport::ReadFile(QFile::decodeName(dst_.path("doc.txt"))), "old");
  EXPECT_TRUE(QFileInfo::exists(record));
  EXPECT_EQ(NamesStartingWith(backups.root(), ".retired-"), QStringList({QString(retired)}));

  // The link becomes a folder holding the same file.
  ASSERT_EQ(::unlink(dst_.path("lnk").constData()), 0);
  dst_.file("lnk/f.txt", "f", kBaseTime);
  runLog_.Clear();
  Run(TCopyModes::_SimpleCopy);

  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
  EXPECT_EQ(Log().count("The backup directories were put back as they were before an "
                        "interrupted run of this profile: " +
                        QFile::decodeName(backups.root()) + "/"),
            1)
      << Log().toStdString();
  EXPECT_EQ(testsupport::ReadFile(QFile::decodeName(dst_.path("doc.txt"))), "new");
  // Taken back ({v1, v2}), then rotated for this run's own version.
  EXPECT_EQ(Text(Tree(backups.root() + "/1. Rizero")), Text({"mark = v2 @0 #644"}));
  EXPECT_EQ(Text(Tree(backups.root() + "/2. Rizero" + dst_.root())),
            Text({"doc.txt = old @0 #644"}));
  EXPECT_EQ(NamesStartingWith(backups.root(), ".retired-"), QStringList());
  EXPECT_FALSE(QFileInfo::exists(record));
}

// A killed run's rotation record names its retired oldest, which the user
// removed and replaced by a folder of their own under that name (ext4
// gives the new folder the inode of the one removed at once). The record
// keeps what tells the two apart: the user's folder is neither given up
// nor put back as a version, whatever the set holds.
TEST_F(CopyRunTest, ARetiredFolderReplacedByTheUsersFolderIsNotTheRotations) {
  RawTree backups{QFile::encodeName(tree_.root()) + "/backups"};
  const QByteArray retired = ".retired-1a2b-98. Rizero";
  backups.file(retired + "/mark", "v1", kBaseTime);
  backups.file("1. Rizero/mark", "v2", kBaseTime);
  // A version of a file no longer in place: the rotation made a generation.
  backups.file("2. Rizero" + dst_.root() + "/gone.txt", "a version", kBaseTime);
  src_.file("doc.txt", "doc", kBaseTime);
  profile_.RizeroDirectoryEnabled = true;
  profile_.SetRizeroDirectory(QFile::decodeName(backups.root()));
  profile_.SetRizeroCount(2);
  const QByteArray made = IdentityText(backups.path(retired));
  ASSERT_TRUE(platform::RemoveTree(backups.path(retired)));
  backups.file(retired + "/mine.txt", "the user's", kBaseTime);
  ASSERT_TRUE(testsupport::WriteFile(profile_.ProfileMetaDirectory + "rotation-in-progress.txt",
                                     RotationRecord(backups.root(), retired, made)));

  Run(TCopyModes::_SimpleCopy);

  EXPECT_EQ(testsupport::ReadFile(QFile::decodeName(backups.path(retired + "/mine.txt"))),
            "the user's")
      << Log().toStdString();
  EXPECT_EQ(Text(Tree(backups.root() + "/1. Rizero")), Text({"mark = v2 @0 #644"}));
  EXPECT_FALSE(Log().contains("interrupted run")) << Log().toStdString();
}

// The archive bit of a read-only source file is reset on the file itself:
// the file replaced by a link to an outside file while its bit is reset
// neither gives the outside file the source's mode nor its attribute.
TEST_F(CopyRunTest, TheArchiveBitIsResetOnTheFileNeverThroughALinkPutInItsPlace) {
  src_.file("a.txt", "a", kBaseTime);
  ASSERT_EQ(::chmod(src_.path("a.txt").constData(), 0444), 0);
  RawTree outside{QFile::encodeName(tree_.root()) + "/outside"};
  outside.file("target.txt", "outside", kBaseTime);
  ASSERT_EQ(::chmod(outside.path("target.txt").constData(), 0600), 0);
  profile_.FileComparisonMode = fcArchiveBit;
  profile_.ResetArchiveBit = true;
  bool swapped = false;
  SetArchiveBitResetHook([&] {
    swapped =
        ::rename(src_.path("a.txt").constData(), src_.path("moved.txt").constData()) == 0 &&
        ::symlink(outside.path("target.txt").constData(), src_.path("a.txt").constData()) == 0;
  });
  Run(TCopyModes::_SimpleCopy);
  SetArchiveBitResetHook(nullptr);
  ASSERT_TRUE(swapped);

  struct stat st {};
  ASSERT_EQ(::stat(outside.path("target.txt").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  char value[64];
  EXPECT_LT(::getxattr(outside.path("target.txt").constData(), ArchiveBitAttributeName, value,
                       sizeof value),
            0);
  // The file itself has its bit reset and its mode back.
  ASSERT_EQ(::lstat(src_.path("moved.txt").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_GT(
      ::lgetxattr(src_.path("moved.txt").constData(), ArchiveBitAttributeName, value, sizeof value),
      0);
  ASSERT_EQ(::lstat(src_.path("a.txt").constData(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

// With the archive bit as the comparison, a file saved anew (renamed over)
// or written to after its copy and before its bit is reset keeps the bit:
// the next run copies the new version. A file left alone is not copied
// again.
TEST_F(CopyRunTest, AVersionSavedAfterTheCopyKeepsItsArchiveBit) {
  src_.file("saved.txt", "first version", kBaseTime);
  src_.file("written.txt", "first version", kBaseTime);
  src_.file("left.txt", "left alone", kBaseTime);
  profile_.FileComparisonMode = fcArchiveBit;
  profile_.ResetArchiveBit = true;
  {
    const TRestoreScope hook(CopyTestHooks().AfterCopy, [&](const TFileEntry_CopyProcess &Entry) {
      SaveAnew(Entry, kBaseTime + 1);
    });
    Run(TCopyModes::_SimpleCopy);
  }
  EXPECT_EQ(Log().count("File copied: "), 3) << Log().toStdString();
  runLog_.Clear();
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Log().count("File copied: "), 2) << Log().toStdString();
  EXPECT_EQ(Text(Tree(dst_.root())),
            Text({"left.txt = left alone @0 #644", "saved.txt = second version @0 #644",
                  "written.txt = FIRST VERSION @1 #644"}));
}

TEST_F(CopyRunTest, ACopyThatBreaksOffKeepsTheOldFileAndIsAnError) {
  src_.file("big.bin", QByteArray(300000, 'n'), kBaseTime + 10);
  dst_.file("big.bin", "old content", kBaseTime);
  src_.file("empty.bin", "", kBaseTime + 10);
  src_.file("ok.txt", "fine", kBaseTime);
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary files" : "unnamed temporary files");
    platform::SetUnnamedTempFilesAllowed(!named);
    platform::SetCopyFailAfterBytes(1000);
    runLog_.Clear();
    ::unlink(dst_.path("ok.txt").constData());
    Run(TCopyModes::_SimpleCopy);
    platform::SetCopyFailAfterBytes(-1);
    const QStringList tree = Tree(dst_.root());
    EXPECT_TRUE(tree.contains("big.bin = old content @0 #644")) << Text(tree);
    EXPECT_TRUE(tree.contains("ok.txt = fine @0 #644")) << Text(tree);
    EXPECT_FALSE(HasTempFiles(tree)) << Text(tree);
    EXPECT_TRUE(Log().contains("Could not copy file")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("Error code #5")) << Log().toStdString();
    EXPECT_EQ(Figures().iCopyErrors.load(), 1);
    // Only the bytes that arrived count (the summary's speed comes from them).
    EXPECT_EQ(Figures().iBytesCopied.load(), 4);
  }
}

// A move onto a file the destination has makes way for its file only once
// the copy is complete: a copy that breaks off leaves the destination's file
// where it was (not in the trash), and the source stays.
TEST_F(CopyRunTest, AMoveThatBreaksOffLeavesTheDestinationsFileInPlace) {
  src_.file("big.bin", QByteArray(300000, 'n'), kBaseTime + 10);
  dst_.file("big.bin", "old content", kBaseTime);
  platform::SetCopyFailAfterBytes(1000);
  Run(TCopyModes::_Move);
  platform::SetCopyFailAfterBytes(-1);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"big.bin = old content @0 #644"}));
  EXPECT_EQ(Text(Tree(src_.root())), Text({"big.bin = <large> @10 #644"}));
  EXPECT_TRUE(Log().contains("Could not move file")) << Log().toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 1);
  // Once the copy goes through, the destination's file goes to the trash.
  runLog_.Clear();
  Run(TCopyModes::_Move);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"big.bin = <large> @10 #644"}));
  EXPECT_EQ(Text(Tree(src_.root())), Text({}));
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

TEST_F(CopyRunTest, VerificationComparesTheTextsOfLinksWithoutFollowingThem) {
  src_.folder("folder");
  src_.file("folder/in.txt", "in", kBaseTime);
  src_.file("zz-later.txt", "later", kBaseTime);
  for (const auto &[target, name] : std::vector<std::pair<QByteArray, QByteArray>>{
           {"folder", "a-link-to-a-folder"},
           {"nowhere", "a-dangling-link"},
           {"zz-later.txt", "a-link-to-a-file-copied-later"}})
    ASSERT_EQ(::symlink(target.constData(), src_.path(name).constData()), 0);
  profile_.VerifyFileHashAfterCopying = true;
  for (const bool parallel : {false, true}) {
    SCOPED_TRACE(parallel ? "parallel" : "single");
    runLog_.Clear();
    Run(TCopyModes::_Mirroring, parallel);
    EXPECT_FALSE(Log().contains("hash")) << Log().toStdString();
    EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
    EXPECT_EQ(Figures().iCopyAdvices.load(), 0) << Log().toStdString();
    char text[64] = {};
    ASSERT_GT(::readlink(dst_.path("a-dangling-link").constData(), text, sizeof(text) - 1), 0);
    EXPECT_STREQ(text, "nowhere");
  }
  // A link whose copy came out different is still noticed.
  runLog_.Clear();
  platform::SetCopyDamaged(true);
  Run(TCopyModes::_Mirroring);
  platform::SetCopyDamaged(false);
  for (const char *name : {"a-link-to-a-folder", "a-dangling-link", "zz-later.txt"})
    EXPECT_TRUE(Log().contains(QString("Source file hash not matching destination file hash: ") +
                               QFile::decodeName(dst_.path(name))))
        << name << "\n"
        << Log().toStdString();
}

// A copy that arrives damaged (here by the injected fault) is told by the
// verification: the copy keeps its advice line, a move keeps its source.
TEST_F(CopyRunTest, VerificationTellsADamagedCopyAndAMoveKeepsItsSource) {
  src_.file("a.txt", "alpha", kBaseTime);
  src_.file("sub/b.bin", QByteArray(3 * 1024 * 1024 + 5, 'b'), kBaseTime);
  src_.file("empty.txt", "", kBaseTime);
  profile_.VerifyFileHashAfterCopying = true;
  platform::SetCopyDamaged(true);
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Figures().iCopyAdvices.load(), 2) << Log().toStdString();
  for (const char *name : {"a.txt", "sub/b.bin"})
    EXPECT_TRUE(Log().contains(QString("Source file hash not matching destination file hash: ") +
                               QFile::decodeName(dst_.path(name))))
        << name << "\n"
        << Log().toStdString();
  EXPECT_TRUE(Log().contains("File copied: " + QFile::decodeName(src_.path("a.txt"))));

  runLog_.Clear();
  Run(TCopyModes::_Move);
  platform::SetCopyDamaged(false);
  const QStringList source = Tree(src_.root());
  EXPECT_TRUE(source.contains("a.txt = alpha @0 #644")) << Text(source);
  EXPECT_TRUE(source.contains("sub/b.bin = <large> @0 #644")) << Text(source);
  EXPECT_FALSE(source.contains("empty.txt = @0 #644")) << Text(source);
  EXPECT_FALSE(Log().contains("File moved: " + QFile::decodeName(src_.path("a.txt"))))
      << Log().toStdString();

  // Undamaged, the same move goes through (the damaged copies gone first).
  for (const char *name : {"a.txt", "sub/b.bin"})
    ASSERT_EQ(::unlink(dst_.path(name).constData()), 0);
  runLog_.Clear();
  Run(TCopyModes::_Move);
  EXPECT_EQ(Figures().iCopyAdvices.load(), 0) << Log().toStdString();
  EXPECT_FALSE(QFile::exists(QFile::decodeName(src_.path("a.txt"))));
  EXPECT_EQ(Tree(dst_.root()), QStringList({"a.txt = alpha @0 #644", "empty.txt =  @0 #644", "sub/",
                                            "sub/b.bin = <large> @0 #644"}));
}

// A move out of the trash removes its sources for good (no trash takes them
// back): a copy that arrived damaged keeps its source there even where the
// profile does not ask for the check, and one that arrived whole lets it go.
TEST_F(CopyRunTest, AMoveOutOfTheTrashChecksEveryCopyBeforeItsSourceGoes) {
  const QString trash = testsupport::IsolatedTrashHome().DataHome + "/Trash/files";
  ASSERT_TRUE(QDir().mkpath(trash));
  RawTree files(QFile::encodeName(trash) + "/moved");
  files.file("a.txt", "alpha", kBaseTime);
  profile_.SetSourceDirectory(QFile::decodeName(files.root()));
  profile_.VerifyFileHashAfterCopying = false;
  platform::SetCopyDamaged(true);
  Run(TCopyModes::_Move);
  platform::SetCopyDamaged(false);
  EXPECT_EQ(Tree(files.root()), QStringList({"a.txt = alpha @0 #644"}));
  EXPECT_TRUE(Log().contains("Source file hash not matching destination file hash: " +
                             QFile::decodeName(dst_.path("a.txt"))))
      << Log().toStdString();

  ASSERT_EQ(::unlink(dst_.path("a.txt").constData()), 0);
  runLog_.Clear();
  Run(TCopyModes::_Move);
  EXPECT_TRUE(Tree(files.root()).isEmpty()) << Log().toStdString();
  EXPECT_EQ(Tree(dst_.root()), QStringList({"a.txt = alpha @0 #644"}));
}

// Once a moved file's copy is complete and before its source goes, the
// source is saved anew (a new version renamed over it, as editors save) or
// written to in place (its modification time put back): what is there now
// is not what was copied, so it stays in the source with an error, and the
// copy stays in the destination. A file left alone is moved.
TEST_F(CopyRunTest, ASourceChangedAfterItsCopyIsNeverMovedAway) {
  src_.file("saved.txt", "first version", kBaseTime);
  src_.file("written.txt", "first version", kBaseTime);
  src_.file("left.txt", "left alone", kBaseTime);
  const TRestoreScope hook(CopyTestHooks().AfterCopy, [&](const TFileEntry_CopyProcess &Entry) {
    SaveAnew(Entry, kBaseTime);
  });
  Run(TCopyModes::_Move);
  EXPECT_EQ(Text(Tree(src_.root())),
            Text({"saved.txt = second version @0 #644", "written.txt = FIRST VERSION @0 #644"}));
  EXPECT_EQ(Text(Tree(dst_.root())),
            Text({"left.txt = left alone @0 #644", "saved.txt = first version @0 #644",
                  "written.txt = first version @0 #644"}));
  EXPECT_EQ(Figures().iCopyErrors.load(), 2) << Log().toStdString();
  for (const char *name : {"saved.txt", "written.txt"})
    EXPECT_TRUE(Log().contains("Could not move file: " + QFile::decodeName(src_.path(name))))
        << name << "\n"
        << Log().toStdString();
}

// Synchronise writes over the user's live files on both sides. Between the
// plan and the copies someone saves a file the plan would replace (on
// either side, a new version renamed over it or the old one written to),
// or makes one where the plan found none: what was saved stays, with an
// error each, and the other side keeps its copy. Files nobody touched are
// copied both ways.
TEST_F(CopyRunTest, SynchroniseNeverReplacesAFileSavedSinceItWasListed) {
  src_.file("back.txt", "source, older", kBaseTime);
  dst_.file("back.txt", "destination, newer", kBaseTime + 100);
  src_.file("forth.txt", "source, newer", kBaseTime + 100);
  dst_.file("forth.txt", "destination, older", kBaseTime);
  dst_.file("only-here.txt", "destination only", kBaseTime);
  src_.file("untouched-back.txt", "older", kBaseTime);
  dst_.file("untouched-back.txt", "newer", kBaseTime + 100);
  src_.file("untouched-new.txt", "new", kBaseTime);
  Run(TCopyModes::_Synchronise, false, [&] {
    src_.file("back.txt.new", "saved in the source meanwhile", kBaseTime + 50);
    ASSERT_EQ(::rename(src_.path("back.txt.new").constData(), src_.path("back.txt").constData()),
              0);
    dst_.file("forth.txt", "written in the destination meanwhile", kBaseTime);
    src_.file("only-here.txt", "made in the source meanwhile", kBaseTime);
  });
  EXPECT_EQ(Text(Tree(src_.root())),
            Text({"back.txt = saved in the source meanwhile @50 #644",
                  "forth.txt = source, newer @100 #644",
                  "only-here.txt = made in the source meanwhile @0 #644",
                  "untouched-back.txt = newer @100 #644", "untouched-new.txt = new @0 #644"}));
  EXPECT_EQ(Text(Tree(dst_.root())),
            Text({"back.txt = destination, newer @100 #644",
                  "forth.txt = written in the destination meanwhile @0 #644",
                  "only-here.txt = destination only @0 #644",
                  "untouched-back.txt = newer @100 #644", "untouched-new.txt = new @0 #644"}));
  EXPECT_EQ(Figures().iCopyErrors.load(), 3) << Log().toStdString();
  EXPECT_EQ(Log().count("Someone else changed this file while the profile ran"), 2)
      << Log().toStdString();
  EXPECT_EQ(Log().count("Someone else made an entry of this name while the profile ran"), 1)
      << Log().toStdString();
}

// A profile that never overwrites newer files: a destination file written
// (or made) by someone else between the plan and the copy is kept, with an
// error each; a file nobody touched is copied.
TEST_F(CopyRunTest, ANewerFileWrittenSinceTheListingIsKeptWhenNewerFilesAreNeverOverwritten) {
  profile_.DoNotOverwriteNewerFilesWithOlderFiles = true;
  src_.file("written.txt", "source, newer", kBaseTime + 100);
  dst_.file("written.txt", "destination, older", kBaseTime);
  src_.file("made.txt", "source", kBaseTime + 100);
  src_.file("untouched.txt", "source, newer", kBaseTime + 100);
  dst_.file("untouched.txt", "destination, older", kBaseTime);
  Run(TCopyModes::_SimpleCopy, false, [&] {
    dst_.file("written.txt", "written meanwhile", kBaseTime + 200);
    dst_.file("made.txt", "made meanwhile", kBaseTime + 200);
  });
  EXPECT_EQ(Text(Tree(dst_.root())),
            Text({"made.txt = made meanwhile @200 #644", "untouched.txt = source, newer @100 #644",
                  "written.txt = written meanwhile @200 #644"}));
  EXPECT_EQ(Figures().iCopyErrors.load(), 2) << Log().toStdString();
}

TEST_F(CopyRunTest, ASourceThatVanishesIsAnErrorAndNothingUnplannedGoes) {
  BuildFixture();
  Run(TCopyModes::_ExactCopy, false, [&] { ::unlink(src_.path("new.txt").constData()); });
  const QStringList tree = Tree(dst_.root());
  EXPECT_FALSE(tree.contains("new.txt = new @0 #644"));
  EXPECT_TRUE(tree.contains("sub/a.txt = a @0 #640")) << Text(tree);
  EXPECT_TRUE(tree.contains("same.txt = same @0 #644"));
  EXPECT_TRUE(Log().contains("Could not copy file")) << Log().toStdString();
  EXPECT_TRUE(Log().contains("new.txt")) << Log().toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 1);
}

TEST_F(CopyRunTest, AFolderWithUnplannedContentIsKeptWithANote) {
  BuildFixture();
  Run(TCopyModes::_ExactCopy, true,
      [&] { dst_.file("extradir/arrived-later.txt", "keep me", kBaseTime); });
  const QStringList tree = Tree(dst_.root());
  EXPECT_TRUE(tree.contains("extradir/arrived-later.txt = keep me @0 #644")) << Text(tree);
  EXPECT_FALSE(tree.contains("extradir/x.txt = x @0 #644"));
  EXPECT_FALSE(tree.contains("destempty/"));
  EXPECT_TRUE(Log().contains("[Note]</b></span> Could not delete directory"))
      << Log().toStdString();
}

// Workers reorder the deletions, so a folder's turn may come while it still
// holds an entry: once the deletions are done it is tried again, before the
// file of its name is copied in its place.
TEST_F(CopyRunTest, AFolderNotYetEmptyAtItsTurnMakesWayBeforeTheCopies) {
  src_.file("x", "the file", kBaseTime);
  dst_.file("x/inside.txt", "old", kBaseTime);
  dst_.file("a.txt", "extra", kBaseTime);
  // The deletions run x/inside.txt, x/, a.txt: something is in the folder
  // at its turn and gone again before the copies.
  const TRestoreScope beforeEntry(CopyTestHooks().BeforeEntry,
                                  [&](const TFileEntry_CopyProcess &Entry) {
                                    if (Entry.sDestDirItem().endsWith("/x/"))
                                      dst_.file("x/late.txt", "late", kBaseTime);
                                    else if (Entry.sDestDirItem().endsWith("/a.txt"))
                                      ::unlink(dst_.path("x/late.txt").constData());
                                  });
  Run(TCopyModes::_ExactCopy);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"x = the file @0 #644"}));
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
  EXPECT_TRUE(Log().contains("Directory deleted: " + QFile::decodeName(dst_.path("x"))))
      << Log().toStdString();
}

TEST_F(CopyRunTest, ReadOnlyDestinationsAreLeftWithANoteEvenForRoot) {
  src_.file("locked.txt", "new", kBaseTime + 10);
  dst_.file("locked.txt", "old", kBaseTime);
  ::chmod(dst_.path("locked.txt").constData(), 0444);
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"locked.txt = old @0 #444"}));
  EXPECT_TRUE(Log().contains("write-protected")) << Log().toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 0);
  EXPECT_EQ(Figures().iCopyAdvices.load(), 1);
}

TEST_F(CopyRunTest, MovesKeepUnrelatedFoldersAndRefuseToReplaceAFolder) {
  src_.file("a/moved.txt", "m", kBaseTime);
  src_.file("clash", "file", kBaseTime + 100000000);
  // An empty folder that the destination has already is no entry of the
  // run: it stays. An empty folder the run moves goes, as does the folder
  // its moved file left empty; the root stays.
  src_.folder("unrelated");
  dst_.folder("unrelated");
  src_.folder("moved-empty");
  src_.file("b/stays.txt", "s", kBaseTime);
  dst_.file("b/stays.txt", "s", kBaseTime);
  // A folder of the file's name that appears after the plan was made (one
  // the plan saw is named there) is the user's data: the move is refused.
  Run(TCopyModes::_Move, false, [&] { dst_.file("clash/inside.txt", "user data", kBaseTime); });
  EXPECT_EQ(Text(Tree(src_.root())),
            Text({"b/", "b/stays.txt = s @0 #644", "clash = file @100000000 #644", "unrelated/"}));
  const QStringList dest = Tree(dst_.root());
  EXPECT_TRUE(dest.contains("a/moved.txt = m @0 #644")) << Text(dest);
  EXPECT_TRUE(dest.contains("clash/inside.txt = user data @0 #644")) << Text(dest);
  EXPECT_TRUE(dest.contains("moved-empty/")) << Text(dest);
  EXPECT_TRUE(Log().contains("Could not move file")) << Log().toStdString();
}

TEST_F(CopyRunTest, AnUnwritableDestinationFolderFailsEveryCopyWithAnError) {
  src_.file("one.txt", "1", kBaseTime);
  src_.file("sub/two.txt", "2", kBaseTime);
  dst_.file("keep.txt", "k", kBaseTime);
  ::chmod(QFile::encodeName(tree_.root()).constData(), 0755);
  ::chmod(dst_.root().constData(), 0555);
  profile_.CopyMode = TCopyModes::_SimpleCopy;
  const int result = testsupport::RunUnprivileged([&] {
    Run(TCopyModes::_SimpleCopy);
    const QString log = Log();
    return log.contains("Could not copy file") && log.contains("Permission denied") &&
                   Figures().iCopyErrors.load() >= 2
               ? 0
               : 1;
  });
  ::chmod(dst_.root().constData(), 0755);
  if (result < 0) {
    KV_SKIP_OR_FAIL("cannot run as an unprivileged user here");
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"keep.txt = k @0 #644"}));
}

TEST_F(CopyRunTest, AFullDestinationLeavesNoTruncatedFile) {
  if (::geteuid() != 0) {
    KV_SKIP_OR_FAIL("needs root to mount a small tmpfs");
  }
  testsupport::ScopedMount mount;
  QString why;
  ASSERT_TRUE(mount.Mount("tmpfs", dst_.root(), "tmpfs", 0, "size=1m", &why)) << why.toStdString();
  dst_.file("big.bin", "old", kBaseTime);
  src_.file("big.bin", QByteArray(3 * 1024 * 1024, 'b'), kBaseTime + 10);
  src_.file("small.txt", "small", kBaseTime);
  Run(TCopyModes::_SimpleCopy);
  const QStringList tree = Tree(dst_.root());
  EXPECT_TRUE(tree.contains("big.bin = old @0 #644")) << Text(tree);
  EXPECT_TRUE(tree.contains("small.txt = small @0 #644")) << Text(tree);
  EXPECT_FALSE(HasTempFiles(tree));
  EXPECT_TRUE(Log().contains("Could not copy file")) << Log().toStdString();
  EXPECT_TRUE(Log().contains("Error code #28")) << Log().toStdString();
}

TEST_F(CopyRunTest, AKilledRunIsFinishedByTheNextOne) {
  const QByteArray big(32 * 1024 * 1024, 'z');
  src_.file("big.bin", big, kBaseTime + 10);
  dst_.file("big.bin", "old", kBaseTime);
  // Named temporary files, so the killed copy leaves one behind.
  int watch = -1;
  const pid_t child = StartParkedRun(watch, true);
  ASSERT_GE(child, 0);
  const bool sawTemp = !WaitForCreated(watch, [](const char *Name) {
                          return std::strncmp(Name, platform::kCopyTempPrefix,
                                              std::strlen(platform::kCopyTempPrefix)) == 0;
                        }).isEmpty();
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(watch);
  ASSERT_TRUE(sawTemp);
  QStringList tree = Tree(dst_.root());
  EXPECT_TRUE(tree.contains("big.bin = old @0 #644")) << Text(tree);
  EXPECT_TRUE(HasTempFiles(tree)) << Text(tree);

  Run(TCopyModes::_SimpleCopy);
  tree = Tree(dst_.root());
  EXPECT_EQ(Text(tree), Text({"big.bin = <large> @10 #644"}));
  QFile copy(QFile::decodeName(dst_.path("big.bin")));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_TRUE(copy.readAll() == big);
}

// One worker copying into folders the run makes stages each of them: a
// file copied there is found by its path only once its whole folder is
// complete, and the folder takes its name before the run writes elsewhere.
// Where the source changes (a move, synchronise) or workers run in
// parallel every copy is found by its path at once.
TEST_F(CopyRunTest, AFileCopiedIntoANewFolderIsFoundByItsPathWithItsWholeFolder) {
  struct Case {
    TCopyModes Mode;
    bool Parallel;
    bool Staged;
  } cases[] = {{TCopyModes::_SimpleCopy, false, true},  {TCopyModes::_ExactCopy, false, true},
               {TCopyModes::_Mirroring, false, true},   {TCopyModes::_SimpleCopy, true, false},
               {TCopyModes::_Move, false, false},       {TCopyModes::_ExactMove, false, false},
               {TCopyModes::_Synchronise, false, false}};
  const QStringList source = {
      "new/",        "new/a.txt = a @0 #644",        "new/b.txt = b @0 #644",
      "new/deeper/", "new/deeper/c.txt = c @0 #644", "new/z.txt = z @0 #644",
      "old/",        "old/d.txt = d @0 #644",        "top.txt = top @0 #644"};
  for (const Case &c : cases) {
    SCOPED_TRACE(EnumToName(c.Mode).toStdString() + (c.Parallel ? ", parallel" : ""));
    TempTree fresh;
    FreshTrees(fresh);
    for (const char *name :
         {"new/a.txt", "new/b.txt", "new/deeper/c.txt", "new/z.txt", "old/d.txt", "top.txt"})
      src_.file(name, QString::fromLatin1(name).section('/', -1).section('.', 0, 0).toUtf8(),
                kBaseTime);
    dst_.folder("old");
    std::mutex lock;
    QStringList seenAtCopy; // the copies found by their paths right after them
    CopyTestHooks().AfterCopy = [&](const TFileEntry_CopyProcess &Entry) {
      struct stat st {};
      const QByteArray dest = QFile::encodeName(Entry.sDestDirItem());
      const std::lock_guard<std::mutex> guard(lock);
      if (::lstat(dest.constData(), &st) == 0)
        seenAtCopy << QString::fromUtf8(dest.mid(dst_.root().size() + 1));
    };
    Run(c.Mode, c.Parallel);
    seenAtCopy.sort();
    if (c.Staged)
      // "new/deeper" is made while "new" is staged: "new" gets its name
      // first, and "new/z.txt" goes into it as into any folder.
      EXPECT_EQ(seenAtCopy, QStringList({"new/z.txt", "old/d.txt", "top.txt"}));
    else
      EXPECT_EQ(seenAtCopy, QStringList({"new/a.txt", "new/b.txt", "new/deeper/c.txt", "new/z.txt",
                                         "old/d.txt", "top.txt"}));
    EXPECT_EQ(Text(Tree(dst_.root())), Text(source));
    EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
    EXPECT_EQ(Log().count("Directory created"), 2) << Log().toStdString();
  }
}

// A stop in the middle of a copy into a staged folder: the file being
// copied is gone, the ones before it are in place under their names.
TEST_F(CopyRunTest, AStopInAStagedFolderKeepsItsCompleteFiles) {
  src_.file("new/a.txt", "a", kBaseTime);
  src_.file("new/big.bin", QByteArray(32 * 1024 * 1024, 'z'), kBaseTime);
  src_.file("new/c.txt", "c", kBaseTime);
  CopyCoreHooks().LargeFileStarted = [this](TDateTime) { Session().RequestStop(); };
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"new/", "new/a.txt = a @0 #644"}));
}

// A run killed in the middle of a copy into a new folder leaves no file
// under that copy's name, nor under the name of any file of its folder:
// only a staged folder, which the next run removes before it copies.
TEST_F(CopyRunTest, AKilledCopyIntoANewFolderLeavesOnlyWhatTheNextRunRemoves) {
  const QByteArray big(32 * 1024 * 1024, 'z');
  src_.file("keep.txt", "keep", kBaseTime);
  src_.file("new/a.txt", "a", kBaseTime);
  src_.file("new/big.bin", big, kBaseTime);
  int watch = -1;
  const pid_t child = StartParkedRun(watch, false);
  ASSERT_GE(child, 0);
  // The staged folder appears; then its copy of big.bin grows.
  const QByteArray staged = WaitForCreated(watch, platform::IsStagedFolderName);
  const QByteArray partial = dst_.path(staged + "/big.bin");
  if (!staged.isEmpty() &&
      ::inotify_add_watch(watch, dst_.path(staged).constData(), IN_CREATE | IN_MODIFY) >= 0) {
    struct stat st {};
    alignas(inotify_event) char buffer[4096];
    pollfd pfd{watch, POLLIN, 0};
    while (::stat(partial.constData(), &st) != 0 || st.st_size == 0)
      if (::poll(&pfd, 1, testsupport::kWaitLimitMs) <= 0 ||
          ::read(watch, buffer, sizeof(buffer)) <= 0)
        break;
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(watch);
  ASSERT_FALSE(staged.isEmpty());
  struct stat st {};
  ASSERT_EQ(::stat(partial.constData(), &st), 0);
  EXPECT_GT(st.st_size, 0);
  EXPECT_LT(st.st_size, big.size());
  const QString stagedText = QString::fromUtf8(staged);
  EXPECT_EQ(Text(Tree(dst_.root())),
            Text({stagedText + "/", stagedText + "/a.txt = a @0 #644",
                  stagedText + "/big.bin = <large> @" +
                      QString::number(st.st_mtim.tv_sec - kBaseTime) + " #644",
                  "keep.txt = keep @0 #644"}));

  runLog_.Clear();
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Text(Tree(dst_.root())),
            Text({"keep.txt = keep @0 #644", "new/", "new/a.txt = a @0 #644",
                  "new/big.bin = <large> @0 #644"}));
  QFile copy(QFile::decodeName(dst_.path("new/big.bin")));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_TRUE(copy.readAll() == big);
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

// The race of a folder renamed and replaced by a link to an outside folder
// (holding files of the same names, older, so every mode would write or
// delete there) while the run works in it: before the run's first entry in
// the folder, or after the first one was done. Whatever the mode, side,
// trash or loop, nothing outside changes and nothing of it comes in; a
// folder found swapped is named once.
struct SwapCase {
  TCopyModes Mode;
  bool SourceSide; // the source's folder is swapped, else the destination's
  int SwapBefore;  // the swap comes before this entry in the folder (0: the first)
  bool Trash;
  bool Parallel;
};

TEST_F(CopyRunTest, AFolderSwappedForALinkDuringTheRunNeverLeadsOutside) {
  using M = TCopyModes;
  const SwapCase cases[] = {
      {M::_SimpleCopy, false, 0, false, false},  {M::_SimpleCopy, false, 1, false, false},
      {M::_ExactCopy, false, 0, false, false},   {M::_ExactCopy, false, 1, false, false},
      {M::_ExactCopy, false, 0, true, false},    {M::_ExactCopy, false, 1, true, false},
      {M::_Mirroring, false, 0, false, false},   {M::_Mirroring, false, 1, true, false},
      {M::_Move, false, 0, false, false},        {M::_Move, false, 1, false, false},
      {M::_ExactMove, false, 0, true, false},    {M::_ExactMove, false, 1, false, false},
      {M::_Synchronise, false, 0, false, false}, {M::_Synchronise, false, 1, false, false},
      {M::_SimpleCopy, true, 0, false, false},   {M::_SimpleCopy, true, 1, false, false},
      {M::_Move, true, 0, false, false},         {M::_Move, true, 1, false, false},
      {M::_ExactMove, true, 0, true, false},     {M::_ExactMove, true, 1, true, false},
      {M::_Synchronise, true, 0, false, false},  {M::_Synchronise, true, 1, false, false},
      {M::_ExactCopy, false, 1, true, true},     {M::_Move, true, 0, false, true},
      {M::_Mirroring, false, 0, false, true},
  };
  int round = 0;
  for (const SwapCase &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1, %2 side, swap before entry %3, trash %4, parallel %5")
                     .arg(EnumToName(c.Mode), c.SourceSide ? "source" : "destination")
                     .arg(c.SwapBefore)
                     .arg(c.Trash)
                     .arg(c.Parallel)
                     .toStdString());
    const QByteArray base =
        QFile::encodeName(tree_.root()) + "/swap-" + QByteArray::number(round++);
    ::mkdir(base.constData(), 0755);
    RawTree src(base + "/src"), dst(base + "/dst"), outside(base + "/outside");
    for (int i = 0; i < 20; ++i) {
      const QByteArray n = QByteArray::number(i);
      src.file("sub/f" + n + ".txt", "new " + n, kBaseTime + 100);
      dst.file("sub/f" + n + ".txt", "old", kBaseTime);
      dst.file("sub/extra" + n + ".txt", "extra", kBaseTime);
      outside.file("f" + n + ".txt", "outside", kBaseTime - 1000);
      outside.file("extra" + n + ".txt", "outside", kBaseTime - 1000);
    }
    const QStringList outsideBefore = Tree(outside.root());
    profile_.SetSourceDirectory(QFile::decodeName(src.root()));
    profile_.SetDestinationDirectory(QFile::decodeName(dst.root()));
    FileProcessingOptions.FMoveFilesToBin = c.Trash;
    runLog_.Clear();

    const QString folder = QFile::decodeName((c.SourceSide ? src : dst).path("sub")) + '/';
    std::mutex lock;
    int seen = 0;
    bool swapped = false;
    const TRestoreScope beforeEntry(
        CopyTestHooks().BeforeEntry, [&](const TFileEntry_CopyProcess &Entry) {
          // A planned deletion names a source path too, but acts only in the
          // destination.
          const bool reads =
              Entry.aFileAction != pfaDelete && Entry.sSourceDirItem().startsWith(folder);
          if (!reads && !Entry.sDestDirItem().startsWith(folder))
            return;
          const std::lock_guard<std::mutex> guard(lock);
          if (swapped || seen++ != c.SwapBefore)
            return;
          const QByteArray path = QFile::encodeName(folder.chopped(1));
          swapped = ::rename(path.constData(), (path + "-moved").constData()) == 0 &&
                    ::symlink(outside.root().constData(), path.constData()) == 0;
        });
    Run(c.Mode, c.Parallel);

    EXPECT_TRUE(swapped);
    EXPECT_EQ(Text(Tree(outside.root())), Text(outsideBefore)) << Log().toStdString();
    for (const RawTree *side : {&src, &dst})
      for (const QString &line : Tree(side->root()))
        EXPECT_FALSE(line.contains(" = outside @")) << line.toStdString();
    // A swap before the first entry is met by every entry of the folder; a
    // later one may still meet a parallel thread's entry that was inside
    // the folder at that moment, so there it is named at most once.
    const int named = Log().count(QStringLiteral("Directory replaced while the profile ran"));
    if (c.SwapBefore == 0 || !c.Parallel)
      EXPECT_EQ(named, c.SwapBefore == 0 ? 1 : 0) << Log().toStdString();
    else
      EXPECT_LE(named, 1) << Log().toStdString();
    if (c.SwapBefore == 0) {
      EXPECT_GE(Figures().iCopyErrors.load(), 1);
    }
  }
}

// Whatever a plan holds, the run never removes a folder that is the source
// root or holds it (a layout the checks refuse; this is the last guard).
TEST_F(CopyRunTest, AProtectedFolderIsNeverRemovedByTheRun) {
  dst_.folder("empty");
  struct stat st {};
  ASSERT_EQ(::stat(dst_.path("empty").constData(), &st), 0);
  TRunSession &session = ActivateRun(profile_);
  TCopyProcessUtilsCore::ResetPreparedFolders(session, profile_.DestinationDirectory(),
                                              profile_.SourceDirectory());
  session.Folders().Protect({{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)}});
  for (const bool trash : {false, true}) {
    const TRunPlace place = session.Folders().PlaceOf(dst_.path("empty"), false);
    ASSERT_TRUE(place.Ok());
    EXPECT_FALSE(TCopyProcessUtilsCore::DeleteCounted(session, place, trash, true));
    EXPECT_EQ(platform::LastError(), EBUSY);
    EXPECT_TRUE(dst_.exists("empty"));
  }
  session.Folders().Clear();
}

// The read-ahead helper of one worker reads a file ahead only in a folder
// the worker says it has entered. Here the worker skips the folder's first
// entry (a failed version copy: it never enters the folder for it) and is on
// the second: the helper waits with the third until the worker has entered
// the folder, and then reads ahead the files past the worker's.
TEST_F(CopyRunTest, TheReadAheadGoesOnlyIntoAFolderTheWorkerHasEntered) {
  src_.file("a.txt", "root", kBaseTime);
  for (const char *name : {"f/w.txt", "f/x.txt", "f/y.txt", "f/z.txt"})
    src_.file(name, name, kBaseTime);
  profile_.CopyMode = TCopyModes::_SimpleCopy;
  ASSERT_EQ(Plan().Error, ppeNone);
  TProcessFileList &plan = *Planned();
  ASSERT_EQ(plan.Count(), 5);
  for (int i = 0; i < plan.Count(); ++i)
    ASSERT_EQ(plan.Items(i)->sSourceDirItem().section('/', -2),
              i == 0 ? QStringLiteral("src/a.txt")
                     : QStringLiteral("f/") + QLatin1Char("wxyz"[i - 1]) + QStringLiteral(".txt"));
  plan.Items(1)->IgnoreFileInLoop = true;
  TRunSession &session = Session();
  TCopyProcessUtilsCore::ResetPreparedFolders(session, profile_.DestinationDirectory(),
                                              profile_.SourceDirectory());

  // The helper's decisions, in order: (entry, read ahead now).
  std::mutex lock;
  std::condition_variable told;
  std::vector<std::pair<int, bool>> decisions;
  const testsupport::TSwitchScope<SetReadAheadDecisionWatch> watch([&](int Index, bool ReadAhead) {
    const std::lock_guard<std::mutex> guard(lock);
    decisions.emplace_back(Index, ReadAhead);
    told.notify_all();
  });
  // The first decision on entry Index (-1 when none came within the limit).
  const auto decisionOn = [&](int Index) {
    const auto on = [Index](const std::pair<int, bool> &D) { return D.first == Index; };
    std::unique_lock<std::mutex> guard(lock);
    if (!told.wait_for(guard, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                       [&] { return std::any_of(decisions.begin(), decisions.end(), on); }))
      return -1;
    return std::find_if(decisions.begin(), decisions.end(), on)->second ? 1 : 0;
  };
  {
    TReadAhead ahead(session, plan, 0, plan.Count());
    ahead.At(0);
    TReadAhead::SourceFolderEntered(*plan.Items(0));
    ahead.At(1); // skipped: the folder is not entered for it
    ahead.At(2);
    EXPECT_EQ(decisionOn(3), 0) << "read ahead in a folder the worker had not entered";
    TReadAhead::SourceFolderEntered(*plan.Items(2));
    ahead.At(3);
    EXPECT_EQ(decisionOn(4), 1);
  }
  const std::lock_guard<std::mutex> guard(lock);
  for (const auto &[index, readAhead] : decisions)
    EXPECT_TRUE(index != 3 || !readAhead);
  session.Folders().Clear();
}

// A planned item's place found from its root and name is the place its whole
// path gives: in the destination, the source, a version folder inside the
// destination (its own tree), a missing folder, one made on the way, and a
// root that is none of the run's; asked twice, the second time from the
// folders the thread used last.
TEST(RunFoldersTest, APlaceFromRootAndNameIsThePlaceOfTheWholePath) {
  TempTree tree;
  const QByteArray top = QFile::encodeName(tree.root());
  tree.file("dst/sub/deeper/f.txt");
  tree.file("dst/versions/1. Rizero/v.txt");
  tree.file("src/a.txt");
  tree.file("other/o.txt");
  TRunFolders folders;
  folders.Reset({{top + "/dst", top + "/src", false, {}},
                 {top + "/src", top + "/dst", false, {}},
                 {top + "/dst/versions", {}, false, {}}});
  struct Case {
    QByteArray Root;
    QByteArray Name;
    bool Create;
  } cases[] = {
      {top + "/dst", "top.txt", false},
      {top + "/dst/", "sub/deeper/f.txt", false},
      {top + "/dst", "sub/deeper/", false},
      {top + "/src", "a.txt", false},
      {top + "/dst", "versions/1. Rizero/v.txt", false},
      {top + "/dst", "missing/x/y.txt", false},
      {top + "/dst", "made/on/the/way.txt", true},
      {top + "/other", "o.txt", false},
  };
  const auto described = [](const TRunPlace &Place) {
    return Place.Path + "|" + Place.Name + "|" + QByteArray::number(Place.Tree) + "|" +
           Place.Relative + "|" + Place.FailedPath + "|" +
           QByteArray::number(static_cast<int>(Place.Pin.Failure)) + "|" +
           (Place.Ok() ? QByteArray::number(Place.Folder->Identity().Inode) : QByteArray("-"));
  };
  for (const Case &c : cases)
    for (int round = 0; round < 2; ++round) {
      const QByteArray whole = (c.Root.endsWith('/') ? c.Root : c.Root + '/') + c.Name;
      const QByteArray below = described(folders.PlaceBelow(c.Root, c.Name, c.Create));
      EXPECT_EQ(below, described(folders.PlaceOf(whole, c.Create))) << whole.constData();
    }
  EXPECT_TRUE(tree.exists("dst/made/on/the"));
}

TEST_F(CopyRunTest, ArchiveBitsAreResetAndPlainCopiesGetTheStartTime) {
  src_.file("a.txt", "a", kBaseTime);
  profile_.FileComparisonMode = fcArchiveBit;
  profile_.ResetArchiveBit = true;
  profile_.CopyFileAttributes = false;
  const QDateTime start = QDateTime::fromSecsSinceEpoch(kBaseTime + 5000);
  {
    Clock::ScopedFixedTime fixed(start);
    Run(TCopyModes::_SimpleCopy);
  }
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"a.txt = a @5000 #644"}));
  // The source's bit is reset, so a second run plans nothing.
  const TRunPlanResult again = Plan();
  EXPECT_TRUE(again.Error == ppeProfileFileListEmpty || Planned()->IsEmpty());
}

TEST_F(CopyRunTest, TheCopyThreadWorksTheSessionItIsGiven) {
  src_.file("a.txt", "a", kBaseTime);
  src_.file("b.txt", "b", kBaseTime);
  profile_.CopyMode = TCopyModes::_SimpleCopy;
  ASSERT_EQ(Plan().Error, ppeNone);
  TRunSession &session = *ActiveRunSession();
  // The list's profile changes after the run took its copy, and no run is
  // the active one: the thread still works its own session's plan and copy.
  const QString elsewhere = tree_.folder("elsewhere");
  profile_.SetDestinationDirectory(elsewhere);
  SetActiveRunSession(nullptr);
  {
    TCopyProcessThread thread(session);
    thread.Start();
    thread.WaitFor();
  }
  SetActiveRunSession(&session);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"a.txt = a @0 #644", "b.txt = b @0 #644"}));
  EXPECT_TRUE(QDir(elsewhere).isEmpty());
  // The count in the run log is the session's plan's.
  EXPECT_TRUE(Log().contains("processing 2 file(s)")) << Log().toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

TEST_F(CopyRunTest, TheMainThreadHearsTheEndOfWorkQueuedWithoutWaiting) {
  src_.file("a.txt", "a", kBaseTime);
  profile_.CopyMode = TCopyModes::_SimpleCopy;
  ASSERT_EQ(Plan().Error, ppeNone);
  QObject receiver;
  QEventLoop loop;
  QStringList heard;
  auto thread = std::make_unique<TCopyProcessThread>(*ActiveRunSession());
  QObject::connect(thread.get(), &TCopyProcessThread::processingFinished, &receiver, [&] {
    heard << (QThread::currentThread() == receiver.thread() ? "work done on main" : "wrong thread");
  });
  QObject::connect(thread.get(), &TCopyProcessThread::calcNextRun, &receiver,
                   [&] { heard << "next run"; });
  QObject::connect(thread.get(), &TCopyProcessThread::finished, &receiver, [&] {
    heard << "finished";
    loop.quit();
  });
  thread->Start();
  loop.exec();
  EXPECT_EQ(heard, QStringList({"work done on main", "next run", "finished"}));
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"a.txt = a @0 #644"}));
}

TEST_F(CopyRunTest, AStopEndsALargeCopyCleanlyAndIsLoggedAsCancelled) {
  src_.file("big.bin", QByteArray(24 * 1024 * 1024, 'q'), kBaseTime + 10);
  dst_.file("big.bin", "old", kBaseTime);
  src_.file("z-after.txt", "never reached", kBaseTime);
  CopyCoreHooks().LargeFileStarted = [this](TDateTime) { Session().RequestStop(); };
  Run(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Text(Tree(dst_.root())), Text({"big.bin = old @0 #644"}));
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
  QFile log(settings() + "logs/system/system.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(text.contains("Copying started. ")) << text.toStdString();
  EXPECT_TRUE(text.contains("Copying cancelled")) << text.toStdString();
}

TEST_F(CopyRunTest, ExactCompressWipesThePreviousDestinationOnlyAfterTheArchiveExists) {
  if (TGenFunctions::Get7zDllPath().isEmpty()) {
    KV_SKIP_OR_FAIL("7-Zip's library is missing");
  }
  src_.file("a.txt", "alpha", kBaseTime);
  src_.file("sub/b.txt", "beta", kBaseTime);
  dst_.file("old.txt", "previous", kBaseTime);
  dst_.file("olddir/inner.txt", "previous", kBaseTime);
  profile_.SetCompressArchiveType("zip");
  profile_.SetCompressLevel(1);
  profile_.SetCompressThreadCount(1);
  profile_.SetCompressFileNameType(0);
  profile_.CompressFileMode = cfmAll;
  Run(TCopyModes::_ExactCompress);
  const QStringList tree = Tree(dst_.root());
  ASSERT_EQ(tree.size(), 1) << Text(tree) << Log().toStdString();
  EXPECT_TRUE(tree.first().startsWith("src.zip = ")) << Text(tree);

  // A run stopped before its archive keeps the previous destination.
  dst_.file("keep.txt", "previous", kBaseTime);
  runLog_.Clear();
  Run(TCopyModes::_ExactCompress, false, [&] { Session().RequestStop(); });
  EXPECT_TRUE(Tree(dst_.root()).contains("keep.txt = previous @0 #644")) << Text(Tree(dst_.root()));
}

} // namespace
