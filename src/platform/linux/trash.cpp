// The trash. A path goes through GIO's g_file_trash, the implementation
// desktops use. An entry of a folder held open by descriptor is trashed here
// by the same freedesktop rules (home trash on the home filesystem, else the
// trash at the top of the entry's mount; the ".trashinfo" first, created
// exclusively, then one rename), because GIO takes a path and would look the
// entry up again: a folder swapped for a link meanwhile would send another
// folder's files to the trash. GIO's own limits are kept: no trash on tmpfs
// or on the system's own mounts, never a copy across filesystems.
#include "platform/trash.h"

#include "platform/by_path.h"
#include "platform/last_error.h"
#include "platform/mount_table.h"
#include "platform/pinned_folders.h"
#include "platform/volume_folders.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>
// GIO names a struct field "signals", which Qt defines as a keyword macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace platform {

namespace {
int ErrnoOf(const GError *error) {
  if (!error || error->domain != G_IO_ERROR)
    return EIO;
  switch (error->code) {
  case G_IO_ERROR_NOT_FOUND:
    return ENOENT;
  case G_IO_ERROR_PERMISSION_DENIED:
    return EACCES;
  case G_IO_ERROR_NOT_SUPPORTED:
    return EOPNOTSUPP;
  case G_IO_ERROR_NO_SPACE:
    return ENOSPC;
  case G_IO_ERROR_READ_ONLY:
    return EROFS;
  case G_IO_ERROR_FILENAME_TOO_LONG:
    // A name near the limit leaves no room for the ".trashinfo" suffix.
    return ENAMETOOLONG;
  case G_IO_ERROR_BUSY:
    return EBUSY;
  default:
    return EIO;
  }
}
} // namespace

bool MoveToTrash(const QByteArray &Path, QString *ErrorText) {
  if (Path.isEmpty()) {
    SetLastError(ENOENT);
    if (ErrorText)
      *ErrorText = SystemErrorText(ENOENT);
    return false;
  }
  GFile *file = g_file_new_for_path(Path.constData());
  GError *error = nullptr;
  const bool ok = g_file_trash(file, nullptr, &error);
  g_object_unref(file);
  if (ok)
    return true;
  SetLastError(ErrnoOf(error));
  if (ErrorText)
    *ErrorText = error ? QString::fromUtf8(error->message) : SystemErrorText(EIO);
  if (error)
    g_error_free(error);
  return false;
}

namespace {

// The filesystem types and mount points GIO treats as the system's own: no
// trash is made there (a trash on tmpfs is gone at the next start anyway).
bool IsSystemMount(const MountEntry &Mount) {
  static const char *const kTypes[] = {
      "autofs",    "binfmt_misc", "bpf",      "cgroup",  "cgroup2",    "configfs", "debugfs",
      "devpts",    "devtmpfs",    "efivarfs", "fusectl", "hugetlbfs",  "mqueue",   "nsfs",
      "overlay",   "proc",        "pstore",   "ramfs",   "rpc_pipefs", "rootfs",   "securityfs",
      "selinuxfs", "squashfs",    "sysfs",    "tmpfs",   "tracefs"};
  static const char *const kFolders[] = {"/",    "/bin",       "/boot", "/dev",     "/etc",
                                         "/lib", "/lib64",     "/opt",  "/proc",    "/root",
                                         "/run", "/sbin",      "/srv",  "/sys",     "/tmp",
                                         "/usr", "/usr/local", "/var",  "/var/log", "/var/tmp"};
  for (const char *type : kTypes)
    if (Mount.FsType == type)
      return true;
  for (const char *folder : kFolders)
    if (Mount.MountPoint == folder)
      return true;
  return false;
}

// A descriptor that closes itself.
class Fd {
public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Fd(const Fd &) = delete;
  Fd &operator=(const Fd &) = delete;
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = fd;
  }
  void release() { fd_ = -1; }

private:
  int fd_;
};

// The folder Name of Parent, made (mode 0700) when missing; never a link.
// With MustBeOwn the folder must belong to this user.
int OpenOrMakeFolder(int Parent, const char *Name, bool MustBeOwn) {
  int fd = ::openat(Parent, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    if (::mkdirat(Parent, Name, 0700) != 0 && errno != EEXIST)
      return -1;
    fd = ::openat(Parent, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd >= 0 && MustBeOwn) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
      ::close(fd);
      errno = EPERM;
      return -1;
    }
  }
  return fd;
}

