// The record of a profile's temporary names. A line is written (appended,
// not synced: it only has to outlive the program, as the name it stands for
// does) before the name is made, so a name a killed run left is always
// found in it; a name made without its line (the record could not be
// written) is never removed by a later run, which is the safe side.
#include "platform/temp_files.h"

#include "platform/atomic_file.h"
#include "platform/file_copy.h"
#include "platform/linux/pending_file.h"
#include "platform/raw_names.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace platform {

namespace {

// At most this many lines of earlier runs are kept for folders that cannot
// be reached now (an unmounted drive): the newest ones.
constexpr size_t kMostKept = 1000;

struct Line {
  dev_t Device = 0;
  ino_t Inode = 0;
  QByteArray Folder;
  QByteArray Name;
  // A staged folder's own identity, once it was made.
  bool Own = false;
  dev_t OwnDevice = 0;
  ino_t OwnInode = 0;
};

bool Parse(const QByteArray &Text, Line &Out) {
  const QList<QByteArray> parts = Text.trimmed().split(' ');
  if (parts.size() != 4 && parts.size() != 6)
    return false;
  bool deviceOk = false, inodeOk = false;
  Out.Device = static_cast<dev_t>(parts[0].toULongLong(&deviceOk));
  Out.Inode = static_cast<ino_t>(parts[1].toULongLong(&inodeOk));
  Out.Folder = QByteArray::fromPercentEncoding(parts[2]);
  Out.Name = QByteArray::fromPercentEncoding(parts[3]);
  if (parts.size() == 6) {
    bool ownDeviceOk = false, ownInodeOk = false;
    Out.Own = true;
    Out.OwnDevice = static_cast<dev_t>(parts[4].toULongLong(&ownDeviceOk));
    Out.OwnInode = static_cast<ino_t>(parts[5].toULongLong(&ownInodeOk));
    if (!ownDeviceOk || !ownInodeOk)
      return false;
  }
  return deviceOk && inodeOk && Out.Folder.startsWith('/') && !Out.Name.isEmpty() &&
         !Out.Name.contains('/');
}

// The line's folder lies at or below one of Roots (canonical paths).
bool BelowARoot(const QByteArray &Folder, const std::vector<QByteArray> &Roots) {
  for (const QByteArray &root : Roots)
    if (Folder == root || root == "/" || (Folder.startsWith(root) && Folder.at(root.size()) == '/'))
      return true;
  return false;
}

// Roots as the system names them now (links resolved, as the record's
// folders are), without a trailing "/"; a root that cannot be resolved as
// written.
std::vector<QByteArray> CanonicalRoots(const std::vector<QByteArray> &Roots) {
  std::vector<QByteArray> result;
  for (QByteArray root : Roots) {
    if (!root.startsWith('/'))
      continue;
    // by path: the profile's roots, only compared with the record's folders
    if (char *resolved = ::realpath(root.constData(), nullptr)) {
      root = resolved;
      std::free(resolved);
    }
    while (root.size() > 1 && root.endsWith('/'))
      root.chop(1);
    result.push_back(root);
  }
  return result;
}

QByteArray Format(const struct stat &Folder, const QByteArray &Path, const QByteArray &Name) {
  return QByteArray::number(static_cast<qulonglong>(Folder.st_dev)) + ' ' +
         QByteArray::number(static_cast<qulonglong>(Folder.st_ino)) + ' ' +
         Path.toPercentEncoding("/") + ' ' + Name.toPercentEncoding() + '\n';
}

// The path of the folder open as Fd, as the system knows it now.
bool FolderPath(int Fd, QByteArray &Path) {
  char buffer[PATH_MAX + 1];
  const QByteArray link = "/proc/self/fd/" + QByteArray::number(Fd);
  const ssize_t n = ::readlink(link.constData(), buffer, PATH_MAX);
  if (n <= 0 || buffer[0] != '/')
    return false;
  Path = QByteArray(buffer, static_cast<qsizetype>(n));
  return true;
}

// What becomes of a recorded name.
enum class Outcome { Removed, Forget, Keep };

Outcome RemoveRecorded(const Line &Entry, bool &Folder) {
  // by path: the folder the record names, checked to be the one the run made the name in
  const int dir = ::open(Entry.Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0)
    // Not there now (an unmounted drive, say): perhaps at a later run.
    return errno == ENOTDIR ? Outcome::Forget : Outcome::Keep;
  struct Closer {
    int Fd;
    ~Closer() { ::close(Fd); }
  } closer{dir};
  struct stat folder {};
  if (::fstat(dir, &folder) != 0)
    return Outcome::Keep;
  if (folder.st_dev != Entry.Device || folder.st_ino != Entry.Inode)
    return Outcome::Forget; // another folder has that path now
  struct stat st {};
  if (::fstatat(dir, Entry.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? Outcome::Forget : Outcome::Keep;
  if (IsStagedFolderName(Entry.Name.constData())) {
    // Only the folder the run made: a folder of that name put there since
    // (or one whose making was never recorded) is somebody's.
    if (!S_ISDIR(st.st_mode) || !Entry.Own || st.st_dev != Entry.OwnDevice ||
        st.st_ino != Entry.OwnInode)
      return Outcome::Forget;
    Folder = true;
    if (RemoveStaleStagedFolderAt(dir, Entry.Name, Entry.OwnDevice, Entry.OwnInode))
      return Outcome::Removed;
    // Held by a live run, or not removable now: tried again later. One
    // that holds a folder is not what a run made.
    return errno == EBUSY || errno == EACCES || errno == EROFS || errno == EIO ? Outcome::Keep
                                                                               : Outcome::Forget;
  }
  if (!IsCopyTempName(Entry.Name.constData()))
    return Outcome::Forget;
  if (S_ISLNK(st.st_mode)) {
    if (::unlinkat(dir, Entry.Name.constData(), 0) == 0)
      return Outcome::Removed;
    return errno == ENOENT ? Outcome::Forget : Outcome::Keep;
  }
  if (!S_ISREG(st.st_mode))
    return Outcome::Forget;
  // A file a live copy still writes is locked by it.
  const int lock = detail::LockIfStale(dir, Entry.Name);
  if (lock < 0)
    return Outcome::Keep;
  struct stat locked {};
  const bool same =
      ::fstat(lock, &locked) == 0 && locked.st_dev == st.st_dev && locked.st_ino == st.st_ino;
  const bool removed = same && ::unlinkat(dir, Entry.Name.constData(), 0) == 0;
  const int error = errno;
  ::close(lock);
  if (removed)
    return Outcome::Removed;
  return !same || error == ENOENT ? Outcome::Forget : Outcome::Keep;
}

} // namespace

TempNameRecord::TempNameRecord(QString File) : file_(std::move(File)) {}

TempNameRecord::~TempNameRecord() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fd_ >= 0)
    ::close(fd_);
}

