// The built program under a limit on the user's processes (containers and
// `ulimit -u` set such limits; every thread counts): whatever the limit, a
// run either completes or ends with status 1 and a line that says why,
// never with a signal or a hang, and the destination holds nothing but
// whole copies of source files. Each run has a user of its own (the limit
// counts every process of the user), so the runs of a table go on at once.
#include "program_run.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <QDirIterator>
#include <QFile>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace programrun;

class ProcessLimitTest : public ProgramRunTest {
protected:
  void SetUp() override {
    ProgramRunTest::SetUp();
    if (::geteuid() != 0)
      KV_SKIP_OR_FAIL("needs root to run the program as users of its own");
    // The runs' users pass through the test's folder to their own.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
  }

  // One run: its folder (HOME and XDG folders, the trees), its user and the
  // process while it runs.
  struct TRun {
    QString Name;
    QString Root;
    uid_t User = 0;
    int Limit = 0;
    int Files = 0;
    bool Pool = false;
    std::unique_ptr<QProcess> Process;
  };

  // A user no account and no other test uses: apart for each run of each
  // test process.
  static uid_t UserFor(int Index) {
    return static_cast<uid_t>(3000000 + (::getpid() % 100000) * 64 + Index);
  }

  // Sets Run's folder up (a profile "P" copying Files files to an empty
  // destination; with Pool on several workers), owned by Run's user.
  void Prepare(TRun &Run) {
    Run.Root = Path(Run.Name);
    ASSERT_TRUE(testsupport::MakeHermeticFolders(Run.Root));
    for (int i = 0; i < Run.Files; ++i)
      ASSERT_TRUE(WriteBytes(Run.Root + QStringLiteral("/src/f%1.bin").arg(i),
                             QByteArray(5000, char('a' + i % 26)) + QByteArray::number(i)));
    ASSERT_TRUE(QDir().mkpath(Run.Root + "/dst"));
    const QString settings = Run.Root + "/config/Kovra/";
    ASSERT_TRUE(WriteBytes(settings + "profiles.dat",
                           QStringLiteral("[P]\r\nguid={5E1A0C6B-7F1D-4C83-9B1E-0D7C1A2B3C4D}\r\n"
                                          "sourcedir=%1/src\r\ndestinationdir=%1/dst\r\n"
                                          "copymode=_SimpleCopy\r\n")
                               .arg(Run.Root)
                               .toUtf8()));
    if (Run.Pool) {
      ASSERT_TRUE(WriteBytes(settings + "settings.dat",
                             "[settings]\r\nusemultithreading=1\r\nmtmaxthreadnr=8\r\n"
                             "mtmincopyvolume=1\r\n"));
    }
    // Made here, so a test can watch the logs from the start.
    ASSERT_TRUE(QDir().mkpath(settings + "logs/system"));
    ASSERT_EQ(Tool("/bin/chown", {"-R", QStringLiteral("%1:%1").arg(Run.User), Run.Root}), 0);
  }

  // Starts the main program as Run's user under Run's limit.
  void Start(TRun &Run, const QStringList &Args) {
    Run.Process = std::make_unique<QProcess>();
    testsupport::PrepareProgram(*Run.Process, testsupport::HermeticEnvironment(Run.Root),
                                QStringLiteral(KOVRA_MAIN_PROGRAM), Args,
                                {"/usr/bin/prlimit", QStringLiteral("--nproc=%1").arg(Run.Limit),
                                 "/usr/bin/setpriv", QStringLiteral("--reuid=%1").arg(Run.User),
                                 QStringLiteral("--regid=%1").arg(Run.User), "--clear-groups"},
                                300);
    Run.Process->setProcessChannelMode(QProcess::SeparateChannels);
    Run.Process->setStandardOutputFile(QProcess::nullDevice());
    Run.Process->start();
  }

  static QString RunLogOf(const TRun &Run) {
    QString text;
    QDirIterator it(Run.Root + "/config/Kovra/logs", {"log-*.log"}, QDir::Files);
    while (it.hasNext())
      text += ReadText(it.next());
    return text;
  }

  // A process of User still there (a thread of it counts as one).
  static bool UserHasProcesses(uid_t User) {
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
      const QString entry = it.next();
      bool number = false;
      it.fileName().toInt(&number);
      struct stat st {};
      if (number && ::stat(QFile::encodeName(entry).constData(), &st) == 0 && st.st_uid == User)
        return true;
    }
    return false;
  }
};

