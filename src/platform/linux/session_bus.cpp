// The bus is asked by hand first, for the whole handshake a client makes:
// a NUL byte and "AUTH EXTERNAL <uid>" (the authentication every local bus
// takes), answered by "OK <guid>"; "NEGOTIATE_UNIX_FD", answered by
// "AGREE_UNIX_FD" or an "ERROR" line; then "BEGIN" and the first call,
// "Hello", answered by its reply. A bus that works answers each at once.
// Only a bus that completed it within the time limit is used: its address
// is set for the whole process at the start, before any thread exists, so
// the toolkit's connection reaches it alone; without one, an address the
// bus library refuses at once. The programs this one starts get the
// address the user had (platform::KeepUserEnvironmentValue): a bus slow at
// this program's start is no reason to refuse them theirs.
#include "platform/session_bus.h"

#include "platform/last_error.h"
#include "platform/linux/deadline_io.h"
#include "platform/user_environment.h"

#include <QDBusError>
#include <QtEndian>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using detail::TDeadline;

// The most of an answer line that is read.
constexpr int kAnswerLimit = 512;
// An address the bus library refuses at once: a local socket that cannot
// be, below a file.
constexpr char kNoBusAddress[] = "unix:path=/dev/null/no-session-bus";

// A value of an address, with its "%xx" escapes undone.
QByteArray Unescaped(const QByteArray &Value) {
  return QByteArray::fromPercentEncoding(Value);
}

// The bytes the address format leaves as they are; every other byte of a
// value is written "%xx".
QByteArray Escaped(const QByteArray &Value) {
  return Value.toPercentEncoding("/.*", "~", '%');
}

struct TBusSocket {
  QByteArray Path;
  bool Abstract = false;
};

// The local socket an address entry names; false for any other kind.
bool LocalSocket(const QString &Entry, TBusSocket &Socket) {
  const qsizetype colon = Entry.indexOf(QLatin1Char(':'));
  if (colon < 0 || Entry.left(colon) != QLatin1String("unix"))
    return false;
  for (const QString &pair : Entry.mid(colon + 1).split(QLatin1Char(','))) {
    const QString key = pair.section(QLatin1Char('='), 0, 0);
    const QByteArray value = Unescaped(pair.section(QLatin1Char('='), 1).toLatin1());
    if (key == QLatin1String("path") || key == QLatin1String("abstract")) {
      Socket = {value, key == QLatin1String("abstract")};
      return !value.isEmpty();
    }
  }
  return false;
}

