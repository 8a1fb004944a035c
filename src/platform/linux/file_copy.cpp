// Linux copy routine: FICLONE where the filesystem shares extents, else
// copy_file_range in chunks (progress and stop between chunks), else
// read/write, which is also the path across filesystems (EXDEV). Unbuffered
// copies use O_DIRECT with aligned buffers and drop it where the filesystem
// refuses it (tmpfs) or for the unaligned tail of a file. A sparse file is
// copied range by range (SEEK_DATA/SEEK_HOLE), so its holes stay holes. The
// copy is written as an unnamed file where the filesystem allows, so a killed
// copy leaves nothing in the destination folder.
#include "platform/file_copy.h"

#include "platform/by_path.h"
#include "platform/last_error.h"
#include "platform/lasting_identity.h"
#include "platform/linux/pending_file.h"
#include "platform/pinned_folders.h"
#include "platform/temp_files.h"
#include "platform/test_seams.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::atomic<qint64> gFailAfterBytes{-1};
std::atomic<int> gKeepFailAfter{-1};
std::atomic<bool> gDamaged{false};
std::atomic<bool> gHasBeforeSourceOpen{false};

std::function<void(int, const QByteArray &)> &BeforeSourceOpen() {
  static std::function<void(int, const QByteArray &)> hook;
  return hook;
}

constexpr qint64 kChunk = 8 * 1024 * 1024;
constexpr size_t kDirectAlign = 4096;
constexpr size_t kBufferSize = 1024 * 1024;
constexpr int kTempRandomChars = 10;
constexpr const char *kTempAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char *kTempSuffix = ".tmp";
constexpr const char *kStagedSuffix = ".dir";

// Closes a descriptor on every path out of a function.
class Fd {
public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd &) = delete;
  Fd &operator=(const Fd &) = delete;
  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = fd;
  }

private:
  int fd_;
};

QByteArray FolderOf(const QByteArray &path) {
  const int slash = path.lastIndexOf('/');
  if (slash < 0)
    return QByteArray(".");
  if (slash == 0)
    return QByteArray("/");
  return path.left(slash);
}

// Temporary names in Folder; bare names for an empty Folder (a copy into a
// folder descriptor).
detail::TempNameFunc TempNamesIn(const QByteArray &folder) {
  QByteArray prefix = folder;
  if (!prefix.isEmpty() && !prefix.endsWith('/'))
    prefix.append('/');
  prefix.append(kCopyTempPrefix);
  return [prefix]() {
    return prefix + detail::RandomChars(kTempRandomChars, kTempAlphabet) + kTempSuffix;
  };
}

// Aligned buffers for read/write copies and for reading a copy back, one
// set per thread for the thread's life (a run copies file after file; one
// allocation per file cost more than a small file's copy).
char *ThreadBuffer(int Which) {
  struct Buffers {
    char *Data[2] = {nullptr, nullptr};
    ~Buffers() {
      std::free(Data[0]);
      std::free(Data[1]);
    }
  };
  thread_local Buffers buffers;
  if (!buffers.Data[Which]) {
    void *raw = nullptr;
    if (::posix_memalign(&raw, kDirectAlign, kBufferSize) != 0)
      return nullptr;
    buffers.Data[Which] = static_cast<char *>(raw);
  }
  return buffers.Data[Which];
}

bool StopRequested(const CopyOptions &options) {
  return options.StopFlag && options.StopFlag->load(std::memory_order_relaxed);
}

// How many bytes the next chunk may have, honouring the injected fault.
qint64 ChunkLimit(qint64 written, qint64 wanted, bool &failNow) {
  failNow = false;
  const qint64 failAt = gFailAfterBytes.load();
  if (failAt < 0)
    return wanted;
  if (written >= failAt) {
    failNow = true;
    return 0;
  }
  return qMin(wanted, failAt - written);
}

bool WriteAllAt(int fd, const char *data, size_t size, qint64 offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, offset);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

// The result of one copy step: done, failed (errno set), or not usable here.
enum class Step { Done, Failed, Unsupported };

// Copies byte ranges of one file into the temporary file at the same
// offsets, by the cheapest means that works; remembers what it learnt.
class RangeCopier {
public:
  RangeCopier(int in, int out, qint64 total, const CopyOptions &options, bool direct,
              bool outDirect)
      : in_(in), out_(out), total_(total), options_(options), direct_(direct),
        outDirect_(outDirect), useRange_(!direct) {}

  // Copies [from, to); a source that ends early sets Shortened.
  Step Copy(qint64 from, qint64 to) {
    if (useRange_) {
      const Step step = CopyByRange(from, to);
      if (step != Step::Unsupported)
        return step;
      useRange_ = false;
    }
    return CopyByReadWrite(from, to);
  }

  qint64 Position = 0;
  bool Shortened = false;

private:
  void Report(qint64 position) {
    Position = position;
    if (options_.Progress)
      options_.Progress(total_, position);
  }

