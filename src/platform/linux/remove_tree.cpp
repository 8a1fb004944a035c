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
  struct stat st {};
  if (Path.isEmpty() || ::lstat(Path.constData(), &st) != 0) {
    if (Path.isEmpty())
      SetLastError(ENOENT);
    else
      SetLastErrorFromErrno();
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (::unlink(Path.constData()) != 0) {
      SetLastErrorFromErrno();
      return false;
    }
    return true;
  }
  const int fd = ::open(Path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  Remover remover;
  remover.device = st.st_dev;
  remover.Empty(fd);
  if (remover.firstError == 0 && ::rmdir(Path.constData()) != 0)
    remover.Fail(errno);
  if (remover.firstError != 0) {
    SetLastError(remover.firstError);
    return false;
  }
  return true;
}

} // namespace platform
