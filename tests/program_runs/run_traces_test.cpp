// What a run leaves for its user when it could not leave its log: a run
// killed in the middle is named by the next run of its profile, and logs
// that cannot be written (a full disk) are named on the error output and
// in the system log, and the run does not end as a good one.
#include "engine/run_in_progress.h"
#include "program_run.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace programrun;

const QString kGUID = QStringLiteral("{5A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F0}");

class RunTracesTest : public ProgramRunTest {
protected:
  void AddProfileWithGUID(const QString &Name) {
    profiles_ += QStringLiteral("[%1]\r\nguid=%2\r\nsourcedir=%3\r\ndestinationdir=%4\r\n"
                                "copymode=_SimpleCopy\r\n")
                     .arg(Name, kGUID, Path("src"), Path("dst"));
  }
  QString Meta(const QString &Name) const {
    return Settings() + "profile-meta/" + kGUID + "/" + Name;
  }
  void KillARunInItsBeforeProgram();
};

// The only child of the process Pid (the program `timeout` runs).
pid_t ChildOf(pid_t Pid) {
  const QString children = ReadText(QStringLiteral("/proc/%1/task/%1/children").arg(Pid)).trimmed();
  return children.isEmpty() || children.contains(' ') ? 0 : children.toInt();
}

// A run of the profile "Killed" waits in its before-program (which tells
// that it started, then reads a FIFO nobody writes) when the program is
// killed; the before-program then ends with the FIFO's line.
void RunTracesTest::KillARunInItsBeforeProgram() {
  QFile::remove(Path("ready"));
  if (!QFileInfo::exists(Path("go"))) {
    ASSERT_EQ(::mkfifo(Raw("go").constData(), 0600), 0);
  }
  ASSERT_TRUE(WriteBytes(Meta("2.rbp"), QStringLiteral("cmd,/C echo started > '%1'; read x < "
                                                       "'%2',0,-1,0,0\r\n")
                                            .arg(Path("ready"), Path("go"))
                                            .toUtf8()));

  QProcess kovra;
  Prepare(kovra, {"-runprofile", "Killed", "-nopreview", "-exit"});
  kovra.start();
  ASSERT_TRUE(kovra.waitForStarted());
  const bool waiting = testsupport::WaitForFileWhileRunning(Path("ready"), kovra.processId());
  const pid_t program = ChildOf(static_cast<pid_t>(kovra.processId()));
  if (program > 0)
    ::kill(program, SIGKILL);
  kovra.waitForFinished(RunWaitMs());
  // The before-program outlived the program: it ends with the FIFO's line.
  if (waiting) {
    const int fifo = ::open(Raw("go").constData(), O_WRONLY);
    EXPECT_GE(fifo, 0);
    EXPECT_EQ(::write(fifo, "go\n", 3), 3);
    ::close(fifo);
  }
  ASSERT_TRUE(waiting);
  ASSERT_GT(program, 0);
  EXPECT_TRUE(QFileInfo::exists(Meta(RunInProgressFileName)));
  EXPECT_TRUE(RunLog().isEmpty());
  ASSERT_TRUE(QFile::remove(Meta("2.rbp")));
}

// The next run of the profile names the killed run, once; the run after
// that does not.
TEST_F(RunTracesTest, AKilledRunIsNamedOnceByTheNextRunOfItsProfile) {
  File("src/a.txt", "a");
  AddProfileWithGUID("Killed");
  WriteProfiles();
  ASSERT_NO_FATAL_FAILURE(KillARunInItsBeforeProgram());

  ASSERT_EQ(RunProfiles({"Killed"}), 0);
  QString log = RunLog();
  EXPECT_EQ(log.count("The previous run of this profile, started at "), 1) << log.toStdString();
  EXPECT_EQ(log.count(", did not end</span>"), 1) << log.toStdString();
  EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
  EXPECT_EQ(LastSummary(log).Notes, 1) << Problems(log);
  EXPECT_EQ(ReadText(Path("dst/a.txt")), "a");
  EXPECT_FALSE(QFileInfo::exists(Meta(RunInProgressFileName)));

  ASSERT_EQ(RunProfiles({"Killed"}), 0);
  log = RunLog();
  EXPECT_EQ(log.count("The previous run of this profile"), 1) << log.toStdString();
  EXPECT_EQ(LastSummary(log).Notes, 0) << Problems(log);
}

// Three runs killed in a row, none of which wrote its block: the next run
// names each of them once, and the run after it none.
TEST_F(RunTracesTest, RunsKilledInARowAreEachNamedOnceByTheNextRun) {
  File("src/a.txt", "a");
  AddProfileWithGUID("Killed");
  WriteProfiles();
  for (int kill = 0; kill < 3; ++kill) {
    SCOPED_TRACE(kill);
    ASSERT_NO_FATAL_FAILURE(KillARunInItsBeforeProgram());
  }

  ASSERT_EQ(RunProfiles({"Killed"}), 0);
  QString log = RunLog();
  EXPECT_EQ(log.count("The previous run of this profile, started at "), 3) << log.toStdString();
  EXPECT_EQ(LastSummary(log).Notes, 3) << Problems(log);
  EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
  EXPECT_FALSE(QFileInfo::exists(Meta(RunInProgressFileName)));

  ASSERT_EQ(RunProfiles({"Killed"}), 0);
  log = RunLog();
  EXPECT_EQ(log.count("The previous run of this profile"), 3) << log.toStdString();
  EXPECT_EQ(LastSummary(log).Notes, 0) << Problems(log);
}

