// Without a display to reach, every program of the suite runs on the
// offscreen platform instead of aborting: no display variable at all, or a
// DISPLAY whose X server takes no connection. The decision in process over
// real sockets (abstract Unix sockets and loopback TCP standing in for X
// servers), then the five built programs run out of process.
#include "startup/unattended.h"

#include "support/hermetic_env.h"
#include "support/scoped_env.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <netinet/in.h>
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

// The five built programs, each without any display variable and with a
// DISPLAY nobody answers: none aborts. The mail sender's settings window
// cannot be shown, so that call ends at once with one line saying why,
// while its report mode works.
TEST(DisplayFallback, EveryProgramRunsWithoutADisplay) {
  const QString bin = QStringLiteral(KOVRA_PROGRAM_FOLDER);
  FakeXServer nobody;
  ASSERT_TRUE(nobody.ReserveLocal());
  const QByteArray silent = ":" + QByteArray::number(nobody.Number());
  struct Case {
    const char *Program;
    QStringList Arguments;
    int ExitCode;
    bool OneLine; // a single line on the standard error output
  };
  const Case cases[] = {
      {"kovra", {"-noportabledialogue", "-exit"}, 0, false},
      {"kovra-send-mail", {}, 1, true},
      {"kovra-send-mail", {"-sendreport"}, 0, false},
      {"kovra-updater", {"-startupdater"}, 0, false},
      {"kvsettingsconverter", {}, 0, false},
  };
  for (const QByteArray &display : {QByteArray(), silent}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.Program) + " " + c.Arguments.join(' ').toStdString() + " " +
                   display.toStdString());
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      // Each program alone in a folder of its own, so none starts another.
      const QString folder = dir.filePath("program/");
      ASSERT_TRUE(QDir().mkpath(folder));
      ASSERT_TRUE(QFile::copy(bin + c.Program, folder + c.Program));
      QFile(folder + c.Program).setPermissions(QFile::permissions(bin + c.Program));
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
      if (c.OneLine)
        EXPECT_EQ(errors, "The e-mail settings window needs a display; without one, only "
                          "\"-sendreport\" can be used.\n");
    }
  }
}

// The help viewer has a window of its own and keeps running: it comes up.
TEST(DisplayFallback, TheHelpViewerComesUpWithoutADisplay) {
  FakeXServer nobody;
  ASSERT_TRUE(nobody.ReserveLocal());
  const QByteArray silent = ":" + QByteArray::number(nobody.Number());
  for (const QByteArray &display : {QByteArray(), silent}) {
    SCOPED_TRACE(display.toStdString());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = testsupport::HermeticEnvironment(dir.path());
    env.remove("QT_QPA_PLATFORM");
    if (!display.isEmpty())
      env.insert("DISPLAY", QString::fromLatin1(display));
    env.insert("QT_LOGGING_RULES", "kovra.help.debug=true");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(KOVRA_PROGRAM_FOLDER) + "kovra-help", {"#loadHelpPage="});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray output;
    while (!output.contains("ready|") && process.waitForReadyRead(testsupport::kWaitLimitMs))
      output += process.readAllStandardError();
    EXPECT_TRUE(output.contains("ready|")) << output.toStdString();
    EXPECT_EQ(process.state(), QProcess::Running) << output.toStdString();
    process.terminate();
    process.waitForFinished();
  }
}
