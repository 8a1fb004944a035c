// Taskbar progress as the launcher-entry signal, received on a private
// session bus started by the test; without a bus nothing is sent and
// nothing fails.
#include "engine/launcher_entry.h"
#include "support/privileged.h"
#include "support/wait_for.h"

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

class PrivateBus {
public:
  PrivateBus() {
    const QString daemon = QStringLiteral("/usr/bin/dbus-daemon");
    if (!QFile::exists(daemon))
      return;
    process_.start(daemon, {"--session", "--nofork", "--print-address=1"});
    if (!process_.waitForStarted() || !process_.waitForReadyRead(testsupport::kWaitLimitMs))
      return;
    Address = QString::fromUtf8(process_.readLine()).trimmed();
  }
  ~PrivateBus() {
    process_.terminate();
    process_.waitForFinished();
  }
  QString Address;

private:
  QProcess process_;
};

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

#include "launcher_entry_test.moc"
