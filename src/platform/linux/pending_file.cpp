// Unnamed temporary files and the lock protocol that makes removing stale
// temporary names safe while other threads or processes write beside them.
#include "platform/linux/pending_file.h"

#include "platform/file_copy.h"
#include "platform/temp_files.h"
#include "platform/test_seams.h"

#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {
std::atomic<bool> gUnnamedAllowed{true};
}

void SetUnnamedTempFilesAllowed(bool Allowed) {
  gUnnamedAllowed = Allowed;
}

namespace detail {

namespace {

// The files this process holds locked. On filesystems where flock is carried
// by POSIX record locks (NFS), locks do not conflict inside one process, so a
// clean-up in one thread would see another thread's file as free: it asks
// here first.
std::mutex gLockedMutex;
std::set<std::pair<dev_t, ino_t>> gLocked;

void NoteLocked(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    return;
  const std::lock_guard<std::mutex> guard(gLockedMutex);
  gLocked.insert({st.st_dev, st.st_ino});
}

bool LockedHere(const struct stat &st) {
  const std::lock_guard<std::mutex> guard(gLockedMutex);
  return gLocked.count({st.st_dev, st.st_ino}) != 0;
}

QByteArray ProcFdPath(int fd) {
  return QByteArray("/proc/self/fd/") + QByteArray::number(fd);
}

bool SameFile(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where the kernel allows it (a capability, or newer kernels for a file
// this process opened) the unnamed file is linked by its descriptor, which
// spares the walk through /proc.
std::atomic<bool> gEmptyPathRefused{false};

bool LinkUnnamed(int fd, int dirFd, const QByteArray &Name) {
  const bool tryEmptyPath = !gEmptyPathRefused.load(std::memory_order_relaxed);
  if (tryEmptyPath) {
    if (::linkat(fd, "", dirFd, Name.constData(), AT_EMPTY_PATH) == 0)
      return true;
    if (errno != ENOENT && errno != EPERM)
      return false;
  }
  if (::linkat(AT_FDCWD, ProcFdPath(fd).constData(), dirFd, Name.constData(), AT_SYMLINK_FOLLOW) !=
      0)
    return false;
  if (tryEmptyPath)
    gEmptyPathRefused.store(true, std::memory_order_relaxed);
  return true;
}

bool IsReadOnlyFile(int dirFd, const QByteArray &Path) {
  struct stat st {};
  return ::fstatat(dirFd, Path.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
         !(st.st_mode & S_IWUSR);
}

void CloseKeepingErrno(int &fd) {
  if (fd < 0)
    return;
  const int saved = errno;
  ::close(fd);
  errno = saved;
  fd = -1;
}

} // namespace

QByteArray RandomChars(int Count, const char *Alphabet) {
  const int size = static_cast<int>(std::strlen(Alphabet));
  QByteArray out;
  out.reserve(Count);
  for (int i = 0; i < Count; ++i)
    out.append(Alphabet[QRandomGenerator::global()->bounded(size)]);
  return out;
}

bool MatchesTempPattern(const char *Name, const QByteArray &Prefix, int Count, const char *Alphabet,
                        const char *Suffix) {
  const size_t length = std::strlen(Name);
  const size_t suffixLength = std::strlen(Suffix);
  if (length != static_cast<size_t>(Prefix.size()) + Count + suffixLength)
    return false;
  if (std::memcmp(Name, Prefix.constData(), Prefix.size()) != 0)
    return false;
  for (int i = 0; i < Count; ++i)
    if (!std::strchr(Alphabet, Name[Prefix.size() + i]) || Name[Prefix.size() + i] == '\0')
      return false;
  return std::memcmp(Name + Prefix.size() + Count, Suffix, suffixLength) == 0;
}

bool PendingFile::Open(int DirFd, const QByteArray &Folder, const TempNameFunc &NextName,
                       mode_t UnnamedMode, bool ReadBack, bool MayBeUnnamed) {
  Discard();
  dirFd_ = DirFd;
  nextName_ = &NextName;
  access_ = ReadBack ? O_RDWR : O_WRONLY;
  closeCheck_ = true;
  if (MayBeUnnamed && gUnnamedAllowed && OpenUnnamed(Folder, UnnamedMode))
    return true;
  return OpenNamed();
}

bool PendingFile::OpenFinal(int DirFd, const QByteArray &Name, mode_t Mode, bool ReadBack) {
  Discard();
  dirFd_ = DirFd;
  nextName_ = nullptr;
  access_ = ReadBack ? O_RDWR : O_WRONLY;
  closeCheck_ = true;
  const int fd =
      ::openat(DirFd, Name.constData(), access_ | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, Mode);
  if (fd < 0)
    return false;
  fd_ = fd;
  unnamed_ = false;
  final_ = true;
  name_ = Name;
  return true;
}

bool PendingFile::OpenUnnamed(const QByteArray &Folder, mode_t Mode) {
  // Linking an unnamed file needs its /proc path where the kernel refuses
  // AT_EMPTY_PATH; without /proc the file could never get a name.
  static const bool procUsable = ::access("/proc/self/fd", X_OK) == 0;
  if (!procUsable)
    return false;
  // No lock while the file has no name: nothing can find it, so no clean-up
  // can take it for a stale one.
  const int fd = ::openat(dirFd_, Folder.isEmpty() ? "." : Folder.constData(),
                          O_TMPFILE | access_ | O_CLOEXEC, Mode);
  if (fd < 0)
    return false;
  fd_ = fd;
  unnamed_ = true;
  final_ = false;
  return true;
}

bool PendingFile::OpenNamed() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray name = (*nextName_)();
    Making(name);
    int lockFd = CreateLockedFile(dirFd_, name);
    if (lockFd < 0) {
      Gone(name);
      if (errno == EEXIST)
        continue;
      return false;
    }
    int fd = ::openat(dirFd_, name.constData(), access_ | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      // Out of descriptors, say: the name made goes again at once (it is
      // still the locked file), never left behind empty.
      const int error = errno;
      ::unlinkat(dirFd_, name.constData(), 0);
      CloseLockedFile(lockFd);
      Gone(name);
      errno = error;
      return false;
    }
    struct stat mine {
    }, locked{};
    if (::fstat(fd, &mine) != 0 || ::fstat(lockFd, &locked) != 0 || !SameFile(mine, locked)) {
      // Something else holds the name now: it is not ours to remove.
      CloseKeepingErrno(fd);
      CloseLockedFile(lockFd);
      Gone(name);
      continue;
    }
    fd_ = fd;
    lockFd_ = lockFd;
    unnamed_ = false;
    final_ = false;
    name_ = name;
    return true;
  }
  errno = EEXIST;
  return false;
}

void PendingFile::Making(const QByteArray &Name) const {
  if (ledger_)
    ledger_->Making(dirFd_, Name);
}

void PendingFile::Gone(const QByteArray &Name) const {
  if (ledger_)
    ledger_->Gone(dirFd_, Name);
}

bool PendingFile::Commit(const QByteArray &Target, bool KeepReadOnlyTarget, bool NoReplace) {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  if (unnamed_)
    return CommitUnnamed(Target, KeepReadOnlyTarget, NoReplace);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int saved = errno;
    Discard();
    errno = saved;
    return false;
  }
  if (final_) {
    // It has its name already; its folder gets one once it is complete.
    if (Target == name_) {
      name_.clear();
      return true;
    }
    Discard();
    errno = EINVAL;
    return false;
  }
  if (KeepReadOnlyTarget && IsReadOnlyFile(dirFd_, Target)) {
    Discard();
    errno = kErrorReadOnlyTarget;
    return false;
  }
  return RenameOver(Target, NoReplace);
}

bool PendingFile::CommitUnnamed(const QByteArray &Target, bool KeepReadOnlyTarget, bool NoReplace) {
  const auto fail = [this]() {
    const int saved = errno;
    Discard();
    errno = saved;
    return false;
  };
  // Write-back errors (network filesystems report them when a descriptor is
  // closed) count before the file gets a name: a duplicate is closed, the
  // original stays open to link the file by.
  if (closeCheck_) {
    const int check = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (check < 0 || ::close(check) != 0)
      return fail();
  }
  // A target that does not exist yet gets the complete file in one atomic
  // link: no temporary name, no rename.
  if (LinkUnnamed(fd_, dirFd_, Target)) {
    CloseKeepingErrno(fd_);
    return true;
  }
  if (errno != EEXIST)
    return fail();
  // A file made at the name since the run planned this copy stays.
  if (NoReplace) {
    errno = kErrorTargetMade;
    return fail();
  }
  if (KeepReadOnlyTarget && IsReadOnlyFile(dirFd_, Target)) {
    errno = kErrorReadOnlyTarget;
    return fail();
  }
  // An existing target is replaced by a rename from a temporary name.
  if (!NameUnnamed())
    return fail();
  return RenameOver(Target, false);
}

bool PendingFile::NameUnnamed(const TempNameFunc *Names) {
  // The file is locked before its name exists, so a clean-up running
  // meanwhile never removes it as a stale one.
  if (::flock(fd_, LOCK_EX) != 0)
    return false;
  NoteLocked(fd_);
  lockFd_ = fd_;
  fd_ = -1;
  unnamed_ = false;
  const TempNameFunc &names = Names ? *Names : *nextName_;
  for (int attempt = 0;; ++attempt) {
    const QByteArray name = names();
    Making(name);
    if (LinkUnnamed(lockFd_, dirFd_, name)) {
      name_ = name;
      return true;
    }
    const int error = errno;
    Gone(name);
    errno = error;
    if (error != EEXIST || attempt >= 100)
      return false;
  }
}

bool PendingFile::Rename(const TempNameFunc &Names) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray name = Names();
    Making(name);
    if (RenameFileNoReplace(dirFd_, name_, name)) {
      Gone(name_);
      name_ = name;
      return true;
    }
    const int error = errno;
    Gone(name);
    errno = error;
    if (error != EEXIST)
      return false;
  }
  errno = EEXIST;
  return false;
}

