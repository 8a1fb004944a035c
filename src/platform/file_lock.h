// An exclusive lock on an open file (flock) taken within a time limit. The
// system's own wait has no limit, and a holder that never lets go would
// hold every later start for ever. The wait sleeps on the file's close
// events instead: a holder lets go when it closes its descriptor (or
// ends), which the kernel reports for the file, and the lock is tried again
// at each such event.
#pragma once

#include <QByteArray>

#include <functional>

namespace platform {

enum class TFileLockResult {
  Held,
  // Another open file description held it throughout.
  Busy,
  // The lock could not be asked for (errno recorded as the last error).
  Failed,
};

// Locks Fd, the open file at Path. Held at once where nobody holds it;
// otherwise Waiting is called once (a caller says so), and the lock is
// tried again whenever a descriptor of the file is closed, until LimitMs
// have passed.
TFileLockResult LockFileWithin(int Fd, const QByteArray &Path, int LimitMs,
                               const std::function<void()> &Waiting);

} // namespace platform
