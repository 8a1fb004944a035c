// Without a display that takes them, every program of the suite runs on the
// offscreen platform instead of aborting or hanging: no display variable at
// all, or a DISPLAY whose X server refuses the program (a cookie it does not
// bring), cannot be reached, or takes the connection and never answers (a
// stopped server, a socket nobody reads, a stalled forwarding). The decision
// in process, then the five built programs run out of process against real
// and standing-in servers.
#include "startup/unattended.h"

#include "platform/process_list.h"
#include "shared/hook_record.h"
#include "startup/test_seams.h"
#include "support/hermetic_env.h"
#include "support/private_bus.h"
#include "support/privileged.h"
#include "support/qstring_print.h"
#include "support/scoped_env.h"
#include "support/test_files.h"
#include "support/virtual_display.h"
#include "support/wait_for.h"
#include "support/x_servers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::TFakeXServer;

// The processes of this user that run a program of Folder.
QStringList ProgramsRunningFrom(const QString &Folder) {
  const QString canonical = QFileInfo(Folder).canonicalFilePath() + '/';
  QStringList running;
  for (const platform::TProcessEntry &process : platform::ListUserProcesses())
    if (process.ExePath.startsWith(canonical))
      running << QStringLiteral("%1 (%2)").arg(process.ExePath).arg(process.Pid);
  return running;
}

// A home below Root for a scheduled run, and its environment without a
// platform or a display: not a first start (no question about the settings
// folder), and a profile "Nightly" that copies Root's "source" to its
// "destination".
bool NightlyRunHome(const QString &Root, QProcessEnvironment &Env) {
  Env = testsupport::HermeticEnvironment(Root);
  Env.remove("QT_QPA_PLATFORM");
  Env.remove("WAYLAND_DISPLAY");
  const QString settings = Root + "/config/Kovra/";
  return QDir().mkpath(settings) && testsupport::WriteFile(Root + "/source/file.txt", "nightly") &&
         testsupport::WriteFile(
             settings + "profiles.dat",
             QStringLiteral("[Nightly]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E001}\r\n"
                            "sourcedir=%1/source/\r\ndestinationdir=%1/destination/\r\n"
                            "copymode=_SimpleCopy\r\n")
                 .arg(Root)
                 .toUtf8());
}

// Answers the next client's set-up with success on a thread of its own.
class TAnsweringServer {
public:
  bool Start() {
    if (!FServer.ListenLocal())
      return false;
    FThread = std::thread([this] {
      FClient = FServer.Next(testsupport::kWaitLimitMs);
      char request[12];
      if (FClient >= 0 && ::recv(FClient, request, sizeof request, MSG_WAITALL) == sizeof request)
        TFakeXServer::AnswerSuccess(FClient);
    });
    return true;
  }
  ~TAnsweringServer() {
    if (FThread.joinable())
      FThread.join();
    if (FClient >= 0)
      ::close(FClient);
  }
  QByteArray Display() const { return ":" + QByteArray::number(FServer.Number()); }

private:
  TFakeXServer FServer;
  std::thread FThread;
  int FClient = -1;
};

// Starts Program with Args: one that aborts leaves no core file behind; one
// that hangs is ended by `timeout`, and with the test should the test end
// first.
void StartGuarded(QProcess &Process, const QString &Program, const QStringList &Args) {
  Process.start("/bin/sh", QStringList{"-c",
                                       "ulimit -c 0; exec /usr/bin/timeout 60 /usr/bin/setpriv "
                                       "--pdeathsig KILL \"$@\"",
                                       "sh", Program} +
                               Args);
}

} // namespace

