// Linux copy routine: FICLONE where the filesystem shares extents, else
// copy_file_range in chunks (progress and stop between chunks), else
// read/write, which is also the path across filesystems (EXDEV). Unbuffered
// copies use O_DIRECT with aligned buffers and drop it where the filesystem
// refuses it (tmpfs) or for the unaligned tail of a file.
#include "platform/file_copy.h"

#include "platform/last_error.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<qint64> gFailAfterBytes{-1};

constexpr qint64 kChunk = 8 * 1024 * 1024;
constexpr size_t kDirectAlign = 4096;
constexpr size_t kBufferSize = 1024 * 1024;

// Closes a descriptor on every path out of a function.
class Fd {
public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd &) = delete;
  Fd &operator=(const Fd &) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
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

QByteArray RandomTempName(const QByteArray &folder) {
  static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray name = folder;
  if (!name.endsWith('/'))
    name.append('/');
  name.append(kCopyTempPrefix);
  for (int i = 0; i < 10; ++i)
    name.append(kAlphabet[QRandomGenerator::global()->bounded(36)]);
  name.append(".tmp");
  return name;
}

// Creates a new temporary file beside the target; O_EXCL keeps us off
// anything that is already there.
int CreateTempFile(const QByteArray &folder, int extraFlags, QByteArray &tempName) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = RandomTempName(folder);
    const int fd =
        ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | extraFlags, 0600);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  errno = EEXIST;
  return -1;
}

bool StopRequested(const CopyOptions &options) {
  return options.StopFlag && options.StopFlag->load(std::memory_order_relaxed);
}

// How many bytes the next chunk may have, honouring the injected fault.
qint64 ChunkLimit(qint64 copied, qint64 wanted, bool &failNow) {
  failNow = false;
  const qint64 failAt = gFailAfterBytes.load();
  if (failAt < 0)
    return wanted;
  if (copied >= failAt) {
    failNow = true;
    return 0;
  }
  return qMin(wanted, failAt - copied);
}

bool WriteAll(int fd, const char *data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The result of one copy strategy: done, failed (errno set), or not usable here.
enum class Step { Done, Failed, Unsupported };

Step CopyByRange(int in, int out, qint64 total, qint64 &copied, const CopyOptions &options) {
  while (copied < total) {
    if (StopRequested(options)) {
      errno = ECANCELED;
      return Step::Failed;
    }
    bool failNow = false;
    const qint64 chunk = ChunkLimit(copied, qMin(kChunk, total - copied), failNow);
    if (failNow) {
      errno = EIO;
      return Step::Failed;
    }
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(chunk), 0);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      // Only the first call tells whether the kernel can copy between these files.
      if (copied == 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS ||
                          errno == EOPNOTSUPP || errno == EBADF))
        return Step::Unsupported;
      return Step::Failed;
    }
    if (n == 0)
      break; // the source shrank while we copied
    copied += n;
    if (options.Progress)
      options.Progress(total, copied);
  }
  return Step::Done;
}

Step CopyByReadWrite(int in, int out, qint64 total, qint64 &copied, const CopyOptions &options,
                     bool direct) {
  void *raw = nullptr;
  if (::posix_memalign(&raw, kDirectAlign, kBufferSize) != 0) {
    errno = ENOMEM;
    return Step::Failed;
  }
  std::unique_ptr<void, decltype(&std::free)> buffer(raw, &std::free);
  char *data = static_cast<char *>(raw);
  bool outDirect = direct;
  for (;;) {
    if (StopRequested(options)) {
      errno = ECANCELED;
      return Step::Failed;
    }
    bool failNow = false;
    const qint64 limit = ChunkLimit(copied, static_cast<qint64>(kBufferSize), failNow);
    if (failNow) {
      errno = EIO;
      return Step::Failed;
    }
    // O_DIRECT reads need an aligned length; the injected limit may cut it.
    const size_t want = direct ? kBufferSize : static_cast<size_t>(limit);
    ssize_t n = ::read(in, data, want);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return Step::Failed;
    }
    if (n == 0)
      break;
    if (n > limit) {
      n = static_cast<ssize_t>(limit);
      if (::lseek(in, copied + n, SEEK_SET) < 0)
        return Step::Failed;
    }
    if (outDirect && (static_cast<size_t>(n) % kDirectAlign) != 0) {
      // The unaligned tail of a file goes through the page cache.
      const int flags = ::fcntl(out, F_GETFL);
      if (flags < 0 || ::fcntl(out, F_SETFL, flags & ~O_DIRECT) < 0)
        return Step::Failed;
      outDirect = false;
    }
    if (!WriteAll(out, data, static_cast<size_t>(n)))
      return Step::Failed;
    copied += n;
    if (options.Progress)
      options.Progress(qMax(total, copied), copied);
  }
  return Step::Done;
}

