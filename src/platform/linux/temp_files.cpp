// The record of a profile's temporary names. A line is written (appended,
// not synced: it only has to outlive the program, as the name it stands for
// does) before the name is made, so a name a killed run left is always
// found in it; a name made without its line (the record could not be
// written) is never removed by a later run, which is the safe side.
#include "platform/temp_files.h"

#include "platform/atomic_file.h"
#include "platform/file_copy.h"
#include "platform/lasting_identity.h"
#include "platform/linux/pending_file.h"
#include "platform/pinned_folders.h"
#include "platform/raw_names.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <unistd.h>

namespace platform {

namespace {

// At most this many lines of earlier runs are kept for folders that cannot
// be reached now (an unmounted drive): the newest ones.
constexpr size_t kMostKept = 1000;

struct Line {
  // The folder the name was made in, as it was then.
  LastingIdentity FolderIdentity;
  QByteArray Folder;
  QByteArray Name;
  // A staged folder's own identity, once it was made.
  bool Own = false;
  LastingIdentity OwnIdentity;
};

// A line is "<folder identity> <folder> <name>", and a staged folder's
// again with " <its own identity>" once it is made (LastingIdentity's
// words). A line of the form before identities carried birth times
// ("<device> <inode> <folder> <name> [<device> <inode>]") is read with
// neither birth time nor generation.
bool Parse(const QByteArray &Text, Line &Out) {
  const QList<QByteArray> parts = Text.trimmed().split(' ');
  qsizetype at = 0;
  const auto identity = [&](LastingIdentity &Identity) {
    if (parts[at].contains(':'))
      return LastingIdentity::FromText(parts[at++], Identity);
    bool deviceOk = false, inodeOk = false;
    Identity = LastingIdentity();
    Identity.Id.Device = parts[at].toULongLong(&deviceOk);
    Identity.Id.Inode = parts[at + 1].toULongLong(&inodeOk);
    at += 2;
    return deviceOk && inodeOk;
  };
  const bool lasting = !parts.isEmpty() && parts[0].contains(':');
  const qsizetype plain = lasting ? 3 : 4;
  const qsizetype withOwn = lasting ? 4 : 6;
  if (parts.size() != plain && parts.size() != withOwn)
    return false;
  if (!identity(Out.FolderIdentity))
    return false;
  Out.Folder = QByteArray::fromPercentEncoding(parts[at++]);
  Out.Name = QByteArray::fromPercentEncoding(parts[at++]);
  Out.Own = parts.size() == withOwn;
  if (Out.Own && !identity(Out.OwnIdentity))
    return false;
  return Out.Folder.startsWith('/') && !Out.Name.isEmpty() && !Out.Name.contains('/');
}

// The root (one of Roots, canonical paths) the line's folder lies at or
// below by its text, the longest; empty for none. Whether it really lies
// there is found by entering it from that root (see RemoveLeftovers).
QByteArray RootOf(const QByteArray &Folder, const std::vector<QByteArray> &Roots) {
  QByteArray found;
  for (const QByteArray &root : Roots)
    if (root != "/" && root.size() > found.size() &&
        (Folder == root || (Folder.startsWith(root) && Folder.at(root.size()) == '/')))
      found = root;
  return found;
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

QByteArray Format(const LastingIdentity &Folder, const QByteArray &Path, const QByteArray &Name) {
  return Folder.ToText() + ' ' + Path.toPercentEncoding("/") + ' ' + Name.toPercentEncoding() +
         '\n';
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

// What becomes of a recorded name. Unsure: kept, as its folder cannot be
// told from a folder on another drive (IdentityMatch::Unsure).
enum class Outcome { Removed, Forget, Keep, Unsure };

// Removes the name the line records in the folder open as Dir, the folder
// its text names as entered from its root.
Outcome RemoveRecorded(const Line &Entry, int Dir, bool &Folder) {
  switch (Entry.FolderIdentity.Judge(LastingIdentityOf(Dir))) {
  case IdentityMatch::Same:
    break;
  case IdentityMatch::Other:
    return Outcome::Forget; // another folder has that path now
  case IdentityMatch::Unsure:
    return Outcome::Unsure;
  }
  struct stat st {};
  if (::fstatat(Dir, Entry.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? Outcome::Forget : Outcome::Keep;
  if (IsStagedFolderName(Entry.Name.constData())) {
    // Only the folder the run made: a folder of that name put there since
    // (or one whose making was never recorded) is somebody's, also where
    // it took the inode of the one made.
    if (!S_ISDIR(st.st_mode) || !Entry.Own)
      return Outcome::Forget;
    switch (Entry.OwnIdentity.Judge(LastingFolderIdentityAt(Dir, Entry.Name))) {
    case IdentityMatch::Same:
      break;
    case IdentityMatch::Other:
      return Outcome::Forget;
    case IdentityMatch::Unsure:
      return Outcome::Unsure;
    }
    Folder = true;
    if (RemoveStaleStagedFolderAt(Dir, Entry.Name, &Entry.OwnIdentity))
      return Outcome::Removed;
    // Held by a live run, or not removable now: tried again later. One
    // that holds a folder is not what a run made.
    return errno == EBUSY || errno == EACCES || errno == EROFS || errno == EIO ? Outcome::Keep
                                                                               : Outcome::Forget;
  }
  if (!IsCopyTempName(Entry.Name.constData()))
    return Outcome::Forget;
  if (S_ISLNK(st.st_mode)) {
    if (::unlinkat(Dir, Entry.Name.constData(), 0) == 0)
      return Outcome::Removed;
    return errno == ENOENT ? Outcome::Forget : Outcome::Keep;
  }
  if (!S_ISREG(st.st_mode))
    return Outcome::Forget;
  // A file a live copy still writes is locked by it.
  const int lock = detail::LockIfStale(Dir, Entry.Name);
  if (lock < 0)
    return Outcome::Keep;
  struct stat locked {};
  const bool same =
      ::fstat(lock, &locked) == 0 && locked.st_dev == st.st_dev && locked.st_ino == st.st_ino;
  const bool removed = same && ::unlinkat(Dir, Entry.Name.constData(), 0) == 0;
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
TempNameRecord::RemoveLeftovers(const std::vector<QByteArray> &Roots,
                                std::vector<QByteArray> *Unrecognised) {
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
  std::set<std::tuple<QByteArray, QByteArray, QByteArray>> made;
  for (const QByteArray &text : lines) {
    Line entry;
    if (Parse(text, entry) && entry.Own)
      made.insert({entry.FolderIdentity.ToText(), entry.Folder, entry.Name});
  }
  // Each line's folder is entered from its root one name at a time, never
  // through a link and never by "." or "..": a line naming a folder below a
  // root by its text but reached through a link in it, or out of it by
  // "..", names no folder of the run's.
  std::map<QByteArray, std::unique_ptr<PinnedTree>> trees;
  std::vector<QByteArray> kept;
  for (const QByteArray &text : lines) {
    Line entry;
    if (!Parse(text, entry))
      continue; // cut short by the end of the machine, or not a line of ours
    if (!entry.Own && made.count({entry.FolderIdentity.ToText(), entry.Folder, entry.Name}))
      continue;
    const QByteArray root = RootOf(entry.Folder, roots);
    if (root.isEmpty()) {
      kept.push_back(text.trimmed() + '\n');
      continue;
    }
    std::unique_ptr<PinnedTree> &tree = trees[root];
    if (!tree)
      tree = std::make_unique<PinnedTree>(root);
    const PinResult held = tree->Pin(entry.Folder.mid(root.size() + 1), false);
    if (!held.Ok()) {
      // Not there now (an unmounted drive, say): perhaps at a later run.
      // A link, no folder, or a "." or ".." on the way: never.
      if (held.Failure == PinFailure::Missing ||
          (held.Failure == PinFailure::Error && held.Error != EINVAL))
        kept.push_back(text.trimmed() + '\n');
      continue;
    }
    bool folder = false;
    switch (RemoveRecorded(entry, held.Folder->Fd(), folder)) {
    case Outcome::Removed:
      removed.push_back({entry.Folder + '/' + entry.Name, folder});
      break;
    case Outcome::Unsure:
      if (Unrecognised)
        Unrecognised->push_back(entry.Folder + '/' + entry.Name);
      [[fallthrough]];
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

std::vector<TempNameRecord::NameIn> TempNameRecord::NamesStillMade(const QString &File) {
  std::vector<NameIn> names;
  // by path: another profile's record in the settings folder
  QFile file(File);
  if (!file.open(QIODevice::ReadOnly))
    return names;
  const QList<QByteArray> lines = file.readAll().split('\n');
  file.close();
  std::vector<Line> entries;
  std::set<std::tuple<QByteArray, QByteArray, QByteArray>> made;
  for (const QByteArray &text : lines) {
    Line entry;
    if (!Parse(text, entry))
      continue;
    if (entry.Own)
      made.insert({entry.FolderIdentity.ToText(), entry.Folder, entry.Name});
    entries.push_back(std::move(entry));
  }
  for (const Line &entry : entries) {
    if (!entry.Own && made.count({entry.FolderIdentity.ToText(), entry.Folder, entry.Name}))
      continue;
    // by path: a folder another run's record names, only looked at
    const int dir = ::open(entry.Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
      continue;
    struct stat folder {};
    struct stat st {};
    bool still = ::fstat(dir, &folder) == 0 &&
                 entry.FolderIdentity.Matches(LastingIdentityOf(dir)) &&
                 ::fstatat(dir, entry.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (still && IsStagedFolderName(entry.Name.constData()))
      still = S_ISDIR(st.st_mode) && entry.Own &&
              entry.OwnIdentity.Matches(LastingFolderIdentityAt(dir, entry.Name));
    else if (still)
      still =
          IsCopyTempName(entry.Name.constData()) && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
    ::close(dir);
    if (still)
      names.push_back(
          {{static_cast<quint64>(folder.st_dev), static_cast<quint64>(folder.st_ino)}, entry.Name});
  }
  return names;
}

void TempNameRecord::Making(int DirFd, const QByteArray &Name) {
  LastingIdentity folder;
  QByteArray path;
  QByteArray name = Name;
  if (DirFd == AT_FDCWD) {
    const int slash = Name.lastIndexOf('/');
    path = slash > 0 ? Name.left(slash) : QByteArray("/");
    name = Name.mid(slash + 1);
    if (slash < 0)
      return;
    // by path: the folder of a copy made by its path
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
      return;
    folder = LastingIdentityOf(fd);
    ::close(fd);
    if (!folder.Known())
      return;
  } else {
    // Names come folder after folder: the last folder's path and identity
    // are asked for again only when the descriptor leads to another folder.
    thread_local struct {
      int Fd = -1;
      LastingIdentity Identity;
      QByteArray Path;
    } last;
    // Device, inode and birth time tell whether the descriptor still leads
    // to that folder (the generation is asked only of a new one).
    struct statx sx {};
    if (::statx(DirFd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) != 0)
      return;
    const bool birth = (sx.stx_mask & STATX_BTIME) != 0;
    const LastingIdentity &had = last.Identity;
    if (last.Fd != DirFd || had.Id.Device != makedev(sx.stx_dev_major, sx.stx_dev_minor) ||
        had.Id.Inode != sx.stx_ino || had.HasBirth != birth ||
        (birth && (had.BirthSeconds != sx.stx_btime.tv_sec ||
                   had.BirthNanoseconds != sx.stx_btime.tv_nsec))) {
      last.Fd = -1;
      if (!FolderPath(DirFd, last.Path))
        return;
      last.Identity = LastingIdentityOf(DirFd);
      if (!last.Identity.Known())
        return;
      last.Fd = DirFd;
    }
    path = last.Path;
    folder = last.Identity;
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

void TempNameRecord::Made(int DirFd, const QByteArray &Name, const LastingIdentity &Own) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = open_.find({DirFd, Name});
  if (it == open_.end() || fd_ < 0 || !Own.Known())
    return; // its making was not recorded: a leftover of it stays the user's
  QByteArray line = it->second;
  line.chop(1);
  line += ' ' + Own.ToText() + '\n';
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
