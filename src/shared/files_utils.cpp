// Paths arrive as QString and become native bytes (StringToRawName) only at
// the system call, so a name read from the disk round-trips unchanged.
#include "shared/files_utils.h"

#include "platform/by_path.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
#include "platform/trash.h"
#include "shared/clock.h"
#include "shared/file_errors.h"
#include "shared/paths_utils.h"
#include "shared/worker_task.h"

#include <QDateTime>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

bool TFilesUtils::FileExists(const QString &Path) {
  struct stat st {};
  if (Path.isEmpty())
    return false;
  if (::lstat(StringToRawName(AddLongPathPrefix(Path)).constData(), &st) != 0) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  return true;
}

bool TFilesUtils::DeleteFile(const QString &Path, bool ToRecycleBin) {
  if (!FileExists(Path))
    return false;
  if (ToRecycleBin)
    return RecycleFile(Path);
  if (::unlink(StringToRawName(AddLongPathPrefix(Path)).constData()) != 0) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  return true;
}

bool TFilesUtils::CopyFile(const QString &Source, const QString &Dest) {
  if (!FileExists(Source))
    return false;
  return platform::CopyFileTo(StringToRawName(AddLongPathPrefix(Source)),
                              StringToRawName(AddLongPathPrefix(Dest)));
}

namespace {

std::mutex gBackgroundMutex;
// The background copy started last; guarded by gBackgroundMutex.
TWorkerTask gBackgroundCopy;

} // namespace

void TFilesUtils::CopyFileInBackground(const QString &Source, const QString &Dest) {
  const std::lock_guard<std::mutex> lock(gBackgroundMutex);
  // An earlier copy to the same name must not land after this one.
  gBackgroundCopy.WaitForFinished();
  // Non-blocking: a FIFO under the name must not stop the caller; only a
  // regular file is copied.
  const int fd = ::open(StringToRawName(AddLongPathPrefix(Source)).constData(),
                        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    return;
  const auto copy = [fd, dest = StringToRawName(AddLongPathPrefix(Dest))] {
    // A save that replaces the file while it is copied takes the old file's
    // last name, which changes its change time: the copy then takes it for
    // a file written meanwhile. What the descriptor reads is still the file
    // as it was opened, so the copy is made again (a few times at most,
    // should someone really write into it).
    for (int attempt = 0; attempt < 3; ++attempt)
      if (platform::CopyOpenFileTo(fd, dest) ||
          platform::LastError() != platform::kErrorSourceChanged)
        break;
    ::close(fd);
  };
  gBackgroundCopy = RunOnWorker(nullptr, copy, [] {});
  // Without a thread the copy is made here: it is a safety copy.
  if (gBackgroundCopy.Refused())
    copy();
}

bool TFilesUtils::MoveFileByCopy(const QString &Source, const QString &Dest) {
  return CopyFile(Source, Dest) && DeleteFile(Source, false);
}

TDateTime TFilesUtils::FileTimeToLocalDateTime(qint64 FileTime) {
  if (FileTime == 0)
    return 0;
  // Floor division keeps times before 1970 on the right millisecond.
  qint64 msecs = FileTime / 1000000;
  if (FileTime % 1000000 < 0)
    --msecs;
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
  if (!local.isValid())
    return Clock::Now();
  return DateTimeValue::FromQDateTime(local);
}

TDateTime TFilesUtils::GetFileModifiedTime(const QString &Path) {
  if (!FileExists(Path))
    return 0;
  struct stat st {};
  if (::lstat(StringToRawName(AddLongPathPrefix(Path)).constData(), &st) != 0) {
    platform::SetLastErrorFromErrno();
    return 0;
  }
  return FileTimeToLocalDateTime(static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL +
                                 st.st_mtim.tv_nsec);
}

bool RecycleFile(const QString &Path) {
  const QString path = RemoveLongPathPrefix(Path);
  if (path.isEmpty()) {
    platform::SetLastError(ENOENT);
    return false;
  }
  // A path that keeps an extended prefix has no trash to go to.
  if (TPathsUtils::HasExtendedPrefix(path)) {
    const QByteArray native = StringToRawName(path);
    struct stat st {};
    const bool folder = ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    if ((folder ? ::rmdir(native.constData()) : ::unlink(native.constData())) != 0) {
      platform::SetLastErrorFromErrno();
      return false;
    }
    return true;
  }
  return platform::MoveToTrash(StringToRawName(path));
}

bool TFilesUtils::ReadFileBytes(const QString &FileName, QByteArray &Bytes, bool *OpenFailed) {
  Bytes.clear();
  if (OpenFailed)
    *OpenFailed = false;
  const int fd = ::open(StringToRawName(FileName).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    platform::SetLastErrorFromErrno();
    if (OpenFailed)
      *OpenFailed = true;
    return false;
  }
  // A regular file is read straight into an array of its size: a large
  // file (the profile file) is not copied once more from a buffer. What
  // lies beyond that size, or a file of no known size, comes through the
  // buffer.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    Bytes.resize(static_cast<qsizetype>(st.st_size));
  qsizetype got = 0;
  char buffer[65536];
  for (;;) {
    const bool inPlace = got < Bytes.size();
    const ssize_t n = inPlace
                          ? ::read(fd, Bytes.data() + got, static_cast<size_t>(Bytes.size() - got))
                          : ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      if (!inPlace)
        Bytes.append(buffer, static_cast<qsizetype>(n));
      got += static_cast<qsizetype>(n);
      continue;
    }
    if (n == 0) {
      // A file that shrank since its size was taken ends where it ends.
      if (got == 0)
        Bytes.clear();
      else if (got < Bytes.size())
        Bytes.truncate(got);
      break;
    }
    if (errno == EINTR)
      continue;
    platform::SetLastErrorFromErrno();
    const int error = errno;
    ::close(fd);
    errno = error;
    Bytes.clear();
    return false;
  }
  ::close(fd);
  return true;
}

QByteArray TFilesUtils::ReadFileBytesOrRaise(const QString &FileName) {
  QByteArray bytes;
  bool openFailed = false;
  if (!ReadFileBytes(FileName, bytes, &openFailed))
    RaiseReadFailure(FileName, openFailed);
  return bytes;
}

void TFilesUtils::RaiseReadFailure(const QString &FileName, bool OpenFailed) {
  const QString reason = platform::SystemErrorText(platform::LastError());
  if (OpenFailed)
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, reason));
  throw EReadError(QStringLiteral("Error reading file \"%1\". %2").arg(FileName, reason));
}
