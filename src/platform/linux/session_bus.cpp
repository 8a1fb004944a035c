// The bus is asked by hand first: a NUL byte and "AUTH EXTERNAL <uid>" (the
// authentication every local bus takes), answered by "OK <guid>" from a bus
// that works, within the time limit. Only then does the toolkit connect,
// to that one address, which never autolaunches; the toolkit's own
// connection is pointed at it (or at an address refused at once) through
// the variable the bus library reads, for the moment it is made.
#include "platform/session_bus.h"

#include "platform/last_error.h"
#include "platform/linux/deadline_io.h"

#include <QDBusError>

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

// Asks the bus at Socket to authenticate this user. Outcome Connected when
// it said OK.
TSessionBusOutcome AskBus(const TBusSocket &Socket, const TDeadline &Deadline, QString &Reason) {
  const detail::TDeadlineConnection connection =
      detail::ConnectLocalWithin(Socket.Path, Socket.Abstract, Deadline);
  if (connection.Fd < 0) {
    Reason = SystemErrorText(connection.Error);
    return connection.TimedOut ? TSessionBusOutcome::Silent : TSessionBusOutcome::NotReached;
  }
  const QByteArray request =
      QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() + "\r\n";
  int error = 0;
  QByteArray answer;
  bool sent = detail::SendAllWithin(connection.Fd, request, Deadline, error);
  while (sent && !answer.endsWith("\r\n") && answer.size() < kAnswerLimit) {
    char byte = 0;
    if (!detail::ReceiveAllWithin(connection.Fd, &byte, 1, Deadline, error))
      break;
    answer.append(byte);
  }
  ::close(connection.Fd);
  if (answer.startsWith("OK "))
    return TSessionBusOutcome::Connected;
  if (error == ETIMEDOUT) {
    Reason = SystemErrorText(ETIMEDOUT);
    return TSessionBusOutcome::Silent;
  }
  Reason = error != 0 ? SystemErrorText(error) : QString::fromLatin1(answer).simplified();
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

TSessionBusAnswer ConnectSessionBus(const QString &Name, int LimitMs) {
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

TSessionBusAnswer SettleToolkitSessionBus(int LimitMs) {
  TSessionBusAnswer answer = AnsweringBus(LimitMs);
  const char *const variable = "DBUS_SESSION_BUS_ADDRESS";
  const bool wasSet = qEnvironmentVariableIsSet(variable);
  const QByteArray before = qgetenv(variable);
  // The bus library takes the variable's first entry; without a bus, an
  // address that is refused at once (no autolaunch, no wait).
  qputenv(variable, answer.Outcome == TSessionBusOutcome::Connected ? answer.Address.toLatin1()
                                                                    : QByteArray(kNoBusAddress));
  answer.Connection = QDBusConnection::sessionBus();
  if (wasSet)
    qputenv(variable, before);
  else
    qunsetenv(variable);
  if (answer.Outcome == TSessionBusOutcome::Connected && !answer.Connection.isConnected()) {
    answer.Outcome = TSessionBusOutcome::NotReached;
    answer.Reason = QStringLiteral("the session bus at \"%1\" cannot be reached (%2)")
                        .arg(answer.Address, answer.Connection.lastError().message());
  }
  return answer;
}

} // namespace platform
