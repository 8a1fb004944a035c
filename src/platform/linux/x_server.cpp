// The X11 connection set-up by hand: the client's first message (byte
// order, protocol 11.0, the authorisation's name and data) and the server's
// answer, whose first byte says failed (0), success (1) or authenticate (2).
// The cookie is found the way the client library finds it, so the server
// judges the same request the toolkit's connection makes a moment later.
// Every step waits on poll against one deadline; nothing blocks longer,
// except the resolver's look-up of a host name, which has no limit of ours.
// Only "MIT-MAGIC-COOKIE-1" is sent: a display whose authority entry is of
// the XDM kind alone is refused here, and the program runs offscreen where
// the toolkit might have connected.
#include "platform/x_server.h"

#include "platform/last_error.h"

#include <QFile>
#include <QtEndian>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTcpPortBase = 6000;
constexpr int kFamilyLocal = 256;
constexpr int kFamilyInternet = 0;
constexpr int kFamilyInternet6 = 6;
constexpr int kFamilyWild = 65535;
constexpr char kCookieName[] = "MIT-MAGIC-COOKIE-1";
// An authority file is a few entries; a larger file is not read whole.
constexpr qint64 kAuthorityFileLimit = 1 << 20;
// The most of a refusal's text that is read.
constexpr int kReasonLimit = 4096;

enum TSetupStatus : unsigned char { kFailed = 0, kSuccess = 1, kAuthenticate = 2 };

class TDeadline {
public:
  explicit TDeadline(int LimitMs) : FEnd(Clock::now() + std::chrono::milliseconds(LimitMs)) {}
  // Milliseconds left, 0 once passed.
  int Left() const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(FEnd - Clock::now()).count();
    return left <= 0 ? 0 : left > INT_MAX ? INT_MAX : int(left);
  }

private:
  Clock::time_point FEnd;
};

// Waits for Events on Fd; false when the deadline passed first.
bool WaitFor(int Fd, short Events, const TDeadline &Deadline) {
  for (;;) {
    pollfd wait{Fd, Events, 0};
    const int ready = ::poll(&wait, 1, Deadline.Left());
    if (ready > 0)
      return true;
    if (ready == 0)
      return false;
    if (errno != EINTR)
      return false;
  }
}

struct TConnection {
  int Fd = -1;
  TXServerOutcome Failure = TXServerOutcome::NotReached;
  int Error = 0;
  // The resolver's words where it found no address.
  QString Text = {};
};

// A non-blocking connect finished within the deadline.
TConnection FinishConnect(int Fd, const sockaddr *Address, socklen_t Length,
                          const TDeadline &Deadline) {
  if (::connect(Fd, Address, Length) == 0)
    return {Fd};
  const int error = errno;
  // A local server whose queue is full takes no one, as one that does not
  // answer; a TCP connection under way is waited for.
  if (error == EAGAIN) {
    ::close(Fd);
    return {-1, TXServerOutcome::Silent, error};
  }
  if (error != EINPROGRESS) {
    ::close(Fd);
    return {-1, TXServerOutcome::NotReached, error};
  }
  if (!WaitFor(Fd, POLLOUT, Deadline)) {
    ::close(Fd);
    return {-1, TXServerOutcome::Silent, ETIMEDOUT};
  }
  int result = 0;
  socklen_t size = sizeof result;
  if (::getsockopt(Fd, SOL_SOCKET, SO_ERROR, &result, &size) != 0)
    result = errno;
  if (result != 0) {
    ::close(Fd);
    return {-1, TXServerOutcome::NotReached, result};
  }
  return {Fd};
}

TConnection ConnectLocal(const QByteArray &Path, bool Abstract, const TDeadline &Deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = Abstract ? 1 : 0;
  if (size_t(Path.size()) + offset >= sizeof(address.sun_path))
    return {-1, TXServerOutcome::NotReached, ENAMETOOLONG};
  std::memcpy(address.sun_path + offset, Path.constData(), size_t(Path.size()));
  const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(Path.size()) +
                                (Abstract ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0)
    return {-1, TXServerOutcome::NotReached, errno};
  return FinishConnect(fd, reinterpret_cast<const sockaddr *>(&address), length, Deadline);
}

TConnection ConnectTcp(const QByteArray &Host, int Port, const TDeadline &Deadline) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo *list = nullptr;
  const int found =
      ::getaddrinfo(Host.constData(), QByteArray::number(Port).constData(), &hints, &list);
  if (found == EAI_SYSTEM)
    return {-1, TXServerOutcome::NotReached, errno};
  if (found != 0)
    return {-1, TXServerOutcome::NotReached, 0, QString::fromLocal8Bit(::gai_strerror(found))};
  TConnection last{-1, TXServerOutcome::NotReached, EHOSTUNREACH};
  for (const addrinfo *entry = list; entry != nullptr && last.Fd < 0; entry = entry->ai_next) {
    const int fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
      continue;
    last = FinishConnect(fd, entry->ai_addr, entry->ai_addrlen, Deadline);
  }
  ::freeaddrinfo(list);
  return last;
}

