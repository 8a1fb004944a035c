// The user's session bus, for a feature that needs one (the launcher-entry
// progress). Its address is DBUS_SESSION_BUS_ADDRESS, else the bus socket
// in the user's runtime folder ($XDG_RUNTIME_DIR/bus), where desktops start
// it. Never the bus library's last resort, "autolaunch": that starts a bus
// through the X server of DISPLAY, which waits for ever on a server that
// takes the connection and never answers, and leaves a bus running behind
// a program that only wanted to send a signal. Without an address there is
// no bus. A bus must complete the authentication within the time limit
// before the toolkit connects to it, whose own connection waits without a
// limit of ours.
#pragma once

#include <QDBusConnection>
#include <QString>

namespace platform {

// How long a session bus may take to answer: a bus that works answers at
// once.
constexpr int kSessionBusAnswerLimitMs = 2000;

enum class TSessionBusOutcome {
  Connected,
  // No address is set and the runtime folder holds no bus.
  NoAddress,
  // A bus took the connection and did not answer within the time limit.
  Silent,
  // No bus could be reached at any usable address, or the toolkit's
  // connection failed.
  NotReached,
};

struct TSessionBusAnswer {
  TSessionBusOutcome Outcome = TSessionBusOutcome::NoAddress;
  // The address used, or the last one tried.
  QString Address;
  // Without a connection: why, in English words for a log line.
  QString Reason;
  QDBusConnection Connection{QString()};
};

// The addresses a client may use, in their order: the entries of
// DBUS_SESSION_BUS_ADDRESS on a local socket ("unix:path=", "unix:abstract="),
// else "unix:path=$XDG_RUNTIME_DIR/bus" where that is a socket. Entries of
// other kinds ("autolaunch:", TCP) are passed over.
QStringList SessionBusAddresses();

// Connects to the session bus under Name (the toolkit's connection name)
// at the first address whose bus completes the authentication within
// LimitMs for all of them together.
TSessionBusAnswer ConnectSessionBus(const QString &Name, int LimitMs);

// The toolkit's own connection to the session bus (QDBusConnection::
// sessionBus(), which the platform theme's global menu and tray and the
// accessibility bridge make by themselves on a display), made now under the
// same rules: to the bus that answers within LimitMs, else to none, so that
// no later use autolaunches a bus through the X server or waits for one;
// the toolkit keeps it for the process. The environment is as it was
// afterwards: the programs this one starts find their bus themselves.
TSessionBusAnswer SettleToolkitSessionBus(int LimitMs);

} // namespace platform