// The logs lie on a tmpfs filled up but for the room the system log
// already holds: the run log and the exceptions log cannot be written. The
// copy itself is good, yet the run ends with status 1, the error output
// names both files with the cause, and the system log names the run log.
TEST_F(RunTracesTest, LogsThatCannotBeWrittenAreNamedAndTheRunIsNoGoodRun) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("a full file system for the logs needs a tmpfs mount (root)");
  const QString logs = Settings() + "logs";
  ASSERT_TRUE(QDir().mkpath(logs));
  testsupport::ScopedMount mount;
  QString why;
  if (!mount.Mount("tmpfs", QFile::encodeName(logs), "tmpfs", 0, "size=1m", &why))
    KV_SKIP_OR_FAIL(why);
  ASSERT_TRUE(QDir().mkpath(logs + "/system"));
  // The system log has room for many entries (its pages are taken now);
  // then the file system is filled to the last byte.
  ASSERT_TRUE(WriteBytes(logs + "/system/system.log", "start"));
  ASSERT_TRUE(testsupport::KeepRoom(logs + "/system/system.log"));
  ASSERT_TRUE(testsupport::FillUp(logs));

  File("src/a.txt", "a");
  AddProfile("Full", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();
  const testsupport::TProgramRun run =
      RunWith(QStringLiteral(KOVRA_MAIN_PROGRAM), {"-runprofile", "Full", "-nopreview", "-exit"},
              Environment());
  EXPECT_EQ(run.ExitCode, 1) << run.Errors.toStdString();
  EXPECT_EQ(ReadText(Path("dst/a.txt")), "a");
  // The day's run log was made, and nothing could be written into it.
  const QStringList made = QDir(logs).entryList({"log-*.log"}, QDir::Files);
  ASSERT_EQ(made.size(), 1);
  const QString runLog = logs + "/" + made.first();
  EXPECT_EQ(QFileInfo(runLog).size(), 0);
  const QString cause = QStringLiteral(" could not be written: Error code #28: ");
  EXPECT_TRUE(run.Errors.contains("The log file " + runLog + cause)) << run.Errors.toStdString();
  EXPECT_TRUE(run.Errors.contains("The log file " + logs + "/system/exceptions.log" + cause))
      << run.Errors.toStdString();
  const QString systemText = SystemLog();
  EXPECT_TRUE(systemText.contains("Could not save the run log \"" + runLog + "\" (last error:"))
      << systemText.toStdString();
  EXPECT_TRUE(systemText.contains("Could not write to exceptions.log (last error:"))
      << systemText.toStdString();
}

// The whole settings folder lies on a tmpfs that fills up after a first
// run, but for the room its logs already hold. The next run's copy is good,
// yet the profiles, the settings and the statistics cannot be saved at its
// end: the run ends with status 1 and the error output names each file with
// the cause; the files stay as the first run left them, and the next start
// (with room again) reads them and runs the profile.
TEST_F(RunTracesTest, SettingsThatCannotBeSavedAreNamedAndTheRunIsNoGoodRun) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("a full settings folder needs a tmpfs mount (root)");
  testsupport::ScopedMount mount;
  QString why;
  if (!mount.Mount("tmpfs", QFile::encodeName(Settings()), "tmpfs", 0, "size=1m", &why))
    KV_SKIP_OR_FAIL(why);
  File("src/a.txt", "a");
  AddProfile("Full", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Full"}), 0);
  const QStringList saved = {"profiles.dat", "settings.dat", "meta/statistics.dat"};
  QList<QByteArray> before;
  for (const QString &name : saved)
    before << testsupport::ReadFile(Settings() + name);
  ASSERT_FALSE(before.contains(QByteArray()));
  // The first run had no exception to log.
  ASSERT_TRUE(WriteBytes(Settings() + "logs/system/exceptions.log", ""));
  QDirIterator logs(Settings() + "logs", {"*.log"}, QDir::Files, QDirIterator::Subdirectories);
  while (logs.hasNext())
    ASSERT_TRUE(testsupport::KeepRoom(logs.next()));
  ASSERT_TRUE(testsupport::FillUp(Settings()));

  File("src/b.txt", "b");
  const testsupport::TProgramRun run =
      RunWith(QStringLiteral(KOVRA_MAIN_PROGRAM), {"-runprofile", "Full", "-nopreview", "-exit"},
              Environment());
  EXPECT_EQ(run.ExitCode, 1) << run.Errors.toStdString();
  EXPECT_EQ(ReadText(Path("dst/b.txt")), "b");
  const QString log = RunLog();
  EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
  EXPECT_FALSE(run.Errors.contains("The log file")) << run.Errors.toStdString();
  for (int i = 0; i < saved.size(); ++i) {
    SCOPED_TRACE(saved[i].toStdString());
    EXPECT_TRUE(run.Errors.contains("The file " + Settings() + saved[i] +
                                    " could not be saved, the previous one is kept: Error code "
                                    "#28: "))
        << run.Errors.toStdString();
    EXPECT_EQ(testsupport::ReadFile(Settings() + saved[i]), before[i]);
  }
  EXPECT_TRUE(ExceptionsLog().contains("Could not save the profiles to \"" + Settings() +
                                       "profiles.dat\"; the old file is kept."))
      << ExceptionsLog().toStdString();
  EXPECT_EQ(SystemLog().count("Profiles saved in "), 1) << SystemLog().toStdString();

  ASSERT_TRUE(QFile::remove(Settings() + "filler"));
  File("src/c.txt", "c");
  EXPECT_EQ(RunProfiles({"Full"}), 0) << Problems(RunLog());
  EXPECT_EQ(ReadText(Path("dst/c.txt")), "c");
}

} // namespace
