// The archive bit on user extended attributes. The attribute's value is the
// text "<modification time in ns> <size>". A reset works on one descriptor
// of the file from its open to its end.
#include "engine/archive_bit.h"

#include "engine/test_seams.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

const char *const ArchiveBitAttributeName = "user.kovra.archive";

namespace {

QByteArray AttributeValue(qint64 ModifiedNs, qint64 Size) {
  return QByteArray::number(ModifiedNs) + ' ' + QByteArray::number(Size);
}

qint64 Nanoseconds(const struct timespec &t) {
  return static_cast<qint64>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::function<void()> &ResetHook() {
  static std::function<void()> hook;
  return hook;
}

} // namespace

bool ArchiveBitIsSetAt(const platform::DirEntry &Entry) {
  if (Entry.Kind != platform::EntryKind::File)
    return true;
  // The attribute is read on a descriptor of the file itself: no call reads
  // an attribute relative to a folder without following a link on every
  // kernel. Non-blocking: a FIFO put in the file's place must not stop the
  // listing; the same read rights as for the attribute itself.
  const int fd = ::openat(Entry.FolderFd, Entry.Name,
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return true;
  struct stat st {};
  char buffer[64];
  ssize_t length = -1;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<quint64>(st.st_dev) == Entry.Device &&
      static_cast<quint64>(st.st_ino) == Entry.Inode)
    length = ::fgetxattr(fd, ArchiveBitAttributeName, buffer, sizeof buffer);
  ::close(fd);
  if (length <= 0)
    return true;
  return QByteArray(buffer, static_cast<int>(length)) !=
         AttributeValue(Entry.ModifiedNs, Entry.Size);
}

void SetArchiveBitResetHook(std::function<void()> Hook) {
  ResetHook() = std::move(Hook);
}

bool ResetArchiveBitAt(int DirFd, const QByteArray &Name, const struct stat *Copied) {
  // Non-blocking: a FIFO put in the file's place must not stop the run.
  const int fd =
      ::openat(DirFd, Name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      (Copied && (st.st_dev != Copied->st_dev || st.st_ino != Copied->st_ino ||
                  st.st_size != Copied->st_size ||
                  Nanoseconds(st.st_mtim) != Nanoseconds(Copied->st_mtim)))) {
    ::close(fd);
    return false;
  }
  if (const auto &hook = ResetHook())
    hook();
  const QByteArray value = AttributeValue(Nanoseconds(st.st_mtim), st.st_size);
  const auto write = [&] {
    return ::fsetxattr(fd, ArchiveBitAttributeName, value.constData(),
                       static_cast<size_t>(value.size()), 0) == 0;
  };
  bool written = write();
  if (!written && (errno == EACCES || errno == EPERM) && st.st_uid == ::geteuid() &&
      !(st.st_mode & S_IWUSR) && ::fchmod(fd, (st.st_mode & 07777) | S_IWUSR) == 0) {
    written = write();
    const int saved = errno;
    ::fchmod(fd, st.st_mode & 07777);
    errno = saved;
  }
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return written;
}
