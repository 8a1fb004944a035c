// Recursive removal relative to open folder descriptors (unlinkat with
// AT_REMOVEDIR), so a path swapped for a symlink during the removal is never
// followed, and a folder on another device is left alone.
#include "platform/remove_tree.h"

#include "platform/last_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct Remover {
  dev_t device = 0;
  int firstError = 0;

  void Fail(int code) {
    if (firstError == 0)
      firstError = code;
  }

  // Empties the folder open as fd (taken over and closed here).
  void Empty(int fd) {
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
      Fail(errno);
      ::close(fd);
      return;
    }
    for (;;) {
      errno = 0;
      const struct dirent *de = ::readdir(dir);
      if (!de) {
        if (errno != 0)
          Fail(errno);
        break;
      }
      const char *name = de->d_name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
        continue;
      struct stat st {};
      if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        Fail(errno);
        continue;
      }
      if (S_ISDIR(st.st_mode)) {
        if (st.st_dev != device) {
          Fail(EXDEV);
          continue;
        }
        const int sub =
            ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
          Fail(errno);
          continue;
        }
        Empty(sub);
        if (::unlinkat(::dirfd(dir), name, AT_REMOVEDIR) != 0)
          Fail(errno);
      } else if (::unlinkat(::dirfd(dir), name, 0) != 0) {
        Fail(errno);
      }
    }
    ::closedir(dir);
  }
};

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
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  Remover remover;
  remover.device = st.st_dev;
  remover.Empty(fd);
  if (remover.firstError == 0 && ::rmdir(path.constData()) != 0)
    remover.Fail(errno);
  if (remover.firstError != 0) {
    SetLastError(remover.firstError);
    return false;
  }
  return true;
}

} // namespace platform
