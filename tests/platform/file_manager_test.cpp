// The FileManager1 call against a fake file manager on a private bus.
#include "platform/file_manager.h"
#include "support/wait_for.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

// Runs ShowItemInFileManager against a private dbus-daemon, so the desktop's own session bus plays
// no part. The fake object records what its slot receives, and the test reads it back through the
// same mutex, because the slot runs on another thread. The call is made twice over one client
// connection: first while nobody owns the service name, then after the fake has been registered.
class FakeFileManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
  QMutex Lock;
  QStringList Shown;
  // Starts as a non-empty marker, so the later check for an empty id passes only if the call
  // really delivered one.
  QString StartupId = QStringLiteral("unset");
public slots:
  void ShowItems(const QStringList &URIs, const QString &StartUpId) {
    QMutexLocker locker(&Lock);
    Shown += URIs;
    StartupId = StartUpId;
  }
};

TEST(FileManager, ShowItemsReachesTheFileManagerOnTheBus) {
  const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (daemon.isEmpty())
    GTEST_SKIP() << "dbus-daemon is not installed";
  QProcess bus;
  // Without forking, the daemon stays this QProcess's own child, so terminate() reaches it; its
  // address arrives on standard output.
  bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
  ASSERT_TRUE(bus.waitForStarted());
  ASSERT_TRUE(bus.waitForReadyRead(testsupport::kWaitLimitMs));
  const QString address = QString::fromUtf8(bus.readLine()).trimmed();
  ASSERT_FALSE(address.isEmpty());

  {
    // The service answers from its own thread: the call below blocks the
    // test's thread.
    QThread serviceThread;
    serviceThread.start();
    FakeFileManager fake;
    fake.moveToThread(&serviceThread);
    QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("kv-fm"));
    QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("kv-client"));
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(client.isConnected());

    const QString uri = QStringLiteral("file:///tmp/a%20b/item.txt");
    EXPECT_FALSE(platform::ShowItemInFileManager(uri, client));

    // The object goes up before the name is claimed, so whoever finds the name also finds the
    // object.
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fake,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    EXPECT_TRUE(platform::ShowItemInFileManager(uri, client));
    {
      QMutexLocker locker(&fake.Lock);
      EXPECT_EQ(QStringList{uri}, fake.Shown);
      EXPECT_EQ(QString(), fake.StartupId);
    }
    service.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kv-fm"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kv-client"));
    // The thread must have finished before the block ends, since destroying a running QThread
    // aborts the program.
    serviceThread.quit();
    serviceThread.wait();
  }
  bus.terminate();
  bus.waitForFinished();
}

#include "file_manager_test.moc"