// The authority file's family and address of a connection, as the client
// library takes them from the peer: a local socket and the loopback address
// count as this host, by its name.
bool AuthorityAddress(int Fd, int &Family, QByteArray &Address) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  if (::getpeername(Fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
    return false;
  Family = kFamilyLocal;
  if (peer.ss_family == AF_INET6) {
    const auto &ip6 = reinterpret_cast<const sockaddr_in6 &>(peer).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&ip6)) {
      const QByteArray ip4(reinterpret_cast<const char *>(ip6.s6_addr) + 12, 4);
      if (qFromBigEndian<quint32>(ip4.constData()) != INADDR_LOOPBACK) {
        Family = kFamilyInternet;
        Address = ip4;
      }
    } else if (!IN6_IS_ADDR_LOOPBACK(&ip6)) {
      Family = kFamilyInternet6;
      Address = QByteArray(reinterpret_cast<const char *>(ip6.s6_addr), 16);
    }
  } else if (peer.ss_family == AF_INET) {
    const auto &ip4 = reinterpret_cast<const sockaddr_in &>(peer).sin_addr;
    if (ntohl(ip4.s_addr) != INADDR_LOOPBACK) {
      Family = kFamilyInternet;
      Address = QByteArray(reinterpret_cast<const char *>(&ip4.s_addr), 4);
    }
  } else if (peer.ss_family != AF_UNIX) {
    return false;
  }
  if (Family == kFamilyLocal) {
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
      return false;
    Address = QByteArray(host);
  }
  return true;
}

QByteArray AuthorityFileName() {
  if (qEnvironmentVariableIsSet("XAUTHORITY"))
    return qgetenv("XAUTHORITY");
  if (!qEnvironmentVariableIsSet("HOME"))
    return {};
  return qgetenv("HOME") + "/.Xauthority";
}

bool SendAll(int Fd, const QByteArray &Data, const TDeadline &Deadline, int &Error) {
  qsizetype sent = 0;
  while (sent < Data.size()) {
    const ssize_t n = ::send(Fd, Data.constData() + sent, size_t(Data.size() - sent), MSG_NOSIGNAL);
    if (n > 0) {
      sent += n;
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0 && errno == EAGAIN) {
      if (WaitFor(Fd, POLLOUT, Deadline))
        continue;
      Error = ETIMEDOUT;
      return false;
    }
    Error = n < 0 ? errno : EPIPE;
    return false;
  }
  return true;
}

// Reads Size bytes; Error is ETIMEDOUT when the deadline passed first and
// ECONNRESET when the server ended the connection.
bool ReceiveAll(int Fd, char *Data, size_t Size, const TDeadline &Deadline, int &Error) {
  size_t received = 0;
  while (received < Size) {
    const ssize_t n = ::recv(Fd, Data + received, Size - received, 0);
    if (n > 0) {
      received += size_t(n);
      continue;
    }
    if (n == 0) {
      Error = ECONNRESET;
      return false;
    }
    if (errno == EINTR)
      continue;
    if (errno == EAGAIN) {
      if (WaitFor(Fd, POLLIN, Deadline))
        continue;
      Error = ETIMEDOUT;
      return false;
    }
    Error = errno;
    return false;
  }
  return true;
}

QByteArray Padded(QByteArray Data) {
  Data.append((4 - Data.size() % 4) % 4, '\0');
  return Data;
}

// The client's set-up message in this machine's byte order.
QByteArray SetupRequest(const QByteArray &AuthName, const QByteArray &AuthData) {
  QByteArray request(12, '\0');
  request[0] = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 'l' : 'B';
  const auto put = [&request](int Offset, quint16 Value) {
    std::memcpy(request.data() + Offset, &Value, sizeof Value);
  };
  put(2, 11);
  put(4, 0);
  put(6, quint16(AuthName.size()));
  put(8, quint16(AuthData.size()));
  return request + Padded(AuthName) + Padded(AuthData);
}

QString ServerWords(const QByteArray &Text) {
  QByteArray text = Text;
  const qsizetype end = text.indexOf('\0');
  if (end >= 0)
    text.truncate(end);
  return QString::fromLatin1(text).simplified();
}