std::vector<TempNameRecord::Removed>
TempNameRecord::RemoveLeftovers(const std::vector<QByteArray> &Roots) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Removed> removed;
  // by path: the profile's record in the settings folder
  QFile file(file_);
  if (!file.exists())
    return removed;
  if (!file.open(QIODevice::ReadOnly))
    return removed;
  const QList<QByteArray> lines = file.readAll().split('\n');
  file.close();
  const std::vector<QByteArray> roots = CanonicalRoots(Roots);
  // A staged folder's line comes again with its own identity once it was
  // made; that line stands for both.
  std::set<std::tuple<dev_t, ino_t, QByteArray, QByteArray>> made;
  for (const QByteArray &text : lines) {
    Line entry;
    if (Parse(text, entry) && entry.Own)
      made.insert({entry.Device, entry.Inode, entry.Folder, entry.Name});
  }
  std::vector<QByteArray> kept;
  for (const QByteArray &text : lines) {
    Line entry;
    if (!Parse(text, entry))
      continue; // cut short by the end of the machine, or not a line of ours
    if (!entry.Own && made.count({entry.Device, entry.Inode, entry.Folder, entry.Name}))
      continue;
    if (!BelowARoot(entry.Folder, roots)) {
      kept.push_back(text.trimmed() + '\n');
      continue;
    }
    bool folder = false;
    switch (RemoveRecorded(entry, folder)) {
    case Outcome::Removed:
      removed.push_back({entry.Folder + '/' + entry.Name, folder});
      break;
    case Outcome::Keep:
      kept.push_back(text.trimmed() + '\n');
      break;
    case Outcome::Forget:
      break;
    }
  }
  if (kept.size() > kMostKept)
    kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kMostKept));
  kept_ = std::move(kept);
  Rewrite();
  return removed;
}

void TempNameRecord::Making(int DirFd, const QByteArray &Name) {
  struct stat folder {};
  QByteArray path;
  QByteArray name = Name;
  if (DirFd == AT_FDCWD) {
    const int slash = Name.lastIndexOf('/');
    path = slash > 0 ? Name.left(slash) : QByteArray("/");
    name = Name.mid(slash + 1);
    // by path: the folder of a copy made by its path
    if (slash < 0 || ::stat(path.constData(), &folder) != 0)
      return;
  } else {
    // Names come folder after folder: the last folder's path is asked for
    // again only when the descriptor leads to another folder.
    thread_local struct {
      int Fd = -1;
      dev_t Device = 0;
      ino_t Inode = 0;
      QByteArray Path;
    } last;
    if (::fstat(DirFd, &folder) != 0)
      return;
    if (last.Fd != DirFd || last.Device != folder.st_dev || last.Inode != folder.st_ino) {
      if (!FolderPath(DirFd, last.Path))
        return;
      last.Fd = DirFd;
      last.Device = folder.st_dev;
      last.Inode = folder.st_ino;
    }
    path = last.Path;
  }
  const QByteArray line = Format(folder, path, name);
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fd_ < 0)
    // by path: the profile's record in the settings folder
    fd_ = OpenForAppend(file_);
  if (fd_ < 0 || !AppendAll(fd_, line))
    return; // unrecorded: a leftover of it stays the user's to judge
  open_[{DirFd, Name}] = line;
}

void TempNameRecord::Made(int DirFd, const QByteArray &Name, quint64 Device, quint64 Inode) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = open_.find({DirFd, Name});
  if (it == open_.end() || fd_ < 0)
    return; // its making was not recorded: a leftover of it stays the user's
  QByteArray line = it->second;
  line.chop(1);
  line += ' ' + QByteArray::number(static_cast<qulonglong>(Device)) + ' ' +
          QByteArray::number(static_cast<qulonglong>(Inode)) + '\n';
  if (AppendAll(fd_, line))
    it->second = line;
}

void TempNameRecord::Gone(int DirFd, const QByteArray &Name) {
  const std::lock_guard<std::mutex> lock(mutex_);
  open_.erase({DirFd, Name});
}

void TempNameRecord::Close() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fd_ < 0 && kept_.empty() && open_.empty())
    return; // nothing was ever written, or the record went already
  Rewrite();
}

void TempNameRecord::Rewrite() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  QByteArray text;
  for (const QByteArray &line : kept_)
    text += line;
  for (const auto &entry : open_)
    text += entry.second;
  if (text.isEmpty()) {
    // by path: the profile's record in the settings folder
    ::unlink(StringToRawName(file_).constData());
    return;
  }
  // by path: the profile's record in the settings folder
  AtomicWriteFile(file_, text);
}

} // namespace platform