// Opens Path (an absolute folder path), making the missing folders 0700.
int OpenOrMakePath(const QByteArray &Path) {
  int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (const QByteArray &part : Path.split('/')) {
    if (part.isEmpty() || fd < 0)
      continue;
    int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (next < 0 && errno == ENOENT) {
      if (::mkdirat(fd, part.constData(), 0700) != 0 && errno != EEXIST) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
      }
      next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    const int saved = errno;
    ::close(fd);
    errno = saved;
    fd = next;
  }
  return fd;
}

// The device of the home trash: of the trash folder, or of the nearest
// folder above it that exists.
bool HomeTrashDevice(dev_t &Device) {
  QByteArray path(g_get_user_data_dir());
  path.append("/Trash");
  for (;;) {
    struct stat st {};
    if (::stat(path.constData(), &st) == 0) {
      Device = st.st_dev;
      return true;
    }
    const int slash = path.lastIndexOf('/');
    if (slash <= 0)
      return false;
    path.truncate(slash);
  }
}

bool MountIdOf(int Fd, quint64 &Id) {
  struct statx sx {};
  if (::statx(Fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID)) {
    Id = sx.stx_mnt_id;
    return true;
  }
  QFile info(QStringLiteral("/proc/self/fdinfo/%1").arg(Fd));
  if (!info.open(QIODevice::ReadOnly))
    return false;
  for (const QByteArray &line : info.readAll().split('\n'))
    if (line.startsWith("mnt_id:")) {
      bool ok = false;
      Id = line.mid(7).trimmed().toULongLong(&ok);
      return ok;
    }
  return false;
}

// The ".trashinfo" value of a path: percent-escaped bytes, "/" kept.
QByteArray EscapedTrashPath(const QByteArray &Path) {
  return Path.toPercentEncoding("/");
}

QByteArray DeletionDate() {
  const std::time_t now = std::time(nullptr);
  struct tm local {};
  ::localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return QByteArray(text);
}