TEST(DisplayFallback, OffscreenOnlyWhereNoDisplayCanBeReached) {
  const TSlotScope<RunsWithoutDisplay, SetRunsWithoutDisplay> withoutDisplay;
  TAnsweringServer answering;
  ASSERT_TRUE(answering.Start());
  TFakeXServer nobody;
  ASSERT_TRUE(nobody.ReserveLocal());
  const QByteArray silent = ":" + QByteArray::number(nobody.Number());
  const ScopedEnv authority("XAUTHORITY", "/nonexistent");
  struct Case {
    const char *Name;
    QByteArray Platform, Display, Wayland;
    QByteArray Chosen;
    bool WithoutDisplay;
  };
  const Case cases[] = {
      {"nothing at all", {}, {}, {}, "offscreen", true},
      {"a display that takes the program", {}, answering.Display(), {}, {}, false},
      {"a display nobody answers", {}, silent, {}, "offscreen", true},
      {"a Wayland session", {}, silent, "wayland-0", {}, false},
      {"a platform of the user's", "xcb", silent, {}, "xcb", false},
      {"the minimal platform", "minimal", {}, {}, "minimal", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const ScopedEnv platform("QT_QPA_PLATFORM", c.Platform);
    const ScopedEnv display("DISPLAY", c.Display);
    const ScopedEnv wayland("WAYLAND_DISPLAY", c.Wayland);
    ChooseOffscreenPlatformWithoutDisplay();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.Chosen);
    EXPECT_EQ(RunsWithoutDisplay(), c.WithoutDisplay);
  }
}

