// Recursive removal relative to open folder descriptors (unlinkat with
// AT_REMOVEDIR), so a path swapped for a symlink during the removal is never
// followed, and a mount root (another filesystem or a bind mount of the same
// one) is left alone. The bounded folder stack lets any depth be removed.
// RemoveTreeAt names its folder only relative to a folder its caller holds,
// and checks that it is the folder the caller saw before emptying it.
#include "platform/remove_tree.h"

#include "platform/by_path.h"
#include "platform/last_error.h"
#include "platform/linux/folder_stack.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void Fail(int &firstError, int code) {
  if (firstError == 0)
    firstError = code;
}

// Empties the folder open as fd (taken over). Mount roots below it (other
// filesystems and bind mounts of the same one) are never entered.
int Empty(int fd) {
  int firstError = 0;
  detail::FolderStack stack;
  if (!stack.Start(fd))
    return errno;
  while (!stack.Empty()) {
    const char *name = nullptr;
    unsigned char type = DT_UNKNOWN;
    int readError = 0;
    if (!stack.Next(name, type, readError)) {
      if (readError != 0)
        Fail(firstError, readError);
      const bool root = stack.Depth() == 1;
      const QByteArray folder = stack.Name();
      int error = 0;
      if (!stack.Leave(error)) {
        Fail(firstError, error);
        break;
      }
      if (!root && ::unlinkat(stack.Fd(), folder.constData(), AT_REMOVEDIR) != 0)
        Fail(firstError, errno);
      continue;
    }
    if (type != DT_DIR && type != DT_UNKNOWN) {
      if (::unlinkat(stack.Fd(), name, 0) != 0 && errno != ENOENT)
        Fail(firstError, errno);
      continue;
    }
    struct statx sx {};
    if (::statx(stack.Fd(), name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) != 0) {
      if (errno != ENOENT)
        Fail(firstError, errno);
      continue;
    }
    if (!S_ISDIR(sx.stx_mode)) {
      if (::unlinkat(stack.Fd(), name, 0) != 0 && errno != ENOENT)
        Fail(firstError, errno);
      continue;
    }
    if (detail::IsMountRoot(sx, stack.Device())) {
      Fail(firstError, EXDEV);
      continue;
    }
    const int sub = ::openat(stack.Fd(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0) {
      Fail(firstError, errno);
      continue;
    }
    if (!stack.Enter(name, sub))
      Fail(firstError, ELOOP);
  }
  return firstError;
}

// The last error of a failed removal; false.
bool Failed(int code) {
  SetLastError(code);
  return false;
}

} // namespace

bool RemoveTree(const QByteArray &Path) {
  // A trailing "/" makes the kernel resolve a final symlink (lstat and open
  // with O_NOFOLLOW both follow it), so "link/" would empty the link's
  // target: the separators go before anything looks at the path.
  QByteArray path = Path;
  while (path.size() > 1 && path.endsWith('/'))
    path.chop(1);
  // The root of the system is never removed, as no shell deletes a drive root.
  if (path == "/") {
    SetLastError(EPERM);
    return false;
  }
  struct stat st {};
  if (path.isEmpty() || ::lstat(path.constData(), &st) != 0) {
    if (path.isEmpty())
      SetLastError(ENOENT);
    else
      SetLastErrorFromErrno();
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (::unlink(path.constData()) != 0) {
      SetLastErrorFromErrno();
      return false;
    }
    return true;
  }
  // A folder that is itself a mount root holds another filesystem (or a
  // bind-mounted folder of elsewhere): it is never emptied.
  struct statx sx {};
  if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) ==
          0 &&
      (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
      (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT)) {
    SetLastError(EXDEV);
    return false;
  }
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  int firstError = Empty(fd);
  if (firstError == 0 && ::rmdir(path.constData()) != 0)
    firstError = errno;
  if (firstError != 0) {
    SetLastError(firstError);
    return false;
  }
  return true;
}

bool RemoveTreeAt(int DirFd, const QByteArray &Name, const FileIdentity &Expected) {
  if (Name.isEmpty() || Name.contains('/') || Name == "." || Name == "..")
    return Failed(EINVAL);
  struct stat parent {};
  if (::fstat(DirFd, &parent) != 0)
    return Failed(errno);
  struct statx sx {};
  if (::statx(DirFd, Name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) != 0)
    return Failed(errno);
  if (S_ISLNK(sx.stx_mode))
    return Failed(ELOOP);
  if (!S_ISDIR(sx.stx_mode))
    return Failed(ENOTDIR);
  if (detail::IsMountRoot(sx, parent.st_dev))
    return Failed(EXDEV);
  const int fd = ::openat(DirFd, Name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return Failed(errno);
  // Swapped since the caller saw it: another folder is not the caller's to
  // empty.
  if (Expected.Known() && IdentityOf(fd) != Expected) {
    ::close(fd);
    return Failed(ESTALE);
  }
  int firstError = Empty(fd);
  if (firstError == 0 && ::unlinkat(DirFd, Name.constData(), AT_REMOVEDIR) != 0)
    firstError = errno;
  if (firstError != 0)
    return Failed(firstError);
  return true;
}

} // namespace platform
