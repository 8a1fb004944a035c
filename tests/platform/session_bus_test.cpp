// The session bus's address as the programs take it (the variable's local
// sockets, else the runtime folder's bus socket; never autolaunch), and the
// connection: to a real private bus, and within its limit to a socket that
// takes the connection and never answers.
#include "platform/session_bus.h"

#include "support/private_bus.h"
#include "support/privileged.h"
#include "support/scoped_env.h"
#include "support/wait_for.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening local socket at Path that nobody reads from.
class TSilentSocket {
public:
  explicit TSilentSocket(const QByteArray &Path) {
    FFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, Path.constData(), size_t(Path.size()));
    Listening = ::bind(FFd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                ::listen(FFd, 8) == 0;
  }
  ~TSilentSocket() { ::close(FFd); }
  TSilentSocket(const TSilentSocket &) = delete;
  TSilentSocket &operator=(const TSilentSocket &) = delete;
  bool Listening = false;

private:
  int FFd = -1;
};

} // namespace

TEST(SessionBus, TheAddressIsKnownOrThereIsNoBus) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const QByteArray bus = QFile::encodeName(runtime.filePath("bus"));
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  TSilentSocket socket(bus);
  ASSERT_TRUE(socket.Listening);
  const QString runtimeBus = "unix:path=" + runtime.filePath("bus");
  struct Case {
    const char *Name;
    QByteArray Address;
    QByteArray Runtime;
    QStringList Addresses;
  };
  const Case cases[] = {
      {"an address",
       "unix:path=/run/user/1/bus",
       runtime.path().toUtf8(),
       {"unix:path=/run/user/1/bus"}},
      {"autolaunch passed over",
       "autolaunch:;unix:abstract=/tmp/dbus-x,guid=1",
       runtime.path().toUtf8(),
       {"unix:abstract=/tmp/dbus-x,guid=1"}},
      {"only autolaunch and TCP",
       "autolaunch:;tcp:host=localhost,port=1",
       runtime.path().toUtf8(),
       {}},
      {"no address, the runtime folder's bus", QByteArray(), runtime.path().toUtf8(), {runtimeBus}},
      {"no address, no bus in the runtime folder", QByteArray(), empty.path().toUtf8(), {}},
      {"nothing set", QByteArray(), QByteArray(), {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", c.Address);
    const ScopedEnv folder("XDG_RUNTIME_DIR", c.Runtime);
    EXPECT_EQ(platform::SessionBusAddresses(), c.Addresses);
    if (c.Addresses.isEmpty()) {
      const platform::TSessionBusAnswer answer = platform::ConnectSessionBus("kv-none", 1000);
      EXPECT_EQ(answer.Outcome, platform::TSessionBusOutcome::NoAddress);
      EXPECT_FALSE(answer.Connection.isConnected());
      EXPECT_FALSE(answer.Reason.isEmpty());
    }
  }
}

// A bus that works is connected to; a socket that takes the connection and
// never answers is given up at the limit (the call's end is the event
// waited for); a socket nobody listens on is not reached.
TEST(SessionBus, ConnectsWithinItsLimit) {
  testsupport::TPrivateBus bus;
  if (bus.Address.isEmpty()) {
    KV_SKIP_OR_FAIL("no private session bus could be started");
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TSilentSocket silent(QFile::encodeName(dir.filePath("silent")));
  ASSERT_TRUE(silent.Listening);
  struct Case {
    const char *Name;
    QString Address;
    platform::TSessionBusOutcome Outcome;
  };
  const Case cases[] = {
      {"a bus", bus.Address, platform::TSessionBusOutcome::Connected},
      {"a silent socket", "unix:path=" + dir.filePath("silent"),
       platform::TSessionBusOutcome::Silent},
      {"nobody there", "unix:path=" + dir.filePath("none"),
       platform::TSessionBusOutcome::NotReached},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", c.Address.toUtf8());
    const platform::TSessionBusAnswer answer = platform::ConnectSessionBus("kv-bus-test", 300);
    EXPECT_EQ(answer.Outcome, c.Outcome) << answer.Reason.toStdString();
    EXPECT_EQ(answer.Connection.isConnected(),
              c.Outcome == platform::TSessionBusOutcome::Connected);
    EXPECT_EQ(answer.Address, c.Address);
    QDBusConnection::disconnectFromBus("kv-bus-test");
  }
}

// The process is settled on the bus that completes the whole handshake
// of a client, at its one address (here with an autolaunch entry first,
// which the bus library would otherwise try first); the toolkit's own
// connection then reaches it. A bus that takes the authentication and then
// answers nothing more, a socket that answers nothing and one nobody
// listens on are each given up within the limit (the call's end is the
// event waited for), and the process is pointed at an address refused at
// once: a later connection answers with the same reason without asking.
TEST(SessionBus, TheProcessIsSettledOnABusThatCompletesItsHandshake) {
  testsupport::TPrivateBus bus;
  if (bus.Address.isEmpty()) {
    KV_SKIP_OR_FAIL("no private session bus could be started");
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  testsupport::TStallingBus stalling(dir.filePath("stalling"));
  ASSERT_FALSE(stalling.Address.isEmpty());
  TSilentSocket silent(QFile::encodeName(dir.filePath("silent")));
  ASSERT_TRUE(silent.Listening);
  struct Case {
    const char *Name;
    QString Address;
    platform::TSessionBusOutcome Outcome;
    // What the reason names.
    QString Reason;
  };
  const Case cases[] = {
      {"a bus", bus.Address, platform::TSessionBusOutcome::Connected, {}},
      {"a bus that answers the authentication, then nothing", stalling.Address,
       platform::TSessionBusOutcome::Silent, "did not answer within 300 ms"},
      {"a silent socket", "unix:path=" + dir.filePath("silent"),
       platform::TSessionBusOutcome::Silent, "did not answer within 300 ms"},
      {"nobody there", "unix:path=" + dir.filePath("none"),
       platform::TSessionBusOutcome::NotReached, "cannot be reached"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray set = "autolaunch:;" + c.Address.toUtf8();
    const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", set);
    const platform::TSessionBusAnswer answer = platform::SettleSessionBusAddress(300);
    EXPECT_EQ(answer.Outcome, c.Outcome) << answer.Reason.toStdString();
    EXPECT_EQ(answer.Address, c.Address);
    EXPECT_TRUE(answer.Reason.contains(c.Reason)) << answer.Reason.toStdString();
    if (c.Outcome == platform::TSessionBusOutcome::Connected) {
      EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), c.Address.toUtf8());
      // The toolkit's own connection is made once for the process (and
      // kept over a repeated test): a connection to the address the
      // variable names stands for it.
      const QDBusConnection settled =
          QDBusConnection::connectToBus(QString::fromLatin1(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                        QStringLiteral("kv-bus-settled"));
      EXPECT_TRUE(settled.isConnected());
      QDBusConnection::disconnectFromBus(QStringLiteral("kv-bus-settled"));
      continue;
    }
    EXPECT_NE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), set);
    const platform::TSessionBusAnswer later = platform::ConnectSessionBus("kv-bus-later", 300);
    EXPECT_EQ(later.Outcome, c.Outcome);
    EXPECT_EQ(later.Reason, answer.Reason);
    EXPECT_FALSE(later.Connection.isConnected());
    // The bus library refuses the address set at once: no wait, no bus.
    const QDBusConnection refused = QDBusConnection::connectToBus(
        QString::fromLatin1(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("kv-bus-refused"));
    EXPECT_FALSE(refused.isConnected());
    QDBusConnection::disconnectFromBus(QStringLiteral("kv-bus-refused"));
  }
}