// The five built programs over a table of displays that do not take them:
// none set, nothing there, a server that refuses the program (started with
// an authority file whose cookie the program does not have), a stopped
// server, a local socket that takes the connection and never answers, a
// forwarded port that does the same (what a stalled ssh forwarding is), a
// host name the resolver never answers for, and an authority file that is
// a FIFO nobody writes. As a scheduler starts them, no session bus address
// is set: the bus library would start a bus through the X server of
// DISPLAY (where dbus-x11 is installed) and wait for ever on a silent one;
// rows with a private session bus set stand for a desktop's environment.
// Each program ends by itself (the test's time-out is the only guard) with
// its status; its error output is the one line that says why the display
// was not used (none where no display was set), or the program's own line
// where it cannot work without a window; nothing of the offscreen platform
// and no process is left behind. A scheduled run still runs its profile.
TEST(DisplayFallback, EveryProgramEndsOnADisplayThatDoesNotTakeIt) {
  if (!testsupport::TVirtualDisplay::Installed())
    KV_SKIP_OR_FAIL("Xvfb is not installed");
  // The rows without a bus address prove that no bus is started through the
  // X server only where the bus library has something to start it with.
  if (testsupport::InCi() &&
      QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
    FAIL() << "dbus-launch (package dbus-x11) is not installed in CI";
  const QString bin = QStringLiteral(KOVRA_PROGRAM_FOLDER);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  char hostName[HOST_NAME_MAX + 1] = {};
  ::gethostname(hostName, sizeof hostName - 1);
  const QString cookies = dir.filePath("server-cookies");
  ASSERT_TRUE(testsupport::WriteAuthorityFile(
      cookies, {{256, hostName, "", "MIT-MAGIC-COOKIE-1", QByteArray(16, '\x5a')}}));
  testsupport::TVirtualDisplay refusing;
  ASSERT_TRUE(refusing.Start({"-auth", cookies})) << refusing.Error.toStdString();
  testsupport::TVirtualDisplay stopped;
  ASSERT_TRUE(stopped.Start()) << stopped.Error.toStdString();
  ASSERT_TRUE(stopped.Pause());
  TFakeXServer silentLocal;
  ASSERT_TRUE(silentLocal.ListenLocal());
  TFakeXServer silentForward;
  ASSERT_TRUE(silentForward.ListenTcp());
  TFakeXServer nobody;
  ASSERT_TRUE(nobody.ReserveLocal());
  // Files that are FIFOs nobody writes to: an authority file, and the
  // resolver's file of host aliases, which it reads for a name without a
  // dot before it asks any name server.
  const QString fifoAuthority = dir.filePath("authority-fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifoAuthority).constData(), 0600), 0);
  const QString heldAliases = dir.filePath("aliases-fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(heldAliases).constData(), 0600), 0);
  testsupport::TPrivateBus bus;
  ASSERT_FALSE(bus.Address.isEmpty()) << "no private session bus could be started";

  const auto silentLine = [](const QString &Display) {
    return QStringLiteral("The X server of the display \"%1\" did not answer within 5 seconds; "
                          "the program runs without a display.\n")
        .arg(Display);
  };
  struct Server {
    const char *Name;
    QString Display;
    // The line, or its start when the server words its refusal itself.
    QString Line;
    bool LineStartOnly = false;
    // XAUTHORITY of every program (else a missing file of each one's home).
    QString Authority = {};
    QString HostAliases = {};
    // DBUS_SESSION_BUS_ADDRESS set to the private bus.
    bool Bus = false;
  };
  const Server servers[] = {
      {"no display", {}, {}},
      {"no display, a session bus", {}, {}, false, {}, {}, true},
      {"nothing there", QStringLiteral(":%1").arg(nobody.Number()),
       QStringLiteral("The X server of the display \":%1\" cannot be reached (")
           .arg(nobody.Number()),
       true},
      {"a refusing server", refusing.Display(),
       QStringLiteral("The X server of the display \"%1\" refused the connection (")
           .arg(refusing.Display()),
       true},
      {"a stopped server", stopped.Display(), silentLine(stopped.Display())},
      {"a stopped server, a session bus",
       stopped.Display(),
       silentLine(stopped.Display()),
       false,
       {},
       {},
       true},
      {"a silent socket", QStringLiteral(":%1").arg(silentLocal.Number()),
       silentLine(QStringLiteral(":%1").arg(silentLocal.Number()))},
      {"a silent forwarding", QStringLiteral("localhost:%1.0").arg(silentForward.Number()),
       silentLine(QStringLiteral("localhost:%1.0").arg(silentForward.Number()))},
      {"a host name the resolver holds",
       QStringLiteral("kvheldname:0"),
       QStringLiteral("The X server of the display \"kvheldname:0\" cannot be reached ("),
       true,
       {},
       heldAliases},
      {"an authority file that is a FIFO", refusing.Display(),
       QStringLiteral("The authority file \"%1\" of the display \"%2\" is not a regular file or "
                      "is a link; the program runs without a display.\n")
           .arg(fifoAuthority, refusing.Display()),
       false, fifoAuthority},
  };

  const QString nothingToInstall =
      "No update is staged, so there is nothing to install; without a display the main program "
      "is not started either.\n";
  struct Program {
    const char *Name;
    QStringList Arguments;
    int ExitCode;
    // Its own line, after the display's (or in its place).
    QString OwnLine;
    bool OwnLineOnly = false;
    QStringList Beside = {};
  };
  const Program programs[] = {
      {"kovra", {"-runprofile", "Nightly", "-nopreview", "-exit"}, 0, {}},
      {"kovra-send-mail",
       {},
       1,
       "The e-mail settings window needs a display; without one, only \"-sendreport\" can be "
       "used.\n",
       true},
      {"kovra-send-mail", {"-sendreport"}, 0, {}},
      {"kovra-updater", {"-startupdater"}, 0, nothingToInstall, false, {"kovra"}},
      {"kovra-updater", {}, 0, nothingToInstall, false, {"kovra"}},
      {"kovra-help",
       {"#loadHelpPage="},
       1,
       "The help viewer needs a display to show its window: no display is set, or its X server "
       "refused the connection or did not answer.\n",
       true},
      {"kvsettingsconverter", {}, 0, {}},
  };
  // Each program alone in a folder of its own (with what lies beside it),
  // so it starts nothing else.
  QStringList folders;
  for (const Program &p : programs) {
    const QString folder = dir.filePath(QStringLiteral("program-%1/").arg(folders.size()));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &program : QStringList{p.Name} + p.Beside) {
      ASSERT_TRUE(QFile::copy(bin + program, folder + program));
      QFile(folder + program).setPermissions(QFile::permissions(bin + program));
    }
    folders << folder;
  }

  int round = 0;
  for (const Server &server : servers) {
    SCOPED_TRACE(server.Name);
    // The programs of one display at once, each with a home of its own.
    std::vector<std::unique_ptr<QProcess>> running;
    QStringList roots;
    for (qsizetype i = 0; i < qsizetype(std::size(programs)); ++i) {
      const Program &p = programs[i];
      const QString root = dir.filePath(QStringLiteral("run-%1-%2").arg(round).arg(i));
      roots << root;
      QProcessEnvironment env;
      ASSERT_TRUE(NightlyRunHome(root, env));
      // The refusing server's cookie is not the program's.
      env.insert("XAUTHORITY",
                 server.Authority.isEmpty() ? root + "/home/.Xauthority" : server.Authority);
      if (!server.HostAliases.isEmpty())
        env.insert("HOSTALIASES", server.HostAliases);
      if (server.Bus)
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address);
      if (!server.Display.isEmpty())
        env.insert("DISPLAY", server.Display);
      auto process = std::make_unique<QProcess>();
      process->setProcessEnvironment(env);
      StartGuarded(*process, folders[i] + p.Name, p.Arguments);
      running.push_back(std::move(process));
    }
    for (qsizetype i = 0; i < qsizetype(running.size()); ++i) {
      const Program &p = programs[i];
      QProcess &process = *running[size_t(i)];
      SCOPED_TRACE(std::string(p.Name) + " " + p.Arguments.join(' ').toStdString());
      ASSERT_TRUE(process.waitForFinished(testsupport::kWaitLimitMs));
      const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process.exitCode(), p.ExitCode) << errors.toStdString();
      QString expected = p.OwnLineOnly ? p.OwnLine : server.Line + p.OwnLine;
      if (server.LineStartOnly && !p.OwnLineOnly) {
        EXPECT_TRUE(errors.startsWith(server.Line)) << errors.toStdString();
        EXPECT_TRUE(errors.endsWith("; the program runs without a display.\n" + p.OwnLine))
            << errors.toStdString();
        EXPECT_EQ(errors.count('\n'), 1 + p.OwnLine.count('\n')) << errors.toStdString();
      } else {
        EXPECT_EQ(errors, expected);
      }
      EXPECT_EQ(ProgramsRunningFrom(folders[i]), QStringList());
    }
    EXPECT_EQ(testsupport::ReadFile(roots[0] + "/destination/file.txt"), "nightly");
    ++round;
  }
}