// Limits from no thread beside the main one to enough for the pool, over a
// run of one file and one of many, with one worker and with the pool.
TEST_F(ProcessLimitTest, EveryLimitEndsARunWithATrueStatusAndWholeCopies) {
  std::vector<TRun> runs;
  for (const int limit : {1, 3, 5, 8, 12, 24})
    for (const int files : {1, 300})
      for (const bool pool : {false, true}) {
        TRun run;
        run.Limit = limit;
        run.Files = files;
        run.Pool = pool;
        run.User = UserFor(static_cast<int>(runs.size()));
        run.Name =
            QStringLiteral("limit%1-files%2-%3").arg(limit).arg(files).arg(pool ? "pool" : "one");
        runs.push_back(std::move(run));
      }
  for (TRun &run : runs)
    ASSERT_NO_FATAL_FAILURE(Prepare(run));
  // A few at a time: each mostly waits for its run's start.
  constexpr size_t kAtOnce = 8;
  for (size_t first = 0; first < runs.size(); first += kAtOnce) {
    const size_t last = std::min(runs.size(), first + kAtOnce);
    for (size_t i = first; i < last; ++i)
      Start(runs[i], {"-runprofile", "P", "-nopreview", "-exit"});
    for (size_t i = first; i < last; ++i) {
      TRun &run = runs[i];
      SCOPED_TRACE(run.Name.toStdString());
      ASSERT_TRUE(run.Process->waitForFinished(RunWaitMs())) << "the run went on";
      const QString errors = QString::fromLocal8Bit(run.Process->readAllStandardError());
      ASSERT_EQ(run.Process->exitStatus(), QProcess::NormalExit) << errors.toStdString();
      const int status = run.Process->exitCode();
      const QString log = RunLogOf(run);
      if (status == 0) {
        EXPECT_EQ(TreeDifferences(run.Root + "/src", run.Root + "/dst"), "");
        EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
      } else {
        ASSERT_EQ(status, 1) << errors.toStdString() << Problems(log);
        // Said on the error output (the start) or in the run's log.
        const bool said = errors.contains("the system did not allow another thread") ||
                          log.contains("the system did not allow another thread");
        EXPECT_TRUE(said) << errors.toStdString() << Problems(log);
        // Whatever is in the destination is a whole copy of its source.
        QDirIterator copies(run.Root + "/dst", QDir::Files | QDir::Hidden);
        while (copies.hasNext()) {
          const QString copy = copies.next();
          EXPECT_EQ(ReadText(copy), ReadText(run.Root + "/src/" + copies.fileName()))
              << copy.toStdString();
        }
      }
      EXPECT_FALSE(UserHasProcesses(run.User)) << "a process of the run was left";
    }
  }
  // The table reaches both ends: a start without threads, and runs that
  // complete.
  EXPECT_FALSE(runs.front().Process->exitCode() == 0);
  EXPECT_EQ(runs.back().Process->exitCode(), 0);
}

// A program whose run got no thread stays open (no "-exit") and still ends
// on SIGTERM, as a scheduler or a service manager ends it.
TEST_F(ProcessLimitTest, AProgramWhoseRunGotNoThreadEndsOnSigterm) {
  TRun run;
  run.Name = "sigterm";
  run.Limit = 3;
  run.Files = 1;
  run.User = UserFor(0);
  ASSERT_NO_FATAL_FAILURE(Prepare(run));
  Start(run, {"-runprofile", "P", "-nopreview"});
  ASSERT_TRUE(run.Process->waitForStarted());
  const QString system = run.Root + "/config/Kovra/logs/system/system.log";
  ASSERT_TRUE(testsupport::WaitForFileContent(system, [](const QByteArray &Text) {
    return Text.contains("Profile run \"P\" finished");
  })) << ReadText(system).toStdString();
  // The signal goes to the program itself, below `timeout`, prlimit and setpriv (which exec).
  const QString children =
      ReadText(QStringLiteral("/proc/%1/task/%1/children").arg(run.Process->processId())).trimmed();
  bool ok = false;
  const pid_t program = children.section(' ', 0, 0).toInt(&ok);
  ASSERT_TRUE(ok) << children.toStdString();
  ASSERT_EQ(::kill(program, SIGTERM), 0);
  ASSERT_TRUE(run.Process->waitForFinished(RunWaitMs())) << "SIGTERM did not end the program";
  EXPECT_EQ(run.Process->exitStatus(), QProcess::NormalExit);
  EXPECT_TRUE(ReadText(system).contains("Kovra Rizero closed")) << ReadText(system).toStdString();
  EXPECT_TRUE(RunLogOf(run).contains("the system did not allow another thread"))
      << Problems(RunLogOf(run));
  EXPECT_FALSE(UserHasProcesses(run.User));
}

} // namespace
