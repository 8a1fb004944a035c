// The /proc scan behind the process list.
#include "platform/process_list.h"

#include "platform/last_error.h"
#include "platform/raw_names.h"

#include <QByteArray>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool IsPidName(const char *Name) {
  if (*Name == '\0')
    return false;
  for (const char *p = Name; *p != '\0'; ++p)
    if (*p < '0' || *p > '9')
      return false;
  return true;
}

} // namespace

QList<TProcessEntry> ListUserProcesses() {
  QList<TProcessEntry> result;
  DIR *proc = opendir("/proc");
  if (proc == nullptr) {
    SetLastErrorFromErrno();
    return result;
  }
  const uid_t me = geteuid();
  const int procFd = dirfd(proc);
  while (const dirent *entry = readdir(proc)) {
    if (!IsPidName(entry->d_name))
      continue;
    // /proc/<pid> belongs to the effective user of the process.
    struct stat info;
    if (fstatat(procFd, entry->d_name, &info, 0) != 0 || info.st_uid != me)
      continue;
    char target[PATH_MAX];
    const QByteArray link = QByteArray(entry->d_name) + "/exe";
    const ssize_t length = readlinkat(procFd, link.constData(), target, sizeof target - 1);
    if (length <= 0)
      continue;
    QByteArray path(target, static_cast<int>(length));
    // The kernel marks an executable that was replaced or removed since it
    // started; the program is still running under its name.
    static const QByteArray kDeleted = " (deleted)";
    if (path.endsWith(kDeleted))
      path.chop(kDeleted.size());
    const int slash = path.lastIndexOf('/');
    TProcessEntry process;
    process.Pid = QByteArray(entry->d_name).toLongLong();
    process.ExeName = RawNameToString(path.mid(slash + 1));
    process.ExePath = RawNameToString(path);
    result.append(process);
  }
  closedir(proc);
  return result;
}

bool RunsFile(const QString &Path) {
  struct stat running {};
  struct stat named {};
  // The link of this process leads to the file it runs, also one that was
  // replaced or removed since.
  return ::stat("/proc/self/exe", &running) == 0 &&
         ::stat(StringToRawName(Path).constData(), &named) == 0 && running.st_dev == named.st_dev &&
         running.st_ino == named.st_ino;
}

bool ProcessRuns(qint64 Pid) {
  if (Pid <= 0)
    return false;
  const QByteArray path = "/proc/" + QByteArray::number(Pid) + "/stat";
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  char text[512];
  const ssize_t length = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (length <= 0)
    return false;
  // "pid (name) state ...": the name may hold blanks and parentheses, so the
  // state follows the last ')'.
  const QByteArray stat(text, static_cast<int>(length));
  const qsizetype end = stat.lastIndexOf(')');
  if (end < 0 || end + 2 >= stat.size())
    return false;
  switch (stat.at(end + 2)) {
  case 'T': // stopped
  case 't': // stopped by a debugger
  case 'Z': // ended, not yet collected
  case 'X': // ending
    return false;
  default:
    return true;
  }
}

} // namespace platform