// On a display that takes the program, with no session bus address and no
// bus in the runtime folder (an ssh session with X forwarding, a display
// without a desktop): the bus library would start a bus through that X
// server for the toolkit's own users of the bus (its platform theme, its
// accessibility bridge) and for the launcher entry's progress, and leave it
// running. The program starts none: its scheduled run ends as usual,
// nothing of a bus started through X is left in its home (the bus library
// records such a bus in ~/.dbus), and its system log says that the progress
// is not shown.
TEST(DisplayFallback, OnADisplayWithoutABusAddressNoBusIsStarted) {
  if (!testsupport::TVirtualDisplay::Installed())
    KV_SKIP_OR_FAIL("Xvfb is not installed");
  testsupport::TVirtualDisplay display;
  ASSERT_TRUE(display.Start()) << display.Error.toStdString();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path();
  QProcessEnvironment env;
  ASSERT_TRUE(NightlyRunHome(root, env));
  env.insert("DISPLAY", display.Display());
  env.insert("XAUTHORITY", root + "/home/.Xauthority");
  QProcess process;
  process.setProcessEnvironment(env);
  process.start("/bin/sh",
                {"-c",
                 "ulimit -c 0; exec /usr/bin/timeout 60 /usr/bin/setpriv --pdeathsig KILL \"$@\"",
                 "sh", QStringLiteral(KOVRA_PROGRAM_FOLDER) + "kovra", "-runprofile", "Nightly",
                 "-nopreview", "-exit"});
  ASSERT_TRUE(process.waitForFinished(testsupport::kWaitLimitMs));
  const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
  EXPECT_EQ(testsupport::ReadFile(root + "/destination/file.txt"), "nightly");
  EXPECT_FALSE(QFileInfo::exists(root + "/home/.dbus")) << "a bus was started through X";
  const QString log =
      QString::fromUtf8(testsupport::ReadFile(root + "/config/Kovra/logs/system/system.log"));
  EXPECT_TRUE(log.contains("Taskbar progress is not shown: DBUS_SESSION_BUS_ADDRESS is not set"))
      << log.toStdString();
}