  Step CopyByRange(qint64 from, qint64 to) {
    loff_t inOffset = from;
    loff_t outOffset = from;
    while (inOffset < to) {
      if (StopRequested(options_)) {
        errno = ECANCELED;
        return Step::Failed;
      }
      bool failNow = false;
      const qint64 chunk = ChunkLimit(written_, qMin(kChunk, to - inOffset), failNow);
      if (failNow) {
        errno = EIO;
        return Step::Failed;
      }
      const ssize_t n =
          ::copy_file_range(in_, &inOffset, out_, &outOffset, static_cast<size_t>(chunk), 0);
      if (n < 0) {
        if (errno == EINTR)
          continue;
        // Only the first call tells whether the kernel can copy between these files.
        if (written_ == 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS ||
                              errno == EOPNOTSUPP || errno == EBADF))
          return Step::Unsupported;
        return Step::Failed;
      }
      if (n == 0) {
        Shortened = true;
        break;
      }
      written_ += n;
      Report(inOffset);
    }
    return Step::Done;
  }

  Step CopyByReadWrite(qint64 from, qint64 to) {
    char *data = ThreadBuffer(0);
    if (!data) {
      errno = ENOMEM;
      return Step::Failed;
    }
    qint64 offset = from;
    while (offset < to) {
      if (StopRequested(options_)) {
        errno = ECANCELED;
        return Step::Failed;
      }
      bool failNow = false;
      const qint64 limit = ChunkLimit(written_, qMin<qint64>(kBufferSize, to - offset), failNow);
      if (failNow) {
        errno = EIO;
        return Step::Failed;
      }
      // O_DIRECT reads need an aligned length; what is read beyond the
      // range is not written.
      const size_t want = direct_ ? kBufferSize : static_cast<size_t>(limit);
      ssize_t n = ::pread(in_, data, want, offset);
      if (n < 0) {
        if (errno == EINTR)
          continue;
        return Step::Failed;
      }
      if (n == 0) {
        Shortened = true;
        break;
      }
      n = static_cast<ssize_t>(qMin<qint64>(n, limit));
      if (outDirect_ && ((static_cast<size_t>(n) % kDirectAlign) != 0 ||
                         (static_cast<quint64>(offset) % kDirectAlign) != 0)) {
        // The unaligned tail of a file goes through the page cache.
        const int flags = ::fcntl(out_, F_GETFL);
        if (flags < 0 || ::fcntl(out_, F_SETFL, flags & ~O_DIRECT) < 0)
          return Step::Failed;
        outDirect_ = false;
      }
      if (!WriteAllAt(out_, data, static_cast<size_t>(n), offset))
        return Step::Failed;
      offset += n;
      written_ += n;
      Report(offset);
    }
    return Step::Done;
  }

  int in_, out_;
  qint64 total_;
  const CopyOptions &options_;
  bool direct_, outDirect_, useRange_;
  qint64 written_ = 0;
};