// The runtime folder's bus, as the bus library itself would use it: a
// socket of this user's.
QString RuntimeBus(QString &Looked) {
  const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
  if (folder.isEmpty())
    return {};
  const QByteArray path = folder + "/bus";
  Looked = QString::fromLocal8Bit(path);
  struct stat info {};
  if (::stat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
    return {};
  return QStringLiteral("unix:path=") + QString::fromLatin1(Escaped(path));
}

// The most of a message from the bus that is read: the reply to "Hello"
// holds a short name.
constexpr quint32 kMessageLimit = 65536;

// One line of the authentication's answer, without its "\r\n"; false when
// none came (Error says why).
bool ReadLine(int Fd, const TDeadline &Deadline, QByteArray &Line, int &Error) {
  Line.clear();
  while (!Line.endsWith("\r\n")) {
    if (Line.size() >= kAnswerLimit) {
      Error = EPROTO;
      return false;
    }
    char byte = 0;
    if (!detail::ReceiveAllWithin(Fd, &byte, 1, Deadline, Error))
      return false;
    Line.append(byte);
  }
  Line.chop(2);
  return true;
}

void AppendNumber(QByteArray &Message, quint32 Value) {
  char bytes[4];
  qToLittleEndian(Value, bytes);
  Message.append(bytes, 4);
}

void Align(QByteArray &Message, int Boundary) {
  while (Message.size() % Boundary != 0)
    Message.append('\0');
}

// The call "Hello" of the bus's own interface, the first call a client
// makes (little-endian, serial 1, no body).
QByteArray HelloCall() {
  QByteArray message;
  message.append('l');
  message.append(char(1));  // a method call
  message.append(char(0));  // no flags
  message.append(char(1));  // the protocol's version
  AppendNumber(message, 0); // the body's length
  AppendNumber(message, 1); // the serial
  AppendNumber(message, 0); // the header fields' length, set below
  const auto field = [&message](char Code, char Signature, const QByteArray &Value) {
    Align(message, 8);
    message.append(Code);
    message.append(char(1));
    message.append(Signature);
    message.append('\0');
    AppendNumber(message, quint32(Value.size()));
    message.append(Value);
    message.append('\0');
  };
  field(1, 'o', "/org/freedesktop/DBus");
  field(2, 's', "org.freedesktop.DBus");
  field(3, 's', "Hello");
  field(6, 's', "org.freedesktop.DBus");
  qToLittleEndian(quint32(message.size() - 16), message.data() + 12);
  Align(message, 8);
  return message;
}

// Reads one message from the bus; its type (2 a reply, 3 an error, 4 a
// signal), 0 when none came whole (Error says why).
int ReadMessage(int Fd, const TDeadline &Deadline, int &Error) {
  char head[16];
  if (!detail::ReceiveAllWithin(Fd, head, sizeof head, Deadline, Error))
    return 0;
  const bool little = head[0] == 'l';
  if (!little && head[0] != 'B') {
    Error = EPROTO;
    return 0;
  }
  const auto number = [little](const char *Bytes) {
    return little ? qFromLittleEndian<quint32>(Bytes) : qFromBigEndian<quint32>(Bytes);
  };
  const quint32 body = number(head + 4);
  const quint32 fields = number(head + 12);
  if (body > kMessageLimit || fields > kMessageLimit) {
    Error = EMSGSIZE;
    return 0;
  }
  // The header is padded to a multiple of eight before the body.
  const quint32 rest = ((fields + 7) & ~7u) + body;
  QByteArray content(qsizetype(rest), '\0');
  if (!detail::ReceiveAllWithin(Fd, content.data(), rest, Deadline, Error))
    return 0;
  return head[1];
}

// Makes the handshake of a client with the bus at Socket. Outcome
// Connected when the bus answered "Hello".
TSessionBusOutcome AskBus(const TBusSocket &Socket, const TDeadline &Deadline, QString &Reason) {
  const detail::TDeadlineConnection connection =
      detail::ConnectLocalWithin(Socket.Path, Socket.Abstract, Deadline);
  if (connection.Fd < 0) {
    Reason = SystemErrorText(connection.Error);
    return connection.TimedOut ? TSessionBusOutcome::Silent : TSessionBusOutcome::NotReached;
  }
  const int fd = connection.Fd;
  int error = 0;
  QByteArray answer;
  // What the bus said where it was not what a working bus says.
  QByteArray refusal;
  const auto step = [&](const QByteArray &Request, const auto &Expected) {
    if (!detail::SendAllWithin(fd, Request, Deadline, error) ||
        !ReadLine(fd, Deadline, answer, error))
      return false;
    if (Expected(answer))
      return true;
    refusal = answer;
    return false;
  };
  bool connected =
      step(QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() + "\r\n",
           [](const QByteArray &Line) { return Line.startsWith("OK "); }) &&
      step("NEGOTIATE_UNIX_FD\r\n",
           [](const QByteArray &Line) {
             return Line == "AGREE_UNIX_FD" || Line.startsWith("ERROR");
           }) &&
      detail::SendAllWithin(fd, "BEGIN\r\n" + HelloCall(), Deadline, error);
  if (connected) {
    // The reply comes first; a bus may say more after it.
    int type = 0;
    for (int messages = 0; messages < 8 && type != 2 && type != 3; ++messages) {
      type = ReadMessage(fd, Deadline, error);
      if (type == 0)
        break;
    }
    connected = type == 2;
    if (type == 3)
      refusal = "an error in answer to its first call";
  }
  ::close(fd);
  if (connected)
    return TSessionBusOutcome::Connected;
  if (error == ETIMEDOUT) {
    Reason = SystemErrorText(ETIMEDOUT);
    return TSessionBusOutcome::Silent;
  }
  Reason = !refusal.isEmpty() ? QString::fromLatin1(refusal).simplified()
           : error != 0       ? SystemErrorText(error)
                              : QString();
  return TSessionBusOutcome::NotReached;
}

} // namespace

QStringList SessionBusAddresses() {
  QStringList addresses;
  const QString set = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  for (const QString &entry : set.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    TBusSocket socket;
    if (LocalSocket(entry.trimmed(), socket))
      addresses << entry.trimmed();
  }
  if (set.trimmed().isEmpty()) {
    QString looked;
    const QString runtime = RuntimeBus(looked);
    if (!runtime.isEmpty())
      addresses << runtime;
  }
  return addresses;
}

