#include "app/kept_commands.h"

#include "app/single_instance.h"
#include "platform/last_error.h"
#include "platform/lasting_identity.h"
#include "platform/raw_names.h"
#include "shared/diff_variables.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first line of a small file of the system, or "-" when it cannot be
// read (so two unreadable ones are the same, and never a known one).
QString FirstLineOf(const char *Path) {
  QFile file(QString::fromLatin1(Path));
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("-");
  const QString line = QString::fromLatin1(file.readLine(128)).trimmed();
  return line.isEmpty() || line.contains(QLatin1Char(' ')) ? QStringLiteral("-") : line;
}

const QString kKeptHead = QStringLiteral("kept ");

// The runtime folder's identity where the instance's folder is that
// folder; empty elsewhere, or where it cannot be read.
QString RuntimeFolderIdentity() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty() ||
      SingleInstanceFolder() != QDir(runtime).absolutePath() + QLatin1Char('/'))
    return QString();
  const int fd =
      ::open(StringToRawName(runtime).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return QString();
  const platform::LastingIdentity identity = platform::LastingIdentityOf(fd);
  ::close(fd);
  return identity.Known() ? QString::fromLatin1(identity.ToText()) : QString();
}

// The login the start belongs to (see KeptTextsStamp).
QString LoginKey() {
  const QString runtime = RuntimeFolderIdentity();
  if (!runtime.isEmpty())
    return QStringLiteral("run:") + runtime;
  return QStringLiteral("audit:") + FirstLineOf("/proc/self/sessionid");
}

// The line of a file at the kept file's name that is not read, by what
// lstat says of it; empty for one that may be read.
QString RefusalOfEntry(const struct stat &Entry, const QString &Path) {
  if (S_ISLNK(Entry.st_mode))
    return QString(GlobalVars::SysLogKeptFileIsALink).arg(Path);
  if (!S_ISREG(Entry.st_mode))
    return QString(GlobalVars::SysLogKeptFileNotRegular).arg(Path);
  if (Entry.st_uid != ::getuid())
    return QString(GlobalVars::SysLogKeptFileOtherOwner).arg(Path);
  if ((Entry.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return QString(GlobalVars::SysLogKeptFileOpenToOthers).arg(Path);
  return QString();
}

// Why commands kept at Kept (the file's time) are not carried out now;
// nothing when they are.
std::function<QString(const QString &)> RefusalOfTime(const struct timespec &Kept) {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const QString date = QDateTime::fromSecsSinceEpoch(Kept.tv_sec).toString(Qt::ISODate);
  // A file of a start that kept it a moment ago carries a time the kernel
  // read of a clock no later than the one read here.
  const bool ahead =
      Kept.tv_sec > now.tv_sec || (Kept.tv_sec == now.tv_sec && Kept.tv_nsec > now.tv_nsec);
  if (Kept.tv_sec <= 0 || ahead)
    return [date](const QString &Text) {
      return QString(GlobalVars::SysLogKeptCommandTimeUntrusted).arg(Text, date);
    };
  if (now.tv_sec - Kept.tv_sec > kKeptTextsLifeSeconds)
    return [date](const QString &Text) {
      return QString(GlobalVars::SysLogKeptCommandTooOld)
          .arg(Text, date, QString::number(kKeptTextsLifeSeconds / 3600));
    };
  return {};
}

} // namespace

QString KeptTextsStamp() {
  return kKeptHead + QStringLiteral("boot=") + FirstLineOf("/proc/sys/kernel/random/boot_id") +
         QStringLiteral(" session=") + LoginKey();
}

TKeptTexts TakeKeptTextsFile(const QString &Path, qint64 MaxBytes) {
  TKeptTexts kept;
  const QByteArray path = StringToRawName(Path);
  struct stat entry {};
  if (path.isEmpty() || ::lstat(path.constData(), &entry) != 0)
    return kept;
  kept.NotRead = RefusalOfEntry(entry, Path);
  QByteArray frames;
  struct stat opened {};
  if (kept.NotRead.isEmpty()) {
    // Never through a link, never waiting, and only the entry looked at.
    const int fd =
        ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0 && ::fstat(fd, &opened) != 0)
      error = errno;
    if (fd >= 0 && error == 0) {
      kept.NotRead = opened.st_dev == entry.st_dev && opened.st_ino == entry.st_ino
                         ? RefusalOfEntry(opened, Path)
                         : QString(GlobalVars::SysLogKeptFileNotRegular).arg(Path);
      if (kept.NotRead.isEmpty()) {
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
          frames = file.read(MaxBytes + 1);
        if (!file.isOpen() || file.error() != QFileDevice::NoError)
          error = EIO;
      }
    }
    if (error != 0)
      kept.NotRead =
          QString(GlobalVars::SysLogKeptFileUnreadable).arg(Path, platform::SystemErrorText(error));
    if (fd >= 0)
      ::close(fd);
  }
  ::unlink(path.constData());
  if (!kept.NotRead.isEmpty())
    return kept;

  DecodeHandOverFrames(frames, kept.Texts, DiffVariables::CopyDataIdentifier);
  const QString stamp = kept.Texts.isEmpty() || !kept.Texts.first().startsWith(kKeptHead)
                            ? QString()
                            : kept.Texts.takeFirst().trimmed();
  const QString own = KeptTextsStamp();
  if (stamp.isEmpty())
    kept.Refusal = [](const QString &Text) {
      return QString(GlobalVars::SysLogKeptCommandUnknownSession).arg(Text);
    };
  else if (stamp.section(QLatin1Char(' '), 1, 1) != own.section(QLatin1Char(' '), 1, 1))
    kept.Refusal = [](const QString &Text) {
      return QString(GlobalVars::SysLogKeptCommandOtherBoot).arg(Text);
    };
  else if (stamp.section(QLatin1Char(' '), 2) != own.section(QLatin1Char(' '), 2))
    kept.Refusal = [](const QString &Text) {
      return QString(GlobalVars::SysLogKeptCommandOtherSession).arg(Text);
    };
  else
    kept.Refusal = RefusalOfTime(opened.st_mtim);
  return kept;
}
