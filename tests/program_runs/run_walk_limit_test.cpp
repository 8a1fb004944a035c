// A run under a process limit that leaves its listing no thread to read
// with: the walks go on, each on the thread that asked for it, and the run
// copies everything with status 0 (it ended with SIGABRT when a reading
// thread could not start). And a run under a low limit of open files on a
// deep tree whose every folder has subfolders: the listing keeps what it
// holds open within the limit and reads every folder (it reported folders
// as unreadable, "too many open files", when it came back up a deep path).
// And a run that starts under a limit of 32 or 48 open files, where the
// count of what is left once said "no limit": a tree of 150 levels is
// copied whole.
#include "program_run.h"
#include "support/privileged.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace programrun;

class RunWalkLimitTest : public ProgramRunTest {
protected:
  // The profile Guid runs, before its listing, a script that sets $n from
  // Measure (the main program is its parent) and then sets the main
  // program's limit Option (a prlimit option) to $((n + Above)); it writes
  // n into "limit-set" first. Waited for: a failure stops the run.
  void LimitBeforeListing(const QString &Guid, const QString &Measure, const QString &Option,
                          int Above) {
    File("limit.sh", QStringLiteral("n=$(%1)\n"
                                    "echo \"$n\" > '%2'\n"
                                    "exec /usr/bin/prlimit --pid \"$PPID\" --%3=$((n + %4)):\n")
                         .arg(Measure, Path("limit-set"), Option)
                         .arg(Above)
                         .toUtf8());
    File("config/Kovra/profile-meta/" + Guid + "/2.rbp",
         QStringLiteral("/bin/sh,%1,0,-1,0,-1\r\n").arg(Path("limit.sh")).toUtf8());
  }
};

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
  LimitBeforeListing(guid, "sed -n 's/^Threads:[[:space:]]*//p' /proc/$PPID/status", "nproc", 2);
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

// The limit is set on the main program by a program the profile runs before
// its listing: the highest descriptor the program has then, and 64 more.
TEST_F(RunWalkLimitTest, ALowLimitOfOpenFilesLeavesNoFolderOfADeepTreeUnread) {
  // A hundred levels, each with a side folder holding a file: more folders
  // on the way down than the limit leaves, and a path that rsync still
  // compares.
  const QByteArray src = Raw("src");
  ASSERT_EQ(0, ::mkdir(src.constData(), 0755));
  QByteArray at = src;
  for (int level = 0; level < 100; ++level) {
    const QByteArray side = at + "/" + QByteArray(20, 's');
    ASSERT_EQ(0, ::mkdir(side.constData(), 0755));
    File(QFile::decodeName(side + "/leaf.txt"), QByteArray::number(level));
    File(QFile::decodeName(at + "/file.txt"), "level " + QByteArray::number(level));
    at += "/" + QByteArray(20, 'd');
    ASSERT_EQ(0, ::mkdir(at.constData(), 0755));
  }
  AddProfile("Deep", Path("src"), Path("dst"), "_SimpleCopy");
  const QString guid =
      profiles_.section(QStringLiteral("guid="), 1).section(QLatin1Char('\r'), 0, 0);
  WriteProfiles();
  LimitBeforeListing(guid, "ls /proc/$PPID/fd | sort -n | tail -n 1", "nofile", 65);

  EXPECT_EQ(RunProfiles({"Deep"}), 0) << Problems(RunLog());
  EXPECT_TRUE(QFile::exists(Path("limit-set")));
  EXPECT_EQ(TreeDifferences(Path("src"), Path("dst")), "");
  EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
}

// The program starts under a limit of 48 or 64 open files, soft and hard
// (prlimit, as `ulimit -n` would; the program raises a soft limit to the
// hard one at its start) and copies a tree of 150 levels, each with a file
// and a side folder holding one: every part sizes what it holds by what is
// left, which is little, and the run is complete with status 0.
TEST_F(RunWalkLimitTest, ATreeOf150LevelsIsCopiedWholeUnderALimitOf48Or64OpenFiles) {
  for (const int limit : {48, 64}) {
    SCOPED_TRACE(limit);
    const QString root = QStringLiteral("limit-%1/").arg(limit);
    const QByteArray src = Raw(root + "src");
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(src)));
    QByteArray at = src;
    for (int level = 0; level < 150; ++level) {
      const QByteArray side = at + "/side";
      ASSERT_EQ(0, ::mkdir(side.constData(), 0755));
      File(QFile::decodeName(side + "/leaf.txt"), QByteArray::number(level));
      File(QFile::decodeName(at + "/file.txt"), "level " + QByteArray::number(level));
      at += "/deeper";
      ASSERT_EQ(0, ::mkdir(at.constData(), 0755));
    }
    profiles_.clear();
    AddProfile("Deep", Path(root + "src"), Path(root + "dst"), "_SimpleCopy");
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    const testsupport::TProgramRun run =
        RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "Deep", "-nopreview", "-exit"}, Environment(),
                {"/usr/bin/prlimit", QStringLiteral("--nofile=%1:%1").arg(limit)});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString() << Problems(RunLog());
    EXPECT_EQ(TreeDifferences(Path(root + "src"), Path(root + "dst")), "");
    EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
  }
}

} // namespace
