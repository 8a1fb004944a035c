// The X11 connection set-up by hand: the client's first message (byte
// order, protocol 11.0, the authorisation's name and data) and the server's
// answer, whose first byte says failed (0), success (1) or authenticate (2).
// The cookie is found the way the client library finds it, so the server
// judges the same request the toolkit's connection makes a moment later.
// Every step waits on poll against one deadline, the look-up of a host
// name included; nothing blocks longer.
// Only "MIT-MAGIC-COOKIE-1" is sent: a display whose authority entry is of
// the XDM kind alone is refused here, and the program runs offscreen where
// the toolkit might have connected.
#include "platform/x_server.h"

#include "platform/last_error.h"
#include "platform/linux/deadline_io.h"

#include <QtEndian>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

using detail::TDeadline;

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

struct TConnection {
  int Fd = -1;
  TXServerOutcome Failure = TXServerOutcome::NotReached;
  int Error = 0;
  // The resolver's words where it found no address.
  QString Text = {};
};

TConnection FromDeadlineConnection(const detail::TDeadlineConnection &Connection) {
  return {Connection.Fd,
          Connection.TimedOut ? TXServerOutcome::Silent : TXServerOutcome::NotReached,
          Connection.Error};
}

// A host name's look-up on the resolver's own terms: a stalled name server
// or a hosts file that is a FIFO holds it for ever. The library's
// asynchronous look-up runs it on a thread of the library's; one that has
// not ended by the deadline is left to that thread. A request the library
// has not let go of (still running, or ended a moment ago) stays allocated
// for good, since the library may still write into it. A host given by its
// address needs no resolver.
struct TLookup {
  QByteArray Host;
  QByteArray Service;
  addrinfo Hints{};
  gaicb Request{};
};

void Abandon(std::unique_ptr<TLookup> Lookup) {
  static std::mutex lock;
  static auto *abandoned = new std::vector<std::unique_ptr<TLookup>>;
  const std::lock_guard<std::mutex> hold(lock);
  abandoned->push_back(std::move(Lookup));
}

// getaddrinfo's answer, EAI_AGAIN where the deadline passed first.
int LookUpWithin(const QByteArray &Host, int Port, const TDeadline &Deadline, addrinfo *&List) {
  auto lookup = std::make_unique<TLookup>();
  lookup->Host = Host;
  lookup->Service = QByteArray::number(Port);
  lookup->Hints.ai_socktype = SOCK_STREAM;
  lookup->Hints.ai_flags = AI_NUMERICSERV | AI_NUMERICHOST;
  const int numeric =
      ::getaddrinfo(lookup->Host.constData(), lookup->Service.constData(), &lookup->Hints, &List);
  if (numeric != EAI_NONAME)
    return numeric;
  lookup->Hints.ai_flags = AI_NUMERICSERV;
  lookup->Request.ar_name = lookup->Host.constData();
  lookup->Request.ar_service = lookup->Service.constData();
  lookup->Request.ar_request = &lookup->Hints;
  gaicb *requests[] = {&lookup->Request};
  sigevent quiet{};
  quiet.sigev_notify = SIGEV_NONE;
  // Refused (no thread for the look-up): the name is not reached.
  if (const int started = ::getaddrinfo_a(GAI_NOWAIT, requests, 1, &quiet); started != 0)
    return started;
  for (;;) {
    const int state = ::gai_error(&lookup->Request);
    const int left = Deadline.Left();
    if (state != EAI_INPROGRESS || left == 0)
      break;
    const timespec wait{left / 1000, long(left % 1000) * 1000000};
    ::gai_suspend(requests, 1, &wait);
  }
  // Cancelled: it never ran. Not cancelled: it runs, or has just ended and
  // the library has not let go of it yet; either way the library may still
  // touch it.
  const int cancelled = ::gai_cancel(&lookup->Request);
  if (cancelled == EAI_CANCELED)
    return EAI_AGAIN;
  const int state = ::gai_error(&lookup->Request);
  if (state != EAI_INPROGRESS)
    List = lookup->Request.ar_result;
  if (cancelled == EAI_NOTCANCELED)
    Abandon(std::move(lookup));
  return state == EAI_INPROGRESS ? EAI_AGAIN : state;
}

