// The close of a descriptor is what lets a flock go (a holder that ends
// closes all of its): inotify reports each close of the file, written to
// or not, and the lock is tried once more then. The watch stands before the
// second try, so a close between the first try and the watch is not missed.
#include "platform/file_lock.h"

#include "platform/last_error.h"
#include "platform/linux/deadline_io.h"

#include <cerrno>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace platform {

namespace {

// 0 held, EWOULDBLOCK busy, another errno failed.
int TryLock(int Fd) {
  for (;;) {
    if (::flock(Fd, LOCK_EX | LOCK_NB) == 0)
      return 0;
    if (errno != EINTR)
      return errno;
  }
}

TFileLockResult Answer(int Error) {
  if (Error == 0)
    return TFileLockResult::Held;
  if (Error == EWOULDBLOCK)
    return TFileLockResult::Busy;
  SetLastError(Error);
  return TFileLockResult::Failed;
}

} // namespace

TFileLockResult LockFileWithin(int Fd, const QByteArray &Path, int LimitMs,
                               const std::function<void()> &Waiting) {
  int tried = TryLock(Fd);
  if (tried != EWOULDBLOCK)
    return Answer(tried);
  if (Waiting)
    Waiting();
  const detail::TDeadline deadline(LimitMs);
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch < 0 || ::inotify_add_watch(watch, Path.constData(), IN_CLOSE) < 0) {
    const int error = errno;
    if (watch >= 0)
      ::close(watch);
    tried = TryLock(Fd);
    return tried == EWOULDBLOCK ? Answer(error) : Answer(tried);
  }
  tried = TryLock(Fd);
  while (tried == EWOULDBLOCK && detail::WaitFor(watch, POLLIN, deadline)) {
    char events[4096];
    while (::read(watch, events, sizeof events) > 0) {
    }
    tried = TryLock(Fd);
  }
  ::close(watch);
  return Answer(tried);
}

} // namespace platform