bool CopySymlink(const QByteArray &source, const QByteArray &dest, const struct stat &st) {
  QByteArray target(static_cast<int>(qMax<qint64>(st.st_size, 255) + 1), '\0');
  for (;;) {
    const ssize_t n = ::readlink(source.constData(), target.data(), target.size());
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
  const QByteArray folder = FolderOf(dest);
  QByteArray tempName;
  for (int attempt = 0;; ++attempt) {
    tempName = RandomTempName(folder);
    if (::symlink(target.constData(), tempName.constData()) == 0)
      break;
    if (errno != EEXIST || attempt >= 100) {
      SetLastErrorFromErrno();
      return false;
    }
  }
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  ::utimensat(AT_FDCWD, tempName.constData(), times, AT_SYMLINK_NOFOLLOW);
  if (::rename(tempName.constData(), dest.constData()) != 0) {
    SetLastErrorFromErrno();
    ::unlink(tempName.constData());
    return false;
  }
  return true;
}

} // namespace

void SetCopyFailAfterBytes(qint64 Bytes) {
  gFailAfterBytes.store(Bytes < 0 ? -1 : Bytes);
}

bool CopyFileTo(const QByteArray &Source, const QByteArray &Dest, const CopyOptions &Options) {
  struct stat st {};
  if (Source.isEmpty() || Dest.isEmpty()) {
    SetLastError(ENOENT);
    return false;
  }
  if (::lstat(Source.constData(), &st) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  if (S_ISLNK(st.st_mode))
    return CopySymlink(Source, Dest, st);
  if (S_ISDIR(st.st_mode)) {
    SetLastError(EISDIR);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    // Sockets, FIFOs and devices are never copied (a FIFO would block here).
    SetLastError(EINVAL);
    return false;
  }

  bool direct = Options.Unbuffered;
  Fd in(::open(Source.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (direct ? O_DIRECT : 0)));
  if (in.get() < 0 && direct && errno == EINVAL) {
    direct = false;
    in.reset(::open(Source.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  }
  if (in.get() < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    SetLastError(S_ISREG(st.st_mode) ? errno : EINVAL);
    return false;
  }

  const QByteArray folder = FolderOf(Dest);
  QByteArray tempName;
  Fd out(CreateTempFile(folder, direct ? O_DIRECT : 0, tempName));
  if (out.get() < 0 && direct && errno == EINVAL) {
    // The destination filesystem has no O_DIRECT: read direct, write buffered.
    out.reset(CreateTempFile(folder, 0, tempName));
  }
  if (out.get() < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  const bool outDirect = (::fcntl(out.get(), F_GETFL) & O_DIRECT) != 0;

  const qint64 total = st.st_size;
  qint64 copied = 0;
  Step step = Step::Unsupported;
  if (StopRequested(Options)) {
    errno = ECANCELED;
    step = Step::Failed;
  }
  // A clone is all or nothing, so it is skipped where a fault is injected.
  if (step == Step::Unsupported && !direct && gFailAfterBytes.load() < 0 && total > 0 &&
      ::ioctl(out.get(), FICLONE, in.get()) == 0) {
    copied = total;
    if (Options.Progress)
      Options.Progress(total, copied);
    step = Step::Done;
  }
  if (step == Step::Unsupported && !direct)
    step = CopyByRange(in.get(), out.get(), total, copied, Options);
  if (step == Step::Unsupported)
    step = CopyByReadWrite(in.get(), out.get(), total, copied, Options, outDirect);

  bool ok = step == Step::Done;
  if (ok)
    ok = ::fchmod(out.get(), st.st_mode & 07777) == 0;
  if (ok) {
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ok = ::futimens(out.get(), times) == 0;
  }
  if (ok)
    ok = ::close(out.release()) == 0;
  if (ok)
    ok = ::rename(tempName.constData(), Dest.constData()) == 0;
  if (!ok) {
    SetLastErrorFromErrno();
    out.reset();
    ::unlink(tempName.constData());
    return false;
  }
  return true;
}

} // namespace platform