namespace {

std::atomic<bool> gExchangeRefused{false};

// The filesystems (by device) that refused to swap two names: a save there
// does not try again for a few seconds. The answer is not kept longer: the
// device number of an unmounted filesystem may come back for another one (a
// local filesystem mounted where a network one was), which must not keep
// the weaker way of a filesystem that is gone.
using TRefusalClock = std::chrono::steady_clock;
constexpr auto kRefusalKept = std::chrono::seconds(5);
std::mutex gRefusedMutex;
std::map<dev_t, TRefusalClock::time_point> gRefusedDevices;

void NoteExchangeRefused(int DirFd, const QByteArray &Target) {
  struct stat at {};
  if (::fstatat(DirFd, Target.constData(), &at, AT_SYMLINK_NOFOLLOW) != 0)
    return;
  const std::lock_guard<std::mutex> guard(gRefusedMutex);
  gRefusedDevices[at.st_dev] = TRefusalClock::now();
}

bool ExchangeRefusedFor(int DirFd, const QByteArray &Target) {
  if (gExchangeRefused.load())
    return true;
  struct stat at {};
  if (::fstatat(DirFd, Target.constData(), &at, AT_SYMLINK_NOFOLLOW) != 0)
    return false;
  const std::lock_guard<std::mutex> guard(gRefusedMutex);
  const auto it = gRefusedDevices.find(at.st_dev);
  if (it == gRefusedDevices.end())
    return false;
  if (TRefusalClock::now() - it->second < kRefusalKept)
    return true;
  gRefusedDevices.erase(it);
  return false;
}

} // namespace

