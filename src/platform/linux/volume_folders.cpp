// The folders a volume keeps for itself. Each test looks at the name first
// and reads nothing for any other name, so a walk pays for it only at the
// few entries that may be such a folder.
#include "platform/volume_folders.h"

#include "platform/by_path.h"
#include "platform/trash.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace platform {

bool IsMountTop(int Fd) {
  struct statx folder {};
  if (::statx(Fd, "", AT_EMPTY_PATH, STATX_INO, &folder) != 0)
    return false;
  if (folder.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
    return (folder.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  // Older kernels: another device above, or none (the root of the system).
  struct stat self {};
  struct stat parent {};
  return ::fstat(Fd, &self) == 0 && ::fstatat(Fd, "..", &parent, 0) == 0 &&
         (self.st_dev != parent.st_dev || self.st_ino == parent.st_ino);
}

namespace {

// A name such a folder may have: "lost+found", ".Trash", ".Trash-<uid>"
// or "<uid>" (in ".Trash").
bool MayBeVolumeOwnName(const char *Name) {
  if (std::strcmp(Name, "lost+found") == 0 || std::strncmp(Name, ".Trash", 6) == 0)
    return true;
  if (!*Name)
    return false;
  for (const char *c = Name; *c; ++c)
    if (*c < '0' || *c > '9')
      return false;
  return true;
}

} // namespace

bool IsVolumeOwnFolder(const QByteArray &Parent, const char *Name) {
  if (!MayBeVolumeOwnName(Name))
    return false;
  const int fd = ::open(Parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool own = IsVolumeOwnFolderAt(fd, Name);
  ::close(fd);
  return own;
}

bool IsVolumeOwnFolderAt(int DirFd, const char *Name) {
  if (std::strcmp(Name, "lost+found") == 0) {
    // Only ext2, ext3 and ext4 make one (and their check fills it); on any
    // other file system a folder of that name is the user's.
    constexpr unsigned long kExt = 0xEF53;
    struct stat entry {};
    struct statfs fs {};
    return ::fstatat(DirFd, Name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(entry.st_mode) &&
           ::fstatfs(DirFd, &fs) == 0 && static_cast<unsigned long>(fs.f_type) == kExt &&
           IsMountTop(DirFd);
  }
  return IsVolumeTrashAt(DirFd, Name);
}

} // namespace platform
