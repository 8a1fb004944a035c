// The archive bit on user extended attributes. The attribute's value is the
// text "<modification time in ns> <size>".
#include "engine/archive_bit.h"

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

} // namespace

bool ArchiveBitIsSet(const QByteArray &Path, qint64 ModifiedNs, qint64 Size) {
  char buffer[64];
  const ssize_t length =
      ::lgetxattr(Path.constData(), ArchiveBitAttributeName, buffer, sizeof buffer);
  if (length <= 0)
    return true;
  return QByteArray(buffer, static_cast<int>(length)) != AttributeValue(ModifiedNs, Size);
}

bool ResetArchiveBit(const QByteArray &Path) {
  struct stat st {};
  if (::lstat(Path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  const QByteArray value = AttributeValue(Nanoseconds(st.st_mtim), st.st_size);
  if (::lsetxattr(Path.constData(), ArchiveBitAttributeName, value.constData(),
                  static_cast<size_t>(value.size()), 0) == 0)
    return true;
  if (errno != EACCES && errno != EPERM)
    return false;
  if (st.st_uid != ::geteuid() || (st.st_mode & S_IWUSR))
    return false;
  if (::chmod(Path.constData(), (st.st_mode & 07777) | S_IWUSR) != 0)
    return false;
  const bool written = ::lsetxattr(Path.constData(), ArchiveBitAttributeName, value.constData(),
                                   static_cast<size_t>(value.size()), 0) == 0;
  const int saved = errno;
  ::chmod(Path.constData(), st.st_mode & 07777);
  errno = saved;
  return written;
}
