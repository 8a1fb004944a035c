// Suspend and resume announced by a fake logind on a private bus: the
// watches pause and resume, and a pause the user made stays.
#include "app/logind_session.h"
#include "app/power_events.h"

#include "runs_test_support.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Every test gets a bus daemon of its own. Two named connections to it play the two sides:
// "kv-logind" sends the signals and "kv-program" receives them through the session.
class PowerEventsTest : public RunsTestBase {
protected:
  void SetUp() override {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
      KV_SKIP_OR_FAIL("dbus-daemon is not installed");
    // Without forking, the daemon stays the child that TearDown can terminate. It prints its
    // address on standard output, where the first line is read below.
    Bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
    ASSERT_TRUE(Bus.waitForStarted());
    ASSERT_TRUE(Bus.waitForReadyRead(testsupport::kWaitLimitMs));
    Address = QString::fromUtf8(Bus.readLine()).trimmed();
    ASSERT_FALSE(Address.isEmpty());
  }
  void TearDown() override {
    // Qt keeps connections by name, so a later test could get the old one, tied to a dead bus, if
    // these names were not given up.
    QDBusConnection::disconnectFromBus(QStringLiteral("kv-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kv-program"));
    // TearDown also runs after a skipped or failed SetUp, when no daemon may be running.
    if (Bus.state() != QProcess::NotRunning) {
      Bus.terminate();
      Bus.waitForFinished();
    }
  }
  // logind announces; the test waits until the program's session saw it.
  void Announce(QDBusConnection &Logind, TLogindSession &Session, bool Starting) {
    QEventLoop loop;
    // Connected before the signal is sent, so its arrival cannot be missed.
    QObject::connect(&Session, &TLogindSession::SleepAnnounced, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // a lost signal only
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"));
    signal << Starting;
    ASSERT_TRUE(Logind.send(signal));
    loop.exec();
  }

  QProcess Bus;
  QString Address;
  TProfileWatchList Watches{Queue};
};

TEST_F(PowerEventsTest, SuspendPausesTheWatchesAndResumeLiftsOnlyThatPause) {
  QDBusConnection logind = QDBusConnection::connectToBus(Address, QStringLiteral("kv-logind"));
  QDBusConnection program = QDBusConnection::connectToBus(Address, QStringLiteral("kv-program"));
  ASSERT_TRUE(logind.isConnected());
  ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
  TLogindSession session(program, nullptr);
  session.Attach(); // the fake grants no inhibitor; the signals still arrive
  ConnectPowerEvents(session, Watches);

  TProfileData *user = AddProfile("User", imEveryHours, 1);
  TProfileData *hourly = AddProfile("Hourly", imEveryHours, 1);
  TProfileData *manual = AddProfile("Manual");
  for (TProfileData *p : {user, hourly, manual})
    Watches.AddProfileWatch(p);
  // User is paused before the suspend, so the resume meets a pause that it has to leave alone.
  Watches.profilePauseResumeProfileWatch(true, "User", true, false);

  Announce(logind, session, true);
  EXPECT_TRUE(hourly->IsPausedState());
  // This flag tells the two kinds of pause apart: false for the suspend's own, true for User's.
  EXPECT_FALSE(hourly->IsPausedStateByUser);
  // A suspend leaves a manual profile unpaused.
  EXPECT_FALSE(manual->IsPausedState());
  Announce(logind, session, false);
  EXPECT_FALSE(hourly->IsPausedState());
  EXPECT_TRUE(user->IsPausedState());
  EXPECT_TRUE(user->IsPausedStateByUser);
}

} // namespace
