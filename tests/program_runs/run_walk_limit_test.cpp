// A run under a process limit that leaves its listing no thread to read
// with: the walks go on, each on the thread that asked for it, and the run
// copies everything with status 0 (it ended with SIGABRT when a reading
// thread could not start).
#include "program_run.h"
#include "support/privileged.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace programrun;

class RunWalkLimitTest : public ProgramRunTest {};

// The limit is set once the run is under way, by a program the profile runs
// before its listing, on the main program itself: the threads it has then,
// and two more (a worker for the listing and the destination's listing).
// Each walk asks for reading threads beyond that. The process limit counts
// every process of the user, and other tests run as 65534 at the same time:
// the program runs as a user of its own.
TEST_F(RunWalkLimitTest, ReadingThreadsThatCannotStartLeaveTheWalkOnItsCallingThread) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("needs root to run the program as a user of its own");
  const int user = 60000 + static_cast<int>(::getpid() % 5000);
  for (int d = 0; d < 12; ++d)
    for (int f = 0; f < 5; ++f)
      File(QStringLiteral("src/d%1/f%2.txt").arg(d).arg(f), QByteArray::number(d * 100 + f));
  const QString guid = QStringLiteral("{5A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  profiles_ = QStringLiteral("[Limited]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                             "copymode=_SimpleCopy\r\n")
                  .arg(guid, Path("src"), Path("dst"));
  WriteProfiles();
  File("limit.sh",
       QStringLiteral("threads=$(sed -n 's/^Threads:[[:space:]]*//p' /proc/$PPID/status)\n"
                      "echo \"$threads\" > '%1'\n"
                      "exec /usr/bin/prlimit --pid \"$PPID\" --nproc=$((threads + 2))\n")
           .arg(Path("limit-set"))
           .toUtf8());
  // Waited for; a failure stops the run.
  File("config/Kovra/profile-meta/" + guid + "/2.rbp",
       QStringLiteral("/bin/sh,%1,0,-1,0,-1\r\n").arg(Path("limit.sh")).toUtf8());
  ASSERT_EQ(Tool("/bin/chown", {"-R", QStringLiteral("%1:%1").arg(user), dir_.path()}), 0);

  const testsupport::TProgramRun run =
      RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "Limited", "-nopreview", "-exit"}, Environment(),
              {"/usr/bin/setpriv", QStringLiteral("--reuid=%1").arg(user),
               QStringLiteral("--regid=%1").arg(user), "--clear-groups"});
  EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString() << Problems(RunLog());
  EXPECT_TRUE(QFile::exists(Path("limit-set")));
  EXPECT_EQ(TreeDifferences(Path("src"), Path("dst")), "");
  EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
}

} // namespace
