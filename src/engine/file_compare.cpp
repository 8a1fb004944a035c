// File comparison on native byte paths with plain POSIX reads: the hot path
// of a byte-comparing run, read sequentially in large blocks.
#include "engine/file_compare.h"

#include "engine/file_names.h"

#include "shared/file_errors.h"
#include "shared/hashing_utils.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr qint64 kBlockSize = 1024 * 1024;

// A regular file (links followed, as an open would) and its size.
bool StatFile(const QByteArray &Path, qint64 &Size) {
  struct stat st {};
  if (::stat(Path.constData(), &st) != 0 || S_ISDIR(st.st_mode))
    return false;
  Size = st.st_size;
  return true;
}

// Both files exist and have the same size.
bool SameSizeFiles(const QString &FileName1, const QString &FileName2) {
  qint64 size1 = 0, size2 = 0;
  return StatFile(StringToRawName(FileName1), size1) &&
         StatFile(StringToRawName(FileName2), size2) && size1 == size2;
}

class TReadFile {
public:
  explicit TReadFile(const QString &FileName) : FName(FileName) {
    FFd = ::open(StringToRawName(FileName).constData(), O_RDONLY | O_CLOEXEC);
    if (FFd < 0)
      throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(FileName, QString::fromLocal8Bit(std::strerror(errno))));
    ::posix_fadvise(FFd, 0, 0, POSIX_FADV_SEQUENTIAL);
  }
  ~TReadFile() { ::close(FFd); }
  TReadFile(const TReadFile &) = delete;
  TReadFile &operator=(const TReadFile &) = delete;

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

} // namespace

bool FilesEqualByContent(const QString &FileName1, const QString &FileName2) {
  if (!SameSizeFiles(FileName1, FileName2))
    return false;
  TReadFile file1(FileName1);
  TReadFile file2(FileName2);
  std::vector<char> buffer1(kBlockSize), buffer2(kBlockSize);
  for (;;) {
    const qint64 n1 = file1.Read(buffer1.data(), kBlockSize);
    const qint64 n2 = file2.Read(buffer2.data(), kBlockSize);
    // A file that changed length while it was read is not equal either.
    if (n1 != n2 || std::memcmp(buffer1.data(), buffer2.data(), static_cast<size_t>(n1)) != 0)
      return false;
    if (n1 == 0)
      return true;
  }
}

QString FileDigest(const QString &FileName) {
  qint64 size = 0;
  if (!StatFile(StringToRawName(FileName), size))
    return QString();
  return THashingUtils::GetFileSHA256(FileName);
}

bool FilesEqualByDigest(const QString &FileName1, const QString &FileName2) {
  // Two digests of whole files agree exactly when the bytes do; comparing
  // the bytes gives that answer without a collision case, reads each file
  // once and stops at the first difference, where a digest must read both
  // files to their end (and SHA-256 runs far below disk speed).
  return FilesEqualByContent(FileName1, FileName2);
}
