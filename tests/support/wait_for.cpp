// Event waits for the tests: see wait_for.h.
#include "support/wait_for.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cerrno>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

namespace {

// Polls Fd for input until Done() answers true or the limit passes; Drain
// empties the descriptor after each wake-up.
template <typename DoneFn, typename DrainFn>
bool WaitOn(int Fd, int LimitMs, DoneFn Done, DrainFn Drain) {
  const QDeadlineTimer limit(LimitMs);
  while (!Done()) {
    const qint64 left = limit.remainingTime();
    if (left <= 0)
      return false;
    pollfd p{Fd, POLLIN, 0};
    const int n = ::poll(&p, 1, static_cast<int>(left));
    if (n < 0 && errno != EINTR)
      return false;
    if (n > 0)
      Drain();
  }
  return true;
}

// The deepest of Folder and its ancestors that exists as a folder; empty
// when none does.
QString DeepestExistingFolder(QString Folder) {
  while (!QFileInfo(Folder).isDir()) {
    const QString parent = QFileInfo(Folder).absolutePath();
    if (parent == Folder)
      return QString();
    Folder = parent;
  }
  return Folder;
}

// Watches Path's folder for new entries, or while that folder does not
// exist yet, its nearest existing ancestor: a folder made there wakes the
// waiter, which watches one level deeper next. Called before every look, so
// nothing is created between the watch and the look unseen. A folder made
// below the ancestor between the look for it and the ancestor's watch
// would wake nobody: the look is made again once the watch exists, and
// goes deeper until it finds the folder it watches.
bool WatchFolderOf(int Fd, const QString &Path) {
  const QString target = QFileInfo(Path).absolutePath();
  QString watched;
  for (;;) {
    const QString folder = DeepestExistingFolder(target);
    if (folder.isEmpty())
      return false;
    if (folder == watched)
      return true;
    if (::inotify_add_watch(Fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0)
      return false;
    watched = folder;
  }
}

} // namespace

bool WaitForFile(const QString &Path, int LimitMs) {
  const int fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (fd < 0)
    return false;
  bool ok = false;
  // The watch exists before the first look, so no creation falls between.
  if (WatchFolderOf(fd, Path)) {
    ok = WaitOn(
        fd, LimitMs, [&] { return WatchFolderOf(fd, Path) && QFileInfo::exists(Path); },
        [fd] {
          char buffer[4096];
          while (::read(fd, buffer, sizeof buffer) > 0) {
          }
        });
  }
  ::close(fd);
  return ok;
}

bool WaitForFileWhileRunning(const QString &Path, pid_t Pid, int LimitMs) {
  const int files = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  const int process = static_cast<int>(::syscall(SYS_pidfd_open, Pid, 0));
  bool ok = false;
  if (files >= 0 && process >= 0) {
    const QDeadlineTimer limit(LimitMs);
    bool ended = false;
    while (WatchFolderOf(files, Path) && !(ok = QFileInfo::exists(Path)) && !ended) {
      const qint64 left = limit.remainingTime();
      if (left <= 0)
        break;
      pollfd p[2] = {{files, POLLIN, 0}, {process, POLLIN, 0}};
      const int n = ::poll(p, 2, static_cast<int>(left));
      if (n < 0 && errno != EINTR)
        break;
      char buffer[4096];
      while (::read(files, buffer, sizeof buffer) > 0) {
      }
      // The file may have come just before the end.
      ended = n > 0 && (p[1].revents & POLLIN);
    }
    ok = ok || QFileInfo::exists(Path);
  }
  if (files >= 0)
    ::close(files);
  if (process >= 0)
    ::close(process);
  return ok;
}

bool WaitForFileContent(const QString &Path, const std::function<bool(const QByteArray &)> &Done,
                        int LimitMs) {
  const int fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (fd < 0)
    return false;
  const QByteArray folder = QFile::encodeName(QFileInfo(Path).absolutePath());
  const auto satisfied = [&] {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) && Done(file.readAll());
  };
  bool ok = false;
  if (::inotify_add_watch(fd, folder.constData(),
                          IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE) >= 0) {
    ok = WaitOn(fd, LimitMs, satisfied, [fd] {
      char buffer[4096];
      while (::read(fd, buffer, sizeof buffer) > 0) {
      }
    });
  }
  ::close(fd);
  return ok;
}

bool WaitForProcessEnd(pid_t Pid, int LimitMs) {
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, Pid, 0));
  if (fd < 0)
    return errno == ESRCH; // already gone
  // A pidfd becomes readable when its process ends, reaped or not.
  bool ended = false;
  const bool ok = WaitOn(
      fd, LimitMs, [&] { return ended; }, [&] { ended = true; });
  ::close(fd);
  return ok;
}

bool WaitUntil(const std::function<bool()> &Done, int LimitMs) {
  if (Done())
    return true;
  QEventLoop loop;
  bool done = false;
  if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
      if (!done && Done()) {
        done = true;
        loop.quit();
      }
    });
  QTimer::singleShot(LimitMs, &loop, &QEventLoop::quit);
  loop.exec();
  return done || Done();
}

bool SpinUntil(const std::function<bool()> &Done, int LimitMs) {
  const QDeadlineTimer limit(LimitMs);
  while (!Done()) {
    if (limit.hasExpired())
      return false;
    std::this_thread::yield();
  }
  return true;
}

} // namespace testsupport