PendingFile::TExchange PendingFile::FailExchange() {
  const int saved = errno;
  Discard();
  errno = saved;
  return TExchange::Failed;
}

PendingFile::TExchange PendingFile::CommitExchange(const QByteArray &Target,
                                                   const TempNameFunc &SwapNames) {
  taken_.clear();
  if (fd_ < 0 || final_) {
    errno = EBADF;
    return FailExchange();
  }
  if (unnamed_) {
    // Write-back errors count before the file gets a name (see
    // CommitUnnamed).
    if (closeCheck_) {
      const int check = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
      if (check < 0 || ::close(check) != 0)
        return FailExchange();
    }
  } else {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
      return FailExchange();
  }
  if (ExchangeRefusedFor(dirFd_, Target))
    return TakeOutAndPut(Target, SwapNames);
  // The file swaps places under a name of the swaps, which no clean-up of
  // temporary files removes: should the process end right after the swap,
  // what came out of Target stays for the next look (SettleReplaceLeftovers).
  if (unnamed_ ? !NameUnnamed(&SwapNames) : !Rename(SwapNames))
    return FailExchange();
  if (::renameat2(dirFd_, name_.constData(), dirFd_, Target.constData(), RENAME_EXCHANGE) == 0) {
    // The name now holds what the target was: it is the caller's.
    Gone(name_);
    taken_ = std::exchange(name_, QByteArray());
    CloseLockedFile(lockFd_);
    return TExchange::Exchanged;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
    return FailExchange();
  NoteExchangeRefused(dirFd_, Target);
  // Back under a temporary name: only what comes out of Target has a name
  // of the swaps on such a filesystem.
  if (!Rename(*nextName_))
    return FailExchange();
  return TakeOutAndPut(Target, SwapNames);
}

PendingFile::TExchange PendingFile::TakeOutAndPut(const QByteArray &Target,
                                                  const TempNameFunc &SwapNames) {
  // What stands at Target goes out under a name nobody has: a rename never
  // loses a file that was there, as a link and an unlink of Target would
  // lose a save landing between the two.
  QByteArray out;
  for (int attempt = 0; attempt < 100 && out.isEmpty(); ++attempt) {
    QByteArray name = SwapNames();
    struct stat st {};
    if (::fstatat(dirFd_, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
      out = std::move(name);
  }
  if (out.isEmpty()) {
    errno = EEXIST;
    return FailExchange();
  }
  if (::renameat(dirFd_, Target.constData(), dirFd_, out.constData()) != 0)
    return FailExchange();
  taken_ = out;
  const bool put =
      unnamed_ ? LinkUnnamed(fd_, dirFd_, Target) : RenameFileNoReplace(dirFd_, name_, Target);
  if (put) {
    if (unnamed_) {
      CloseKeepingErrno(fd_);
    } else {
      Gone(name_);
      name_.clear();
      CloseLockedFile(lockFd_);
    }
    return TExchange::Exchanged;
  }
  const int error = errno;
  Discard();
  if (error == EEXIST)
    return TExchange::Superseded;
  // The file could not take the name: what stood there goes back while
  // the name is still free.
  if (RenameFileNoReplace(dirFd_, taken_, Target))
    taken_.clear();
  errno = error;
  return TExchange::Failed;
}

bool PendingFile::RenameOver(const QByteArray &Target, bool NoReplace) {
  const bool renamed = NoReplace
                           ? RenameFileNoReplace(dirFd_, name_, Target)
                           : ::renameat(dirFd_, name_.constData(), dirFd_, Target.constData()) == 0;
  if (!renamed) {
    const int saved = errno == EEXIST && NoReplace ? kErrorTargetMade : errno;
    Discard();
    errno = saved;
    return false;
  }
  Gone(name_);
  name_.clear();
  CloseLockedFile(lockFd_);
  return true;
}

void PendingFile::Discard() {
  CloseKeepingErrno(fd_);
  if (!name_.isEmpty()) {
    const int saved = errno;
    // A name that could not be removed stays in the ledger: a later run
    // removes it.
    if (::unlinkat(dirFd_, name_.constData(), 0) == 0 || errno == ENOENT)
      Gone(name_);
    errno = saved;
    name_.clear();
  }
  final_ = false;
  CloseLockedFile(lockFd_);
}

int CreateLockedFile(int DirFd, const QByteArray &Path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd =
        ::openat(DirFd, Path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
      return -1;
    // A clean-up may have found the name in the moment before the lock took
    // it and removed it; the name must still lead to the locked file.
    struct stat locked {
    }, named{};
    const bool gotLock = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const int lockError = errno;
    const bool same = ::fstat(fd, &locked) == 0 &&
                      ::fstatat(DirFd, Path.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                      SameFile(locked, named);
    if (gotLock && same) {
      NoteLocked(fd);
      return fd;
    }
    if (same) {
      // No lock on this filesystem: the file made is removed again, never
      // left behind empty.
      ::unlinkat(DirFd, Path.constData(), 0);
      ::close(fd);
      if (lockError == EWOULDBLOCK)
        continue; // a clean-up held it for a moment: made afresh
      errno = lockError;
      return -1;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

void CloseLockedFile(int &Fd) {
  if (Fd < 0)
    return;
  const int saved = errno;
  struct stat st {};
  if (::fstat(Fd, &st) == 0) {
    const std::lock_guard<std::mutex> guard(gLockedMutex);
    gLocked.erase({st.st_dev, st.st_ino});
  }
  ::close(Fd);
  Fd = -1;
  errno = saved;
}

int LockFolderAt(int DirFd, const QByteArray &Name) {
  const int fd = ::openat(DirFd, Name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int closing = fd;
    CloseKeepingErrno(closing);
    return -1;
  }
  NoteLocked(fd);
  return fd;
}

int LockIfStale(int DirFd, const QByteArray &Path, bool Folder) {
  // A file of this process is never opened here: closing any descriptor of
  // a file ends the process's record locks on it.
  const auto rightKind = [Folder](const struct stat &St) {
    return Folder ? S_ISDIR(St.st_mode) : S_ISREG(St.st_mode);
  };
  struct stat before {};
  if (::fstatat(DirFd, Path.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0 || !rightKind(before) ||
      LockedHere(before))
    return -1;
  const int fd =
      ::openat(DirFd, Path.constData(),
               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (Folder ? O_DIRECTORY : 0));
  if (fd < 0)
    return -1;
  struct stat opened {
  }, named{};
  if (::fstat(fd, &opened) == 0 && rightKind(opened) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(DirFd, Path.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      SameFile(opened, named))
    return fd;
  ::close(fd);
  return -1;
}

int RemoveStaleFiles(const QByteArray &Folder, const std::function<bool(const char *)> &Matches) {
  const int folder =
      ::open(Folder.isEmpty() ? "." : Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0)
    return 0;
  const int removed = RemoveStaleFilesAt(folder, Matches);
  ::close(folder);
  return removed;
}

int RemoveStaleFilesAt(int DirFd, const std::function<bool(const char *)> &Matches) {
  // The listing reads through a descriptor of its own; the removals go
  // through DirFd, the folder the caller holds.
  const int listFd = ::openat(DirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0)
    return 0;
  DIR *dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return 0;
  }
  int removed = 0;
  while (const struct dirent *de = ::readdir(dir)) {
    if (!Matches(de->d_name))
      continue;
    const QByteArray name(de->d_name);
    const int fd = LockIfStale(DirFd, name);
    if (fd < 0)
      continue;
    if (::unlinkat(DirFd, name.constData(), 0) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(dir);
  return removed;
}

bool RenameFileNoReplace(int DirFd, const QByteArray &From, const QByteArray &To) {
  if (::renameat2(DirFd, From.constData(), DirFd, To.constData(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
    return false;
  // A link never replaces a name (a link's own text is linked, not followed).
  if (::linkat(DirFd, From.constData(), DirFd, To.constData(), 0) != 0)
    return false;
  ::unlinkat(DirFd, From.constData(), 0);
  return true;
}

} // namespace detail

void SetAtomicExchangeRefused(bool Refused) {
  detail::gExchangeRefused = Refused;
}

} // namespace platform
