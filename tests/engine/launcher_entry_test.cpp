// Taskbar progress as the launcher-entry signal, received on a private
// session bus started by the test; without a bus nothing is sent and
// nothing fails. The program's own entry connects to the session bus only
// at its first progress, only with a display, only at a known address:
// never by the bus library's autolaunch through the X server.
#include "engine/launcher_entry.h"
#include "engine_fixture.h"
#include "startup/test_seams.h"
#include "startup/unattended.h"
#include "support/private_bus.h"
#include "support/privileged.h"
#include "support/scoped_env.h"
#include "support/wait_for.h"
#include "support/x_servers.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Collects the launcher-entry signals that reach a connection.
class SignalSink : public QObject {
  Q_OBJECT
public:
  QList<QVariantList> Received;
  QEventLoop *Loop = nullptr;
public slots:
  void Update(const QDBusMessage &Message) {
    Received.append(Message.arguments());
    if (Loop)
      Loop->quit();
  }
};

using PrivateBus = testsupport::TPrivateBus;
// The program's entry writes to the system log of a settings folder.
using ProgramLauncherEntry = EngineTest;

} // namespace

TEST(LauncherEntryTest, ProgressAndResetReachTheBus) {
  PrivateBus bus;
  if (bus.Address.isEmpty()) {
    KV_SKIP_OR_FAIL("no private session bus could be started");
  }
  QDBusConnection sender = QDBusConnection::connectToBus(bus.Address, "launcher-sender");
  QDBusConnection receiver = QDBusConnection::connectToBus(bus.Address, "launcher-receiver");
  ASSERT_TRUE(sender.isConnected());
  ASSERT_TRUE(receiver.isConnected());
  SignalSink sink;
  ASSERT_TRUE(receiver.connect(QString(), QString(), TLauncherEntry::Interface,
                               TLauncherEntry::Member, &sink, SLOT(Update(QDBusMessage))));
  TLauncherEntry entry(sender);
  ASSERT_TRUE(entry.IsActive());

  auto waitFor = [&](int Count) {
    QEventLoop loop;
    sink.Loop = &loop;
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    guard.start(testsupport::kWaitLimitMs);
    while (sink.Received.size() < Count && !timedOut)
      loop.exec();
    sink.Loop = nullptr;
    return sink.Received.size() >= Count;
  };
  entry.TaskbarProgress(42, false);
  ASSERT_TRUE(waitFor(1));
  ASSERT_EQ(sink.Received[0].size(), 2);
  EXPECT_EQ(sink.Received[0][0].toString().toStdString(), "application://kovra-rizero.desktop");
  QVariantMap props = qdbus_cast<QVariantMap>(sink.Received[0][1]);
  EXPECT_DOUBLE_EQ(props.value("progress").toDouble(), 0.42);
  EXPECT_TRUE(props.value("progress-visible").toBool());

  entry.TaskbarReset();
  ASSERT_TRUE(waitFor(2));
  props = qdbus_cast<QVariantMap>(sink.Received[1][1]);
  EXPECT_FALSE(props.value("progress-visible").toBool());
  QDBusConnection::disconnectFromBus("launcher-sender");
  QDBusConnection::disconnectFromBus("launcher-receiver");
}

TEST(LauncherEntryTest, WithoutABusNothingHappens) {
  QDBusConnection none = QDBusConnection::connectToBus(
      QStringLiteral("unix:path=/nonexistent/kovra-test-bus"), "launcher-none");
  TLauncherEntry entry(none);
  EXPECT_FALSE(entry.IsActive());
  entry.TaskbarProgress(50, false);
  entry.TaskbarReset();
  QDBusConnection::disconnectFromBus("launcher-none");
}

// The program's entry: nothing at its construction; the bus of
// DBUS_SESSION_BUS_ADDRESS at the first progress, which reaches it; and no
// bus at all where the program runs without a display.
TEST_F(ProgramLauncherEntry, ConnectsAtItsFirstProgressWithADisplayOnly) {
  PrivateBus bus;
  if (bus.Address.isEmpty()) {
    KV_SKIP_OR_FAIL("no private session bus could be started");
  }
  const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address.toUtf8());
  QDBusConnection receiver = QDBusConnection::connectToBus(bus.Address, "launcher-receiver");
  ASSERT_TRUE(receiver.isConnected());
  SignalSink sink;
  ASSERT_TRUE(receiver.connect(QString(), QString(), TLauncherEntry::Interface,
                               TLauncherEntry::Member, &sink, SLOT(Update(QDBusMessage))));
  {
    const TSlotScope<RunsWithoutDisplay, SetRunsWithoutDisplay> display{false};
    TLauncherEntry entry;
    EXPECT_FALSE(entry.IsActive()) << "connected before any progress";
    QEventLoop loop;
    sink.Loop = &loop;
    QTimer::singleShot(testsupport::kWaitLimitMs, &loop, &QEventLoop::quit);
    entry.TaskbarProgress(40, false);
    EXPECT_TRUE(entry.IsActive());
    if (sink.Received.isEmpty())
      loop.exec();
    sink.Loop = nullptr;
    ASSERT_EQ(sink.Received.size(), 1);
    EXPECT_EQ(sink.Received[0][0].toString(), TLauncherEntry::AppUri());
  }
  QDBusConnection::disconnectFromBus("kovra-launcher-entry");
  {
    const TSlotScope<RunsWithoutDisplay, SetRunsWithoutDisplay> display{true};
    TLauncherEntry entry;
    entry.TaskbarProgress(40, false);
    entry.TaskbarReset();
    EXPECT_FALSE(entry.IsActive()) << "connected without a display";
  }
  QDBusConnection::disconnectFromBus("kovra-launcher-entry");
  QDBusConnection::disconnectFromBus("launcher-receiver");
}

// No address and no bus in the runtime folder: the bus library would start
// a bus through the X server of DISPLAY, and wait for ever where that
// server takes the connection and never answers (here a socket nobody
// reads). The entry starts nothing, reaches no X server, sends nothing and
// says in the system log why the progress is not shown.
TEST_F(ProgramLauncherEntry, WithoutABusAddressNothingIsStartedThroughTheDisplay) {
  testsupport::TFakeXServer silent;
  ASSERT_TRUE(silent.ListenLocal());
  const ScopedEnv display("DISPLAY", ":" + QByteArray::number(silent.Number()));
  const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", QByteArray());
  const ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(tree_.folder("run")));
  const TSlotScope<RunsWithoutDisplay, SetRunsWithoutDisplay> withDisplay{false};
  TLauncherEntry entry;
  entry.TaskbarProgress(10, false);
  entry.TaskbarProgress(20, false);
  EXPECT_FALSE(entry.IsActive());
  EXPECT_EQ(silent.Next(0), -1) << "something connected to the X server";
  QFile log(settings() + "logs/system/system.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(log.readAll());
  EXPECT_EQ(text.count("Taskbar progress is not shown: "), 1) << text.toStdString();
  EXPECT_TRUE(text.contains("DBUS_SESSION_BUS_ADDRESS is not set and \"" + tree_.folder("run") +
                            "/bus\" is no bus socket"))
      << text.toStdString();
}

#include "launcher_entry_test.moc"
