// Without a display to reach, every program of the suite runs on the
// offscreen platform instead of aborting: no display variable at all, or a
// DISPLAY whose X server takes no connection. The decision in process over
// real sockets (abstract Unix sockets and loopback TCP standing in for X
// servers), then the five built programs run out of process.
#include "startup/unattended.h"

#include "platform/process_list.h"
#include "support/hermetic_env.h"
#include "support/scoped_env.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening socket that stands for an X server: the abstract socket of a
// local display, or a loopback TCP port of a forwarded one. Reserved instead
// of listening, the socket is bound but takes no connection: a display
// nobody answers, whose number no other test running meanwhile can take.
class FakeXServer {
public:
  ~FakeXServer() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  // A local display number whose abstract socket is free; listens on it.
  bool ListenLocal() { return BindLocal(true); }
  bool ReserveLocal() { return BindLocal(false); }
  // A loopback port of 6000 or more; listens on it.
  bool ListenTcp() { return BindTcp(true); }
  bool ReserveTcp() { return BindTcp(false); }
  int Number() const { return number_; }
  int Fd() const { return fd_; }

private:
  bool BindLocal(bool Listen) {
    for (int number = 4000 + ::getpid() % 20000; number < 60000; number += 7) {
      if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        continue;
      const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(number);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
      fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
      if (::bind(fd_, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
          (!Listen || ::listen(fd_, 4) == 0)) {
        number_ = number;
        return true;
      }
      ::close(fd_);
      fd_ = -1;
    }
    return false;
  }
  bool BindTcp(bool Listen) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        (Listen && ::listen(fd_, 4) != 0) ||
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
      return false;
    number_ = ntohs(address.sin_port) - 6000;
    return number_ >= 0;
  }

  int fd_ = -1;
  int number_ = -1;
};

} // namespace

TEST(DisplayFallback, AnXServerAnswersOnlyWhereSomethingListens) {
  FakeXServer local;
  ASSERT_TRUE(local.ListenLocal());
  FakeXServer tcp;
  ASSERT_TRUE(tcp.ListenTcp());
  FakeXServer silent;
  ASSERT_TRUE(silent.ReserveLocal());
  FakeXServer closed;
  ASSERT_TRUE(closed.ReserveTcp());
  const int closedNumber = closed.Number();

  struct Case {
    QString Display;
    TDisplayAnswer Answer;
  };
  const Case cases[] = {
      {QStringLiteral(":%1").arg(local.Number()), TDisplayAnswer::Answers},
      {QStringLiteral(":%1.0").arg(local.Number()), TDisplayAnswer::Answers},
      {QStringLiteral("unix:%1").arg(local.Number()), TDisplayAnswer::Answers},
      {QStringLiteral(":%1").arg(silent.Number()), TDisplayAnswer::Silent},
      {QStringLiteral("127.0.0.1:%1.0").arg(tcp.Number()), TDisplayAnswer::Answers},
      {QStringLiteral("localhost:%1").arg(tcp.Number()), TDisplayAnswer::Answers},
      {QStringLiteral("127.0.0.1:%1").arg(closedNumber), TDisplayAnswer::Silent},
      {QStringLiteral("no-such-host.invalid:0"), TDisplayAnswer::Silent},
      {QStringLiteral("wayland-0"), TDisplayAnswer::Unknown},
      {QStringLiteral(":x"), TDisplayAnswer::Unknown},
  };
  for (const Case &c : cases)
    EXPECT_EQ(XServerAnswers(c.Display), c.Answer) << c.Display.toStdString();
}

