// A folder's identity for records that outlive the run: statx gives device,
// inode and birth time in one call, FS_IOC_GETVERSION the generation where
// the file system answers it, fstatfs the file system's id.
#include "platform/lasting_identity.h"

#include <QList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

// File system ids decide alone when both sides have one, even if the device numbers differ. With
// no id in the record, an equal device number is enough, while a different one proves nothing and
// gives Unsure.
IdentityMatch LastingIdentity::FileSystemOf(const LastingIdentity &Now) const {
  if (HasFileSystem && Now.HasFileSystem)
    return FileSystem == Now.FileSystem ? IdentityMatch::Same : IdentityMatch::Other;
  if (Id.Device == Now.Id.Device)
    return HasFileSystem ? IdentityMatch::Other : IdentityMatch::Same;
  return IdentityMatch::Unsure;
}

// Called on the stored record, with Now as the fresh reading; the two are not interchangeable.
// What the record holds must be met by Now, but what the record lacks is not held against Now. A
// record of only 2049:77 is Same for device 2049, inode 77, and Unsure for device 2050, inode 77.
IdentityMatch LastingIdentity::Judge(const LastingIdentity &Now) const {
  if (!Id.Known() || !Now.Id.Known() || Id.Inode != Now.Id.Inode)
    return IdentityMatch::Other;
  if (HasBirth && (!Now.HasBirth || BirthSeconds != Now.BirthSeconds ||
                   BirthNanoseconds != Now.BirthNanoseconds))
    return IdentityMatch::Other;
  if (HasGeneration && (!Now.HasGeneration || Generation != Now.Generation))
    return IdentityMatch::Other;
  const IdentityMatch fileSystem = FileSystemOf(Now);
  // Inode, birth time and generation have all matched by here, which together outweigh a changed
  // device number.
  if (fileSystem == IdentityMatch::Unsure && HasBirth && HasGeneration)
    return IdentityMatch::Same;
  return fileSystem;
}

// Writes device:inode:birth:generation, with "-" for an absent birth or generation, and a fifth
// field only when there is a file system id. Nanoseconds are a plain number without padding, so
// 100.5 means 100 seconds and 5 nanoseconds, not half a second.
QByteArray LastingIdentity::ToText() const {
  QByteArray text = QByteArray::number(Id.Device) + ':' + QByteArray::number(Id.Inode) + ':';
  if (HasBirth)
    text += QByteArray::number(BirthSeconds) + '.' + QByteArray::number(BirthNanoseconds);
  else
    text += '-';
  text += ':';
  text += HasGeneration ? QByteArray::number(Generation) : QByteArray("-");
  if (HasFileSystem)
    text += ':' + QByteArray::number(FileSystem);
  return text;
}

// Reads what ToText writes, and also a short form of device and inode alone. Out is assigned only
// on success, so a refused text leaves it as it was.
bool LastingIdentity::FromText(const QByteArray &Text, LastingIdentity &Out) {
  const QList<QByteArray> parts = Text.split(':');
  if (parts.size() != 5 && parts.size() != 4 && parts.size() != 2)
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
  if (parts.size() == 5) {
    bool fileSystem = false;
    identity.FileSystem = parts[4].toULongLong(&fileSystem);
    // Zero is refused because LastingIdentityOf takes a zero id as none.
    if (!fileSystem || identity.FileSystem == 0)
      return false;
    identity.HasFileSystem = true;
  }
  Out = identity;
  return true;
}

// An identity without any fields set comes back when statx fails; a failing ioctl or fstatfs only
// leaves its own flag unset.
LastingIdentity LastingIdentityOf(int Fd) {
  LastingIdentity identity;
  struct statx sx {};
  if (Fd < 0 || ::statx(Fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) != 0)
    return identity;
  identity.Id = {static_cast<quint64>(makedev(sx.stx_dev_major, sx.stx_dev_minor)),
                 static_cast<quint64>(sx.stx_ino)};
  // Asking for the birth time does not ensure an answer; stx_mask tells whether the file system
  // supplied it.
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
  // The two words of f_fsid as one number; none where the file system gives
  // none, or gives its device number (which does not last).
  struct statfs fs {};
  if (::fstatfs(Fd, &fs) == 0) {
    quint32 words[2];
    static_assert(sizeof(words) == sizeof(fs.f_fsid));
    std::memcpy(words, &fs.f_fsid, sizeof(words));
    // The first word is the low half: words 1 and 2 give 2 * 4294967296 + 1 = 8589934593.
    const quint64 id = quint64(words[0]) | (quint64(words[1]) << 32);
    if (id != 0 && id != identity.Id.Device) {
      identity.HasFileSystem = true;
      identity.FileSystem = id;
    }
  }
  return identity;
}

LastingIdentity LastingFolderIdentityAt(int DirFd, const QByteArray &Name) {
  // With O_NOFOLLOW a symbolic link at Name fails to open, so the identity of its target is never
  // taken for the folder's.
  const int fd = ::openat(DirFd, Name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return LastingIdentity();
  const LastingIdentity identity = LastingIdentityOf(fd);
  // The close may change errno, so the value left by the identity calls is put back after it.
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return identity;
}

} // namespace platform
