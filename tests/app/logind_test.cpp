// logind through a fake service on a private bus: the calls of log off, shut
// down and restart, the delay inhibitor, the power signals, and a refusal
// (as polkit gives it) that is logged and returns.
#include "app/logind_session.h"
#include "shared/diff_variables.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Stands in for logind's manager object. Its slots run on the service thread while the test reads
// from its own, so Calls is touched only under Lock.
class FakeLogindManager : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
  QMutex Lock;
  QStringList Calls;
  // Read by the slots without the lock, so a test sets it before it sends the first call.
  bool Refuse = false;

public slots:
  QDBusUnixFileDescriptor Inhibit(const QString &What, const QString &, const QString &,
                                  const QString &Mode) {
    Record("Inhibit " + What + " " + Mode);
    int fds[2];
    if (::pipe(fds) != 0)
      return {};
    // QDBusUnixFileDescriptor duplicates the descriptor it is given, so both pipe ends can be
    // closed here and the reply still carries a valid one.
    QDBusUnixFileDescriptor fd(fds[0]);
    ::close(fds[0]);
    ::close(fds[1]);
    return fd;
  }
  void PowerOff(bool Interactive) { Act(QString("PowerOff %1").arg(Interactive)); }
  void Reboot(bool Interactive) { Act(QString("Reboot %1").arg(Interactive)); }
  QDBusObjectPath GetSessionByPID(uint) {
    Record("GetSessionByPID");
    // This must be the path under which SetUp registers the session object, or the Terminate that
    // follows would not reach it.
    return QDBusObjectPath("/org/freedesktop/login1/session/_31");
  }

private:
  void Record(const QString &Call) {
    QMutexLocker locker(&Lock);
    Calls << Call;
  }
  void Act(const QString &Call) {
    // The call is recorded before the refusal, so a refused action appears in Calls too. The error
    // reply takes the place of the slot's normal empty reply.
    Record(Call);
    if (Refuse)
      sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"),
                     QStringLiteral("Interactive authentication required."));
  }
};

// Writes to the manager's list under the manager's lock, so one list holds the order of calls
// across both objects. Manager must be set before a call arrives.
class FakeLogindSession : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
public:
  FakeLogindManager *Manager = nullptr;
public slots:
  void Terminate() {
    QMutexLocker locker(&Manager->Lock);
    Manager->Calls << "Terminate";
  }
};

class LogindTest : public ::testing::Test {
protected:
  void SetUp() override {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
      KV_SKIP_OR_FAIL("dbus-daemon is not installed");
    }
    // The daemon prints its address on standard output, where readLine below picks it up. Without
    // forking it stays the direct child that TearDown terminates.
    bus_.start(daemon, {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(bus_.waitForStarted());
    ASSERT_TRUE(bus_.waitForReadyRead(testsupport::kWaitLimitMs));
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    ASSERT_FALSE(address_.isEmpty());
    serviceThread_.start();
    // D-Bus runs a slot in the thread of its object. With the fakes on their own thread, a client
    // call that blocks the test thread can still be answered.
    manager_.moveToThread(&serviceThread_);
    session_.Manager = &manager_;
    session_.moveToThread(&serviceThread_);
    service_ =
        std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, "kv-logind"));
    ASSERT_TRUE(service_->registerObject("/org/freedesktop/login1", &manager_,
                                         QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service_->registerObject("/org/freedesktop/login1/session/_31", &session_,
                                         QDBusConnection::ExportAllSlots));
    // The name is claimed after both objects are registered, so whoever finds the service also
    // finds its objects.
    ASSERT_TRUE(service_->registerService("org.freedesktop.login1"));
    ASSERT_TRUE(logs_.isValid());
    StartUpState().SettingsFolder = logs_.path() + "/";
  }
  // Also runs when SetUp stopped early, hence the check of service_. The objects leave the bus
  // before their thread ends, and the thread is joined before the members are destroyed.
  void TearDown() override {
    if (service_) {
      service_->unregisterObject("/org/freedesktop/login1");
      service_->unregisterObject("/org/freedesktop/login1/session/_31");
      service_.reset();
      QDBusConnection::disconnectFromBus("kv-logind");
    }
    QDBusConnection::disconnectFromBus("kv-client");
    serviceThread_.quit();
    serviceThread_.wait();
    bus_.terminate();
    bus_.waitForFinished();
  }
  QDBusConnection Client() { return QDBusConnection::connectToBus(address_, "kv-client"); }
  QStringList Calls() {
    QMutexLocker locker(&manager_.Lock);
    return manager_.Calls;
  }
  // A missing log reads as an empty string, so a test that expects no entries passes whether or
  // not the file was created.
  QString ExceptionsLog() {
    QFile file(logs_.path() + "/logs/system/" + QString(DiffVariables::ExceptionsLogFileName));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QProcess bus_;
  QString address_;
  QThread serviceThread_;
  FakeLogindManager manager_;
  FakeLogindSession session_;
  std::unique_ptr<QDBusConnection> service_;
  QTemporaryDir logs_;
  // Built with the fixture, before SetUp points SettingsFolder at the temporary folder.
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
};

TEST_F(LogindTest, ActionsReachLogindWithTheDelayInhibitorTaken) {
  TLogindSession logind(Client(), nullptr);
  ASSERT_TRUE(logind.Attach());
  EXPECT_TRUE(logind.HoldsInhibitor());
  EXPECT_TRUE(logind.Perform(TExitWindowsAction::ShutDown));
  EXPECT_TRUE(logind.Perform(TExitWindowsAction::Restart));
  EXPECT_TRUE(logind.Perform(TExitWindowsAction::LogOff));
  // The inhibitor comes from Attach, ahead of the actions. Log off takes two calls: it asks for
  // the session's path, then terminates that session. The 0 is the false passed for Interactive.
  EXPECT_EQ(Calls(), (QStringList{"Inhibit shutdown:sleep delay", "PowerOff 0", "Reboot 0",
                                  "GetSessionByPID", "Terminate"}));
  EXPECT_TRUE(ExceptionsLog().isEmpty());
}

TEST_F(LogindTest, ARefusalIsLoggedAndReturns) {
  manager_.Refuse = true;
  TLogindSession logind(Client(), nullptr);
  EXPECT_FALSE(logind.Perform(TExitWindowsAction::ShutDown));
  // None has no logind call behind it and also reports false.
  EXPECT_FALSE(logind.Perform(TExitWindowsAction::None));
  EXPECT_TRUE(ExceptionsLog().contains("logind refused PowerOff")) << ExceptionsLog().toStdString();
}

TEST_F(LogindTest, SleepSignalsReachTheProgram) {
  TLogindSession logind(Client(), nullptr);
  ASSERT_TRUE(logind.Attach());
  QList<bool> seen;
  QEventLoop loop;
  // The handler is connected before the signals are sent, and the loop ends at the second one, so
  // both the start and the end of sleep are seen.
  QObject::connect(&logind, &TLogindSession::SleepAnnounced, &loop, [&](bool Starting) {
    seen << Starting;
    if (seen.size() == 2)
      loop.quit();
  });
  // A guard against a hang, never a time the test measures.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  for (const bool starting : {true, false}) {
    QDBusMessage signal = QDBusMessage::createSignal(
        "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep");
    // The argument is true before sleep and false after waking. It is sent over the connection
    // that owns the logind name, as the real service would.
    signal << starting;
    ASSERT_TRUE(service_->send(signal));
  }
  loop.exec();
  EXPECT_EQ(seen, (QList<bool>{true, false}));
}

} // namespace

#include "logind_test.moc"
