// Waits against one deadline: a descriptor's readiness, a stream socket's
// connection and its first exchange. The start of a program asks servers
// that may never answer (an X server, a session bus) and waits for children
// and locks that may never end: every step waits on poll against one
// deadline, and nothing blocks longer.
#pragma once

#include <QByteArray>

#include <chrono>
#include <sys/socket.h>

namespace platform::detail {

class TDeadline {
public:
  explicit TDeadline(int LimitMs)
      : FEnd(std::chrono::steady_clock::now() + std::chrono::milliseconds(LimitMs)) {}
  // Milliseconds left, 0 once passed.
  int Left() const;

private:
  std::chrono::steady_clock::time_point FEnd;
};

// Waits for Events on Fd; false when the deadline passed first.
bool WaitFor(int Fd, short Events, const TDeadline &Deadline);

// How a connection came about, or why none did.
struct TDeadlineConnection {
  int Fd = -1;
  // Without a connection: the peer took none within the deadline (a full
  // queue or no answer to a TCP connect), rather than refused or missing.
  bool TimedOut = false;
  int Error = 0;
};

// Connects Fd (a non-blocking socket, closed on failure) to Address.
TDeadlineConnection ConnectWithin(int Fd, const sockaddr *Address, socklen_t Length,
                                  const TDeadline &Deadline);
// A local stream socket at Path, in the file system or (Abstract) in the
// abstract name space, non-blocking and closed on exec.
TDeadlineConnection ConnectLocalWithin(const QByteArray &Path, bool Abstract,
                                       const TDeadline &Deadline);

// Sends all of Data; Error is ETIMEDOUT when the deadline passed first.
bool SendAllWithin(int Fd, const QByteArray &Data, const TDeadline &Deadline, int &Error);
// Reads Size bytes; Error is ETIMEDOUT when the deadline passed first and
// ECONNRESET when the peer ended the connection.
bool ReceiveAllWithin(int Fd, char *Data, size_t Size, const TDeadline &Deadline, int &Error);

} // namespace platform::detail
