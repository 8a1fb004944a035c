// Linux form of the atomic save: mkostemp in the target's folder, write,
// fsync, rename, fsync of the folder. The temporary name starts with a dot so
// a half-written file left by a killed process is not taken for data.
#include "platform/atomic_file.h"

#include "platform/last_error.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<qint64> gFaultAfter{-1};

std::string ParentOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

bool MakeFolders(const std::string &folder) {
  if (folder.empty())
    return true;
  struct stat st;
  if (stat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      return true;
    errno = ENOTDIR;
    SetLastErrorFromErrno();
    return false;
  }
  const std::string parent = ParentOf(folder);
  if (parent != folder && !MakeFolders(parent))
    return false;
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    SetLastErrorFromErrno();
    return false;
  }
  return true;
}

// Writes everything, honouring the test fault; false with the last error set.
bool WriteAll(int fd, const QByteArray &data) {
  const qint64 faultAfter = gFaultAfter.load();
  qint64 done = 0;
  while (done < data.size()) {
    qint64 chunk = data.size() - done;
    if (faultAfter >= 0) {
      if (done >= faultAfter) {
        SetLastError(ENOSPC);
        return false;
      }
      chunk = std::min(chunk, faultAfter - done);
    }
    const ssize_t n = write(fd, data.constData() + done, static_cast<size_t>(chunk));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      SetLastErrorFromErrno();
      return false;
    }
    done += n;
  }
  if (faultAfter >= 0 && faultAfter <= data.size() && data.size() > 0) {
    SetLastError(ENOSPC);
    return false;
  }
  return true;
}

} // namespace

bool CreateFolderPath(const QString &Folder) {
  std::string native = QFile::encodeName(Folder).toStdString();
  while (native.size() > 1 && native.back() == '/')
    native.pop_back();
  return MakeFolders(native);
}

bool AtomicWriteFile(const QString &FileName, const QByteArray &Data) {
  std::string target = QFile::encodeName(FileName).toStdString();
  if (target.empty() || target.back() == '/') {
    SetLastError(EINVAL);
    return false;
  }
  // A data file kept as a symbolic link (a settings file in a synced folder)
  // stays a link: the file it points to is the one replaced.
  struct stat link;
  if (lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char *resolved = realpath(target.c_str(), nullptr)) {
      target = resolved;
      free(resolved);
    }
  }
  const std::string folder = ParentOf(target);
  if (!MakeFolders(folder))
    return false;

  mode_t mode = 0600;
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists)
    mode = old.st_mode & 07777;

  const auto slash = target.find_last_of('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp =
      (slash == std::string::npos ? std::string() : folder + "/") + "." + base + ".kvtmp-XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    SetLastErrorFromErrno();
    return false;
  }

  auto fail = [&](bool closeFd) {
    const int saved = LastError();
    if (closeFd)
      close(fd);
    unlink(temp.c_str());
    SetLastError(saved);
    return false;
  };

  if (fchmod(fd, mode) != 0) {
    SetLastErrorFromErrno();
    return fail(true);
  }
  // A file rewritten by root for its owner stays the owner's file.
  if (exists && geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0) &&
      fchown(fd, old.st_uid, old.st_gid) != 0) {
    SetLastErrorFromErrno();
    return fail(true);
  }
  if (!WriteAll(fd, Data))
    return fail(true);
  if (fsync(fd) != 0) {
    SetLastErrorFromErrno();
    return fail(true);
  }
  if (close(fd) != 0) {
    SetLastErrorFromErrno();
    return fail(false);
  }
  if (rename(temp.c_str(), target.c_str()) != 0) {
    SetLastErrorFromErrno();
    return fail(false);
  }
  // The rename itself is made durable by syncing the folder; filesystems that
  // cannot sync a folder still hold the new file, so a failure here is no
  // failure of the save.
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

bool AppendToFile(const QString &FileName, const QByteArray &Data) {
  const std::string target = QFile::encodeName(FileName).toStdString();
  if (!MakeFolders(ParentOf(target)))
    return false;
  const int fd = open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  qsizetype done = 0;
  while (done < Data.size()) {
    const ssize_t n = write(fd, Data.constData() + done, static_cast<size_t>(Data.size() - done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      SetLastErrorFromErrno();
      close(fd);
      return false;
    }
    done += n;
  }
  if (close(fd) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  return true;
}

void SetAtomicWriteFaultAfter(qint64 Bytes) {
  gFaultAfter = Bytes;
}

} // namespace platform