TConnection ConnectTcp(const QByteArray &Host, int Port, const TDeadline &Deadline) {
  addrinfo *list = nullptr;
  const int found = LookUpWithin(Host, Port, Deadline, list);
  if (found == EAI_SYSTEM)
    return {-1, TXServerOutcome::NotReached, errno};
  if (found != 0)
    return {-1, TXServerOutcome::NotReached, 0, QString::fromLocal8Bit(::gai_strerror(found))};
  TConnection last{-1, TXServerOutcome::NotReached, EHOSTUNREACH};
  for (const addrinfo *entry = list; entry != nullptr && last.Fd < 0; entry = entry->ai_next) {
    const int fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
      continue;
    last = FromDeadlineConnection(
        detail::ConnectWithin(fd, entry->ai_addr, entry->ai_addrlen, Deadline));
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

enum class TAuthorityFile { Read, Missing, Unusable };

// The authority file's bytes, up to the limit. The client library reads
// whatever the name leads to, and waits for ever on a FIFO, a device or a
// stalled network folder; here the name is opened without waiting, and
// only a regular file that is no link is read. Missing or unreadable, it
// brings no cookie, as it brings the client library none.
TAuthorityFile ReadAuthorityFile(const QByteArray &Name, QByteArray &Data) {
  Data.clear();
  // Opened by its own bytes: a name that is not UTF-8 would not survive a
  // trip through text.
  const int fd = Name.isEmpty() ? -1
                                : ::open(Name.constData(),
                                         O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
  if (fd < 0)
    return errno == ELOOP ? TAuthorityFile::Unusable : TAuthorityFile::Missing;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return TAuthorityFile::Unusable;
  }
  Data.resize(qsizetype(std::clamp<qint64>(info.st_size, 0, kAuthorityFileLimit)));
  qsizetype read = 0;
  while (read < Data.size()) {
    const ssize_t n = ::read(fd, Data.data() + read, size_t(Data.size() - read));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    read += n;
  }
  ::close(fd);
  Data.truncate(read);
  return TAuthorityFile::Read;
}

// The cookie of the first entry of Data that fits.
QByteArray CookieIn(const QByteArray &Data, int Family, const QByteArray &Address,
                    const QByteArray &Number) {
  qsizetype at = 0;
  const auto number = [&](quint16 &Value) {
    if (at + 2 > Data.size())
      return false;
    Value = qFromBigEndian<quint16>(Data.constData() + at);
    at += 2;
    return true;
  };
  const auto counted = [&](QByteArray &Value) {
    quint16 size = 0;
    if (!number(size) || at + size > Data.size())
      return false;
    Value = Data.mid(at, size);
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
TXServerAnswer SetUp(int Fd, int Number, const QByteArray &Authority, const TDeadline &Deadline) {
  TXServerAnswer answer;
  int family = 0;
  QByteArray address;
  QByteArray cookie;
  if (AuthorityAddress(Fd, family, address))
    cookie = CookieIn(Authority, family, address, QByteArray::number(Number));
  int error = 0;
  const QByteArray request =
      cookie.isEmpty() ? SetupRequest({}, {}) : SetupRequest(kCookieName, cookie);
  char head[8] = {};
  if (!detail::SendAllWithin(Fd, request, Deadline, error) ||
      !detail::ReceiveAllWithin(Fd, head, sizeof head, Deadline, error)) {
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
  if (!detail::ReceiveAllWithin(Fd, words.data(), size_t(words.size()), Deadline, error))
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
  QByteArray data;
  if (ReadAuthorityFile(AuthorityFile, data) != TAuthorityFile::Read)
    return {};
  return CookieIn(data, Family, Address, Number);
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

  // The toolkit reads the authority file before it connects, and would
  // wait on one that is no regular file whatever the server.
  QByteArray authority;
  const QByteArray authorityFile = AuthorityFileName();
  if (ReadAuthorityFile(authorityFile, authority) == TAuthorityFile::Unusable) {
    answer.Outcome = TXServerOutcome::AuthorityUnusable;
    answer.Reason = QString::fromLocal8Bit(authorityFile);
    return answer;
  }

  const TDeadline deadline(LimitMs);
  TConnection connection;
  if (host.isEmpty() || host == QLatin1String("unix")) {
    // The abstract socket first, as the client library tries it.
    const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
    connection = FromDeadlineConnection(detail::ConnectLocalWithin(socket, true, deadline));
    if (connection.Fd < 0 && connection.Failure == TXServerOutcome::NotReached)
      connection = FromDeadlineConnection(detail::ConnectLocalWithin(socket, false, deadline));
  } else {
    connection = ConnectTcp(host.toLocal8Bit(), kTcpPortBase + int(number), deadline);
  }
  if (connection.Fd < 0) {
    answer.Outcome = connection.Failure;
    answer.Reason = connection.Text.isEmpty() ? SystemErrorText(connection.Error) : connection.Text;
    return answer;
  }
  answer = SetUp(connection.Fd, int(number), authority, deadline);
  if (answer.Outcome == TXServerOutcome::Accepted && KeepConnection)
    answer.Connection = connection.Fd;
  else
    ::close(connection.Fd);
  return answer;
}

} // namespace platform
