// Walker over openat/fdopendir/readdir (glibc reads with getdents64 in large
// blocks) and statx relative to the open folder, so deep trees never resolve
// long paths and names stay raw bytes from end to end.
#include "platform/dir_walker.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

namespace {

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode))
    return EntryKind::File;
  if (S_ISDIR(mode))
    return EntryKind::Directory;
  if (S_ISLNK(mode))
    return EntryKind::Symlink;
  return EntryKind::Other;
}

EntryKind KindOfDirentType(unsigned char type, bool &known) {
  known = true;
  switch (type) {
  case DT_REG:
    return EntryKind::File;
  case DT_DIR:
    return EntryKind::Directory;
  case DT_LNK:
    return EntryKind::Symlink;
  case DT_UNKNOWN:
    known = false;
    return EntryKind::Other;
  default:
    return EntryKind::Other;
  }
}

qint64 Nanoseconds(const struct statx_timestamp &t) {
  return static_cast<qint64>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class Walker {
public:
  Walker(DirVisitor &visitor, const WalkOptions &options) : visitor_(visitor), options_(options) {}

  quint64 rootDevice = 0;

  // Walks the open folder fd (taken over and closed here). False when stopped.
  bool Walk(int fd, const QByteArray &folder) {
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
      visitor_.OnFolderError(folder, errno);
      ::close(fd);
      return true;
    }
    const bool needStat = options_.ReadDetails || options_.SameFilesystem;
    bool keepGoing = true;
    for (;;) {
      errno = 0;
      const struct dirent *de = ::readdir(dir);
      if (!de) {
        if (errno != 0)
          visitor_.OnFolderError(folder, errno);
        break;
      }
      const char *name = de->d_name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
        continue;
      DirEntry entry;
      entry.Name = name;
      entry.NameLength = static_cast<int>(std::strlen(name));
      bool known = false;
      entry.Kind = KindOfDirentType(de->d_type, known);
      if (needStat || !known) {
        struct statx sx {};
        if (::statx(::dirfd(dir), name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                    STATX_BASIC_STATS | STATX_BTIME, &sx) == 0) {
          entry.StatValid = true;
          entry.Kind = KindOfMode(sx.stx_mode);
          entry.Mode = sx.stx_mode;
          entry.Size = static_cast<qint64>(sx.stx_size);
          entry.ModifiedNs = Nanoseconds(sx.stx_mtime);
          entry.BirthNs = (sx.stx_mask & STATX_BTIME) ? Nanoseconds(sx.stx_btime) : 0;
          entry.Device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
          entry.Inode = sx.stx_ino;
        }
      }
      const WalkAction action = visitor_.OnEntry(folder, entry);
      if (action == WalkAction::Stop) {
        keepGoing = false;
        break;
      }
      if (action != WalkAction::Continue || entry.Kind != EntryKind::Directory ||
          !options_.Recursive)
        continue;
      if (options_.SameFilesystem && (!entry.StatValid || entry.Device != rootDevice))
        continue;
      QByteArray child = folder;
      if (!child.isEmpty())
        child.append('/');
      child.append(name, entry.NameLength);
      // O_NOFOLLOW: a folder swapped for a symlink since the listing is not entered.
      const int sub = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) {
        visitor_.OnFolderError(child, errno);
        continue;
      }
      if (!Walk(sub, child)) {
        keepGoing = false;
        break;
      }
    }
    ::closedir(dir);
    return keepGoing;
  }

private:
  DirVisitor &visitor_;
  const WalkOptions &options_;
};

} // namespace

bool WalkDirectory(const QByteArray &Root, DirVisitor &Visitor, const WalkOptions &Options) {
  const int fd =
      ::open(Root.isEmpty() ? "." : Root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Visitor.OnFolderError(QByteArray(), errno);
    return false;
  }
  Walker walker(Visitor, Options);
  struct stat st {};
  if (::fstat(fd, &st) == 0)
    walker.rootDevice = st.st_dev;
  return walker.Walk(fd, QByteArray());
}

} // namespace platform
