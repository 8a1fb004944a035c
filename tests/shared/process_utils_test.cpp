// Starting and waiting for programs: the command-interpreter case, argument
// lists without a shell, waits that end with the program or the program's
// close, and finding a running program by its executable's name.
#include "shared/process_utils.h"

#include "platform/child_process.h"
#include "platform/process_list.h"
#include "shared/hook_record.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "support/temp_tree.h"
#include "support/test_scopes.h"
#include "support/wait_for.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class ProcessUtilsTest : public ::testing::Test {
protected:
  void TearDown() override {
    // A releaser whose program never came to read is let go, so no thread
    // is left blocked in its open.
    for (const QString &fifo : fifos_) {
      const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
      for (std::thread &releaser : releasers_)
        if (releaser.joinable())
          releaser.join();
      if (reader >= 0)
        ::close(reader);
    }
  }

  // A FIFO that a started program reads one line from: the program is held
  // there until Release.
  QString Hold(const QString &Name) {
    const QString fifo = tree.path(Name);
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    fifos_.append(fifo);
    return fifo;
  }
  // Lets the program held on Fifo go on. Opening a FIFO for writing waits
  // for its reader, so this runs on a thread of its own.
  void Release(const QString &Fifo) {
    releasers_.emplace_back([Fifo] {
      const int fd = ::open(QFile::encodeName(Fifo).constData(), O_WRONLY);
      if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, "go\n", 3);
        ::close(fd);
      }
    });
  }
  static bool ProcessGone(qint64 Pid) {
    return ::kill(static_cast<pid_t>(Pid), 0) != 0 && errno == ESRCH;
  }

  // A copy of the shell under a name of our own, so the /proc scan can find
  // it; the tests hold it on a FIFO.
  QString CopyOfShell(const QString &Name) {
    const QString path = tree.path(Name);
    EXPECT_TRUE(QFile::copy(QStringLiteral("/bin/sh"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }

  static QString Unique(const QString &Prefix) {
    return QStringLiteral("%1-%2").arg(Prefix).arg(getpid());
  }

  // Kills every process of that name and waits until each has ended.
  static bool KillByName(const QString &Name) {
    bool allEnded = true;
    for (const platform::TProcessEntry &process : platform::ListUserProcesses())
      if (process.ExeName == Name) {
        const pid_t pid = static_cast<pid_t>(process.Pid);
        kill(pid, SIGKILL);
        allEnded = testsupport::WaitForProcessEnd(pid) && allEnded;
      }
    return allEnded;
  }

  TempTree tree;
  QStringList fifos_;
  std::vector<std::thread> releasers_;
  const testsupport::TFlagScope<TRunFlag> exiting_{ProgramExiting};
};

} // namespace

TEST_F(ProcessUtilsTest, CommandInterpreterRunsTheCommandLineOnce) {
  struct Case {
    const char *fileName;
    const char *params;
  } cases[] = {
      {"cmd", "/C echo hi >> f"},
      {"CMD", "echo hi >> f"},
      {"Cmd.Exe", "/C echo hi >> f"},
  };
  for (const Case &c : cases) {
    QFile::remove(tree.path("f"));
    EXPECT_TRUE(ShellExecuteAndWait(0, "open", c.fileName, c.params, tree.root(), ShowCommandNormal,
                                    true, true, false))
        << c.fileName;
    EXPECT_EQ(QByteArray("hi\n"), tree.read("f")) << c.fileName << " " << c.params;
  }
}

TEST_F(ProcessUtilsTest, WaitReportsTheExitCodeAndUsesTheWorkingFolder) {
  int exitCode = 0;
  EXPECT_TRUE(ShellExecuteAndWait(0, "", "cmd", "pwd > here; exit 3", tree.root(),
                                  ShowCommandNormal, true, false, false, &exitCode));
  EXPECT_EQ(3, exitCode);
  EXPECT_EQ(QFileInfo(tree.root()).canonicalFilePath().toUtf8() + "\n", tree.read("here"));
}

TEST_F(ProcessUtilsTest, ProgramPathWithBlanksGetsItsArgumentsIntactWithoutAShell) {
  const QString script =
      tree.file("my dir/print args.sh", "#!/bin/sh\n"
                                        "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$(dirname "
                                        "\"$0\")/args.txt\"; done\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  int exitCode = -1;
  ASSERT_TRUE(ShellExecuteAndWait(0, "open", script, "\"one two\" three \"$HOME;echo x\" 'single'",
                                  QString(), ShowCommandNormal, true, true, false, &exitCode));
  EXPECT_EQ(0, exitCode);
  EXPECT_EQ(QByteArray("one two\nthree\n$HOME;echo x\n'single'\n"), tree.read("my dir/args.txt"));
}

TEST_F(ProcessUtilsTest, StartWithoutWaitReturnsAndTheProgramRuns) {
  const QString script = tree.file("touch.sh", "#!/bin/sh\ntouch \"$1\"\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString marker = tree.path("started marker");
  EXPECT_TRUE(ShellExecuteAndWait(0, "open", script, "\"" + marker + "\"", QString(),
                                  ShowCommandNormal, false, false, false));
  EXPECT_TRUE(testsupport::WaitForFile(marker));
}

TEST_F(ProcessUtilsTest, MissingFileOrFolderStartsNothing) {
  EXPECT_FALSE(ShellExecuteAndWait(0, "open", tree.path("missing program"), "", QString(),
                                   ShowCommandNormal, true, true, false));
  EXPECT_FALSE(ShellExecuteAndWait(0, "open", "cmd.exe.not", "", QString(), ShowCommandNormal,
                                   false, false, false));
  // An existing program with a working folder that does not exist.
  EXPECT_FALSE(ShellExecuteAndWait(0, "open", "/bin/true", "", tree.path("no such folder"),
                                   ShowCommandNormal, true, false, false));
}

TEST_F(ProcessUtilsTest, ExecutableDocumentIsNotRunAsAProgram) {
  // Like every file on a FAT or SMB mount: execute bits, but no program.
  const QString document =
      tree.file("notes.txt", "touch \"$(dirname \"$0\")/ran\"\necho ran > ran\n");
  QFile::setPermissions(document, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ExeGroup | QFile::ExeOther);
  // No desktop opener is installed in this suite, so nothing can open it.
  EXPECT_FALSE(ShellExecuteAndWait(0, "open", document, "", tree.root(), ShowCommandNormal, true,
                                   false, false));
  EXPECT_FALSE(tree.exists("ran"));
}

TEST_F(ProcessUtilsTest, RunasStartsNothingAndWritesOneExceptionLine) {
  const TRestoreScope state(StartUpState());
  StartUpState().SettingsFolder = tree.root() + "/";
  StartUpState().ReadOnlyMode = false;
  EXPECT_FALSE(ShellExecuteAndWait(0, "runas", "cmd", "echo x > elevated", tree.root(),
                                   ShowCommandNormal, true, true, false));
  EXPECT_FALSE(tree.exists("elevated"));
  const QByteArray log = tree.read("logs/system/exceptions.log");
  EXPECT_EQ(0, log.count('\n'));
  EXPECT_TRUE(log.contains("runas")) << log.constData();
}

// The program is held on a FIFO that only the releaser opens; the wait
// returns with its exit code, and the program is reaped by then.
TEST_F(ProcessUtilsTest, WaitLastsUntilTheProgramEnds) {
  EXPECT_TRUE(
      ShellExecuteAndWait(0, "", "/bin/true", "", QString(), ShowCommandNormal, true, true, false));
  const QString hold = Hold("hold");
  Release(hold);
  int exitCode = -1;
  EXPECT_TRUE(ShellExecuteAndWait(0, "", "cmd", "echo $$ > pid; read x < '" + hold + "'; exit 7",
                                  tree.root(), ShowCommandNormal, true, true, false, &exitCode));
  EXPECT_EQ(7, exitCode);
  const qint64 pid = tree.read("pid").trimmed().toLongLong();
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(ProcessGone(pid));
}

// The main thread never waits for a program: a child end watch tells it of
// the end while its event loop goes on (here a timer of the loop lets the
// program go), and a child nobody waits for any more is reaped from the
// event loop, with no thread of its own.
TEST_F(ProcessUtilsTest, TheMainThreadIsToldOfAChildsEndAndAbandonedChildrenAreReaped) {
  const QString hold = Hold("hold");
  const qint64 pid =
      platform::SpawnChild("/bin/sh", {"-c", "read x < '" + hold + "'; exit 5"}, QString());
  ASSERT_GT(pid, 0);
  bool releasedByTheLoop = false;
  bool ended = false;
  int exitCode = -1;
  QObject context;
  platform::TChildEndWatch watch(pid, [&](int Code) {
    ended = true;
    exitCode = Code;
  });
  QTimer::singleShot(0, &context, [&] {
    releasedByTheLoop = true;
    Release(hold);
  });
  ASSERT_TRUE(testsupport::WaitUntil([&] { return ended; }));
  EXPECT_TRUE(releasedByTheLoop);
  EXPECT_EQ(5, exitCode);
  EXPECT_TRUE(ProcessGone(pid));

  const QString holdAbandoned = Hold("hold abandoned");
  const qint64 abandoned =
      platform::SpawnChild("/bin/sh", {"-c", "read x < '" + holdAbandoned + "'"}, QString());
  ASSERT_GT(abandoned, 0);
  platform::ReapChildInBackground(abandoned);
  Release(holdAbandoned);
  // Until it is reaped the ended child stays a zombie, which still counts.
  EXPECT_TRUE(testsupport::WaitUntil([abandoned] { return ProcessGone(abandoned); }));
}

TEST_F(ProcessUtilsTest, WaitWorksOffTheMainThread) {
  const QString hold = Hold("hold");
  bool started = false;
  int exitCode = -1;
  std::thread worker([&] {
    started = ShellExecuteAndWait(0, "", "cmd", "read x < '" + hold + "'; exit 4", QString(),
                                  ShowCommandNormal, true, true, false, &exitCode);
  });
  Release(hold);
  worker.join();
  EXPECT_TRUE(started);
  EXPECT_EQ(4, exitCode);
}

TEST_F(ProcessUtilsTest, ProgramExitingEndsTheWaitAndLeavesTheProgramRunning) {
  const QString name = Unique("Kovra-Wait");
  const QString path = CopyOfShell(name);
  // The program is held until it is killed: the wait's end can only come
  // from the flag, set on another thread once the program is up.
  const QString hold = Hold("hold");
  const QString up = tree.path("up");
  std::thread closer([up] {
    testsupport::WaitForFile(up);
    ProgramExiting = true;
  });
  EXPECT_TRUE(ShellExecuteAndWait(0, "", path,
                                  "-c \"echo > '" + up + "'; read x < '" + hold + "'\"", QString(),
                                  ShowCommandNormal, true, true, false));
  closer.join();
  EXPECT_GE(FirstProcessNamed(name), 0);
  EXPECT_TRUE(KillByName(name));
  EXPECT_EQ(FirstProcessNamed(name), -1);
}

// Two programs of one name, each held on its own FIFO: the started one and
// another that was already running. The wait, on a worker as the program
// makes it, outlasts the started one and ends with the other; the other is
// let go only once the started one has gone, so a wait that ended with its
// own program would return before that.
TEST_F(ProcessUtilsTest, WaitForNameGoneWaitsWhileAProcessOfThatNameRuns) {
  const QString name = Unique("Kovra-Gone");
  const QString shell = CopyOfShell(name);
  const QString holdOther = Hold("hold other");
  const QString holdStarted = Hold("hold started");
  const qint64 other = platform::SpawnChild(
      shell, {"-c", "echo > '" + tree.path("other up") + "'; read x < '" + holdOther + "'"},
      QString());
  ASSERT_GT(other, 0);
  ASSERT_TRUE(testsupport::WaitForFile(tree.path("other up")));

  std::atomic<bool> otherReleased{false};
  auto wait = std::async(std::launch::async, [&] {
    const bool started = ShellExecuteAndWait(0, "", shell,
                                             "-c \"echo $$ > '" + tree.path("started pid") +
                                                 "'; read x < '" + holdStarted + "'\"",
                                             QString(), ShowCommandNormal, true, false, true);
    return started && otherReleased.load();
  });
  Release(holdStarted);
  // The started program says who it is; once it has ended, the other goes.
  ASSERT_TRUE(testsupport::WaitForFileContent(
      tree.path("started pid"), [](const QByteArray &Pid) { return Pid.endsWith('\n'); }));
  const qint64 started = tree.read("started pid").trimmed().toLongLong();
  EXPECT_TRUE(testsupport::WaitForProcessEnd(static_cast<pid_t>(started)));
  otherReleased = true;
  Release(holdOther);
  EXPECT_TRUE(wait.get()) << "the wait ended before the other program";
  EXPECT_EQ(FirstProcessNamed(name), -1);
  EXPECT_TRUE(testsupport::WaitForProcessEnd(static_cast<pid_t>(other)));
  int exitCode = -1;
  EXPECT_EQ(platform::TChildState::Exited, platform::PollChild(other, exitCode));
}

TEST_F(ProcessUtilsTest, ProcessesAreFoundByTheExecutableNameWithoutCase) {
  const QString name = Unique("Kovra-Test-Held");
  const QString path = CopyOfShell(name);
  const qint64 pid =
      platform::SpawnChild(path, {QStringLiteral("-c"), "read x < '" + Hold("hold") + "'"}, {});
  ASSERT_GT(pid, 0);
  EXPECT_GE(FirstProcessNamed(name.toLower() + ".exe"), 0);
  EXPECT_GE(FirstProcessNamed(name.toUpper() + ".EXE"), 0);
  EXPECT_GE(FirstProcessNamed(name), 0);
  EXPECT_EQ(FirstProcessNamed(name.left(name.size() - 1)), -1);
  EXPECT_EQ(FirstProcessNamed(QString()), -1);
  // A running program whose file was replaced or removed still counts.
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_GE(FirstProcessNamed(name), 0);
  kill(static_cast<pid_t>(pid), SIGKILL);
  int exitCode = 0;
  ASSERT_TRUE(testsupport::WaitForProcessEnd(static_cast<pid_t>(pid)));
  EXPECT_EQ(platform::TChildState::Exited, platform::PollChild(pid, exitCode));
  EXPECT_EQ(128 + SIGKILL, exitCode);
  EXPECT_EQ(FirstProcessNamed(name), -1);
}