// The set-up over an open connection.
TXServerAnswer SetUp(int Fd, int Number, const TDeadline &Deadline) {
  TXServerAnswer answer;
  int family = 0;
  QByteArray address;
  QByteArray cookie;
  if (AuthorityAddress(Fd, family, address))
    cookie = XAuthorityCookie(AuthorityFileName(), family, address, QByteArray::number(Number));
  int error = 0;
  const QByteArray request =
      cookie.isEmpty() ? SetupRequest({}, {}) : SetupRequest(kCookieName, cookie);
  char head[8] = {};
  if (!SendAll(Fd, request, Deadline, error) ||
      !ReceiveAll(Fd, head, sizeof head, Deadline, error)) {
    answer.Outcome = error == ETIMEDOUT ? TXServerOutcome::Silent : TXServerOutcome::Refused;
    answer.Reason = SystemErrorText(error);
    return answer;
  }
  const auto status = static_cast<unsigned char>(head[0]);
  if (status == kSuccess) {
    answer.Outcome = TXServerOutcome::Accepted;
    return answer;
  }
  answer.Outcome = TXServerOutcome::Refused;
  if (status != kFailed && status != kAuthenticate) {
    answer.Reason = SystemErrorText(EPROTO);
    return answer;
  }
  quint16 units = 0;
  std::memcpy(&units, head + 6, sizeof units);
  QByteArray words(qMin(int(units) * 4, kReasonLimit), '\0');
  // A refusal whose words do not come is still a refusal.
  if (!ReceiveAll(Fd, words.data(), size_t(words.size()), Deadline, error))
    words.clear();
  if (status == kFailed)
    words.truncate(static_cast<unsigned char>(head[1]));
  answer.Reason = ServerWords(words);
  if (answer.Reason.isEmpty())
    answer.Reason = SystemErrorText(EACCES);
  return answer;
}

} // namespace

QByteArray XAuthorityCookie(const QByteArray &AuthorityFile, int Family, const QByteArray &Address,
                            const QByteArray &Number) {
  // Opened by its own bytes: a name that is not UTF-8 would not survive
  // a trip through text.
  const int fd =
      AuthorityFile.isEmpty() ? -1 : ::open(AuthorityFile.constData(), O_RDONLY | O_CLOEXEC);
  QFile file;
  if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (fd >= 0)
      ::close(fd);
    return {};
  }
  const QByteArray data = file.read(kAuthorityFileLimit);
  qsizetype at = 0;
  const auto number = [&](quint16 &Value) {
    if (at + 2 > data.size())
      return false;
    Value = qFromBigEndian<quint16>(data.constData() + at);
    at += 2;
    return true;
  };
  const auto counted = [&](QByteArray &Value) {
    quint16 size = 0;
    if (!number(size) || at + size > data.size())
      return false;
    Value = data.mid(at, size);
    at += size;
    return true;
  };
  for (;;) {
    quint16 family = 0;
    QByteArray address, display, name, cookie;
    if (!number(family) || !counted(address) || !counted(display) || !counted(name) ||
        !counted(cookie))
      return {};
    const bool place = family == kFamilyWild || (family == Family && address == Address);
    const bool screen = display.isEmpty() || Number.isEmpty() || display == Number;
    if (place && screen && name == kCookieName)
      return cookie;
  }
}

TXServerAnswer AskXServer(const QString &Display, int LimitMs, bool KeepConnection) {
  TXServerAnswer answer;
  const qsizetype colon = Display.lastIndexOf(QLatin1Char(':'));
  if (colon < 0)
    return answer;
  bool ok = false;
  const uint number = Display.mid(colon + 1).section(QLatin1Char('.'), 0, 0).toUInt(&ok);
  if (!ok || number > 60000)
    return answer;
  QString host = Display.left(colon);
  if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
    host = host.mid(1, host.size() - 2);

  const TDeadline deadline(LimitMs);
  TConnection connection;
  if (host.isEmpty() || host == QLatin1String("unix")) {
    // The abstract socket first, as the client library tries it.
    const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
    connection = ConnectLocal(socket, true, deadline);
    if (connection.Fd < 0 && connection.Failure == TXServerOutcome::NotReached)
      connection = ConnectLocal(socket, false, deadline);
  } else {
    connection = ConnectTcp(host.toLocal8Bit(), kTcpPortBase + int(number), deadline);
  }
  if (connection.Fd < 0) {
    answer.Outcome = connection.Failure;
    answer.Reason = connection.Text.isEmpty() ? SystemErrorText(connection.Error) : connection.Text;
    return answer;
  }
  answer = SetUp(connection.Fd, int(number), deadline);
  if (answer.Outcome == TXServerOutcome::Accepted && KeepConnection)
    answer.Connection = connection.Fd;
  else
    ::close(connection.Fd);
  return answer;
}

} // namespace platform
