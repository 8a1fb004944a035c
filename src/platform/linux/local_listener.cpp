// The listening socket on Linux: a nonblocking AF_UNIX socket watched by a
// socket notifier; every connection waiting is taken at each wake-up.
#include "platform/local_listener.h"

#include "platform/last_error.h"
#include "platform/raw_names.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// How long the taking pauses where not even the reserve descriptor could be
// had again: the connections meanwhile wait in the socket's queue.
constexpr int kResumeMs = 100;

int OpenReserve() {
  return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

} // namespace

TLocalListener::TLocalListener(QObject *Parent) : QObject(Parent) {}

TLocalListener::~TLocalListener() {
  Close();
}

bool TLocalListener::Listen(const QString &Path) {
  Close();
  const QByteArray path = StringToRawName(Path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) {
    FError = SystemErrorText(ENAMETOOLONG);
    return false;
  }
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  // A socket file an ended listener left is replaced; anything else at the
  // name stays, and the bind then fails.
  struct stat existing {};
  if (::lstat(path.constData(), &existing) == 0 && S_ISSOCK(existing.st_mode))
    ::unlink(path.constData());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    FError = SystemErrorText(errno);
    return false;
  }
  const int bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
  const int bindError = errno;
  // The folder it lies in lets nobody else in: the file's own rights are
  // narrowed once it exists (the process's umask is shared by its threads
  // and stays as it is).
  struct stat made {};
  if (bound != 0 || ::chmod(path.constData(), 0600) != 0 || ::lstat(path.constData(), &made) != 0 ||
      ::listen(fd, SOMAXCONN) != 0) {
    FError = SystemErrorText(bound != 0 ? bindError : errno);
    if (bound == 0)
      ::unlink(path.constData());
    ::close(fd);
    return false;
  }
  FFd = fd;
  FPath = path;
  FDevice = made.st_dev;
  FInode = made.st_ino;
  FReserve = OpenReserve();
  FNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, &TLocalListener::TakeConnections);
  FResume = new QTimer(this);
  FResume->setSingleShot(true);
  connect(FResume, &QTimer::timeout, this, [this] {
    if (FNotifier)
      FNotifier->setEnabled(true);
    TakeConnections();
  });
  FError.clear();
  return true;
}

void TLocalListener::Close() {
  delete FNotifier;
  FNotifier = nullptr;
  delete FResume;
  FResume = nullptr;
  if (FFd >= 0) {
    ::close(FFd);
    FFd = -1;
    struct stat now {};
    if (::lstat(FPath.constData(), &now) == 0 && now.st_dev == FDevice && now.st_ino == FInode)
      ::unlink(FPath.constData());
  }
  if (FReserve >= 0) {
    ::close(FReserve);
    FReserve = -1;
  }
}

void TLocalListener::Pause() {
  if (FNotifier)
    FNotifier->setEnabled(false);
  if (FResume && !FResume->isActive())
    FResume->start(kResumeMs);
}

void TLocalListener::TakeConnections() {
  // A reserve used up is had again once a descriptor is free.
  if (FFd >= 0 && FReserve < 0)
    FReserve = OpenReserve();
  while (FFd >= 0) {
    const int fd = ::accept4(FFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      if (FReserve < 0)
        FReserve = OpenReserve();
      const bool last = FReserve < 0;
      if (Accepted)
        Accepted(fd, last);
      else
        ::close(fd);
      // At the limit an accept fails before it looks for a connection:
      // the one just taken is heard first, and another that waits wakes
      // the taking again.
      if (last)
        return;
      continue;
    }
    const int error = errno;
    if (error == EAGAIN || error == EWOULDBLOCK)
      return;
    if (error == EINTR || error == ECONNABORTED)
      continue;
    if (error == EMFILE || error == ENFILE) {
      // A connection that holds the last descriptor without use gives it
      // up; else the reserve makes room for this one.
      if (Yield && Yield(error))
        continue;
      if (FReserve >= 0) {
        ::close(FReserve);
        FReserve = -1;
        continue;
      }
    }
    // Nothing can be taken now (no descriptor, or the system lacks memory):
    // the connections wait in the queue a moment.
    Pause();
    return;
  }
}

} // namespace platform
