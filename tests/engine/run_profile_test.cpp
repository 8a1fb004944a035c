// Whole profile runs through the main program's run queue and its engine
// runner on real folders, with recording windows and a recording view:
// every check that refuses a run, the questions and where a "No" or
// "Cancel" leaves the run, the dry run, the file-list mode, the programs
// before and after, the finishing step's state, counters, notifications and
// chained profile, exactly one run-log block per run on every path, the
// memory guard's threshold, a command-line run end to end, and a run that
// plans from its copy of the profile while the list's profile changes.
#include "app/run_requests.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/gen_functions.h"
#include "engine/memory_guard.h"
#include "engine/run_before_after.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_profile.h"
#include "engine/statistics.h"
#include "engine_fixture.h"
#include "shared/clock.h"
#include "shared/date_time_utils.h"
#include "shared/main_flags.h"
#include "shared/strings_utils.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "support/copy_profile.h"
#include "support/run_queue_driver.h"
#include "support/task_threads_taken.h"
#include "support/test_scopes.h"
#include "support/thread_refusal.h"
#include "support/trash_home.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class RecordingWindows : public IRunWindows, public IMemoryLowWindow {
public:
  void AskRunConfirmation(const QString &Text, bool, QObject *,
                          std::function<void(bool, bool)> Answer) override {
    Heard << "confirm";
    ConfirmText = Text;
    Answer(ConfirmAnswer, ConfirmAskAgain);
  }
  void AskFileCount(const QString &, bool DryRun, QObject *,
                    std::function<void(int)> Answer) override {
    Heard << (DryRun ? "count (dry run)" : "count");
    Answer(CountAnswer);
  }
  int ShowPreview(TRunSession &, bool DryRun, bool &DontShowAgain) override {
    Heard << (DryRun ? "preview (dry run)" : "preview");
    DontShowAgain = PreviewDontShowAgain;
    return PreviewAnswer;
  }
  void ShowBalloon(const TNotificationContent &Content) override {
    Heard << "balloon";
    Balloons.push_back(Content);
  }
  void ShowFinalMessage(const QString &Text) override {
    Heard << "final";
    FinalText = Text;
  }
  IMemoryLowWindow *MemoryLowWindow() override { return this; }
  int Ask(int FreePercent, bool &DontShowAgain) override {
    Heard << QStringLiteral("memory %1").arg(FreePercent);
    DontShowAgain = MemoryDontShowAgain;
    return MemoryAnswer;
  }

  QStringList Heard;
  QString ConfirmText;
  QString FinalText;
  std::vector<TNotificationContent> Balloons;
  bool ConfirmAnswer = true;
  bool ConfirmAskAgain = true;
  int CountAnswer = 3;
  int PreviewAnswer = 1;
  bool PreviewDontShowAgain = false;
  int MemoryAnswer = 1;
  bool MemoryDontShowAgain = false;
};

QString ReadText(const QString &Path) {
  QFile f(Path);
  if (!f.open(QIODevice::ReadOnly))
    return QString();
  return QString::fromUtf8(f.readAll());
}