// On a display that takes the programs, with a session bus address set:
// the toolkit connects to that bus by itself and waits without a limit of
// its own at each step of the handshake. A bus that works is used; one
// that takes the authentication and then answers nothing more (a frozen
// daemon, a proxy whose far side is stuck) and a socket that answers
// nothing at all are given up, and each program ends by itself with its
// status (the test's time-out is the only guard) and without a line on the
// error output: the scheduled run copies its profile, and its system log
// says why the progress is not shown. Of several addresses the first bus
// that answers is used. What a program settles is its own: the programs
// the run starts before and after it get the address the user had (each
// writes what it got into a file of its own).
TEST(DisplayFallback, OnADisplayNoSessionBusHoldsAStart) {
  if (!testsupport::TVirtualDisplay::Installed())
    KV_SKIP_OR_FAIL("Xvfb is not installed");
  testsupport::TVirtualDisplay display;
  ASSERT_TRUE(display.Start()) << display.Error.toStdString();
  testsupport::TPrivateBus bus;
  ASSERT_FALSE(bus.Address.isEmpty()) << "no private session bus could be started";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  testsupport::TStallingBus stalling(dir.filePath("stalling-bus"));
  ASSERT_FALSE(stalling.Address.isEmpty());
  TFakeXServer silentBus;
  ASSERT_TRUE(silentBus.ListenLocal());
  const QString silentAddress =
      QStringLiteral("unix:abstract=/tmp/.X11-unix/X%1").arg(silentBus.Number());

  struct Bus {
    const char *Name;
    QString Address;
    // The system log's line of the run, where the progress is not shown.
    QString Line;
  };
  const auto notAnswered = [](const QString &Address) {
    return QStringLiteral("Taskbar progress is not shown: the session bus at \"%1\" did not "
                          "answer within 2000 ms")
        .arg(Address);
  };
  const Bus buses[] = {
      {"a bus that works", bus.Address, {}},
      {"a bus that answers the authentication, then nothing", stalling.Address,
       notAnswered(stalling.Address)},
      {"a socket that answers nothing", silentAddress, notAnswered(silentAddress)},
      {"an address nobody listens at, then a bus that works",
       QStringLiteral("unix:path=%1;%2").arg(dir.filePath("nobody"), bus.Address),
       {}},
  };
  struct Program {
    const char *Name;
    QStringList Arguments;
  };
  const Program programs[] = {
      {"kovra", {"-runprofile", "Nightly", "-nopreview", "-exit"}},
      {"kovra-send-mail", {"-sendreport"}},
      {"kvsettingsconverter", {}},
  };
  int round = 0;
  for (const Bus &b : buses) {
    SCOPED_TRACE(b.Name);
    std::vector<std::unique_ptr<QProcess>> running;
    QStringList roots;
    for (const Program &p : programs) {
      const QString root = dir.filePath(QStringLiteral("run-%1-%2").arg(round).arg(roots.size()));
      roots << root;
      QProcessEnvironment env;
      ASSERT_TRUE(NightlyRunHome(root, env));
      env.insert("DISPLAY", display.Display());
      env.insert("XAUTHORITY", root + "/home/.Xauthority");
      env.insert("DBUS_SESSION_BUS_ADDRESS", b.Address);
      const QString meta =
          root + "/config/Kovra/profile-meta/{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E001}/";
      for (const char *list : {"2.rbp", "3.rap"})
        ASSERT_TRUE(testsupport::WriteFile(
            meta + list,
            QStringLiteral("cmd,/C printf %s \"$DBUS_SESSION_BUS_ADDRESS\" > '%1/%2.part' && "
                           "mv '%1/%2.part' '%1/%2',0,%3\r\n")
                .arg(root, QLatin1String(list), list[0] == '2' ? "-1,0,0" : "0,0,0,0")
                .toUtf8()));
      auto process = std::make_unique<QProcess>();
      process->setProcessEnvironment(env);
      StartGuarded(*process, QStringLiteral(KOVRA_PROGRAM_FOLDER) + p.Name, p.Arguments);
      running.push_back(std::move(process));
    }
    for (size_t i = 0; i < running.size(); ++i) {
      SCOPED_TRACE(programs[i].Name);
      QProcess &process = *running[i];
      ASSERT_TRUE(process.waitForFinished(testsupport::kWaitLimitMs));
      const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
      EXPECT_EQ(errors, QString());
    }
    EXPECT_EQ(testsupport::ReadFile(roots[0] + "/destination/file.txt"), "nightly");
    ASSERT_TRUE(testsupport::WaitForFile(roots[0] + "/3.rap"));
    for (const char *list : {"2.rbp", "3.rap"})
      EXPECT_EQ(QString::fromUtf8(testsupport::ReadFile(roots[0] + "/" + list)), b.Address)
          << "the program started from " << list;
    const QString log =
        QString::fromUtf8(testsupport::ReadFile(roots[0] + "/config/Kovra/logs/system/system.log"));
    if (b.Line.isEmpty())
      EXPECT_FALSE(log.contains("Taskbar progress is not shown")) << log.toStdString();
    else
      EXPECT_TRUE(log.contains(b.Line)) << log.toStdString();
    ++round;
  }
}

