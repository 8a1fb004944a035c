// Walker over openat/fdopendir/readdir (glibc reads with getdents64 in large
// blocks) and statx relative to the open folder, so deep trees never resolve
// long paths and names stay raw bytes from end to end. The folders on the
// way down are held by a bounded folder stack, so depth costs no descriptors.
#include "platform/dir_walker.h"

#include "platform/linux/folder_stack.h"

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

} // namespace

bool WalkDirectory(const QByteArray &Root, DirVisitor &Visitor, const WalkOptions &Options) {
  const int fd =
      ::open(Root.isEmpty() ? "." : Root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Visitor.OnFolderError(QByteArray(), errno);
    return false;
  }
  struct stat st {};
  const dev_t rootDevice = ::fstat(fd, &st) == 0 ? st.st_dev : 0;
  if (rootDevice != 0)
    Visitor.OnRoot(static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino));
  detail::FolderStack stack;
  if (!stack.Start(fd)) {
    Visitor.OnFolderError(QByteArray(), errno);
    return false;
  }
  const bool needStat = Options.ReadDetails || Options.SameFilesystem;
  while (!stack.Empty()) {
    const char *name = nullptr;
    unsigned char type = DT_UNKNOWN;
    int readError = 0;
    if (!stack.Next(name, type, readError)) {
      if (readError != 0)
        Visitor.OnFolderError(stack.Path(), readError);
      const QByteArray folder = stack.Path();
      int error = 0;
      if (!stack.Leave(error)) {
        const int slash = folder.lastIndexOf('/');
        Visitor.OnFolderError(slash < 0 ? QByteArray() : folder.left(slash), error);
      }
      continue;
    }
    DirEntry entry;
    entry.Name = name;
    entry.NameLength = static_cast<int>(std::strlen(name));
    bool known = false;
    entry.Kind = KindOfDirentType(type, known);
    if (needStat || !known) {
      struct statx sx {};
      if (::statx(stack.Fd(), name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                  STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
        // A name that vanished since the folder was read is no entry at all;
        // any other failure is reported, and the entry is never delivered
        // without its details.
        if (errno != ENOENT)
          Visitor.OnEntryError(stack.Path(), entry.NameBytes(), errno);
        continue;
      }
      entry.StatValid = true;
      entry.Kind = KindOfMode(sx.stx_mode);
      entry.Mode = sx.stx_mode;
      entry.Size = static_cast<qint64>(sx.stx_size);
      entry.ModifiedNs = Nanoseconds(sx.stx_mtime);
      entry.BirthNs = (sx.stx_mask & STATX_BTIME) ? Nanoseconds(sx.stx_btime) : 0;
      entry.Device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
      entry.Inode = sx.stx_ino;
      entry.MountRoot =
          entry.Kind == EntryKind::Directory && detail::IsMountRoot(sx, stack.Device());
    }
    const WalkAction action = Visitor.OnEntry(stack.Path(), entry);
    if (action == WalkAction::Stop)
      return false;
    if (action != WalkAction::Continue || entry.Kind != EntryKind::Directory || !Options.Recursive)
      continue;
    if (Options.SameFilesystem && (entry.MountRoot || entry.Device != rootDevice))
      continue;
    // O_NOFOLLOW: a folder swapped for a symlink since the listing is not entered.
    const int sub = ::openat(stack.Fd(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const QByteArray child =
        stack.Path().isEmpty() ? entry.NameBytes() : stack.Path() + '/' + entry.NameBytes();
    if (sub < 0) {
      Visitor.OnFolderError(child, errno);
      continue;
    }
    if (!stack.Enter(name, sub))
      Visitor.OnFolderError(child, ELOOP);
  }
  return true;
}

} // namespace platform