// A shell script that appends its name and arguments to Log.
void WriteScript(const QString &Path, const QString &Body) {
  QFile f(Path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(("#!/bin/sh\n" + Body + "\n").toUtf8());
  f.close();
  ::chmod(QFile::encodeName(Path).constData(), 0755);
}

// Adds a program to the profile's list (waited for).
void AddProgram(TProfileData &P, const QString &Path, const QString &Param, TRunAppOn Type) {
  auto e = std::make_unique<TRunAppBeforeAfter>();
  e->ProfileData = &P;
  e->SetFilePath(Path);
  e->SetParam(Param);
  e->bWaitForCompletion = true;
  e->aRunAppOnType = Type;
  P.RunAppBeforeAfterList.push_back(std::move(e));
}

class RunProfileTest : public EngineTest {
protected:
  void SetUp() override {
    testsupport::IsolatedTrashHome();
    EngineTest::SetUp();
    GeneralOptions.FLogType = elLogEverything;
    FileProcessingOptions.FMoveFilesToBin = false;
    FileProcessingOptions.FShowBalloonHints = true;
    ProgramOptions.FEnableLowMemoryWarning = false;
    StartUpState().Silent = false;
    StartUpState().ProgramFolder = tree_.folder("program") + "/";
    DestroyProfileLists();
    CreateProfileLists();
    ProfileList().FileState = TProfilesFileState::Loaded;
    profile_ = AddProfile("Daily", tree_.folder("src"), tree_.path("dst"));
  }
  void TearDown() override {
    DestroyProfileLists();
    EngineTest::TearDown();
  }

  TProfileData *AddProfile(const QString &Name, const QString &Source, const QString &Dest) {
    auto p = testsupport::NewCopyProfile(Name, Source, Dest);
    p->StatisticsEnabled = true;
    p->ShowNotifications = true;
    return ProfileList().Add(std::move(p));
  }

  // Runs the names through the one queue to the end of its pass; each run
  // is reported to Created first.
  void RunQueue(const QStringList &Names, bool PreviewOnly = false, bool Manual = true,
                const std::function<void(TProfileRun &)> &Created = {}) {
    testsupport::QueueDriver driver(&windows_);
    driver.Runner.OnRunCreated = [&](TProfileRun &Run) {
      runs_.push_back(&Run);
      QObject::connect(&Run, &TProfileRun::runFinished, [this, &Run] {
        errors_ << Run.Error();
        finishCalls_ << Run.FinishCalls();
        copyStarted_ << Run.CopyJobStarted();
      });
      if (Created)
        Created(Run);
    };
    driver.Runner.OnRunEnded = [this](const QString &, TRunOutcome Outcome) {
      outcomes_ << Outcome;
    };
    driver.Run(Names, PreviewOnly, Manual);
    viewCalls_ = driver.View.Calls;
  }
  void RunDaily(bool PreviewOnly = false, bool Manual = true) {
    RunQueue({"Daily"}, PreviewOnly, Manual);
  }

  // Every run log of the settings folder (runs at fixed dates write to
  // files of those dates).
  QString DayLog() const {
    QString text;
    for (const QString &file : TLogFunctions::RunLogFiles())
      text += ReadText(file);
    return text;
  }
  int Count(const QString &Text, const QString &Part) const { return Text.count(Part); }
  // Exactly one block per run, and every block closed.
  void ExpectBlocks(int Runs) const {
    const QString log = DayLog();
    EXPECT_EQ(Count(log, "<!-- START LOG"), Runs) << log.toStdString();
    EXPECT_EQ(Count(log, "<!-- END LOG"), Runs) << log.toStdString();
  }

  RecordingWindows windows_;
  QStringList viewCalls_;
  TProfileData *profile_ = nullptr;
  std::vector<TProfileRun *> runs_;
  QList<TProcessPreparingError> errors_;
  QList<int> finishCalls_;
  QList<bool> copyStarted_;
  QList<TRunOutcome> outcomes_;
  const TRestoreScope<TGeneralOptions> savedGeneral_{GeneralOptions};
  const TRestoreScope<TProgramOptions> savedProgram_{ProgramOptions};
  const TRestoreScope<TFileProcessingOptions> savedFile_{FileProcessingOptions};
  const TRestoreScope<TPerformanceOptions> savedPerformance_{PerformanceOptions};
  const TRestoreScope<bool> savedSilent_{StartUpState().Silent};
  const testsupport::TFlagScope<TRunFlag> cancelled_{CancelAllRequested};
  const testsupport::TFlagScope<TRunFlag> paused_{PauseRequested};
  const TRestoreScope<TCopyCoreHooks> copyHooks_{CopyCoreHooks()};
};

TEST_F(RunProfileTest, AnOrdinaryRunCopiesAndRecordsItsEnd) {
  tree_.file("src/a.txt", "alpha");
  tree_.file("src/sub/b.txt", "beta");
  profile_->SetProfileState(psActive);
  const QDateTime start = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
  {
    Clock::ScopedFixedTime fixed(start);
    RunDaily();
  }
  ASSERT_EQ(errors_, QList<TProcessPreparingError>({ppeNone}));
  EXPECT_EQ(finishCalls_, QList<int>({1}));
  EXPECT_EQ(tree_.read("dst/a.txt"), "alpha");
  EXPECT_EQ(tree_.read("dst/sub/b.txt"), "beta");
  EXPECT_EQ(profile_->ProfileState(), psActive);
  EXPECT_EQ(profile_->ExecutedCount(), 1);
  EXPECT_EQ(profile_->ExecutedErrorCount(), 0) << DayLog().toStdString();
  EXPECT_EQ(QDateTime(DateTimeValue::ToQDateTime(profile_->LastRun())), start);
  EXPECT_TRUE(windows_.Balloons.empty()); // data processed: nothing to tell
  EXPECT_TRUE(windows_.FinalText.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(StatisticsFileName()));
  ExpectBlocks(1);
  EXPECT_TRUE(PreparationIdle.load());
  EXPECT_TRUE(NoProfileRunning.load());
}

struct CheckCase {
  const char *Name;
  std::function<void(RunProfileTest &, TProfileData &, TempTree &)> Arrange;
  TProcessPreparingError Error;
  // What happens to the list's profile once the queue took it, as its run
  // starts (the queue takes only active profiles).
  std::function<void(TProfileData &)> AtRunStart = {};
};

TEST_F(RunProfileTest, EveryRefusingCheckEndsWithItsErrorAndLeavesTheDestinationAlone) {
  const std::vector<CheckCase> cases = {
      {"missing source",
       [](RunProfileTest &, TProfileData &P, TempTree &T) {
         P.SetSourceDirectory(T.path("nowhere"));
       },
       ppeSourceDirDoesNotExist},
      {"root destination",
       [](RunProfileTest &, TProfileData &P, TempTree &) { P.SetDestinationDirectory("/"); },
       ppeDestDirNotValid},
      {"destination inside the source",
       [](RunProfileTest &, TProfileData &P, TempTree &T) {
         P.SetDestinationDirectory(T.folder("src/inner"));
       },
       ppeSourceDirIsDestDir},
      {"destination is the source through a link",
       [](RunProfileTest &, TProfileData &P, TempTree &T) {
         QFile::link(T.path("src"), T.path("alias"));
         P.SetDestinationDirectory(T.path("alias"));
       },
       ppeSourceDirIsDestDir},
      {"list file in a folder that cannot exist",
       [](RunProfileTest &, TProfileData &P, TempTree &T) {
         T.file("plainfile", "x");
         P.SaveFileToFileList = true;
         P.SetSaveFileListToFilePath(T.path("plainfile/list.txt"));
       },
       ppeCanNotWriteToFileListDir},
      {"modified 7-Zip library",
       [](RunProfileTest &, TProfileData &P, TempTree &T) {
         QFile original(TGenFunctions::Get7zDllPath());
         ASSERT_TRUE(original.open(QIODevice::ReadOnly));
         QByteArray bytes = original.readAll();
         bytes.append('\0');
         QFile copy(T.path("program/7z.so"));
         ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
         copy.write(bytes);
         P.CopyMode = TCopyModes::_Compress;
       },
       ppe7zDLLOutdated},
      {"profile disabled while it waited in the queue",
       [](RunProfileTest &, TProfileData &, TempTree &) {}, ppeProfileStateInactive,
       [](TProfileData &P) { P.SetProfileState(psInactive); }},
      {"before-program that cannot start",
       [](RunProfileTest &, TProfileData &P, TempTree &T) {
         WriteScript(T.path("program/broken.sh"), "exit 0");
         QFile f(T.path("program/broken.sh"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("#!/no/such/interpreter\n");
         f.close();
         AddProgram(P, T.path("program/broken.sh"), "", raBeforeProfile);
       },
       ppeRunBeforeProfileError},
  };
  for (const CheckCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TempTree tree;
    StartUpState().ProgramFolder = tree.folder("program") + "/";
    DestroyProfileLists();
    CreateProfileLists();
    ProfileList().FileState = TProfilesFileState::Loaded;
    profile_ = AddProfile("Daily", tree.folder("src"), tree.path("dst"));
    tree.file("src/a.txt", "alpha");
    profile_->SetProfileState(psScheduled);
    c.Arrange(*this, *profile_, tree);
    TProfileNodeState before = profile_->ProfileState();
    errors_.clear();
    finishCalls_.clear();
    windows_.Balloons.clear();
    for (const QString &file : TLogFunctions::RunLogFiles())
      QFile::remove(file);
    RunQueue({"Daily"}, false, true, [&](TProfileRun &Run) {
      // Asked to show its results when it finishes, as "-showresultsonprofilefinish" asks.
      TRunOptions results;
      results.ParamShowResultsOnProfileFinish = true;
      Run.SetRunOptions(results);
      if (c.AtRunStart) {
        c.AtRunStart(*profile_);
        before = profile_->ProfileState();
      }
    });
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_.front(), c.Error) << EnumToName(errors_.front()).toStdString();
    EXPECT_EQ(finishCalls_, QList<int>({1}));
    EXPECT_FALSE(tree.exists("dst/a.txt"));
    // The copy job never started: the state before the run comes back.
    EXPECT_EQ(profile_->ProfileState(), before);
    EXPECT_EQ(profile_->ExecutedErrorCount(), 1);
    const QString log = DayLog();
    EXPECT_EQ(Count(log, "<!-- START LOG"), 1);
    EXPECT_EQ(Count(log, "<!-- END LOG"), 1);
    // A failed check is no cancel by the user.
    EXPECT_FALSE(log.contains("was canceled by the user")) << log.toStdString();
    EXPECT_TRUE(log.contains("[Error]")) << log.toStdString();
    ASSERT_EQ(windows_.Balloons.size(), 1u) << windows_.Heard.join(',').toStdString();
    EXPECT_FALSE(windows_.Balloons.front().Text.isEmpty());
    // The failed list names the profile that failed.
    EXPECT_TRUE(windows_.FinalText.contains("» Daily")) << windows_.FinalText.toStdString();
  }
}

TEST_F(RunProfileTest, AProfileThatNoLongerExistsFinishesOnceWithoutALastRun) {
  // The queue took the profile by its name; renamed as its run starts, no
  // profile of that name exists any more.
  TProfileData *gone = AddProfile("Gone", tree_.folder("gone-src"), tree_.path("gone-dst"));
  RunQueue({"Gone"}, false, true, [gone](TProfileRun &) { gone->SetProfileName("Renamed"); });
  ASSERT_EQ(errors_, QList<TProcessPreparingError>({ppeProfileNotExisting}));
  EXPECT_EQ(finishCalls_, QList<int>({1}));
  ExpectBlocks(1);
  EXPECT_TRUE(DayLog().contains("This profile does not exist"));
}

TEST_F(RunProfileTest, AnExcludedDayStopsAScheduledRunButNotAManualOne) {
  tree_.file("src/a.txt", "alpha");
  const QDateTime wednesday(QDate(2026, 3, 4), QTime(9, 0));
  Clock::ScopedFixedTime fixed(wednesday);
  const int day = TDateTimeUtils::DayOfWeekMondayFirst(Clock::Today());
  profile_->SetExcludeDays(SetBit(day));

  RunDaily(false, /*Manual=*/false);
  ASSERT_EQ(errors_, QList<TProcessPreparingError>({ppeRunExcludedForThisDay}));
  EXPECT_FALSE(tree_.exists("dst/a.txt"));
  ASSERT_EQ(windows_.Balloons.size(), 1u);
  EXPECT_EQ(windows_.Balloons.front().NotificationType, ntInformation);
  EXPECT_TRUE(windows_.Balloons.front().Text.endsWith("excluded for Wednesday."))
      << windows_.Balloons.front().Text.toStdString();

  RunDaily(false, /*Manual=*/true);
  EXPECT_EQ(errors_.back(), ppeNone);
  EXPECT_EQ(tree_.read("dst/a.txt"), "alpha");
  ExpectBlocks(2);
}

TEST_F(RunProfileTest, ABeforeProgramThatFailsGoesOnButOneThatCannotStartStops) {
  tree_.file("src/a.txt", "alpha");
  const QString marker = tree_.path("ran.txt");
  WriteScript(tree_.path("program/fails.sh"), "echo \"$1\" >> '" + marker + "'\nexit 3");
  AddProgram(*profile_, tree_.path("program/fails.sh"), "{profilename}", raBeforeProfile);
  RunDaily();
  // The exit code is not looked at: the run goes on.
  EXPECT_EQ(errors_, QList<TProcessPreparingError>({ppeNone}));
  EXPECT_EQ(ReadText(marker), "Daily\n");
  EXPECT_EQ(tree_.read("dst/a.txt"), "alpha");
}

TEST_F(RunProfileTest, ProgramsRunInListOrderAndStopOnlyWhereTheListSays) {
  const QString log = tree_.path("programs.log");
  for (const char *name : {"one", "two", "three"})
    WriteScript(tree_.path(QStringLiteral("program/%1.sh").arg(name)),
                QStringLiteral("echo %1 >> '%2'").arg(name, log));
  auto entry = [&](const QString &Path, TRunAppOn Type, bool Force, bool Stop) {
    TRunAppEntryCopy e;
    e.FilePath = Path;
    e.aRunAppOnType = Type;
    e.bForceExecution = Force;
    e.bWaitForCompletion = true;
    e.bStopExecutionOnError = Stop;
    return e;
  };
  const QString one = tree_.path("program/one.sh"), two = tree_.path("program/two.sh"),
                three = tree_.path("program/three.sh");
  TRunAppListCopy list;
  list.ProfileName = "Daily";

  // Without data only the forced after-programs run.
  list.Entries = {entry(one, raAfterProfile, false, false), entry(two, raAfterProfile, true, false),
                  entry(three, raBeforeProfile, true, false)};
  EXPECT_FALSE(TCopyProcessUtilsRunBeforeAfter::RunAfter(list, false));
  EXPECT_EQ(ReadText(log), "two\n");
  QFile::remove(log);
  EXPECT_FALSE(TCopyProcessUtilsRunBeforeAfter::RunAfter(list, true));
  EXPECT_EQ(ReadText(log), "one\ntwo\n");
  QFile::remove(log);

  // A missing program is skipped and is no failure; a program that cannot
  // start is one, and the walk ends at the first entry asking to stop.
  tree_.file("program/broken.sh", "#!/no/such/interpreter\n");
  ::chmod(QFile::encodeName(tree_.path("program/broken.sh")).constData(), 0755);
  const QString broken = tree_.path("program/broken.sh");
  list.Entries = {entry(tree_.path("program/missing.sh"), raBeforeProfile, false, true),
                  entry(one, raBeforeProfile, false, false)};
  EXPECT_FALSE(TCopyProcessUtilsRunBeforeAfter::RunBefore(list, true));
  EXPECT_EQ(ReadText(log), "one\n");
  QFile::remove(log);
  list.Entries = {entry(broken, raBeforeProfile, false, false),
                  entry(one, raBeforeProfile, false, true),
                  entry(two, raBeforeProfile, false, false)};
  EXPECT_TRUE(TCopyProcessUtilsRunBeforeAfter::RunBefore(list, true));
  EXPECT_EQ(ReadText(log), "one\n");
}

TEST_F(RunProfileTest, TokenValuesNeverReachAShell) {
  TTokenContext context;
  context.ProfileName = "x'; touch pwned; echo '$(touch pwned2)";
  const QStringList args =
      TCopyProcessUtilsRunBeforeAfter::ProgramArguments("--name \"{profilename}\" plain", context);
  ASSERT_EQ(args.size(), 3);
  EXPECT_EQ(args.at(1), context.ProfileName);

  const QString out = tree_.path("out.txt");
  TRunAppEntryCopy e;
  e.FilePath = "CMD.exe";
  e.ParamRaw =
      QStringLiteral("/C cd '%1' && printf %s {profilename} > '%2'").arg(tree_.root(), out);
  e.bWaitForCompletion = true;
  TRunAppListCopy list;
  list.ProfileName = "Daily";
  list.Context = context;
  list.Entries = {e};
  EXPECT_FALSE(TCopyProcessUtilsRunBeforeAfter::RunBefore(list, true));
  EXPECT_EQ(ReadText(out), context.ProfileName);
  EXPECT_FALSE(tree_.exists("pwned"));
  EXPECT_FALSE(tree_.exists("pwned2"));
}

// A before-program that is waited for (with its delay) keeps the main
// thread free: while it waits for a line the test writes, an event of the
// queue's loop (the program's "started" on a pipe) is handled at that
// loop's own level, with no wait's loop beneath it, before anything is
// copied or the run ends; the run copies once the program has ended.
TEST_F(RunProfileTest, ABeforeProgramIsWaitedForFromTheLoopAndTheRunGoesOnAtItsEnd) {
  tree_.file("src/a.txt", "alpha");
  const QString started = tree_.path("started.fifo");
  const QString go = tree_.path("go.fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(started).constData(), 0600), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
  // The program holds its end of "go" open before it says it started, so
  // the test's write below never waits for it.
  WriteScript(tree_.path("program/before.sh"),
              "exec 3<>'" + go + "'\necho started > '" + started + "'\nread line <&3");
  AddProgram(*profile_, tree_.path("program/before.sh"), "", raBeforeProfile);
  profile_->RunAppBeforeAfterList.back()->iDelay = 1;
  const int startedFd =
      ::open(QFile::encodeName(started).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(startedFd, 0);
  QSocketNotifier notifier(startedFd, QSocketNotifier::Read);
  int level = -1;
  bool copiedBefore = true;
  bool endedBefore = true;
  QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
    notifier.setEnabled(false);
    level = QThread::currentThread()->loopLevel();
    copiedBefore = tree_.exists("dst/a.txt");
    endedBefore = !errors_.isEmpty();
    const int goFd = ::open(QFile::encodeName(go).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(goFd, 0);
    EXPECT_EQ(::write(goFd, "go\n", 3), 3);
    ::close(goFd);
  });
  RunDaily();
  ::close(startedFd);
  // The queue driver's loop is the only one: the program's wait ran none.
  EXPECT_EQ(level, 1);
  EXPECT_FALSE(copiedBefore);
  EXPECT_FALSE(endedBefore);
  EXPECT_EQ(errors_, QList<TProcessPreparingError>({ppeNone}));
  EXPECT_EQ(ReadText(tree_.path("dst/a.txt")), "alpha");
}

TEST_F(RunProfileTest, AfterProgramsRunInTheBackgroundWithTheFinishedRunsData) {
  tree_.file("src/a.txt", "alpha");
  const QString fifo = tree_.path("after.fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  WriteScript(tree_.path("program/after.sh"), "printf '%s' \"$1\" > '" + fifo + "'");
  AddProgram(*profile_, tree_.path("program/after.sh"), "{profilename}", raAfterProfile);
  RunDaily();
  ASSERT_EQ(errors_, QList<TProcessPreparingError>({ppeNone}));
  // The program was handed a copy: the profile may go away meanwhile.
  DestroyProfileLists();
  profile_ = nullptr;
  QFile reader(fifo);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly)); // blocks until the program writes
  EXPECT_EQ(reader.readAll(), "Daily");
}

TEST_F(RunProfileTest, ADryRunChangesNothingAndStillWritesItsBlock) {
  tree_.file("src/a.txt", "alpha");
  const TDateTime lastRun = profile_->LastRun();
  RunDaily(/*PreviewOnly=*/true);
  EXPECT_EQ(errors_, QList<TProcessPreparingError>({ppeNone}));
  EXPECT_EQ(windows_.Heard, QStringList({"preview (dry run)"}));
  EXPECT_FALSE(QFileInfo::exists(tree_.path("dst")));
  EXPECT_EQ(profile_->LastRun(), lastRun);
  EXPECT_EQ(profile_->ExecutedCount(), 0);
  EXPECT_FALSE(QFileInfo::exists(StatisticsFileName()));
  EXPECT_FALSE(QFileInfo::exists(TProfileUtilsLoad::ProfilesFilePath()));
  ExpectBlocks(1);
}

TEST_F(RunProfileTest, NoAtTheConfirmationStopsTheQueueWithoutAnError) {
  tree_.file("src/a.txt", "alpha");
  AddProfile("Second", tree_.folder("src2"), tree_.path("dst2"));
  profile_->AskMeBeforeRunning = true;
  windows_.ConfirmAnswer = false;
  RunQueue({"Daily", "Second"});
  EXPECT_EQ(errors_, QList<TProcessPreparingError>({ppeProfileCancelledOnReallyWantDialog}));
  EXPECT_TRUE(windows_.ConfirmText.endsWith("profiles?\r\n\r\nDaily\r\nSecond"))
      << windows_.ConfirmText.toStdString();
  EXPECT_TRUE(windows_.Balloons.empty());
  EXPECT_EQ(profile_->ExecutedErrorCount(), 0);
  EXPECT_FALSE(tree_.exists("dst/a.txt"));
  ExpectBlocks(1);
  EXPECT_FALSE(DayLog().contains("[Error]")) << DayLog().toStdString();
}

// One question names the whole queue: Yes there lets the profiles it named
// run without asking again, once.
TEST_F(RunProfileTest, YesAtTheConfirmationRunsTheQueueItNamedWithoutAskingAgain) {
  tree_.file("src/a.txt", "alpha");
  tree_.file("src2/b.txt", "beta");
  TProfileData *second = AddProfile("Second", tree_.folder("src2"), tree_.path("dst2"));
  profile_->AskMeBeforeRunning = true;
  second->AskMeBeforeRunning = true;
  RunQueue({"Daily", "Second"});
  EXPECT_EQ(windows_.Heard.count("confirm"), 1) << windows_.Heard.join(", ").toStdString();
  EXPECT_TRUE(tree_.exists("dst/a.txt"));
  EXPECT_TRUE(tree_.exists("dst2/b.txt"));
  // The next pass asks again.
  windows_.Heard.clear();
  RunQueue({"Second"});
  EXPECT_EQ(windows_.Heard.count("confirm"), 1);
}

TEST_F(RunProfileTest, CancelsByTheUserAreReportedAsSuchWithOneBlockEach) {
  tree_.file("src/a.txt", "alpha");
  profile_->ShowPreview = true;
  windows_.PreviewAnswer = 2;
  RunDaily();
  EXPECT_EQ(windows_.Heard, QStringList({"preview"}));
  EXPECT_FALSE(tree_.exists("dst/a.txt"));
  EXPECT_TRUE(copyStarted_ == QList<bool>({false}));
  EXPECT_TRUE(windows_.Balloons.empty());

  // OK with the check box switches the preview off and runs.
  windows_.PreviewAnswer = 1;
  windows_.PreviewDontShowAgain = true;
  RunDaily();
  EXPECT_EQ(tree_.read("dst/a.txt"), "alpha");
  EXPECT_FALSE(profile_->ShowPreview);
  ExpectBlocks(2);
}

TEST_F(RunProfileTest, TheCountQuestionComesAboveTenThousandEntries) {
  for (int i = 0; i < 10000; ++i)
    tree_.file(QStringLiteral("src/f%1").arg(i), "");
  RunDaily(/*PreviewOnly=*/true);
  EXPECT_EQ(windows_.Heard, QStringList({"preview (dry run)"}));

  tree_.file("src/one-more", "");
  windows_.Heard.clear();
  windows_.CountAnswer = 2;
  RunDaily(/*PreviewOnly=*/true);
  EXPECT_EQ(windows_.Heard, QStringList({"count (dry run)"}));
  EXPECT_EQ(errors_.back(), ppeProfileCanelledOnFileCountDialog);
  ExpectBlocks(2);

  // A run asks only where its preview would show, and never in silent
  // mode; No goes on without the preview.
  windows_.CountAnswer = 1;
  const struct {
    bool Preview;
    bool Silent;
    int Asked;
  } cases[] = {{false, false, 0}, {true, false, 1}, {true, true, 0}, {false, true, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "preview " << c.Preview << ", silent " << c.Silent);
    QFile::remove(tree_.path("dst/one-more"));
    profile_->ShowPreview = c.Preview;
    StartUpState().Silent = c.Silent;
    windows_.Heard.clear();
    RunDaily();
    StartUpState().Silent = false;
    EXPECT_EQ(windows_.Heard.count("count"), c.Asked) << windows_.Heard.join(", ").toStdString();
    EXPECT_EQ(windows_.Heard.count("preview"), 0);
    EXPECT_TRUE(tree_.exists("dst/one-more"));
  }
}

TEST_F(RunProfileTest, AStopDuringTheCopyEndsWithOneBlockAndNoCancelBeforeStartLine) {
  tree_.sizedFile("src/big.bin", 24 * 1024 * 1024);
  tree_.file("src/z-after.txt", "never");
  std::shared_ptr<TRunSession> session;
  CopyCoreHooks().LargeFileStarted = [&session](TDateTime) { session->RequestStop(); };
  RunQueue({"Daily"}, false, true, [&session](TProfileRun &Run) { session = Run.SharedSession(); });
  EXPECT_EQ(copyStarted_, QList<bool>({true}));
  EXPECT_FALSE(tree_.exists("dst/big.bin"));
  const QString log = DayLog();
  EXPECT_FALSE(log.contains("was canceled by the user")) << log.toStdString();
  ExpectBlocks(1);
}

TEST_F(RunProfileTest, AnErrorAfterTheCopyJobStartedMarksTheProfile) {
  tree_.file("src/a.txt", "alpha");
  tree_.file("dst", "a file where the destination folder should be");
  RunDaily();
  EXPECT_EQ(profile_->ProfileState(), psError);
  EXPECT_EQ(profile_->ExecutedErrorCount(), 1);
  ExpectBlocks(1);
}

TEST_F(RunProfileTest, TheFileListModeWritesTheListAndCopiesNothing) {
  tree_.file("src/a.txt", "alpha");
  tree_.file("src/sub/b.txt", "beta");
  profile_->SaveFileToFileList = true;
  profile_->SetSaveFileToFileListType(ltfExtended);
  profile_->SetSaveFileListToFilePath("list.txt");
  RunDaily();
  EXPECT_EQ(errors_, QList<TProcessPreparingError>({ppeNone}));
  EXPECT_FALSE(tree_.exists("dst/a.txt"));
  const QString list = ReadText(settings() + "list.txt");
  EXPECT_TRUE(list.contains(tree_.path("src/a.txt") + "," + tree_.path("dst/a.txt") + "\r\n"))
      << list.toStdString();
  EXPECT_EQ(Count(DayLog(), "Entry added: "), list.count("\r\n"));
  ExpectBlocks(1);
}

TEST_F(RunProfileTest, AChainedProfileIsStartedOnceAndNotAfterADryRun) {
  tree_.file("src/a.txt", "alpha");
  TProfileData *first = AddProfile("First", tree_.folder("s1"), tree_.path("d1"));
  TProfileData *second = AddProfile("Second", tree_.folder("s2"), tree_.path("d2"));
  first->SetProfileToRunAfterProfileFinalisationGUID(profile_->GUID);
  second->SetProfileToRunAfterProfileFinalisationGUID(profile_->GUID);
  const TDateTime firstNext = first->NextRun(), secondNext = second->NextRun();
  RunDaily(/*PreviewOnly=*/true);
  EXPECT_EQ(first->NextRun(), firstNext);

  const QDateTime now(QDate(2026, 3, 4), QTime(12, 0));
  Clock::ScopedFixedTime fixed(now);
  RunDaily();
  EXPECT_EQ(DateTimeValue::ToQDateTime(first->NextRun()), now.addSecs(4));
  EXPECT_EQ(second->NextRun(), secondNext);
}

TEST_F(RunProfileTest, TheMemoryGuardWarnsAtFifteenPercentNotSixteen) {
  QStringList actions;
  TMemoryGuardActions a;
  a.Pause = [&] { actions << "pause"; };
  a.Resume = [&] { actions << "resume"; };
  a.Stop = [&] { actions << "stop"; };
  a.RunEnded = [] { return false; };
  // The guard writes to the log of the run it watches.
  TRunLogLines log;
  TRunSession session(*profile_,
                      std::shared_ptr<TRunLogLines>(std::shared_ptr<TRunLogLines>(), &log));
  TMemoryGuard guard(&windows_, session, a);
  guard.DialogDelayMs = 0;
  TMemoryGuard::DialogShownThisRun = false;
  int percent = 16;
  guard.Reading = [&] { return TMemoryReading{percent * qint64(1) << 20, 100LL << 20}; };
  EXPECT_FALSE(guard.Tick()); // not enabled yet
  guard.SetEnabled(true);
  EXPECT_FALSE(guard.Tick());
  percent = 15;
  EXPECT_TRUE(guard.Tick());
  EXPECT_FALSE(guard.Enabled());
  EXPECT_TRUE(log.Text().contains(
      QStringLiteral("Free memory is low. %1 of %2 free")
          .arg(FormatByteSize(15LL << 20, 2, false), FormatByteSize(100LL << 20, 2, false))))
      << log.Text().toStdString();
  QCoreApplication::sendPostedEvents(&guard);
  EXPECT_EQ(windows_.Heard, QStringList({"memory 15"}));
  EXPECT_EQ(actions, QStringList({"pause", "resume"}));
  // Once per run.
  guard.SetEnabled(true);
  EXPECT_FALSE(guard.Tick());

  // Stop, and "do not show again" switches the warning off.
  TMemoryGuard::DialogShownThisRun = false;
  windows_.MemoryAnswer = 2;
  windows_.MemoryDontShowAgain = true;
  ProgramOptions.FEnableLowMemoryWarning = true;
  guard.AskUser();
  EXPECT_EQ(actions.back(), "stop");
  EXPECT_FALSE(ProgramOptions.FEnableLowMemoryWarning);

  ProgramOptions.FEnableLowMemoryWarning = true;
  const TRunOptions none;
  EXPECT_TRUE(MemoryGuardWanted(none, 104857600));
  EXPECT_FALSE(MemoryGuardWanted(none, 104857599));
  // "-lowmemorywarning disabled" of the run's request wins over the setting.
  TRunOptions disabled;
  disabled.ParamUseLowMemoryWarningFromCommand = true;
  disabled.ParamUseLowMemoryWarning = false;
  EXPECT_FALSE(MemoryGuardWanted(disabled, 104857600));
  StartUpState().Silent = true;
  EXPECT_FALSE(MemoryGuardWanted(none, 104857600));
}

// "-runprofile Daily -nopreview" as the main program runs it: the stored
// profile is loaded, the command line's options go with its queue entry to
// the run's copy, the one queue runs it without a question or preview, and
// the view hears the queue's pass.
TEST_F(RunProfileTest, ACommandLineRunGoesThroughTheQueueEndToEnd) {
  tree_.file("src/a.txt", "alpha");
  tree_.file("src/sub/b.txt", "beta");
  profile_->ShowPreview = true;
  profile_->AskMeBeforeRunning = true;
  ASSERT_TRUE(TProfileUtilsSave::Profiles(profile_));
  DestroyProfileLists();
  profile_ = nullptr;
  TProfileUtilsLoad::LoadAllProfiles();
  TProfileData *loaded = ProfileList().FindProfile("Daily");
  ASSERT_NE(loaded, nullptr);
  auto request = std::make_shared<TRunOptions>();
  request->ParamNoShowPreview = true;

  testsupport::QueueDriver driver(&windows_);
  const QDateTime start(QDate(2026, 5, 6), QTime(7, 8, 9));
  {
    Clock::ScopedFixedTime fixed(start);
    EXPECT_TRUE(driver.Run({"Daily"}, false, true, request));
  }
  EXPECT_EQ(tree_.read("dst/a.txt"), "alpha");
  EXPECT_EQ(tree_.read("dst/sub/b.txt"), "beta");
  ExpectBlocks(1);
  EXPECT_TRUE(DayLog().contains("File copied: "));
  EXPECT_TRUE(ReadText(StatisticsFileName()).contains("[stats]"));
  // Unattended: no question, no preview, no balloon.
  EXPECT_TRUE(windows_.Heard.isEmpty()) << windows_.Heard.join(',').toStdString();
  EXPECT_EQ(driver.View.Calls, QStringList({"cancel queue hidden", "cancel queue hidden",
                                            "cancel queue hidden", "menu"}))
      << driver.View.Calls.join(',').toStdString();
  EXPECT_EQ(driver.Passes, 1);
  EXPECT_FALSE(QueueRunning.load());
  EXPECT_EQ(RunningProfile(), nullptr);
  ASSERT_TRUE(TProfileUtilsSave::Profiles(loaded));
  DestroyProfileLists();
  TProfileUtilsLoad::LoadAllProfiles();
  TProfileData *stored = ProfileList().FindProfile("Daily");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(DateTimeValue::ToQDateTime(stored->LastRun()), start);
  EXPECT_EQ(stored->ExecutedCount(), 1);
  EXPECT_TRUE(stored->ShowPreview); // the switch was for this run only
}

// The run plans from the copy of the profile it took when it started: the
// list's profile, pointed at another destination while the planning worker
// runs, changes nothing of the run.
TEST_F(RunProfileTest, ARunPlansFromItsCopyWhileTheListsProfileChanges) {
  tree_.file("src/a.txt", "alpha");
  tree_.file("src/sub/b.txt", "beta");
  const QString elsewhere = tree_.folder("elsewhere");
  std::vector<QString> planned;
  RunQueue({"Daily"}, false, true, [&](TProfileRun &Run) {
    TProfileRun *run = &Run;
    Run.OnPlanningStarted = [this, run, elsewhere] {
      // On the planning worker: the main thread changes the list's profile
      // while this worker waits, then the planning goes on.
      std::promise<void> changed;
      QMetaObject::invokeMethod(
          run,
          [&] {
            profile_->SetDestinationDirectory(elsewhere);
            profile_->CopyMode = TCopyModes::_ExactCopy;
            changed.set_value();
          },
          Qt::QueuedConnection);
      changed.get_future().wait();
    };
    Run.OnCopyThreadStarted = [run, &planned] {
      for (const auto &entry : *run->Session().FileList)
        planned.push_back(entry->sDestDirItem());
    };
  });
  ASSERT_EQ(errors_, QList<TProcessPreparingError>({ppeNone}));
  // The change reached the list's profile ...
  EXPECT_TRUE(profile_->DestinationDirectory().startsWith(elsewhere));
  // ... and not the run: it copied to the destination it started with.
  EXPECT_EQ(tree_.read("dst/a.txt"), "alpha");
  EXPECT_EQ(tree_.read("dst/sub/b.txt"), "beta");
  EXPECT_TRUE(QDir(elsewhere).isEmpty());
  ASSERT_FALSE(planned.empty());
  for (const QString &item : planned)
    EXPECT_TRUE(item.startsWith(tree_.path("dst"))) << item.toStdString();
}

// The system gives no thread for a run's work (a process limit): the run
// ends at once with its error line and counts as a run with errors; it never
// waits for work that never began, and nothing is copied. A refused thread
// of the listing only makes the listing run on the planning worker.
TEST_F(RunProfileTest, ARunWithoutAThreadForItsWorkEndsWithItsErrorLine) {
  tree_.file("src/a.txt", "alpha");
  const struct {
    const char *Name;
    // Thread starts given before the system refuses the rest.
    int Given;
    bool Planned;
  } cases[] = {
      {"no thread for the planning", 0, false},
      {"threads for the planning only", 1, true},
  };
  int runs = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    std::shared_ptr<TRunSession> session;
    {
      const testsupport::TIdleTaskThreadsTaken taken;
      const testsupport::TThreadRefusal refusal(testsupport::TThreadRefusal::AfterFirst(c.Given));
      RunQueue({"Daily"}, false, true,
               [&session](TProfileRun &Run) { session = Run.SharedSession(); });
      EXPECT_GE(refusal.Refused(), 1);
    }
    ++runs;
    ASSERT_EQ(outcomes_.size(), runs);
    EXPECT_EQ(outcomes_.back(), TRunOutcome::Errors);
    EXPECT_EQ(copyStarted_.back(), false);
    EXPECT_EQ(session->FileList != nullptr, c.Planned);
    EXPECT_EQ(session->Progress().iCopyErrors.load(), 1);
    EXPECT_FALSE(tree_.exists("dst/a.txt"));
    const QString log = DayLog();
    EXPECT_EQ(Count(log, "The profile could not be run: the system did not allow another "
                         "thread"),
              runs)
        << log.toStdString();
    EXPECT_FALSE(log.contains("no data has been processed")) << log.toStdString();
    ExpectBlocks(runs);
  }
}

