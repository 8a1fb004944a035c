// The mount table file polled for POLLPRI (with POLLERR, which the kernel
// also raises on a change); a second descriptor, an eventfd, ends the wait
// when the watcher stops. After each wake the file is read to its end again,
// as the kernel re-arms the notice only for readers that have read it.
// While a watcher of the process's own table runs, that table is kept
// between readings (live_mount_table.h).
#include "platform/mount_watcher.h"

#include "platform/linux/live_mount_table.h"
#include "platform/raw_names.h"
#include "platform/threads.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

bool SameMount(const MountEntry &A, const MountEntry &B) {
  return A.MountId == B.MountId && A.MountPoint == B.MountPoint && A.Source == B.Source;
}

void Drain(int Fd) {
  char buffer[8192];
  ::lseek(Fd, 0, SEEK_SET);
  while (::read(Fd, buffer, sizeof buffer) > 0) {
  }
}

} // namespace

MountDiff DiffMounts(const QVector<MountEntry> &Old, const QVector<MountEntry> &New) {
  MountDiff diff;
  for (const MountEntry &n : New) {
    bool known = false;
    for (const MountEntry &o : Old)
      known = known || SameMount(n, o);
    if (!known)
      diff.Added.append(n);
  }
  for (const MountEntry &o : Old) {
    bool kept = false;
    for (const MountEntry &n : New)
      kept = kept || SameMount(n, o);
    if (!kept)
      diff.Removed.append(o);
  }
  return diff;
}

struct MountTableWatcher::Impl {
  QString Path;
  std::function<void()> Changed;
  int Fd = -1;
  int StopFd = -1;
  bool HoldsLiveTable = false;
  std::thread Thread;
};

MountTableWatcher::MountTableWatcher(const QString &MountInfoPath, std::function<void()> Changed)
    : d(std::make_unique<Impl>()) {
  d->Path = MountInfoPath;
  d->Changed = std::move(Changed);
}

MountTableWatcher::~MountTableWatcher() {
  Stop();
}

bool MountTableWatcher::Start() {
  if (d->Thread.joinable())
    return true;
  d->Fd = ::open(StringToRawName(d->Path).constData(), O_RDONLY | O_CLOEXEC);
  if (d->Fd < 0)
    return false;
  d->StopFd = eventfd(0, EFD_CLOEXEC);
  if (d->StopFd < 0) {
    const int error = errno;
    ::close(d->Fd);
    d->Fd = -1;
    errno = error;
    return false;
  }
  Drain(d->Fd);
  const bool live = d->Path == QLatin1String(kDefaultMountInfo);
  const bool started = StartThread(d->Thread, [this, live] {
    for (;;) {
      pollfd fds[2] = {{d->Fd, POLLPRI, 0}, {d->StopFd, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR)
          continue;
        return;
      }
      if (fds[1].revents)
        return;
      if (fds[0].revents & (POLLPRI | POLLERR)) {
        Drain(d->Fd);
        if (live)
          LiveMountTable::Drop();
        if (d->Changed)
          d->Changed();
      } else if (fds[0].revents & POLLNVAL) {
        return;
      }
    }
  });
  if (started) {
    d->HoldsLiveTable = live;
    if (live)
      LiveMountTable::Hold();
    return true;
  }
  const int error = errno;
  ::close(d->Fd);
  ::close(d->StopFd);
  d->Fd = d->StopFd = -1;
  errno = error;
  return false;
}

void MountTableWatcher::Stop() {
  if (d->Thread.joinable()) {
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t n = ::write(d->StopFd, &one, sizeof one);
    d->Thread.join();
  }
  if (d->HoldsLiveTable)
    LiveMountTable::Release();
  d->HoldsLiveTable = false;
  if (d->Fd >= 0)
    ::close(d->Fd);
  if (d->StopFd >= 0)
    ::close(d->StopFd);
  d->Fd = d->StopFd = -1;
}

} // namespace platform