// An X server whose last client leaves resets, and drops a connection that
// comes meanwhile. The program's test connection is such a client; a bare
// server nobody else uses (an Xvfb of its own) would reset between the
// test and the program's own connection and drop it. So the test
// connection stays open until the program has connected: here the server
// takes the test's set-up, then the program's connection, and only then
// hears the test connection end. The server then drops the program's own
// connection, as a server that refuses it after all: the program runs on
// the offscreen platform behind the X one and says so in its one line.
TEST(DisplayFallback, TheTestConnectionLastsUntilTheProgramHasConnected) {
  TFakeXServer server;
  ASSERT_TRUE(server.ListenLocal());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcessEnvironment env = testsupport::HermeticEnvironment(dir.path());
  env.remove("QT_QPA_PLATFORM");
  env.remove("WAYLAND_DISPLAY");
  const QString display = QStringLiteral(":%1").arg(server.Number());
  env.insert("DISPLAY", display);
  env.insert("XAUTHORITY", dir.filePath("none"));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("config/Kovra")));
  QProcess process;
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(dir.path());
  process.start("/bin/sh", {"-c",
                            "ulimit -c 0; exec /usr/bin/timeout 60 /usr/bin/setpriv --pdeathsig "
                            "KILL \"$0\"",
                            QStringLiteral(KOVRA_PROGRAM_FOLDER) + "kvsettingsconverter"});
  const int test = server.Next(testsupport::kWaitLimitMs);
  ASSERT_GE(test, 0) << "the program never asked the server";
  char request[12];
  ASSERT_EQ(::recv(test, request, sizeof request, MSG_WAITALL), qsizetype(sizeof request));
  ASSERT_TRUE(TFakeXServer::AnswerSuccess(test));
  const int own = server.Next(testsupport::kWaitLimitMs);
  ASSERT_GE(own, 0) << "the program never connected";
  // Still open: nothing to read, no end.
  char byte = 0;
  const ssize_t read = ::recv(test, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  EXPECT_TRUE(read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      << "the test connection had ended before the program connected";
  ::close(own);
  ::close(test);
  ASSERT_TRUE(process.waitForFinished(testsupport::kWaitLimitMs));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()).toStdString(),
            QStringLiteral("The X server of the display \"%1\" refused the connection "
                           "(Connection refused); the program runs without a display.\n")
                .arg(display)
                .toStdString());
}