namespace {

// The first address whose bus answers within LimitMs (Outcome Connected,
// nothing connected yet), else why there is none.
TSessionBusAnswer AnsweringBus(int LimitMs) {
  TSessionBusAnswer answer;
  const QStringList addresses = SessionBusAddresses();
  if (addresses.isEmpty()) {
    QString looked;
    RuntimeBus(looked);
    const QString set = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    answer.Reason =
        !set.trimmed().isEmpty()
            ? QStringLiteral("DBUS_SESSION_BUS_ADDRESS names no local socket (\"%1\")").arg(set)
        : looked.isEmpty()
            ? QStringLiteral("neither DBUS_SESSION_BUS_ADDRESS nor XDG_RUNTIME_DIR is set")
            : QStringLiteral("DBUS_SESSION_BUS_ADDRESS is not set and \"%1\" is no bus socket")
                  .arg(looked);
    return answer;
  }
  const TDeadline deadline(LimitMs);
  QString why;
  for (const QString &address : addresses) {
    TBusSocket socket;
    LocalSocket(address, socket);
    answer.Address = address;
    answer.Outcome = AskBus(socket, deadline, why);
    if (answer.Outcome == TSessionBusOutcome::Connected ||
        answer.Outcome == TSessionBusOutcome::Silent)
      break;
  }
  if (answer.Outcome == TSessionBusOutcome::Silent)
    answer.Reason = QStringLiteral("the session bus at \"%1\" did not answer within %2 ms")
                        .arg(answer.Address)
                        .arg(LimitMs);
  else if (answer.Outcome == TSessionBusOutcome::NotReached)
    answer.Reason =
        QStringLiteral("the session bus at \"%1\" cannot be reached (%2)").arg(answer.Address, why);
  return answer;
}

} // namespace

namespace {

// What the start found where it settled the process's bus on none: later
// connections give that answer without asking again. Written once, before
// any thread exists.
struct TSettledWithoutBus {
  TSessionBusOutcome Outcome = TSessionBusOutcome::NotReached;
  QString Address;
  QString Reason;
};
TSettledWithoutBus gSettledWithoutBus;

const char *const kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

// The variable names the address the start set for no bus (this program's
// start, or the one of the program of the suite that started it).
bool SettledOnNoBus() {
  return qgetenv(kAddressVariable) == kNoBusAddress;
}

} // namespace

TSessionBusAnswer ConnectSessionBus(const QString &Name, int LimitMs) {
  if (SettledOnNoBus()) {
    TSessionBusAnswer answer;
    answer.Outcome = gSettledWithoutBus.Outcome;
    answer.Address = gSettledWithoutBus.Address;
    answer.Reason = !gSettledWithoutBus.Reason.isEmpty()
                        ? gSettledWithoutBus.Reason
                        : QStringLiteral("the program that started this one found no session bus "
                                         "that answers");
    return answer;
  }
  TSessionBusAnswer answer = AnsweringBus(LimitMs);
  if (answer.Outcome != TSessionBusOutcome::Connected)
    return answer;
  answer.Connection = QDBusConnection::connectToBus(answer.Address, Name);
  if (answer.Connection.isConnected())
    return answer;
  answer.Outcome = TSessionBusOutcome::NotReached;
  answer.Reason = QStringLiteral("the session bus at \"%1\" cannot be reached (%2)")
                      .arg(answer.Address, answer.Connection.lastError().message());
  QDBusConnection::disconnectFromBus(Name);
  answer.Connection = QDBusConnection(QString());
  return answer;
}

TSessionBusAnswer SettleSessionBusAddress(int LimitMs) {
  // A program of the suite that found no bus passed that on: asking again
  // would find nothing either.
  if (SettledOnNoBus()) {
    TSessionBusAnswer answer = ConnectSessionBus(QString(), LimitMs);
    gSettledWithoutBus = {answer.Outcome, answer.Address, answer.Reason};
    return answer;
  }
  TSessionBusAnswer answer = AnsweringBus(LimitMs);
  KeepUserEnvironmentValue(kAddressVariable);
  if (answer.Outcome == TSessionBusOutcome::Connected) {
    // The bus library takes the variable's first entry: the one that
    // answered, alone.
    qputenv(kAddressVariable, answer.Address.toLatin1());
    return answer;
  }
  gSettledWithoutBus = {answer.Outcome, answer.Address, answer.Reason};
  qputenv(kAddressVariable, QByteArray(kNoBusAddress));
  return answer;
}

} // namespace platform
