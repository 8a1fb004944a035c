// Folder operations on native byte paths. The write test really writes,
// because a mount may be read-only, full or owned by someone else, and only a
// created file proves that it takes data.
#include "shared/directories_utils.h"

#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
#include "shared/files_utils.h"
#include "shared/paths_utils.h"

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

bool IsFolderWritable(const QString &Path) {
  if (Path.isEmpty())
    return false;
  const QByteArray folder = WithoutTrailingSlash(StringToRawName(Path));

  struct stat before {};
  const bool existed = ::stat(folder.constData(), &before) == 0;
  if (existed && !S_ISDIR(before.st_mode)) {
    platform::SetLastError(ENOTDIR);
    return false;
  }

  // Create the missing folders from the top down, remembering each one made.
  QVector<QByteArray> created;
  if (!existed) {
    QVector<QByteArray> missing;
    QByteArray probe = folder;
    struct stat st {};
    while (!probe.isEmpty() && probe != "/" && ::stat(probe.constData(), &st) != 0) {
      missing.prepend(probe);
      const int slash = probe.lastIndexOf('/');
      probe = slash <= 0 ? QByteArray(slash == 0 ? "/" : "") : probe.left(slash);
    }
    for (const QByteArray &part : missing) {
      if (::mkdir(part.constData(), 0777) != 0) {
        platform::SetLastErrorFromErrno();
        for (int i = created.size() - 1; i >= 0; --i)
          ::rmdir(created[i].constData());
        return false;
      }
      created.append(part);
    }
  }

  const QByteArray testFile = folder + (folder.endsWith('/') ? "" : "/") + "chk.tmp";
  const int fd = ::open(testFile.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const bool writable = fd >= 0;
  if (writable) {
    ::close(fd);
    ::unlink(testFile.constData());
  } else {
    platform::SetLastErrorFromErrno();
  }

  // rmdir removes only what is still empty: anything put there meanwhile stays.
  for (int i = created.size() - 1; i >= 0; --i)
    ::rmdir(created[i].constData());
  if (existed) {
    // The change time cannot be set back; access and modification times can.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ::utimensat(AT_FDCWD, folder.constData(), times, 0);
  }
  return writable;
}
