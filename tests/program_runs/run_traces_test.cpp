// What a run leaves for its user when it could not leave its log: a run
// killed in the middle is named by the next run of its profile.
#include "engine/run_in_progress.h"
#include "program_run.h"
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
};

// The only child of the process Pid (the program `timeout` runs).
pid_t ChildOf(pid_t Pid) {
  const QString children = ReadText(QStringLiteral("/proc/%1/task/%1/children").arg(Pid)).trimmed();
  return children.isEmpty() || children.contains(' ') ? 0 : children.toInt();
}

// The run waits in its before-program (which tells that it started, then
// reads a FIFO nobody writes) when the program is killed. The next run of
// the profile names it, once; the run after that does not.
TEST_F(RunTracesTest, AKilledRunIsNamedOnceByTheNextRunOfItsProfile) {
  File("src/a.txt", "a");
  AddProfileWithGUID("Killed");
  WriteProfiles();
  ASSERT_EQ(::mkfifo(Raw("go").constData(), 0600), 0);
  const QString programs = Meta("2.rbp");
  ASSERT_TRUE(WriteBytes(programs, QStringLiteral("cmd,/C echo started > '%1'; read x < '%2',0,-1,"
                                                  "0,0\r\n")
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

  ASSERT_TRUE(QFile::remove(programs));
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

} // namespace