// A run that ends early (cancelled, and its run object gone) while its
// planning worker still works: the worker's error line is counted in its own
// run, not in the run that started meanwhile and shares the pass's lines,
// and the later run's start neither clears the old run's stop nor inherits
// it.
TEST_F(RunProfileTest, ALateWorkerOfARunThatEndedEarlyCountsInItsOwnRun) {
  tree_.file("src/a.txt", "alpha");
  tree_.file("other/b.txt", "beta");
  TProfileData *other = AddProfile("Other", tree_.path("other"), tree_.path("dst-other"));
  auto lines = std::make_shared<TRunLogLines>();
  TQueueTotals totals;

  std::promise<void> planning;
  std::promise<void> resume;
  auto early = std::make_unique<TProfileRun>(*profile_, false, true, nullptr, lines, &totals);
  early->OnPlanningStarted = [&planning, go = resume.get_future().share()] {
    planning.set_value();
    go.wait();
  };
  const std::shared_ptr<TRunSession> first = early->SharedSession();
  early->Start();
  planning.get_future().wait();
  // The cancel, and the run's early end: its worker keeps the session.
  first->RequestStop();
  early.reset();

  TProfileRun next(*other, false, true, nullptr, lines, &totals);
  QEventLoop ended;
  QObject::connect(&next, &TProfileRun::runFinished, &ended, &QEventLoop::quit);
  next.Start();
  EXPECT_TRUE(first->StopRequested());
  EXPECT_FALSE(next.Session().StopRequested());

  // The old worker goes on: its source is gone, which it reports.
  ASSERT_TRUE(QDir(tree_.path("src")).removeRecursively());
  resume.set_value();
  ASSERT_TRUE(testsupport::SpinUntil([&first] { return first.use_count() == 1; }));
  if (!next.Finished())
    ended.exec();

  // The run outside a queue saved the pass's lines at its end; the old
  // worker's line went into them before or after that.
  const QString log = DayLog() + lines->Text();
  EXPECT_EQ(first->Progress().iCopyErrors.load(), 1) << log.toStdString();
  EXPECT_EQ(TLogsStatistics::RunCounter(*first, TIniStatistic::errors), 1);
  EXPECT_TRUE(log.contains("Could not read directory")) << log.toStdString();
  EXPECT_EQ(next.Session().Progress().iCopyErrors.load(), 0) << log.toStdString();
  EXPECT_EQ(TLogsStatistics::RunCounter(next.Session(), TIniStatistic::errors), 0);
  EXPECT_FALSE(next.Session().StopRequested());
  EXPECT_EQ(tree_.read("dst-other/b.txt"), "beta");
}

} // namespace
