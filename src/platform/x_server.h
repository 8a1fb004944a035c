// Whether an X server takes a program's connection. The toolkit's own
// connection aborts the program where the server refuses it (a cookie that
// is missing or wrong: cron, sudo, su, an ssh session without the cookie)
// and hangs it for ever where the server takes the connection and never
// answers (a stopped server, a stalled ssh forwarding). So before the
// toolkit connects, the connection set-up of the X11 protocol is carried
// out here as a client library does it, with the cookie of the user's
// authority file that fits the display, within a time limit.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

enum class TXServerOutcome {
  // The server answered the set-up with success.
  Accepted,
  // It answered with failure or asked for more authentication (Reason holds
  // its own words), or it ended the connection or answered something that
  // is not the protocol (Reason holds the system's error text).
  Refused,
  // It took the connection (or none came about) and did not answer within
  // the time limit.
  Silent,
  // No connection came about: nothing listens there, no such host, or its
  // name was not looked up within the time limit (Reason holds the
  // system's error text).
  NotReached,
  // The authority file (XAUTHORITY, else ~/.Xauthority) is there but is no
  // regular file, or is a link (Reason holds its name): the toolkit would
  // read it whatever the server, and wait for ever on a FIFO or a device.
  AuthorityUnusable,
  // The text names no X display ("wayland-0", ":x").
  NotADisplay,
};

struct TXServerAnswer {
  TXServerOutcome Outcome = TXServerOutcome::NotADisplay;
  QString Reason;
  // Accepted with KeepConnection: the open connection, the caller's to close.
  int Connection = -1;
};

// Asks the X server of Display (":0", ":1.0" and "unix:0" at its socket in
// /tmp/.X11-unix, abstract or in the file system; "host:10.0" at TCP port
// 6000 + 10 of that host) to take a client, within LimitMs for the whole
// look-up, connection and set-up. With KeepConnection an accepted connection stays
// open (closed on exec).
TXServerAnswer AskXServer(const QString &Display, int LimitMs, bool KeepConnection);

// The authority entry's cookie a client library sends for a display: the
// first "MIT-MAGIC-COOKIE-1" entry of the authority file (XAUTHORITY, else
// ~/.Xauthority) for the connection's family and address (this host's name
// for a local socket and for the loopback address), whose display number is
// Number or empty. Empty when none fits. The family and address are the
// authority file's: 256 with the host name for a local connection, 0 with
// the four bytes of an IPv4 address, 6 with the sixteen of an IPv6 one.
QByteArray XAuthorityCookie(const QByteArray &AuthorityFile, int Family, const QByteArray &Address,
                            const QByteArray &Number);

} // namespace platform
