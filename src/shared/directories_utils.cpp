// Folder operations on native byte paths. The write test really writes,
// because a mount may be read-only, full or owned by someone else, and only a
// created file proves that it takes data.
#include "shared/directories_utils.h"

#include "platform/by_path.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
#include "shared/files_utils.h"
#include "shared/paths_utils.h"
#include "shared/test_seams.h"

#include <QRandomGenerator>
#include <QVector>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

bool TDirectoriesUtils::IsDirectory(const QString &Path) {
  struct stat st {};
  if (Path.isEmpty() || ::stat(StringToRawName(AddLongPathPrefix(Path)).constData(), &st) != 0) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  return S_ISDIR(st.st_mode);
}

bool TDirectoriesUtils::IsDriveReady(const QString &Path) {
  struct statvfs sv {};
  if (Path.isEmpty() || ::statvfs(StringToRawName(Path).constData(), &sv) != 0) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  return true;
}

bool DeleteFolder(const QString &Path, bool ToRecycleBin) {
  if (!TDirectoriesUtils::IsDirectory(Path))
    return false;
  if (ToRecycleBin)
    return RecycleFile(Path);
  const QString path = RemoveLongPathPrefix(Path);
  if (TPathsUtils::HasExtendedPrefix(path)) {
    if (::rmdir(StringToRawName(path).constData()) != 0) {
      platform::SetLastErrorFromErrno();
      return false;
    }
    return true;
  }
  return platform::RemoveTree(StringToRawName(path));
}

bool IsDirectoryEmpty(const QString &Path, bool CheckExists) {
  if (CheckExists && !TDirectoriesUtils::IsDirectory(Path))
    return false;
  DIR *dir = ::opendir(StringToRawName(AddLongPathPrefix(Path)).constData());
  if (!dir) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  bool empty = true;
  while (const struct dirent *de = ::readdir(dir)) {
    const char *name = de->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
      continue;
    empty = false;
    break;
  }
  ::closedir(dir);
  return empty;
}

namespace {

std::function<bool(int)> &BeforeWriteProbe() {
  static std::function<bool(int)> hook;
  return hook;
}

// Whether a file can be made in the folder open as Dir: an unnamed file
// where the filesystem has them (nothing ever shows in the folder), else a
// file of a name nobody else uses, removed again through the same handle.
bool ProbeAt(int Dir) {
  const int unnamed = ::openat(Dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed >= 0) {
    ::close(unnamed);
    return true;
  }
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  for (int attempt = 0; attempt < 16; ++attempt) {
    const QByteArray name =
        ".kovra-probe-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    const int fd =
        ::openat(Dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlinkat(Dir, name.constData(), 0);
      return true;
    }
    if (errno != EEXIST)
      break;
  }
  platform::SetLastErrorFromErrno();
  return false;
}

} // namespace

void SetBeforeWriteProbe(std::function<bool(int Dir)> Hook) {
  BeforeWriteProbe() = std::move(Hook);
}

bool IsFolderWritable(const QString &Path) {
  if (Path.isEmpty())
    return false;
  QByteArray existing = WithoutTrailingSlash(StringToRawName(Path));
  if (existing.isEmpty())
    existing = "/";
  // The nearest folder that exists is opened once; the folders missing
  // below it are made, the probe made and everything removed again, each
  // relative to a folder held open: a folder swapped meanwhile never
  // leads the test elsewhere.
  QVector<QByteArray> missing;
  int top = -1;
  for (;;) {
    top = ::open(existing.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top >= 0)
      break;
    const int slash = existing.lastIndexOf('/');
    if (errno != ENOENT || slash < 0 || existing == "/") {
      platform::SetLastErrorFromErrno();
      return false;
    }
    missing.prepend(existing.mid(slash + 1));
    existing = slash == 0 ? QByteArray("/") : existing.left(slash);
  }
  struct stat before {};
  const bool timesKnown = ::fstat(top, &before) == 0;

  QVector<int> held{top};
  bool writable = true;
  for (const QByteArray &name : missing) {
    if (::mkdirat(held.back(), name.constData(), 0777) != 0) {
      platform::SetLastErrorFromErrno();
      writable = false;
      break;
    }
    const int sub =
        ::openat(held.back(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0) {
      platform::SetLastErrorFromErrno();
      ::unlinkat(held.back(), name.constData(), AT_REMOVEDIR);
      writable = false;
      break;
    }
    held.append(sub);
  }
  if (writable) {
    const auto &hook = BeforeWriteProbe();
    if (hook && !hook(held.back())) {
      platform::SetLastError(EROFS);
      writable = false;
    } else {
      writable = ProbeAt(held.back());
    }
  }
  // Removed again deepest first, only while still empty: anything put
  // there meanwhile stays.
  for (qsizetype i = held.size() - 1; i >= 1; --i) {
    ::close(held[i]);
    ::unlinkat(held[i - 1], missing[i - 1].constData(), AT_REMOVEDIR);
  }
  if (timesKnown) {
    // The change time cannot be set back; access and modification times can.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ::futimens(top, times);
  }
  ::close(top);
  return writable;
}