TEST(DisplayFallback, OffscreenOnlyWhereNoDisplayCanBeReached) {
  FakeXServer local;
  ASSERT_TRUE(local.ListenLocal());
  FakeXServer nobody;
  ASSERT_TRUE(nobody.ReserveLocal());
  const QByteArray answering = ":" + QByteArray::number(local.Number());
  const QByteArray silent = ":" + QByteArray::number(nobody.Number());
  struct Case {
    const char *Name;
    QByteArray Platform, Display, Wayland;
    QByteArray Chosen;
    bool WithoutDisplay;
  };
  const Case cases[] = {
      {"nothing at all", {}, {}, {}, "offscreen", true},
      {"a display that answers", {}, answering, {}, {}, false},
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
  SetRunsWithoutDisplay(false);
}

// The processes of this user that run a program of Folder.
QStringList ProgramsRunningFrom(const QString &Folder) {
  const QString canonical = QFileInfo(Folder).canonicalFilePath() + '/';
  QStringList running;
  for (const platform::TProcessEntry &process : platform::ListUserProcesses())
    if (process.ExePath.startsWith(canonical))
      running << QStringLiteral("%1 (%2)").arg(process.ExePath).arg(process.Pid);
  return running;
}

// The five built programs, each without any display variable and with a
// DISPLAY nobody answers: none aborts, none leaves a process behind, and
// none writes the offscreen platform's notices to the error output. The
// windows nobody could see or close are not shown: the mail sender's
// settings window and the help viewer each end at once with one line
// saying why (the mail sender's report mode works), and the updater with
// nothing to install does not start the main program that lies beside it.
TEST(DisplayFallback, EveryProgramRunsWithoutADisplay) {
  const QString bin = QStringLiteral(KOVRA_PROGRAM_FOLDER);
  FakeXServer nobody;
  ASSERT_TRUE(nobody.ReserveLocal());
  const QByteArray silent = ":" + QByteArray::number(nobody.Number());
  struct Case {
    const char *Program;
    QStringList Arguments;
    int ExitCode;
    QString Line; // the whole error output, when it is one line
    QStringList Beside = {};
  };
  const Case cases[] = {
      {"kovra", {"-noportabledialogue", "-exit"}, 0, {}},
      {"kovra-send-mail",
       {},
       1,
       "The e-mail settings window needs a display; without one, only \"-sendreport\" can be "
       "used.\n"},
      {"kovra-send-mail", {"-sendreport"}, 0, {}},
      {"kovra-updater", {"-startupdater"}, 0, {}},
      {"kovra-updater", {}, 0, {}, {"kovra"}},
      {"kovra-help",
       {"#loadHelpPage="},
       1,
       "The help viewer needs a display to show its window: no display is set, or its X server "
       "does not answer.\n"},
      {"kvsettingsconverter", {}, 0, {}},
  };
  for (const QByteArray &display : {QByteArray(), silent}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.Program) + " " + c.Arguments.join(' ').toStdString() + " " +
                   display.toStdString());
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      // Each program alone in a folder of its own (with what lies beside
      // it), so it starts nothing else.
      const QString folder = dir.filePath("program/");
      ASSERT_TRUE(QDir().mkpath(folder));
      for (const QString &program : QStringList{c.Program} + c.Beside) {
        ASSERT_TRUE(QFile::copy(bin + program, folder + program));
        QFile(folder + program).setPermissions(QFile::permissions(bin + program));
      }
      QProcessEnvironment env = testsupport::HermeticEnvironment(dir.path());
      env.remove("QT_QPA_PLATFORM");
      env.remove("WAYLAND_DISPLAY");
      if (!display.isEmpty())
        env.insert("DISPLAY", QString::fromLatin1(display));
      QProcess process;
      process.setProcessEnvironment(env);
      process.start("/usr/bin/timeout", QStringList{"60", folder + c.Program} + c.Arguments);
      ASSERT_TRUE(process.waitForFinished(testsupport::kWaitLimitMs));
      const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process.exitCode(), c.ExitCode) << errors.toStdString();
      EXPECT_FALSE(errors.contains("could not connect to display")) << errors.toStdString();
      EXPECT_FALSE(errors.contains("This plugin does not support")) << errors.toStdString();
      if (!c.Line.isEmpty()) {
        EXPECT_EQ(errors, c.Line);
      }
      EXPECT_EQ(ProgramsRunningFrom(folder), QStringList());
    }
  }
}

// An X server whose last client leaves resets, and drops a connection that
// comes meanwhile. The knock that finds the server is such a client; a bare
// server nobody else uses (an Xvfb of its own) would reset between the
// knock and the program's own connection and drop it, and the program would
// abort. So the knock stays open until the program has connected: here the
// server takes the knock, then the program's connection, and only then
// hears the knock end. The server never answers, so the program then ends
// without a display of its own.
TEST(DisplayFallback, TheKnockAtTheXServerLastsUntilTheProgramHasConnected) {
  FakeXServer server;
  ASSERT_TRUE(server.ListenLocal());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcessEnvironment env = testsupport::HermeticEnvironment(dir.path());
  env.remove("QT_QPA_PLATFORM");
  env.remove("WAYLAND_DISPLAY");
  env.insert("DISPLAY", QStringLiteral(":%1").arg(server.Number()));
  QProcess process;
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(dir.path());
  // A program that aborts leaves no core file behind.
  process.start("/bin/sh", {"-c", "ulimit -c 0; exec /usr/bin/timeout 60 \"$0\"",
                            QStringLiteral(KOVRA_PROGRAM_FOLDER) + "kvsettingsconverter"});
  const auto next = [&]() -> int {
    pollfd wait{server.Fd(), POLLIN, 0};
    if (::poll(&wait, 1, testsupport::kWaitLimitMs) != 1)
      return -1;
    return ::accept4(server.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
  };
  const int knock = next();
  ASSERT_GE(knock, 0) << "the program never knocked";
  const int own = next();
  ASSERT_GE(own, 0) << "the program never connected";
  // Still open: nothing to read, no end.
  char byte = 0;
  const ssize_t read = ::recv(knock, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  EXPECT_TRUE(read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      << "the knock had ended before the program connected";
  ::close(own);
  ::close(knock);
  EXPECT_TRUE(process.waitForFinished(testsupport::kWaitLimitMs));
}