bool WriteAll(int Fd, const QByteArray &Data) {
  qsizetype done = 0;
  while (done < Data.size()) {
    const ssize_t n = ::write(Fd, Data.constData() + done, static_cast<size_t>(Data.size() - done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    done += n;
  }
  return true;
}

// Moves Name of DirFd into the trash whose "files" and "info" folders are
// given: the info file is created first under a free name, then the entry
// is renamed to that name without replacing anything.
bool TrashInto(int DirFd, const QByteArray &Name, int Files, int Info, const QByteArray &InfoPath) {
  constexpr int kInfoSuffixLength = 10; // ".trashinfo"
  QByteArray base = Name;
  if (base.size() > NAME_MAX - kInfoSuffixLength - 8)
    base.truncate(NAME_MAX - kInfoSuffixLength - 8);
  const QByteArray content = "[Trash Info]\nPath=" + EscapedTrashPath(InfoPath) +
                             "\nDeletionDate=" + DeletionDate() + "\n";
  for (int attempt = 1; attempt < 10000; ++attempt) {
    const QByteArray candidate = attempt == 1 ? base : base + '.' + QByteArray::number(attempt);
    const QByteArray infoName = candidate + ".trashinfo";
    const int info = ::openat(Info, infoName.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (info < 0) {
      if (errno == EEXIST)
        continue;
      return false;
    }
    const bool written = WriteAll(info, content);
    const bool closed = ::close(info) == 0;
    if (!written || !closed) {
      const int saved = errno;
      ::unlinkat(Info, infoName.constData(), 0);
      errno = saved;
      return false;
    }
    if (RenameAtNoReplace(DirFd, Name, Files, candidate))
      return true;
    const int saved = errno;
    ::unlinkat(Info, infoName.constData(), 0);
    errno = saved;
    if (errno != EEXIST)
      return false;
  }
  errno = EEXIST;
  return false;
}

bool TrashAtHome(int DirFd, const QByteArray &Name, const QByteArray &OriginalPath) {
  Fd trash(OpenOrMakePath(QByteArray(g_get_user_data_dir()) + "/Trash"));
  if (trash.get() < 0)
    return false;
  Fd files(OpenOrMakeFolder(trash.get(), "files", false));
  Fd info(OpenOrMakeFolder(trash.get(), "info", false));
  if (files.get() < 0 || info.get() < 0)
    return false;
  return TrashInto(DirFd, Name, files.get(), info.get(), OriginalPath);
}

// The mount DirFd lies on, with its top folder open as Top; none (errno
// EOPNOTSUPP) where no trash is made there (see IsSystemMount).
bool TopOfMount(int DirFd, MountEntry &Mount, Fd &Top) {
  quint64 mountId = 0;
  if (!MountIdOf(DirFd, mountId)) {
    errno = EOPNOTSUPP;
    return false;
  }
  bool found = false;
  for (const MountEntry &entry : ReadMountTable())
    if (static_cast<quint64>(entry.MountId) == mountId) {
      Mount = entry;
      found = true;
    }
  if (!found || IsSystemMount(Mount)) {
    errno = EOPNOTSUPP;
    return false;
  }
  // The top folder must be the top of the entry's own mount (another mount
  // may lie over the mount point).
  Top.reset(::open(Mount.MountPoint.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  quint64 topMount = 0;
  if (Top.get() < 0 || !MountIdOf(Top.get(), topMount) || topMount != mountId) {
    errno = EOPNOTSUPP;
    return false;
  }
  return true;
}

// "<top>/.Trash" is shared by the users of the volume when it is a real
// folder with the sticky bit; each has a folder of their own in it.
int OpenSharedTrash(int Top) {
  Fd shared(::openat(Top, ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (shared.get() < 0 || ::fstat(shared.get(), &st) != 0 || !(st.st_mode & S_ISVTX))
    return -1;
  const int fd = shared.get();
  shared.release();
  return fd;
}

bool TrashAtTop(int DirFd, const QByteArray &Name, const QByteArray &OriginalPath) {
  MountEntry mountEntry;
  Fd top;
  if (!TopOfMount(DirFd, mountEntry, top))
    return false;
  const MountEntry *mount = &mountEntry;
  const QByteArray uid = QByteArray::number(::geteuid());
  const QByteArray own = ".Trash-" + uid;
  Fd user;
  {
    Fd shared(OpenSharedTrash(top.get()));
    if (shared.get() >= 0)
      user.reset(OpenOrMakeFolder(shared.get(), uid.constData(), true));
  }
  // A trash this attempt makes and then cannot use is taken away again: a
  // refused trash leaves nothing behind.
  struct stat there {};
  const bool made = user.get() < 0 &&
                    ::fstatat(top.get(), own.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 &&
                    errno == ENOENT;
  if (user.get() < 0)
    user.reset(OpenOrMakeFolder(top.get(), own.constData(), true));
  if (user.get() < 0)
    return false;
  const auto undo = [&] {
    const int saved = errno;
    if (made) {
      ::unlinkat(user.get(), "files", AT_REMOVEDIR);
      ::unlinkat(user.get(), "info", AT_REMOVEDIR);
      ::unlinkat(top.get(), own.constData(), AT_REMOVEDIR);
    }
    errno = saved;
    return false;
  };
  Fd files(OpenOrMakeFolder(user.get(), "files", true));
  Fd info(OpenOrMakeFolder(user.get(), "info", true));
  if (files.get() < 0 || info.get() < 0)
    return undo();
  // A trash at the top of a volume records paths relative to that top.
  QByteArray recorded = OriginalPath;
  QByteArray prefix = mount->MountPoint;
  if (!prefix.endsWith('/'))
    prefix.append('/');
  if (recorded.startsWith(prefix))
    recorded = recorded.mid(prefix.size());
  return TrashInto(DirFd, Name, files.get(), info.get(), recorded) || undo();
}

} // namespace

bool MoveToTrashAt(int DirFd, const QByteArray &Name, const QByteArray &OriginalPath,
                   QString *ErrorText) {
  const auto fail = [ErrorText](int Code) {
    SetLastError(Code);
    if (ErrorText)
      *ErrorText = SystemErrorText(Code);
    return false;
  };
  struct stat entry {};
  struct stat folder {};
  if (Name.isEmpty() || Name.contains('/') || Name == "." || Name == "..")
    return fail(EINVAL);
  if (::fstatat(DirFd, Name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
      ::fstat(DirFd, &folder) != 0)
    return fail(errno);
  // A read-only filesystem is the cause to report, not the trash it lacks.
  struct statvfs fs {};
  if (::fstatvfs(DirFd, &fs) == 0 && (fs.f_flag & ST_RDONLY))
    return fail(EROFS);
  dev_t home = 0;
  if (HomeTrashDevice(home) && home == folder.st_dev) {
    if (TrashAtHome(DirFd, Name, OriginalPath))
      return true;
    // Another mount of the home filesystem (a bind mount) has its own top.
    if (errno != EXDEV)
      return fail(errno);
  }
  if (TrashAtTop(DirFd, Name, OriginalPath))
    return true;
  return fail(errno);
}

QByteArray UnusableTrashAt(int DirFd) {
  MountEntry mount;
  Fd top;
  if (!TopOfMount(DirFd, mount, top))
    return QByteArray();
  const uid_t uid = ::geteuid();
  const QByteArray number = QByteArray::number(uid);
  QByteArray prefix = mount.MountPoint;
  if (!prefix.endsWith('/'))
    prefix.append('/');
  // The folder a trash there would be made in is there, but is no folder of
  // this user's (another's, a file, a link).
  const auto unusable = [uid](int Parent, const char *Name) {
    struct stat st {};
    return ::fstatat(Parent, Name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           (!S_ISDIR(st.st_mode) || st.st_uid != uid);
  };
  Fd shared(OpenSharedTrash(top.get()));
  if (shared.get() >= 0 && !unusable(shared.get(), number.constData()))
    return QByteArray();
  const QByteArray own = ".Trash-" + number;
  if (unusable(top.get(), own.constData()))
    return prefix + own;
  return QByteArray();
}

namespace {

// The user a trash folder is named after: a decimal number without sign or
// leading zeros.
bool UserNumber(const char *Text, uid_t &Uid) {
  if (!*Text || (Text[0] == '0' && Text[1]) || std::strlen(Text) > 10)
    return false;
  unsigned long long value = 0;
  for (const char *c = Text; *c; ++c) {
    if (*c < '0' || *c > '9')
      return false;
    value = value * 10 + static_cast<unsigned>(*c - '0');
  }
  if (value > static_cast<unsigned long long>(static_cast<uid_t>(-1)))
    return false;
  Uid = static_cast<uid_t>(value);
  return true;
}

// The entry Name of DirFd is a folder (never a link) of the user Uid.
bool IsFolderOf(int DirFd, const char *Name, uid_t Uid, struct stat *Out = nullptr) {
  struct stat entry {};
  if (::fstatat(DirFd, Name, &entry, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(entry.st_mode) ||
      entry.st_uid != Uid)
    return false;
  if (Out)
    *Out = entry;
  return true;
}

// The shared "<top>/.Trash" (Name of the top DirFd) holds nothing but the
// trash folders of its users. One that cannot be read is taken as it looks.
bool HoldsOnlyUsersTrash(int DirFd, const char *Name) {
  const int fd = ::openat(DirFd, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (!dir) {
    if (fd >= 0)
      ::close(fd);
    return true;
  }
  bool only = true;
  while (const dirent *de = ::readdir(dir)) {
    if (std::strcmp(de->d_name, ".") == 0 || std::strcmp(de->d_name, "..") == 0)
      continue;
    uid_t uid = 0;
    if (!UserNumber(de->d_name, uid) || !IsFolderOf(::dirfd(dir), de->d_name, uid)) {
      only = false;
      break;
    }
  }
  ::closedir(dir);
  return only;
}

// The folder open as Fd is "<top>/.Trash" of its mount, with the sticky bit.
bool IsSharedTrash(int Fd) {
  struct stat self {};
  if (::fstat(Fd, &self) != 0 || !S_ISDIR(self.st_mode) || !(self.st_mode & S_ISVTX))
    return false;
  const int parent = ::openat(Fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0)
    return false;
  struct stat named {};
  const bool shared = ::fstatat(parent, ".Trash", &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                      named.st_dev == self.st_dev && named.st_ino == self.st_ino &&
                      IsMountTop(parent);
  ::close(parent);
  return shared;
}

} // namespace

bool IsVolumeTrashAt(int DirFd, const char *Name) {
  uid_t uid = 0;
  if (std::strncmp(Name, ".Trash-", 7) == 0 && UserNumber(Name + 7, uid))
    return IsFolderOf(DirFd, Name, uid) && IsMountTop(DirFd);
  if (std::strcmp(Name, ".Trash") == 0) {
    struct stat entry {};
    return ::fstatat(DirFd, Name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(entry.st_mode) &&
           (entry.st_mode & S_ISVTX) && IsMountTop(DirFd) && HoldsOnlyUsersTrash(DirFd, Name);
  }
  // A user's part of the shared trash, where that is entered for what else
  // it holds.
  return UserNumber(Name, uid) && IsFolderOf(DirFd, Name, uid) && IsSharedTrash(DirFd);
}

namespace {

// Device, inode and whether it is the top of its mount, of the folder Fd.
bool FolderFacts(int Fd, FileIdentity &Identity, bool &MountTop) {
  struct statx sx {};
  if (::statx(Fd, "", AT_EMPTY_PATH, STATX_INO, &sx) != 0)
    return false;
  Identity = {static_cast<quint64>(makedev(sx.stx_dev_major, sx.stx_dev_minor)),
              static_cast<quint64>(sx.stx_ino)};
  MountTop = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
                 ? (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0
                 : IsMountTop(Fd);
  return true;
}

FileIdentity IdentityOfFolder(int DirFd, const char *Name, uid_t Uid) {
  struct stat st {};
  if (!IsFolderOf(DirFd, Name, Uid, &st))
    return FileIdentity();
  return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

} // namespace

TrashPlace TrashPlaceOf(int Folder) {
  TrashPlace place;
  const uid_t uid = ::geteuid();
  FileIdentity home;
  {
    struct stat st {};
    // by path: the home trash, only compared with the folders above Folder
    if (::stat(HomeTrashFolder().constData(), &st) == 0 && S_ISDIR(st.st_mode))
      home = {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
  }
  // The folders from Folder up to the top of its mount (or the home trash).
  std::vector<FileIdentity> chain;
  int found = -1;
  Fd current(::openat(Folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Fd parentOfFirst;
  for (int depth = 0; depth < 4096 && current.get() >= 0; ++depth) {
    FileIdentity identity;
    bool top = false;
    if (!FolderFacts(current.get(), identity, top))
      break;
    chain.push_back(identity);
    if (home.Known() && identity == home) {
      found = static_cast<int>(chain.size()) - 1;
      break;
    }
    if (top) {
      const QByteArray own = ".Trash-" + QByteArray::number(uid);
      FileIdentity trashes[2] = {IdentityOfFolder(current.get(), own.constData(), uid), {}};
      Fd shared(::openat(current.get(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      struct stat st {};
      if (shared.get() >= 0 && ::fstat(shared.get(), &st) == 0 && (st.st_mode & S_ISVTX))
        trashes[1] = IdentityOfFolder(shared.get(), QByteArray::number(uid).constData(), uid);
      for (int k = 0; k < static_cast<int>(chain.size()) && found < 0; ++k)
        for (const FileIdentity &trash : trashes)
          if (trash.Known() && chain[k] == trash)
            found = k;
      break;
    }
    const int parent = ::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (chain.size() == 1 && parent >= 0)
      parentOfFirst.reset(::fcntl(parent, F_DUPFD_CLOEXEC, 0));
    current.reset(parent);
  }
  place.InTrash = found >= 0;
  if (found == 1 && parentOfFirst.get() >= 0) {
    struct stat files {};
    place.FilesFolder =
        ::fstatat(parentOfFirst.get(), "files", &files, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(files.st_mode) && static_cast<quint64>(files.st_dev) == chain[0].Device &&
        static_cast<quint64>(files.st_ino) == chain[0].Inode;
  }
  return place;
}

bool RemoveTrashInfoAt(int FilesFd, const QByteArray &Name) {
  if (Name.isEmpty() || Name.contains('/') || Name == "." || Name == "..") {
    errno = EINVAL;
    return false;
  }
  Fd trash(::openat(FilesFd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Fd info(trash.get() < 0 ? -1
                          : ::openat(trash.get(), "info",
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (info.get() < 0)
    return errno == ENOENT;
  const QByteArray infoName = Name + ".trashinfo";
  struct stat st {};
  if (::fstatat(info.get(), infoName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) {
    errno = EEXIST;
    return false;
  }
  return ::unlinkat(info.get(), infoName.constData(), 0) == 0 || errno == ENOENT;
}

QByteArray HomeTrashFolder() {
  QByteArray folder(g_get_user_data_dir());
  folder.append("/Trash");
  return folder;
}

} // namespace platform
