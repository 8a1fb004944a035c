// File comparison on native byte paths with plain POSIX reads: the hot path
// of a byte-comparing run, read sequentially in large blocks.
#include "engine/file_compare.h"

#include "platform/raw_names.h"

#include "shared/file_errors.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr qint64 kBlockSize = 1024 * 1024;

class TReadFile {
public:
  // Opens Name relative to Dir; with NoFollow a link in its last part is
  // not followed (the open fails).
  TReadFile(int Dir, const QByteArray &Name, bool NoFollow) : FName(RawNameToString(Name)) {
    FFd = ::openat(Dir, Name.constData(), O_RDONLY | O_CLOEXEC | (NoFollow ? O_NOFOLLOW : 0));
    if (FFd < 0)
      throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(FName, QString::fromLocal8Bit(std::strerror(errno))));
    ::posix_fadvise(FFd, 0, 0, POSIX_FADV_SEQUENTIAL);
  }
  ~TReadFile() { ::close(FFd); }
  TReadFile(const TReadFile &) = delete;
  TReadFile &operator=(const TReadFile &) = delete;

  // The size of a regular file; false for anything else.
  bool RegularSize(qint64 &Size) const {
    struct stat st {};
    if (::fstat(FFd, &st) != 0 || !S_ISREG(st.st_mode))
      return false;
    Size = st.st_size;
    return true;
  }

  // Fills Buffer as far as the file allows; the count read (0 at the end).
  qint64 Read(char *Buffer, qint64 Size) {
    qint64 done = 0;
    while (done < Size) {
      const ssize_t n = ::read(FFd, Buffer + done, static_cast<size_t>(Size - done));
      if (n < 0) {
        if (errno == EINTR)
          continue;
        throw EReadError(QStringLiteral("Read error on \"%1\". %2")
                             .arg(FName, QString::fromLocal8Bit(std::strerror(errno))));
      }
      if (n == 0)
        break;
      done += n;
    }
    return done;
  }

private:
  QString FName;
  int FFd = -1;
};

// Both files open; equal when they are regular files of the same size with
// the same bytes.
bool OpenFilesEqual(TReadFile &File1, TReadFile &File2) {
  qint64 left = 0;
  qint64 size2 = 0;
  if (!File1.RegularSize(left) || !File2.RegularSize(size2) || left != size2)
    return false;
  // Each thread keeps its two blocks for good: a run verifies file after
  // file, and clearing two fresh megabytes for every small file cost more
  // than reading it.
  thread_local const std::unique_ptr<char[]> buffer1(new char[kBlockSize]);
  thread_local const std::unique_ptr<char[]> buffer2(new char[kBlockSize]);
  // The sizes agree, so the reads stop at that size; a file that changed
  // length while it was read is not equal either.
  while (left > 0) {
    const qint64 want = std::min(left, kBlockSize);
    const qint64 n1 = File1.Read(buffer1.get(), want);
    const qint64 n2 = File2.Read(buffer2.get(), want);
    if (n1 != want || n2 != want ||
        std::memcmp(buffer1.get(), buffer2.get(), static_cast<size_t>(want)) != 0)
      return false;
    left -= want;
  }
  return true;
}

bool Exists(int Dir, const QByteArray &Name, bool NoFollow) {
  struct stat st {};
  return ::fstatat(Dir, Name.constData(), &st, NoFollow ? AT_SYMLINK_NOFOLLOW : 0) == 0 &&
         !S_ISDIR(st.st_mode);
}

} // namespace

bool FilesEqualByContent(const QString &FileName1, const QString &FileName2) {
  const QByteArray name1 = StringToRawName(FileName1);
  const QByteArray name2 = StringToRawName(FileName2);
  if (!Exists(AT_FDCWD, name1, false) || !Exists(AT_FDCWD, name2, false))
    return false;
  TReadFile file1(AT_FDCWD, name1, false);
  TReadFile file2(AT_FDCWD, name2, false);
  return OpenFilesEqual(file1, file2);
}

bool FilesEqualByDigest(const QString &FileName1, const QString &FileName2) {
  // Two digests of whole files agree exactly when the bytes do; comparing
  // the bytes gives that answer without a collision case, reads each file
  // once and stops at the first difference, where a digest must read both
  // files to their end (and SHA-256 runs far below disk speed).
  return FilesEqualByContent(FileName1, FileName2);
}
