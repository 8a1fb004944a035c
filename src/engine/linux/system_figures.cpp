// The system figures of the general helpers on Linux: free space by statvfs
// on the nearest folder that exists, memory from /proc/meminfo, the host and
// user names, this user's processes by the executable's base name, advisory
// locks, and where 7-Zip's library lies.
#include "engine/gen_functions.h"

#include "platform/process_list.h"
#include "platform/user_account.h"
#include "shared/diff_variables.h"
#include "shared/startup_state.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>

namespace {

// The value of one "Name:  123 kB" line of /proc/meminfo in bytes; -1 when missing.
qint64 MemInfoValue(const QByteArray &Name) {
  QFile file(QStringLiteral("/proc/meminfo"));
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  const QByteArray head = Name + ':';
  // Files of /proc report a size of 0, so the text is read whole, not by
  // lines up to an end that QFile believes it has already reached.
  for (const QByteArray &line : file.readAll().split('\n')) {
    if (!line.startsWith(head))
      continue;
    const QList<QByteArray> parts = line.mid(head.size()).simplified().split(' ');
    bool ok = false;
    const qint64 value = parts.value(0).toLongLong(&ok);
    if (!ok)
      return -1;
    return parts.value(1) == "kB" ? value * 1024 : value;
  }
  return -1;
}

} // namespace

qint64 TGenFunctions::GetDiskFreeSpace(const QString &Path, quint8 Kind) {
  if (Kind > 1 || Path.isEmpty())
    return 0;
  // A destination that does not exist yet lies on the volume of its nearest
  // existing parent.
  QString probe = QFileInfo(Path).absoluteFilePath();
  struct statvfs st {};
  while (::statvfs(QFile::encodeName(probe).constData(), &st) != 0) {
    const QString parent = QFileInfo(probe).path();
    if (parent == probe)
      return 0;
    probe = parent;
  }
  const long double bytes = Kind == 0 ? static_cast<long double>(st.f_bavail) * st.f_frsize
                                      : static_cast<long double>(st.f_blocks) * st.f_frsize;
  if (bytes <= 0)
    return 0;
  return bytes >= static_cast<long double>(LLONG_MAX) ? LLONG_MAX : static_cast<qint64>(bytes);
}

qint64 TGenFunctions::GetFreeMemory(bool InPercent) {
  const qint64 available = MemInfoValue("MemAvailable");
  if (!InPercent)
    return available > 0 ? available : 0;
  const qint64 total = MemInfoValue("MemTotal");
  if (total <= 0 || available < 0)
    return 0;
  return PercentClamped(total, available);
}

qint64 TGenFunctions::GetTotalMemory() {
  const qint64 total = MemInfoValue("MemTotal");
  return total > 0 ? total : 0;
}

QString TGenFunctions::GetUserName() {
  return platform::CurrentUserName();
}

QString TGenFunctions::GetComputerName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof(name) - 1) != 0)
    return QString();
  return QString::fromLocal8Bit(name);
}

bool TGenFunctions::ProcessExists(const QString &ExeName) {
  for (const platform::TProcessEntry &process : platform::ListUserProcesses())
    if (process.ExeName.compare(ExeName, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

bool TGenFunctions::IsFileLocked(const QString &FileName) {
  const int fd = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return true;
  // Linux has no mandatory locks; an advisory lock held elsewhere is the
  // nearest thing to a file another program keeps to itself.
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return locked;
}

QString TGenFunctions::Get7zDllPath() {
  const QString own = StartUpState().ProgramFolder + DiffVariables::SevenZipLibraryFileName;
  if (!StartUpState().ProgramFolder.isEmpty() && QFileInfo(own).isFile())
    return own;
  const QString system = DiffVariables::SevenZipSystemLibraryPath;
  if (QFileInfo(system).isFile())
    return system;
  return QString();
}

bool TGenFunctions::Is7zDllPresent() {
  return !Get7zDllPath().isEmpty();
}
