// A folder's identity for records that outlive the run: statx gives device,
// inode and birth time in one call, FS_IOC_GETVERSION the generation where
// the file system answers it.
#include "platform/lasting_identity.h"

#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

bool LastingIdentity::Matches(const LastingIdentity &Now) const {
  if (!Id.Known() || Id != Now.Id)
    return false;
  if (HasBirth && (!Now.HasBirth || BirthSeconds != Now.BirthSeconds ||
                   BirthNanoseconds != Now.BirthNanoseconds))
    return false;
  return !HasGeneration || (Now.HasGeneration && Generation == Now.Generation);
}

QByteArray LastingIdentity::ToText() const {
  QByteArray text = QByteArray::number(Id.Device) + ':' + QByteArray::number(Id.Inode) + ':';
  if (HasBirth)
    text += QByteArray::number(BirthSeconds) + '.' + QByteArray::number(BirthNanoseconds);
  else
    text += '-';
  text += ':';
  text += HasGeneration ? QByteArray::number(Generation) : QByteArray("-");
  return text;
}

bool LastingIdentity::FromText(const QByteArray &Text, LastingIdentity &Out) {
  const QList<QByteArray> parts = Text.split(':');
  if (parts.size() != 4 && parts.size() != 2)
    return false;
  LastingIdentity identity;
  bool device = false;
  bool inode = false;
  identity.Id.Device = parts[0].toULongLong(&device);
  identity.Id.Inode = parts[1].toULongLong(&inode);
  if (!device || !inode || !identity.Id.Known())
    return false;
  if (parts.size() == 2) {
    Out = identity;
    return true;
  }
  if (parts[2] != "-") {
    const QList<QByteArray> birth = parts[2].split('.');
    bool seconds = false;
    bool nanoseconds = false;
    if (birth.size() != 2)
      return false;
    identity.BirthSeconds = birth[0].toLongLong(&seconds);
    identity.BirthNanoseconds = birth[1].toUInt(&nanoseconds);
    if (!seconds || !nanoseconds || identity.BirthNanoseconds >= 1000000000u)
      return false;
    identity.HasBirth = true;
  }
  if (parts[3] != "-") {
    bool generation = false;
    identity.Generation = parts[3].toUInt(&generation);
    if (!generation)
      return false;
    identity.HasGeneration = true;
  }
  Out = identity;
  return true;
}

LastingIdentity LastingIdentityOf(int Fd) {
  LastingIdentity identity;
  struct statx sx {};
  if (Fd < 0 || ::statx(Fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) != 0)
    return identity;
  identity.Id = {static_cast<quint64>(makedev(sx.stx_dev_major, sx.stx_dev_minor)),
                 static_cast<quint64>(sx.stx_ino)};
  if (sx.stx_mask & STATX_BTIME) {
    identity.HasBirth = true;
    identity.BirthSeconds = sx.stx_btime.tv_sec;
    identity.BirthNanoseconds = sx.stx_btime.tv_nsec;
  }
  // The kernel's value is an int (the header's long notwithstanding).
  int generation = 0;
  if (::ioctl(Fd, FS_IOC_GETVERSION, &generation) == 0) {
    identity.HasGeneration = true;
    identity.Generation = static_cast<quint32>(generation);
  }
  return identity;
}

LastingIdentity LastingFolderIdentityAt(int DirFd, const QByteArray &Name) {
  const int fd =
      ::openat(DirFd, Name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return LastingIdentity();
  const LastingIdentity identity = LastingIdentityOf(fd);
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return identity;
}

} // namespace platform
