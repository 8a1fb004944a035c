// The display test reads the environment and knocks at the X server's
// door only: it must run before the application object, which is what
// aborts without a display.
#include "startup/unattended.h"

#include "startup/startup_utils.h"
#include "store/option_records.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kX11TcpPortBase = 6000;
// A forwarded display answers at once; a host that does not is no display.
constexpr int kTcpConnectLimitMs = 2000;

bool gWithoutDisplay = false;
bool gDisplayUnreachable = false;
// The connection of the knock that found the X server, held until the
// application object has its own: an X server whose last client leaves
// resets, and a server nobody else uses (a bare Xvfb) would otherwise reset
// between the knock and the program's connection, which it then drops.
int gHeldKnock = -1;

void ReleaseHeldKnock() {
  if (gHeldKnock >= 0)
    ::close(gHeldKnock);
  gHeldKnock = -1;
}
// Runs once the application object stands, with its platform connected.
Q_COREAPP_STARTUP_FUNCTION(ReleaseHeldKnock)
QtMessageHandler gPreviousHandler = nullptr;

// The offscreen platform's notices that a window operation needs a screen.
bool IsOffscreenNotice(QtMsgType Type, const QString &Message) {
  return Type == QtWarningMsg &&
         (Message == QLatin1String("This plugin does not support propagateSizeHints()") ||
          Message == QLatin1String("This plugin does not support raise()"));
}

void FilterOffscreenNotices(QtMsgType Type, const QMessageLogContext &Context,
                            const QString &Message) {
  if (IsOffscreenNotice(Type, Message))
    return;
  if (gPreviousHandler) {
    gPreviousHandler(Type, Context, Message);
    return;
  }
  const QByteArray line = qFormatLogMessage(Type, Context, Message).toLocal8Bit() + '\n';
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

bool IsSet(const char *Name) {
  return !qEnvironmentVariableIsEmpty(Name);
}

// Ends a knock's connection, or keeps it in Keep when given.
void EndKnock(int Fd, int *Keep) {
  if (Keep)
    *Keep = Fd;
  else
    ::close(Fd);
}

// A stream socket at this address takes a connection (Abstract: in the
// abstract namespace, where X servers also listen).
bool LocalSocketAnswers(const QByteArray &Path, bool Abstract, int *Keep) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = Abstract ? 1 : 0;
  if (size_t(Path.size()) + offset >= sizeof(address.sun_path))
    return false;
  std::memcpy(address.sun_path + offset, Path.constData(), size_t(Path.size()));
  const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(Path.size()) +
                                (Abstract ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
  if (answers)
    EndKnock(fd, Keep);
  else
    ::close(fd);
  return answers;
}

bool TcpAnswers(const QByteArray &Host, int Port, int *Keep) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo *list = nullptr;
  if (::getaddrinfo(Host.constData(), QByteArray::number(Port).constData(), &hints, &list) != 0)
    return false;
  bool answers = false;
  for (const addrinfo *entry = list; entry != nullptr && !answers; entry = entry->ai_next) {
    const int fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
      continue;
    if (::connect(fd, entry->ai_addr, entry->ai_addrlen) == 0) {
      answers = true;
    } else if (errno == EINPROGRESS) {
      pollfd wait{fd, POLLOUT, 0};
      int error = 0;
      socklen_t size = sizeof error;
      answers = ::poll(&wait, 1, kTcpConnectLimitMs) == 1 &&
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    if (answers)
      EndKnock(fd, Keep);
    else
      ::close(fd);
  }
  ::freeaddrinfo(list);
  return answers;
}

TDisplayAnswer KnockAtXServer(const QString &Display, int *Keep) {
  const qsizetype colon = Display.lastIndexOf(QLatin1Char(':'));
  if (colon < 0)
    return TDisplayAnswer::Unknown;
  bool ok = false;
  const uint number = Display.mid(colon + 1).section(QLatin1Char('.'), 0, 0).toUInt(&ok);
  if (!ok || number > 60000)
    return TDisplayAnswer::Unknown;
  const QString host = Display.left(colon);
  bool answers = false;
  if (host.isEmpty() || host == QLatin1String("unix")) {
    const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
    answers = LocalSocketAnswers(socket, true, Keep) || LocalSocketAnswers(socket, false, Keep);
  } else {
    answers = TcpAnswers(host.toLocal8Bit(), kX11TcpPortBase + int(number), Keep);
  }
  return answers ? TDisplayAnswer::Answers : TDisplayAnswer::Silent;
}

} // namespace

TDisplayAnswer XServerAnswers(const QString &Display) {
  return KnockAtXServer(Display, nullptr);
}

void ChooseOffscreenPlatformWithoutDisplay() {
  ReleaseHeldKnock();
  // An application object that stands already has its connection.
  int *keep = QCoreApplication::instance() ? nullptr : &gHeldKnock;
  gDisplayUnreachable =
      !IsSet("QT_QPA_PLATFORM") && !IsSet("WAYLAND_DISPLAY") &&
      (!IsSet("DISPLAY") ||
       KnockAtXServer(qEnvironmentVariable("DISPLAY"), keep) == TDisplayAnswer::Silent);
  if (gDisplayUnreachable)
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
  gWithoutDisplay = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
  static bool filtering = false;
  if (gWithoutDisplay && !filtering) {
    filtering = true;
    gPreviousHandler = qInstallMessageHandler(FilterOffscreenNotices);
  }
}

bool RunsWithoutDisplay() {
  return gWithoutDisplay;
}

void SetRunsWithoutDisplay(bool Value) {
  gWithoutDisplay = Value;
}

bool DisplayUnreachable() {
  return gDisplayUnreachable;
}

bool StartUpUnattended() {
  return gWithoutDisplay || TStartUpUtils::HasSwitch(
                                QStringList{QStringLiteral("exit"), QStringLiteral("sendreport")});
}

int UnattendedAnswerSeconds() {
  if (!StartUpUnattended())
    return -1;
  if (gWithoutDisplay)
    return 0;
  return ProgramOptions.FMsgBoxCountdown > 0 ? ProgramOptions.FMsgBoxCountdown : 30;
}

void ReportUnattendedMessage(const QString &Caption, const QString &Text) {
  QString text = Text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QByteArray line =
      (Caption.isEmpty() ? text : Caption + QStringLiteral(": ") + text).toLocal8Bit() + '\n';
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
  std::fflush(stderr);
}
