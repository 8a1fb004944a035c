// logind's manager interface, called synchronously: each call is one short
// request, and a refused call only costs its log line.
#include "app/logind_session.h"

#include "shared/diff_variables.h"
#include "shared/logs.h"

#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <unistd.h>

namespace {

// Talks to logind over the bus in FBus: Attach subscribes to its announcements and takes a delay
// lock, the slots pass the announcements on as signals, and Perform requests a log-off, power-off
// or restart. The lock is the open descriptor in FInhibitor, so closing it is the go-ahead to
// logind. The sleep slot drops the lock and takes it again after the resume, while the shutdown
// slot leaves it held.
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

void LogRefusal(const QString &What, const QDBusError &Error) {
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("logind refused %1: %2 %3").arg(What, Error.name(), Error.message()));
}

} // namespace

TLogindSession::TLogindSession(QObject *Parent)
    : QObject(Parent), FBus(QDBusConnection::systemBus()) {}

TLogindSession::TLogindSession(const QDBusConnection &Bus, QObject *Parent)
    : QObject(Parent), FBus(Bus) {}

// The subscriptions come first and stay in place when Inhibit is refused, so a false result can
// still be followed by announcements.
bool TLogindSession::Attach() {
  if (!FBus.isConnected())
    return false;
  // The slots are matched by their text at run time, so a changed name or parameter would still
  // compile but no longer connect.
  FBus.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
               SLOT(OnPrepareForSleep(bool)));
  FBus.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForShutdown"), this,
               SLOT(OnPrepareForShutdown(bool)));
  return TakeInhibitor();
}

bool TLogindSession::TakeInhibitor() {
  QDBusInterface manager(kService, kManagerPath, kManager, FBus);
  // One lock covers both shutdown and sleep. A "delay" lock holds them back only up to logind's
  // own time limit, unlike a "block" lock.
  const QDBusReply<QDBusUnixFileDescriptor> reply =
      manager.call(QStringLiteral("Inhibit"), QStringLiteral("shutdown:sleep"),
                   QString(DiffVariables::ProductTitle),
                   QStringLiteral("Saving profiles and settings"), QStringLiteral("delay"));
  if (!reply.isValid()) {
    LogRefusal(QStringLiteral("Inhibit"), reply.error());
    return false;
  }
  FInhibitor = reply.value();
  return FInhibitor.isValid();
}

void TLogindSession::ReleaseInhibitor() {
  // Overwriting the descriptor closes it; with no lock held this changes nothing.
  FInhibitor = QDBusUnixFileDescriptor();
}

bool TLogindSession::Perform(TExitWindowsAction Action) {
  if (Action == TExitWindowsAction::None)
    return false;
  if (!FBus.isConnected()) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("logind is not reachable"));
    return false;
  }
  QDBusInterface manager(kService, kManagerPath, kManager, FBus);
  // Our own inhibitor would only delay the action we ask for.
  ReleaseInhibitor();
  if (Action == TExitWindowsAction::LogOff) {
    // Terminate belongs to a session object, whose path is first looked up from this process's id.
    const QDBusReply<QDBusObjectPath> session =
        manager.call(QStringLiteral("GetSessionByPID"), static_cast<uint>(::getpid()));
    if (!session.isValid()) {
      LogRefusal(QStringLiteral("GetSessionByPID"), session.error());
      return false;
    }
    QDBusInterface sessionObject(kService, session.value().path(), kSession, FBus);
    const QDBusMessage reply = sessionObject.call(QStringLiteral("Terminate"));
    if (reply.type() == QDBusMessage::ErrorMessage) {
      LogRefusal(QStringLiteral("Terminate"), QDBusError(reply));
      return false;
    }
    return true;
  }
  const QString method = Action == TExitWindowsAction::ShutDown ? QStringLiteral("PowerOff")
                                                                : QStringLiteral("Reboot");
  // The false is logind's interactive flag: polkit is not to ask the user for authentication, so a
  // missing right comes back as an error.
  const QDBusMessage reply = manager.call(method, false);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    LogRefusal(method, QDBusError(reply));
    return false;
  }
  return true;
}

void TLogindSession::OnPrepareForSleep(bool Starting) {
  // Directly connected receivers finish inside this emit, before the lock goes. Releasing first
  // could let the machine suspend while they still work.
  emit SleepAnnounced(Starting);
  // The watches are paused now: let the suspend go on, and hold it again
  // for the next one after the resume.
  if (Starting)
    ReleaseInhibitor();
  else if (!FInhibitor.isValid())
    TakeInhibitor();
}

// The lock is kept here: ReleaseInhibitor has to be called once the close is done, or logind waits
// out its delay limit.
void TLogindSession::OnPrepareForShutdown(bool Starting) {
  emit ShutdownAnnounced(Starting);
}
