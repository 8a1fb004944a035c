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

// Two blocks of the calling thread for comparing Size bytes: as large as
// Size (a block at most), kept for the thread's life and grown when a
// larger file comes, never cleared. A run compares file after file, and
// making and clearing two fresh megabytes for every small file cost more
// than reading it.
void ThreadBlocks(qint64 Size, char *&Block1, char *&Block2) {
  struct TBlocks {
    std::unique_ptr<char[]> Data[2];
    qint64 Size = 0;
  };
  thread_local TBlocks blocks;
  const qint64 want = std::clamp<qint64>(Size, 4096, kBlockSize);
  if (blocks.Size < want) {
    // new char[] leaves the bytes as they are: nothing is cleared.
    blocks.Data[0].reset(new char[static_cast<size_t>(want)]);
    blocks.Data[1].reset(new char[static_cast<size_t>(want)]);
    blocks.Size = want;
  }
  Block1 = blocks.Data[0].get();
  Block2 = blocks.Data[1].get();
}

// Reads Size bytes at Offset; fewer only at the end of the file, -1 on an
// error.
qint64 ReadAt(int Fd, char *Buffer, qint64 Size, qint64 Offset) {
  qint64 done = 0;
  while (done < Size) {
    const ssize_t n = ::pread(Fd, Buffer + done, static_cast<size_t>(Size - done), Offset + done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    if (n == 0)
      break;
    done += n;
  }
  return done;
}

class TReadFile {
public:
  // Opens the regular file Name: a link in its last part is not followed,
  // and a FIFO or device put in its place since it was looked at is opened
  // without waiting (and then found to be no regular file).
  explicit TReadFile(const QByteArray &Name) : FName(RawNameToString(Name)) {
    // by path: the comparison is handed whole names, and only reads; the
    // open follows no link in the last part and never waits on a FIFO.
    FFd = ::open(Name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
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
  // The sizes agree, so the reads stop at that size; a file that changed
  // length while it was read is not equal either.
  char *buffer1 = nullptr;
  char *buffer2 = nullptr;
  ThreadBlocks(left, buffer1, buffer2);
  while (left > 0) {
    const qint64 want = std::min(left, kBlockSize);
    const qint64 n1 = File1.Read(buffer1, want);
    const qint64 n2 = File2.Read(buffer2, want);
    if (n1 != want || n2 != want || std::memcmp(buffer1, buffer2, static_cast<size_t>(want)) != 0)
      return false;
    left -= want;
  }
  return true;
}

// What a compared name holds, looked at without following a link.
enum class TKind { Missing, Folder, File, Link, Other };

TKind KindOf(const QByteArray &Name) {
  struct stat st {};
  // by path: the comparison is handed whole names, and only looks (no link
  // in the last part is followed)
  if (::lstat(Name.constData(), &st) != 0)
    return TKind::Missing;
  if (S_ISDIR(st.st_mode))
    return TKind::Folder;
  if (S_ISLNK(st.st_mode))
    return TKind::Link;
  return S_ISREG(st.st_mode) ? TKind::File : TKind::Other;
}

// The text of the link Name; false when it cannot be read (it is gone).
bool LinkText(const QByteArray &Name, QByteArray &Text) {
  Text = QByteArray(256, '\0');
  for (;;) {
    // by path: the comparison is handed whole names, and only reads the
    // link's text
    const ssize_t n = ::readlink(Name.constData(), Text.data(), static_cast<size_t>(Text.size()));
    if (n < 0)
      return false;
    if (n < Text.size()) {
      Text.truncate(static_cast<qsizetype>(n));
      return true;
    }
    Text.resize(Text.size() * 2);
  }
}

} // namespace

bool FilesEqualByContent(const QString &FileName1, const QString &FileName2) {
  const QByteArray name1 = StringToRawName(FileName1);
  const QByteArray name2 = StringToRawName(FileName2);
  const TKind kind1 = KindOf(name1);
  const TKind kind2 = KindOf(name2);
  // A link is copied as a link, so its content is its text; what it leads
  // to is never opened (a FIFO there would hold the run forever, a device
  // would be read).
  if (kind1 == TKind::Link || kind2 == TKind::Link) {
    QByteArray text1, text2;
    return kind1 == kind2 && LinkText(name1, text1) && LinkText(name2, text2) && text1 == text2;
  }
  // FIFOs, sockets and devices are no files of a run: never opened.
  if (kind1 != TKind::File || kind2 != TKind::File)
    return false;
  TReadFile file1(name1);
  TReadFile file2(name2);
  return OpenFilesEqual(file1, file2);
}

bool FilesEqualByDigest(const QString &FileName1, const QString &FileName2) {
  // Two digests of whole files agree exactly when the bytes do; comparing
  // the bytes gives that answer without a collision case, reads each file
  // once and stops at the first difference, where a digest must read both
  // files to their end (and SHA-256 runs far below disk speed).
  return FilesEqualByContent(FileName1, FileName2);
}

bool OpenFilesSameBytes(int Fd1, int Fd2, qint64 Size) {
  char *block1 = nullptr;
  char *block2 = nullptr;
  ThreadBlocks(Size, block1, block2);
  for (qint64 at = 0; at < Size;) {
    const qint64 want = std::min(Size - at, kBlockSize);
    if (ReadAt(Fd1, block1, want, at) != want || ReadAt(Fd2, block2, want, at) != want ||
        std::memcmp(block1, block2, static_cast<size_t>(want)) != 0)
      return false;
    at += want;
  }
  return true;
}
