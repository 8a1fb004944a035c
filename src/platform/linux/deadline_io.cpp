// Non-blocking sockets waited for with poll against one deadline.
#include "platform/linux/deadline_io.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::detail {

// Every wait here takes its timeout from what is left until one fixed end, so partial transfers
// and interrupted polls share a single budget. A local connect builds the address and hands a
// fresh socket to the general connect, which returns it open on success and closes it on failure.
// Sending and receiving try the call first and poll only on EAGAIN, so the deadline binds only on
// a non-blocking descriptor, which they leave open either way. The time left is clamped to
// 0..INT_MAX because poll takes an int and waits without limit on a negative one.
int TDeadline::Left() const {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(FEnd - std::chrono::steady_clock::now())
          .count();
  return left <= 0 ? 0 : left > INT_MAX ? INT_MAX : int(left);
}

// True also when poll reports only POLLERR or POLLHUP, which it sets unasked; the caller's next
// call on the socket then gets the actual error.
bool WaitFor(int Fd, short Events, const TDeadline &Deadline) {
  for (;;) {
    pollfd wait{Fd, Events, 0};
    const int ready = ::poll(&wait, 1, Deadline.Left());
    if (ready > 0)
      return true;
    if (ready == 0)
      return false;
    if (errno != EINTR)
      return false;
  }
}

TDeadlineConnection ConnectWithin(int Fd, const sockaddr *Address, socklen_t Length,
                                  const TDeadline &Deadline) {
  if (::connect(Fd, Address, Length) == 0)
    return {Fd};
  // Kept before close, which may change errno.
  const int error = errno;
  // A local server whose queue is full takes no one, as one that does not
  // answer; a TCP connection under way is waited for.
  if (error == EAGAIN) {
    ::close(Fd);
    return {-1, true, error};
  }
  if (error != EINPROGRESS) {
    ::close(Fd);
    return {-1, false, error};
  }
  if (!WaitFor(Fd, POLLOUT, Deadline)) {
    ::close(Fd);
    return {-1, true, ETIMEDOUT};
  }
  // Writable means only that the attempt is over; SO_ERROR tells how it ended, 0 for connected.
  int result = 0;
  socklen_t size = sizeof result;
  if (::getsockopt(Fd, SOL_SOCKET, SO_ERROR, &result, &size) != 0)
    result = errno;
  if (result != 0) {
    ::close(Fd);
    return {-1, false, result};
  }
  return {Fd};
}

TDeadlineConnection ConnectLocalWithin(const QByteArray &Path, bool Abstract,
                                       const TDeadline &Deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = Abstract ? 1 : 0;
  if (Path.isEmpty() || size_t(Path.size()) + offset >= sizeof(address.sun_path))
    return {-1, false, ENAMETOOLONG};
  std::memcpy(address.sun_path + offset, Path.constData(), size_t(Path.size()));
  // An abstract name starts with a zero byte and is exactly as long as the length says, so no
  // terminator is counted; "abc" gives 2 + 1 + 3 = 6, and as a path 2 + 3 + 1 = 6.
  const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(Path.size()) +
                                (Abstract ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0)
    return {-1, false, errno};
  return ConnectWithin(fd, reinterpret_cast<const sockaddr *>(&address), length, Deadline);
}

bool SendAllWithin(int Fd, const QByteArray &Data, const TDeadline &Deadline, int &Error) {
  qsizetype sent = 0;
  while (sent < Data.size()) {
    // Without MSG_NOSIGNAL a closed peer would raise SIGPIPE instead of returning EPIPE.
    const ssize_t n = ::send(Fd, Data.constData() + sent, size_t(Data.size() - sent), MSG_NOSIGNAL);
    if (n > 0) {
      sent += n;
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0 && errno == EAGAIN) {
      if (WaitFor(Fd, POLLOUT, Deadline))
        continue;
      Error = ETIMEDOUT;
      return false;
    }
    Error = n < 0 ? errno : EPIPE;
    return false;
  }
  return true;
}

bool ReceiveAllWithin(int Fd, char *Data, size_t Size, const TDeadline &Deadline, int &Error) {
  size_t received = 0;
  while (received < Size) {
    const ssize_t n = ::recv(Fd, Data + received, Size - received, 0);
    if (n > 0) {
      received += size_t(n);
      continue;
    }
    // The peer closed before Size bytes came; what did arrive stays in Data.
    if (n == 0) {
      Error = ECONNRESET;
      return false;
    }
    if (errno == EINTR)
      continue;
    if (errno == EAGAIN) {
      if (WaitFor(Fd, POLLIN, Deadline))
        continue;
      Error = ETIMEDOUT;
      return false;
    }
    Error = errno;
    return false;
  }
  return true;
}

} // namespace platform::detail