// Reads up to Size bytes at Offset (fewer only at the end of the file).
ssize_t ReadAt(int fd, char *data, size_t size, qint64 offset, size_t enough) {
  size_t done = 0;
  while (done < enough) {
    const ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<qint64>(done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    if (n == 0)
      break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// The copy holds the source's Total bytes: both read back through the
// descriptors the copy holds, a buffer at a time (whole aligned buffers, so
// descriptors open for direct I/O read as well).
bool SameContent(int in, int out, qint64 total) {
  char *a = ThreadBuffer(0);
  char *b = ThreadBuffer(1);
  if (!a || !b)
    return false;
  for (qint64 at = 0; at < total;) {
    const qint64 want = qMin<qint64>(kBufferSize, total - at);
    // Whole aligned blocks are asked for; the reading ends once the part
    // compared is there (a small file takes one read a side, not a second
    // one that finds its end).
    const size_t ask =
        qMin<size_t>(kBufferSize, (static_cast<size_t>(want) + 4095) & ~size_t(4095));
    const ssize_t n1 = ReadAt(in, a, ask, at, static_cast<size_t>(want));
    const ssize_t n2 = ReadAt(out, b, ask, at, static_cast<size_t>(want));
    if (n1 < want || n2 < want || std::memcmp(a, b, static_cast<size_t>(want)) != 0)
      return false;
    at += want;
  }
  return true;
}

// Copies the data of a file that has holes: only its data ranges, then
// the final size. Filesystems without hole support answer the whole file as
// one data range.
Step CopySparse(RangeCopier &copier, int in, int out, qint64 total) {
  qint64 position = 0;
  while (position < total) {
    const off_t data = ::lseek(in, position, SEEK_DATA);
    if (data < 0) {
      if (errno == ENXIO)
        break; // only a hole is left (or the file shrank: found by the check after)
      return Step::Failed;
    }
    off_t hole = ::lseek(in, data, SEEK_HOLE);
    if (hole < 0 || hole > total)
      hole = total;
    if (data >= total)
      break;
    const Step step = copier.Copy(data, hole);
    if (step != Step::Done)
      return step;
    if (copier.Shortened)
      return Step::Done;
    position = hole;
  }
  if (::ftruncate(out, total) != 0)
    return Step::Failed;
  return Step::Done;
}

// The user extended attributes (among them the archive bit) travel with the
// file. A destination without them (or one that refuses the namespace) gets
// the data without them; running out of space is an error.
bool CopyUserAttributes(int in, int out) {
  ssize_t size = ::flistxattr(in, nullptr, 0);
  if (size <= 0)
    return true;
  QByteArray names(static_cast<int>(size), '\0');
  size = ::flistxattr(in, names.data(), names.size());
  if (size < 0)
    return errno == ERANGE ? CopyUserAttributes(in, out) : true;
  QByteArray value;
  for (qsizetype at = 0; at < size;) {
    const char *name = names.constData() + at;
    at += static_cast<qsizetype>(std::strlen(name)) + 1;
    if (std::strncmp(name, "user.", 5) != 0)
      continue;
    const ssize_t length = ::fgetxattr(in, name, nullptr, 0);
    if (length < 0)
      continue;
    value.resize(static_cast<int>(length));
    const ssize_t got = ::fgetxattr(in, name, value.data(), value.size());
    if (got < 0)
      continue;
    if (::fsetxattr(out, name, value.constData(), static_cast<size_t>(got), 0) != 0) {
      if (errno == ENOTSUP || errno == EOPNOTSUPP || errno == EPERM)
        return true;
      return false;
    }
  }
  return true;
}

// The mode to give the copy after its owner was set: the special bits only
// when the copy has the source's owner and group, so a user's set-user-id
// file never becomes one of another user (root above all). Created is the
// copy's state as it was created (its owner and group).
mode_t ModeForCopy(int out, const struct stat &source, const struct stat &created, bool asRoot) {
  mode_t mode = source.st_mode & 07777;
  bool sameOwner = false;
  if (asRoot) {
    sameOwner = (created.st_uid == source.st_uid && created.st_gid == source.st_gid) ||
                ::fchown(out, source.st_uid, source.st_gid) == 0;
  } else {
    // Changing the group is allowed for a member of the source's group.
    const bool sameGroup = created.st_gid == source.st_gid ||
                           ::fchown(out, static_cast<uid_t>(-1), source.st_gid) == 0;
    sameOwner = sameGroup && created.st_uid == source.st_uid;
  }
  if (!sameOwner)
    mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
  return mode;
}

// Filesystem pairs between which a clone was refused as unsupported: the
// attempt is not repeated for every file of a run.
class CloneRefusals {
public:
  bool Known(dev_t in, dev_t out) const {
    const std::lock_guard<std::mutex> guard(mutex_);
    return refused_.count({in, out}) != 0;
  }
  void Note(dev_t in, dev_t out) {
    const std::lock_guard<std::mutex> guard(mutex_);
    refused_.insert({in, out});
  }

private:
  mutable std::mutex mutex_;
  std::set<std::pair<dev_t, dev_t>> refused_;
};

CloneRefusals &Refusals() {
  static CloneRefusals refusals;
  return refusals;
}

bool TryClone(int out, int in, dev_t inDev, dev_t outDev) {
  // Files of a run mostly go between the same two filesystems: the last
  // refusal this thread saw answers without the shared table's lock.
  thread_local std::pair<dev_t, dev_t> lastRefused{~dev_t(0), ~dev_t(0)};
  if (lastRefused == std::make_pair(inDev, outDev))
    return false;
  if (Refusals().Known(inDev, outDev)) {
    lastRefused = {inDev, outDev};
    return false;
  }
  if (::ioctl(out, FICLONE, in) == 0)
    return true;
  // Only answers that hold for the whole filesystem pair are remembered; a
  // refusal for one file (EINVAL, ETXTBSY, ...) is tried again next time.
  if (errno == EOPNOTSUPP || errno == ENOTTY || errno == EXDEV || errno == ENOSYS)
    Refusals().Note(inDev, outDev);
  return false;
}

// Local disk filesystems report write errors at fsync only, never when a
// descriptor is closed; network and FUSE filesystems may. The answer is
// kept for a few seconds per device number: a device number of an
// unmounted filesystem may come back for another one (a network mount takes
// the numbers tmpfs used), whose answer must not be an old one.
bool CloseMayReportErrors(int fd, dev_t dev) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kKept = std::chrono::seconds(5);
  struct Known {
    bool MayReport;
    Clock::time_point Asked;
  };
  static std::mutex mutex;
  static std::map<dev_t, Known> known;
  const Clock::time_point now = Clock::now();
  {
    const std::lock_guard<std::mutex> guard(mutex);
    const auto it = known.find(dev);
    if (it != known.end() && now - it->second.Asked < kKept)
      return it->second.MayReport;
  }
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0)
    return true;
  constexpr unsigned long kExt = 0xEF53;
  constexpr unsigned long kXfs = 0x58465342;
  constexpr unsigned long kTmpfs = 0x01021994;
  const unsigned long type = static_cast<unsigned long>(fs.f_type);
  const bool mayReport = type != kExt && type != kXfs && type != kTmpfs;
  const std::lock_guard<std::mutex> guard(mutex);
  known[dev] = Known{mayReport, now};
  return mayReport;
}

// The file read is the regular file found before it was opened (the same
// device and inode), unchanged since (size, modification and change time).
bool SourceChanged(int in, const struct stat &before, qint64 reached, bool shortened) {
  struct stat after {};
  if (::fstat(in, &after) != 0)
    return true;
  return shortened || reached != before.st_size || !S_ISREG(after.st_mode) ||
         !SameFileUnchanged(before, after);
}

// The caller's check of what the target name holds now; false (errno
// kErrorTargetChanged) when it refuses it.
bool TargetAccepted(int dir, const QByteArray &name, const CopyOptions &options) {
  if (!options.TargetCheck)
    return true;
  struct stat existing {};
  const bool exists = ::fstatat(dir, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
  if (options.TargetCheck(exists ? &existing : nullptr))
    return true;
  errno = exists && options.NoReplace ? kErrorTargetMade : kErrorTargetChanged;
  return false;
}

// Where a copy goes: the folder descriptor the names are relative to, the
// folder an unnamed file is made in (relative to it), the temporary names
// and the final name.
struct Target {
  int Dir = AT_FDCWD;
  QByteArray Folder;
  detail::TempNameFunc Names;
  QByteArray Name;
};

// The name Name of the folder Dir is on disk: its folder synced.
bool SyncFolderOf(int Dir, const QByteArray &Name) {
  const qsizetype slash = Name.lastIndexOf('/');
  if (slash < 0 && Dir != AT_FDCWD)
    return ::fsync(Dir) == 0;
  const QByteArray folder = slash < 0    ? QByteArray(".")
                            : slash == 0 ? QByteArray("/")
                                         : Name.left(slash);
  const int fd = ::openat(Dir, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

bool CopySymlink(int sourceDir, const QByteArray &source, const Target &dest, const struct stat &st,
                 const CopyOptions &options) {
  QByteArray target(static_cast<int>(qMax<qint64>(st.st_size, 255) + 1), '\0');
  for (;;) {
    const ssize_t n = ::readlinkat(sourceDir, source.constData(), target.data(), target.size());
    if (n < 0) {
      SetLastErrorFromErrno();
      return false;
    }
    if (n < target.size()) {
      target.truncate(static_cast<int>(n));
      break;
    }
    target.resize(target.size() * 2);
  }
  QByteArray tempName;
  const QByteArray written = gDamaged.load() ? target + '~' : target;
  TempNameLedger *const ledger = options.TempNames;
  for (int attempt = 0;; ++attempt) {
    tempName = dest.Names();
    if (ledger)
      ledger->Making(dest.Dir, tempName);
    if (::symlinkat(written.constData(), dest.Dir, tempName.constData()) == 0)
      break;
    const int error = errno;
    if (ledger)
      ledger->Gone(dest.Dir, tempName);
    if (error != EEXIST || attempt >= 100) {
      SetLastError(error);
      return false;
    }
  }
  if (::geteuid() == 0)
    ::fchownat(dest.Dir, tempName.constData(), st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  ::utimensat(dest.Dir, tempName.constData(), times, AT_SYMLINK_NOFOLLOW);
  if (options.Verified) {
    // A link is never followed: its text is what was copied.
    QByteArray copied(target.size() + 1, '\0');
    const ssize_t n =
        ::readlinkat(dest.Dir, tempName.constData(), copied.data(), size_t(copied.size()));
    *options.Verified = n == target.size() && copied.left(static_cast<int>(n)) == target;
  }
  const bool named = TargetAccepted(dest.Dir, dest.Name, options) &&
                     (options.NoReplace ? detail::RenameFileNoReplace(dest.Dir, tempName, dest.Name)
                                        : ::renameat(dest.Dir, tempName.constData(), dest.Dir,
                                                     dest.Name.constData()) == 0);
  if (!named) {
    SetLastError(errno == EEXIST && options.NoReplace ? kErrorTargetMade : errno);
    if (::unlinkat(dest.Dir, tempName.constData(), 0) == 0 && ledger)
      ledger->Gone(dest.Dir, tempName);
    return false;
  }
  if (ledger)
    ledger->Gone(dest.Dir, tempName);
  if (options.Durable && !SyncFolderOf(dest.Dir, dest.Name)) {
    SetLastErrorFromErrno();
    return false;
  }
  return true;
}

bool CopyInto(int SourceDir, const QByteArray &Source, const Target &Dest,
              const CopyOptions &Options);
// The copy of the regular file open as in (found as st), read from its start;
// direct when in was opened with O_DIRECT.
bool CopyOpened(int in, const struct stat &st, bool direct, const Target &Dest,
                const CopyOptions &Options);

} // namespace

void SetCopyFailAfterBytes(qint64 Bytes) {
  gFailAfterBytes.store(Bytes < 0 ? -1 : Bytes);
}

void SetKeepInPlaceFailAfter(int Changes) {
  gKeepFailAfter.store(Changes);
}

void SetCopyDamaged(bool Damaged) {
  gDamaged.store(Damaged);
}

bool SameFileUnchanged(const struct stat &Before, const struct stat &Now) {
  return Now.st_dev == Before.st_dev && Now.st_ino == Before.st_ino &&
         Now.st_size == Before.st_size && Now.st_mtim.tv_sec == Before.st_mtim.tv_sec &&
         Now.st_mtim.tv_nsec == Before.st_mtim.tv_nsec &&
         Now.st_ctim.tv_sec == Before.st_ctim.tv_sec &&
         Now.st_ctim.tv_nsec == Before.st_ctim.tv_nsec;
}

void SetBeforeSourceOpen(std::function<void(int Dir, const QByteArray &Name)> Hook) {
  gHasBeforeSourceOpen.store(false);
  BeforeSourceOpen() = std::move(Hook);
  gHasBeforeSourceOpen.store(static_cast<bool>(BeforeSourceOpen()));
}

bool IsCopyTempName(const char *Name) {
  return detail::MatchesTempPattern(Name, kCopyTempPrefix, kTempRandomChars, kTempAlphabet,
                                    kTempSuffix);
}

QByteArray NewStagedFolderName() {
  return QByteArray(kCopyTempPrefix) + detail::RandomChars(kTempRandomChars, kTempAlphabet) +
         kStagedSuffix;
}

bool IsStagedFolderName(const char *Name) {
  return detail::MatchesTempPattern(Name, kCopyTempPrefix, kTempRandomChars, kTempAlphabet,
                                    kStagedSuffix);
}

bool RemoveStaleStagedFolderAt(int DirFd, const QByteArray &Name, const LastingIdentity *Own) {
  if (!IsStagedFolderName(Name.constData())) {
    errno = EINVAL;
    return false;
  }
  // Locked by the run that stages it while that run lives.
  const int lock = detail::LockIfStale(DirFd, Name, true);
  if (lock < 0) {
    errno = EBUSY;
    return false;
  }
  Fd held(lock);
  // A run stages a folder of its own for the files of one folder: one that
  // holds a folder is somebody's data that merely looks like it, and stays.
  // (Its owner proves nothing: a run as root gives the folders it makes the
  // owner of their source folders, the staged one too.)
  struct stat folder {};
  if (::fstat(lock, &folder) != 0)
    return false;
  if (Own && !Own->Matches(LastingIdentityOf(lock))) {
    errno = ESTALE;
    return false;
  }
  const int listFd = ::openat(lock, ".", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  DIR *dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
  if (!dir) {
    if (listFd >= 0)
      ::close(listFd);
    return false;
  }
  std::vector<QByteArray> names;
  bool onlyFiles = true;
  while (const struct dirent *de = ::readdir(dir)) {
    const QByteArray name(de->d_name);
    if (name == "." || name == "..")
      continue;
    struct stat st {};
    if (de->d_type == DT_DIR ||
        (de->d_type == DT_UNKNOWN &&
         (::fstatat(lock, de->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)))) {
      onlyFiles = false;
      break;
    }
    names.push_back(name);
  }
  ::closedir(dir);
  if (!onlyFiles) {
    errno = ENOTEMPTY;
    return false;
  }
  for (const QByteArray &name : names)
    if (::unlinkat(lock, name.constData(), 0) != 0 && errno != ENOENT)
      return false;
  // The name still leads to the folder emptied (never to one put there
  // since, nor through a link).
  struct stat named {};
  if (::fstatat(DirFd, Name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
    return false;
  if (named.st_dev != folder.st_dev || named.st_ino != folder.st_ino) {
    errno = ESTALE;
    return false;
  }
  return ::unlinkat(DirFd, Name.constData(), AT_REMOVEDIR) == 0;
}

namespace {

// The process's umask, read without changing it (umask() would change it
// for every thread for a moment).
mode_t ProcessUmask() {
  static const mode_t mask = [] {
    mode_t value = 022;
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
      return value;
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof(buffer) - 1);
    ::close(fd);
    if (got <= 0)
      return value;
    buffer[got] = '\0';
    if (const char *line = std::strstr(buffer, "Umask:"))
      value = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8)) & 0777;
    return value;
  }();
  return mask;
}

} // namespace

struct NewFileAt::Data {
  detail::PendingFile File;
  detail::TempNameFunc Names;
  int DirFd = -1;
};

NewFileAt::NewFileAt() = default;

NewFileAt::~NewFileAt() {
  Discard();
}

bool NewFileAt::Open(int DirFd, const QByteArray &TempName) {
  Discard();
  d_ = std::make_unique<Data>();
  d_->DirFd = DirFd;
  // A temporary name longer than a name may be (the final name fits, its
  // ".tmp" does not) is never tried: the file takes one of the copies'
  // names from the start.
  const QByteArray lastPart = TempName.mid(TempName.lastIndexOf('/') + 1);
  d_->Names = [TempName, others = TempNamesIn(QByteArray()),
               first = !TempName.isEmpty() && lastPart.size() <= NAME_MAX]() mutable {
    if (!first)
      return others();
    first = false;
    return TempName;
  };
  if (!d_->File.Open(DirFd, QByteArray("."), d_->Names, 0666, true, TempName.isEmpty())) {
    const int error = errno;
    d_.reset();
    errno = error;
    return false;
  }
  // A named temporary file is made 0600; the finished file gets the mode
  // an unnamed one has.
  if (!d_->File.Unnamed())
    ::fchmod(d_->File.Fd(), 0666 & ~ProcessUmask());
  return true;
}

int NewFileAt::Fd() const {
  return d_ ? d_->File.Fd() : -1;
}

bool NewFileAt::Commit(const QByteArray &Name) {
  if (!d_) {
    errno = EBADF;
    return false;
  }
  int error = 0;
  struct stat st {};
  if (::fdatasync(d_->File.Fd()) != 0)
    error = errno;
  else if (::fstatat(d_->DirFd, Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           !S_ISREG(st.st_mode))
    error = kErrorNameTaken;
  else if (d_->File.Commit(Name)) {
    d_.reset();
    return true;
  } else
    error = errno;
  Discard();
  errno = error;
  return false;
}

void NewFileAt::Discard() {
  if (!d_)
    return;
  const int error = errno;
  d_->File.Discard();
  d_.reset();
  errno = error;
}

bool CopyFileTo(const QByteArray &Source, const QByteArray &Dest, const CopyOptions &Options) {
  if (Source.isEmpty() || Dest.isEmpty()) {
    SetLastError(ENOENT);
    return false;
  }
  const QByteArray folder = FolderOf(Dest);
  return CopyInto(AT_FDCWD, Source, Target{AT_FDCWD, folder, TempNamesIn(folder), Dest}, Options);
}

bool CopyFileAt(int SourceDir, const QByteArray &SourceName, int DestDir,
                const QByteArray &DestName, const CopyOptions &Options) {
  if (SourceName.isEmpty() || DestName.isEmpty() || DestName.contains('/')) {
    SetLastError(DestName.contains('/') ? EINVAL : ENOENT);
    return false;
  }
  return CopyInto(SourceDir, SourceName,
                  Target{DestDir, QByteArray("."), TempNamesIn(QByteArray()), DestName}, Options);
}

bool CopyOpenFileTo(int SourceFd, const QByteArray &Dest, const CopyOptions &Options) {
  if (SourceFd < 0 || Dest.isEmpty()) {
    SetLastError(SourceFd < 0 ? EBADF : ENOENT);
    return false;
  }
  struct stat st {};
  if (::fstat(SourceFd, &st) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    SetLastError(EINVAL);
    return false;
  }
  const QByteArray folder = FolderOf(Dest);
  return CopyOpened(SourceFd, st, false, Target{AT_FDCWD, folder, TempNamesIn(folder), Dest},
                    Options);
}

namespace {

// The names of the extended attributes of the file or folder open as Fd
// (none where its file system keeps none). False when they cannot be read.
bool AttributeNames(int Fd, std::vector<QByteArray> &Names) {
  Names.clear();
  // Most files have none, and a few short ones fit here at once.
  char small[1024];
  QByteArray large;
  const char *list = small;
  ssize_t size = ::flistxattr(Fd, small, sizeof small);
  for (int attempt = 0; size < 0 && errno == ERANGE && attempt < 4; ++attempt) {
    size = ::flistxattr(Fd, nullptr, 0);
    if (size < 0)
      break;
    large.resize(static_cast<qsizetype>(size) + 256);
    size = ::flistxattr(Fd, large.data(), static_cast<size_t>(large.size()));
    list = large.constData();
  }
  if (size < 0)
    return errno == ENOTSUP || errno == EOPNOTSUPP;
  for (ssize_t at = 0; at < size;) {
    const size_t length = ::strnlen(list + at, static_cast<size_t>(size - at));
    if (length > 0)
      Names.emplace_back(list + at, static_cast<qsizetype>(length));
    at += static_cast<ssize_t>(length) + 1;
  }
  return true;
}

bool IsUserAttribute(const QByteArray &Name) {
  return Name.startsWith("user.");
}

// The value of the attribute Name of the file open as Fd; false when it
// cannot be read.
bool AttributeValue(int Fd, const QByteArray &Name, QByteArray &Value) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t length = ::fgetxattr(Fd, Name.constData(), nullptr, 0);
    if (length < 0)
      return false;
    Value.resize(static_cast<qsizetype>(length));
    const ssize_t got =
        ::fgetxattr(Fd, Name.constData(), Value.data(), static_cast<size_t>(length));
    if (got >= 0) {
      Value.resize(static_cast<qsizetype>(got));
      return true;
    }
    if (errno != ERANGE)
      return false;
  }
  return false;
}

// The inode flags that a new file takes from its folder, or that hold a
// file against a change or mark it apart: where the file or its folder has
// one, a file kept in place might not end as a new copy would.
constexpr int kKeptFileFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL |
                               FS_IMMUTABLE_FL | FS_APPEND_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                               FS_NOCOMP_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_VERITY_FL |
                               FS_NOCOW_FL | FS_DAX_FL | FS_PROJINHERIT_FL;

// Whether the file or folder open as Fd has none of kKeptFileFlags (a file
// system without such flags has none).
bool HasNoKeptFlags(int Fd) {
  int flags = 0;
  if (::ioctl(Fd, FS_IOC_GETFLAGS, &flags) != 0)
    return errno == ENOTTY || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EINVAL;
  return (flags & kKeptFileFlags) == 0;
}

// Whether the process is in the group Gid (its effective group or one of
// its others), as the system judges who may give a file that group.
bool InGroup(gid_t Gid) {
  if (Gid == ::getegid())
    return true;
  static const std::vector<gid_t> groups = [] {
    std::vector<gid_t> found;
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
      found.resize(static_cast<size_t>(count));
      found.resize(static_cast<size_t>(std::max(0, ::getgroups(count, found.data()))));
    }
    return found;
  }();
  return std::find(groups.begin(), groups.end(), Gid) != groups.end();
}

// The process's effective user: asked once (a run never changes it).
uid_t EffectiveUser() {
  static const uid_t user = ::geteuid();
  return user;
}

// What a new file made in the folder open as Dir takes from it: whether it
// takes nothing beyond its own data (the folder has no attribute but a
// user's and none of kKeptFileFlags), and the group it gets where the
// process is not in the source's (the folder's with set-group-id, else the
// process's own). Packed into one number for PinnedFolder::NewFileTerms;
// -1 when the folder cannot be asked.
qint64 NewFileTermsOf(int Dir) {
  std::vector<QByteArray> names;
  struct stat folder {};
  if (!AttributeNames(Dir, names) || ::fstat(Dir, &folder) != 0)
    return -1;
  const bool nothing =
      HasNoKeptFlags(Dir) && std::all_of(names.begin(), names.end(), IsUserAttribute);
  const gid_t group = (folder.st_mode & S_ISGID) ? folder.st_gid : ::getegid();
  return (qint64(group) << 1) | (nothing ? 1 : 0);
}

// NewFileTermsOf for the folder of Dest, asked once while the caller holds
// the folder (CopyOptions::DestFolder).
qint64 NewFileTerms(const Target &Dest, const CopyOptions &Options) {
  if (!Options.DestFolder)
    return NewFileTermsOf(Dest.Dir);
  qint64 terms = Options.DestFolder->NewFileTerms();
  if (terms < 0) {
    terms = NewFileTermsOf(Dest.Dir);
    if (terms >= 0)
      Options.DestFolder->SetNewFileTerms(terms);
  }
  return terms;
}

// Whether the regular files open as In (direct when Direct) and Out hold
// the same Size bytes, read side by side through the thread's buffers: a
// small first block (two files that differ mostly do so near their start,
// and a difference found there costs little of a large file), then large
// ones, whole aligned blocks asked for (so a direct descriptor reads as
// well) and each read ending once the part compared is there.
bool SameBytesOf(int In, bool Direct, int Out, qint64 Size) {
  constexpr qint64 kFirstBlock = 64 * 1024;
  char *a = ThreadBuffer(0);
  char *b = ThreadBuffer(1);
  if (!a || !b)
    return false;
  for (qint64 at = 0; at < Size;) {
    const qint64 want = qMin<qint64>(at == 0 ? kFirstBlock : qint64(kBufferSize), Size - at);
    const size_t ask = (static_cast<size_t>(want) + kDirectAlign - 1) & ~(kDirectAlign - 1);
    const ssize_t n1 = ReadAt(In, a, Direct ? ask : size_t(want), at, size_t(want));
    const ssize_t n2 = ReadAt(Out, b, size_t(want), at, size_t(want));
    if (n1 < want || n2 < want || std::memcmp(a, b, static_cast<size_t>(want)) != 0)
      return false;
    at += want;
  }
  return true;
}

// Keeps Dest in place where it holds the bytes of the source open as In
// (direct when Direct, found as St at the moment Compared) already
// (CopyOptions::SameBytesStand): compared here, it is kept as it is and
// given what CopyOpened gives its new file. True when that is done; false
// sends the caller to the copy, with nothing given or only part of it (the
// bytes are the source's either way where SameBytesFound was told).
bool KeepSameFile(int In, const struct stat &St, bool Direct, const struct timespec &Compared,
                  const Target &Dest, const CopyOptions &Options) {
  // Opened as a source is: no link followed, no FIFO waited on, its access
  // time left alone (the copy gives it the source's).
  const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  Fd out(::openat(Dest.Dir, Dest.Name.constData(), flags | O_NOATIME));
  if (out.get() < 0 && errno == EPERM)
    out.reset(::openat(Dest.Dir, Dest.Name.constData(), flags));
  struct stat dest {};
  if (out.get() < 0 || ::fstat(out.get(), &dest) != 0 || !S_ISREG(dest.st_mode) ||
      dest.st_size != St.st_size)
    return false;
  // What was compared is what the file still is (someone who wrote to it
  // meanwhile has it as they left it): and the source's times show any
  // change of it since the moment the comparison began.
  struct stat compared {};
  if (!SameBytesOf(In, Direct, out.get(), St.st_size) || ::fstat(out.get(), &compared) != 0 ||
      !SameFileUnchanged(dest, compared) || !Options.SameBytesStand(In, St, Compared))
    return false;
  if (Options.SameBytesFound)
    Options.SameBytesFound(&dest);
  // A file with another name elsewhere keeps what it has there: the copy
  // only takes this name from it. A write-protected one the caller keeps
  // is the copy's to refuse.
  if (dest.st_nlink != 1 || (Options.KeepReadOnlyTarget && !(dest.st_mode & S_IWUSR)) ||
      (Options.TargetCheck && !Options.TargetCheck(&dest)))
    return false;
  // A new file gets no attributes but those the copy gives it and what its
  // folder hands down (a default access list, a label, inode flags): only
  // where neither this file nor its folder has any of those does keeping it
  // end as the copy does.
  const qint64 terms = NewFileTerms(Dest, Options);
  std::vector<QByteArray> destNames;
  std::vector<QByteArray> sourceNames;
  if (terms < 0 || !(terms & 1) || !AttributeNames(out.get(), destNames) ||
      !std::all_of(destNames.begin(), destNames.end(), IsUserAttribute) ||
      !AttributeNames(In, sourceNames) || !HasNoKeptFlags(out.get()))
    return false;
  // The owner and group the copy's new file ends with: the source's for
  // root; otherwise the process's own user, and the source's group where
  // the process is in it, else the group a new file gets in the folder.
  uid_t uid = St.st_uid;
  gid_t gid = St.st_gid;
  const bool root = EffectiveUser() == 0;
  if (!root) {
    uid = EffectiveUser();
    if (dest.st_uid != uid)
      return false;
    if (!InGroup(gid))
      gid = static_cast<gid_t>(terms >> 1);
  }
  // The user attributes become the source's: the others go, the source's
  // are set where they differ.
  // A step that fails once another has changed the file leaves it changed
  // only by this copy, still with the source's bytes: the caller learns how
  // it was left.
  int changes = 0;
  const auto changed = [&changes] {
    return ++changes != gKeepFailAfter.load() || (errno = EPERM, false);
  };
  const auto failed = [&] {
    struct stat left {};
    struct stat source {};
    if (changes > 0 && Options.SameBytesTouched && ::fstat(out.get(), &left) == 0 &&
        ::fstat(In, &source) == 0 && SameFileUnchanged(St, source))
      Options.SameBytesTouched(left);
    return false;
  };
  QByteArray value;
  QByteArray had;
  for (const QByteArray &name : destNames)
    if (std::find(sourceNames.begin(), sourceNames.end(), name) == sourceNames.end() &&
        (::fremovexattr(out.get(), name.constData()) != 0 || !changed()))
      return failed();
  for (const QByteArray &name : sourceNames) {
    if (!IsUserAttribute(name) || !AttributeValue(In, name, value))
      continue;
    const bool there = std::find(destNames.begin(), destNames.end(), name) != destNames.end();
    if (there && AttributeValue(out.get(), name, had) && had == value)
      continue;
    if (::fsetxattr(out.get(), name.constData(), value.constData(),
                    static_cast<size_t>(value.size()), 0) != 0 ||
        !changed())
      return failed();
  }
  // What the file has already is not given again: a quiet run changes
  // nothing of it. (A change of owner takes the set-id bits away.)
  struct stat now = dest;
  if ((dest.st_uid != uid || dest.st_gid != gid) &&
      (::fchown(out.get(), root ? uid : static_cast<uid_t>(-1), gid) != 0 || !changed() ||
       ::fstat(out.get(), &now) != 0))
    return failed();
  mode_t mode = St.st_mode & 07777;
  if (uid != St.st_uid || gid != St.st_gid)
    mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
  if ((now.st_mode & 07777) != mode && (::fchmod(out.get(), mode) != 0 || !changed()))
    return failed();
  const struct timespec times[2] = {St.st_atim, St.st_mtim};
  const auto same = [](const struct timespec &A, const struct timespec &B) {
    return A.tv_sec == B.tv_sec && A.tv_nsec == B.tv_nsec;
  };
  if ((!same(now.st_atim, St.st_atim) || !same(now.st_mtim, St.st_mtim)) &&
      (::futimens(out.get(), times) != 0 || !changed()))
    return failed();
  // The name still leads to the file given all this, and the source is
  // still what was compared.
  struct stat named {};
  struct stat source {};
  if (::fstatat(Dest.Dir, Dest.Name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      named.st_dev != dest.st_dev || named.st_ino != dest.st_ino || ::fstat(In, &source) != 0 ||
      !SameFileUnchanged(St, source))
    return false;
  if (Options.Progress)
    Options.Progress(St.st_size, St.st_size);
  if (Options.Verified)
    *Options.Verified = true;
  return true;
}

bool CopyInto(int SourceDir, const QByteArray &Source, const Target &Dest,
              const CopyOptions &Options) {
  // The moment a comparison with Dest begins: before the source is looked
  // at, so a change of it after that look would show in its times.
  struct timespec compared {};
  if (Options.SameBytesStand)
    ::clock_gettime(CLOCK_REALTIME, &compared);
  struct stat st {};
  if (::fstatat(SourceDir, Source.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  if (Options.SourceDetails)
    *Options.SourceDetails = st;
  if (S_ISLNK(st.st_mode))
    return CopySymlink(SourceDir, Source, Dest, st, Options);
  if (S_ISDIR(st.st_mode)) {
    SetLastError(EISDIR);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    // Sockets, FIFOs and devices are never copied (a FIFO would block here).
    SetLastError(kErrorSourceNotRegular);
    return false;
  }

  // The file found above is the one read: a file swapped in meanwhile is
  // found by its device and inode once it is open. It is opened without
  // waiting, so a FIFO put in its place never holds the run. Reading leaves
  // the source's access time as it was where the system allows (the
  // owner's files, or any file for root).
  if (gHasBeforeSourceOpen.load(std::memory_order_relaxed))
    BeforeSourceOpen()(SourceDir, Source);
  bool direct = Options.Unbuffered;
  const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  thread_local uid_t noAtimeRefusedFor = static_cast<uid_t>(-1);
  const bool noAtime = st.st_uid != noAtimeRefusedFor;
  Fd in(::openat(SourceDir, Source.constData(),
                 flags | (direct ? O_DIRECT : 0) | (noAtime ? O_NOATIME : 0)));
  if (in.get() < 0 && noAtime && errno == EPERM) {
    noAtimeRefusedFor = st.st_uid;
    in.reset(::openat(SourceDir, Source.constData(), flags | (direct ? O_DIRECT : 0)));
  }
  if (in.get() < 0 && direct && errno == EINVAL) {
    direct = false;
    in.reset(::openat(SourceDir, Source.constData(), flags));
  }
  if (in.get() < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  struct stat opened {};
  if (::fstat(in.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != st.st_dev ||
      opened.st_ino != st.st_ino) {
    SetLastError(kErrorSourceChanged);
    return false;
  }
  // A file that holds the source's bytes already keeps them.
  if (Options.SameBytesStand && !Options.NoReplace && !Options.NewFolder && Dest.Folder == "." &&
      !gDamaged.load()) {
    if (KeepSameFile(in.get(), st, direct, compared, Dest, Options))
      return true;
    // A source changed while it was compared or its file kept would fail
    // the copy: the copy starts again from the source as it is now, and
    // what was found no longer stands.
    struct stat now {};
    if (::fstat(in.get(), &now) == 0 && !SameFileUnchanged(st, now)) {
      if (Options.SameBytesFound)
        Options.SameBytesFound(nullptr);
      CopyOptions plain = Options;
      plain.SameBytesStand = nullptr;
      return CopyInto(SourceDir, Source, Dest, plain);
    }
  }
  return CopyOpened(in.get(), st, direct, Dest, Options);
}

bool CopyOpened(int in, const struct stat &st, bool direct, const Target &Dest,
                const CopyOptions &Options) {
  // An unnamed copy is created with the permission bits it will have, which
  // mostly spares a chmod; the owner may write it while it is in work (the
  // extended attributes are written through it). Where the umask took bits
  // away or the owner has no write bit, the mode is set at the end.
  detail::PendingFile out;
  out.SetLedger(Options.TempNames);
  const mode_t createMode = (st.st_mode & 0777) | S_IRUSR | S_IWUSR;
  // In a staged folder the copy takes its final name at once (the folder's
  // name is what is still to come); a name found taken there goes the
  // ordinary way, which replaces it only once the copy is complete.
  bool final = false;
  if (Options.NewFolder && !Dest.Name.contains('/')) {
    if (Options.TargetCheck && !Options.TargetCheck(nullptr)) {
      SetLastError(kErrorTargetChanged);
      return false;
    }
    final = out.OpenFinal(Dest.Dir, Dest.Name, createMode, Options.Verified != nullptr);
    if (!final && errno != EEXIST) {
      SetLastErrorFromErrno();
      return false;
    }
  }
  if (!final &&
      !out.Open(Dest.Dir, Dest.Folder, Dest.Names, createMode, Options.Verified != nullptr)) {
    SetLastErrorFromErrno();
    return false;
  }
  // The copy's owner, group and filesystem as created (the copy changes
  // none of them).
  struct stat created {};
  if (::fstat(out.Fd(), &created) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  if (!CloseMayReportErrors(out.Fd(), created.st_dev))
    out.SkipCloseCheck();
  // Where the destination filesystem has no O_DIRECT the copy reads direct
  // and writes buffered.
  bool outDirect = false;
  if (direct) {
    const int flags = ::fcntl(out.Fd(), F_GETFL);
    outDirect = flags >= 0 && ::fcntl(out.Fd(), F_SETFL, flags | O_DIRECT) == 0;
  }

  const qint64 total = st.st_size;
  RangeCopier copier(in, out.Fd(), total, Options, direct, outDirect);
  Step step = Step::Unsupported;
  if (StopRequested(Options)) {
    errno = ECANCELED;
    step = Step::Failed;
  }
  // A clone is all or nothing, so it is skipped where a fault is injected.
  if (step == Step::Unsupported && !direct && gFailAfterBytes.load() < 0 && total > 0 &&
      TryClone(out.Fd(), in, st.st_dev, created.st_dev)) {
    copier.Position = total;
    if (Options.Progress)
      Options.Progress(total, total);
    step = Step::Done;
  }
  // Fewer allocated blocks than the size means holes worth keeping.
  const bool sparse = static_cast<qint64>(st.st_blocks) * 512 < total;
  if (step == Step::Unsupported && sparse) {
    step = CopySparse(copier, in, out.Fd(), total);
    if (step == Step::Done && !copier.Shortened && copier.Position < total) {
      copier.Position = total; // the file ends with a hole
      if (Options.Progress)
        Options.Progress(total, total);
    }
  } else if (step == Step::Unsupported) {
    step = copier.Copy(0, total);
  }

  bool ok = step == Step::Done;
  if (ok && gDamaged.load() && total > 0) {
    for (const int fd : {in, out.Fd()})
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_DIRECT);
    char first = 0;
    ok = ::pread(in, &first, 1, 0) == 1;
    first = static_cast<char>(~first);
    ok = ok && ::pwrite(out.Fd(), &first, 1, 0) == 1;
  }
  // Read back before the check of the source, so a source that changes
  // while it is compared fails the copy rather than its comparison.
  if (ok && Options.Verified)
    *Options.Verified = !copier.Shortened && SameContent(in, out.Fd(), total);
  if (ok && SourceChanged(in, st, copier.Position, copier.Shortened)) {
    errno = kErrorSourceChanged;
    ok = false;
  }
  if (ok)
    ok = CopyUserAttributes(in, out.Fd());
  if (ok) {
    // The copy was made with the fs user id: 0 for root (unless a network
    // filesystem maps root to another user, who cannot give files away).
    const mode_t mode = ModeForCopy(out.Fd(), st, created, created.st_uid == 0);
    ok = (created.st_mode & 07777) == mode || ::fchmod(out.Fd(), mode) == 0;
  }
  if (ok) {
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ok = ::futimens(out.Fd(), times) == 0;
  }
  if (ok && Options.Durable)
    ok = ::fdatasync(out.Fd()) == 0;
  if (ok)
    ok = (final || TargetAccepted(Dest.Dir, Dest.Name, Options)) &&
         out.Commit(Dest.Name, Options.KeepReadOnlyTarget, Options.NoReplace);
  if (!ok) {
    SetLastErrorFromErrno();
    out.Discard();
    return false;
  }
  if (Options.Durable && !SyncFolderOf(Dest.Dir, Dest.Name)) {
    SetLastErrorFromErrno();
    return false;
  }
  return true;
}

} // namespace

} // namespace platform
