// The user's session bus, for a feature that needs one (the launcher-entry
// progress). Its address is DBUS_SESSION_BUS_ADDRESS, else the bus socket
// in the user's runtime folder ($XDG_RUNTIME_DIR/bus), where desktops start
// it. Never the bus library's last resort, "autolaunch": that starts a bus
// through the X server of DISPLAY, which waits for ever on a server that
// takes the connection and never answers, and leaves a bus running behind
// a program that only wanted to send a signal. Without an address there is
// no bus. A bus must complete the whole handshake of a client (the
// authentication, the descriptor passing's negotiation, and the answer to
// the first call, "Hello") within the time limit before the toolkit
// connects to it: the toolkit's own connection waits without a limit of
// ours at each of those steps, so a bus that takes the authentication and
// then stalls (a frozen daemon, a proxy whose far side is stuck) would hold
// the program for ever.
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
  // A bus took the connection and did not complete the handshake within
  // the time limit.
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
// at the first address whose bus completes the handshake within LimitMs
// for all of them together. Where the process settled its bus at the
// start and found none (SettleSessionBusAddress), nothing is asked again:
// the answer is the one found then.
TSessionBusAnswer ConnectSessionBus(const QString &Name, int LimitMs);

// Settles the session bus for the whole process, before the toolkit starts
// and before any thread exists (it sets the environment): asks the bus at
// each address for the whole handshake within LimitMs, and points
// DBUS_SESSION_BUS_ADDRESS at the one that completed it, else at an
// address the bus library refuses at once. The toolkit's own connection
// (QDBusConnection::sessionBus(), which the platform theme's global menu
// and tray and the accessibility bridge make by themselves on a display)
// then finds that bus, or none at once: it never autolaunches a bus
// through the X server or waits on one that stalls. The programs this one
// starts get the address the user had (platform/user_environment.h) and
// ask for themselves.
TSessionBusAnswer SettleSessionBusAddress(int LimitMs);

} // namespace platform
