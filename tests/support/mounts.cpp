// Mount and loop-device guards for privileged tests.
#include "support/mounts.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace testsupport {

// Gives privileged tests real file systems to work on. LoopFilesystem::SetUp makes an image file,
// formats it, attaches it to a loop device and mounts that; TmpfsFolder mounts a tmpfs of its own
// or falls back to an existing one. Both mount through ScopedMount, which holds at most one mount
// at a time. The set-up steps depend on each other in order, and a failure returns false with its
// reason in Why, which must point to a string.
QString SystemTool(const QString &Name) {
  return QStandardPaths::findExecutable(Name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                               QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

int RunTool(const QString &Program, const QStringList &Arguments, QString *Output) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(Program, Arguments);
  if (!process.waitForStarted(testsupport::kWaitLimitMs))
    return -1;
  // No time limit: a slow machine must not turn into a failed set-up.
  process.waitForFinished(-1);
  // Trimmed because losetup ends the device name with a newline, which would otherwise become part
  // of the path.
  if (Output)
    *Output = QString::fromLocal8Bit(process.readAll()).trimmed();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool FillUp(const QString &Folder) {
  const QByteArray filler = QFile::encodeName(Folder + QStringLiteral("/filler"));
  const int fill = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fill < 0)
    return false;
  const QByteArray block(4096, 'f');
  while (::write(fill, block.constData(), block.size()) > 0) {
  }
  // Read before close, which may change errno. Only a full disk counts as success; a write that
  // stops on an I/O error gives false. The filler file stays, as it is what takes up the room.
  const bool full = errno == ENOSPC;
  ::close(fill);
  return full;
}

bool KeepRoom(const QString &File) {
  const int fd = ::open(QFile::encodeName(File).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  // Reserves the first 131072 bytes without changing the file's reported size; false where the
  // file system does not support it.
  const bool kept = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 128 * 1024) == 0;
  ::close(fd);
  return kept;
}

bool ScopedMount::Mount(const QByteArray &Source, const QByteArray &Target, const char *Type,
                        unsigned long Flags, const char *Data, QString *Why) {
  Release();
  if (::mount(Source.constData(), Target.constData(), Type, Flags, Data) != 0) {
    *Why = QStringLiteral("cannot mount %1 on %2: %3")
               .arg(QString::fromLocal8Bit(Source), QString::fromLocal8Bit(Target),
                    QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  // Noted only after success, so a failed mount leaves Release nothing to unmount.
  target_ = Target;
  return true;
}

bool ScopedMount::Bind(const QByteArray &From, const QByteArray &To, QString *Why) {
  return Mount(From, To, nullptr, MS_BIND, nullptr, Why);
}

void ScopedMount::Release() {
  if (target_.isEmpty())
    return;
  // A plain unmount fails while something still uses the mount; the lazy one then takes it out of
  // the folder tree at once and finishes when the last use ends.
  if (::umount2(target_.constData(), 0) != 0)
    ::umount2(target_.constData(), MNT_DETACH);
  target_.clear();
}

bool ScopedLoopDevice::Attach(const QString &Image, QString *Why) {
  Release();
  const QString losetup = SystemTool(QStringLiteral("losetup"));
  if (losetup.isEmpty()) {
    *Why = QStringLiteral("losetup (util-linux) is not installed");
    return false;
  }
  QString output;
  if (RunTool(losetup, {QStringLiteral("-f"), QStringLiteral("--show"), Image}, &output) != 0 ||
      !output.startsWith(QLatin1String("/dev/"))) {
    *Why = QStringLiteral("no free loop device: ") + output;
    return false;
  }
  device_ = output;
  return true;
}

void ScopedLoopDevice::Release() {
  if (device_.isEmpty())
    return;
  RunTool(SystemTool(QStringLiteral("losetup")), {QStringLiteral("-d"), device_});
  device_.clear();
}

bool LoopFilesystem::SetUp(const QString &Type, qint64 SizeBytes, const QString &Label,
                           QString *Why) {
  type_ = Type;
  if (::geteuid() != 0) {
    *Why = QStringLiteral("loop mounts need root");
    return false;
  }
  if (!QFile::exists(QStringLiteral("/dev/loop-control"))) {
    *Why = QStringLiteral("no loop devices (/dev/loop-control missing)");
    return false;
  }
  const QString mkfs = SystemTool(QStringLiteral("mkfs.") + Type);
  if (mkfs.isEmpty()) {
    *Why = QStringLiteral("mkfs.%1 is not installed").arg(Type);
    return false;
  }
  if (!dir_.isValid() || !QDir().mkpath(MountPoint())) {
    *Why = QStringLiteral("no temporary folder");
    return false;
  }
  const QString image = Image();
  {
    // The inner scope closes the image before mkfs opens it.
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(SizeBytes)) {
      *Why = QStringLiteral("cannot create the image file");
      return false;
    }
  }
  QStringList arguments;
  arguments << QStringLiteral("-q");
  // The force option: mkfs.btrfs spells it -f, the ext family -F. Every type other than btrfs gets
  // -F here.
  arguments << (Type == QLatin1String("btrfs") ? QStringLiteral("-f") : QStringLiteral("-F"));
  if (!Label.isEmpty())
    arguments << QStringLiteral("-L") << Label;
  arguments << image;
  QString output;
  if (RunTool(mkfs, arguments, &output) != 0) {
    *Why = QStringLiteral("mkfs.%1 failed: %2").arg(Type, output);
    return false;
  }
  if (!loop_.Attach(image, Why))
    return false;
  return MountAgain(Why);
}

// The loop device stays attached, so MountAgain can mount the same file system.
void LoopFilesystem::Unmount() {
  mount_.Release();
}

bool LoopFilesystem::MountAgain(QString *Why) {
  return mount_.Mount(QFile::encodeName(loop_.Device()), QFile::encodeName(MountPoint()),
                      QFile::encodeName(type_).constData(), 0, nullptr, Why);
}

bool LoopFilesystem::MountThroughAnotherDevice(QString *Why) {
  // Attached while the first device still is, so it cannot be the same.
  ScopedLoopDevice other;
  if (!other.Attach(Image(), Why))
    return false;
  mount_.Release();
  // With /dev/loop0 in use and /dev/loop1 just attached, loop_ now holds /dev/loop1, which
  // MountAgain mounts. A failed Attach returns before the first mount is touched.
  loop_.Swap(other);
  return MountAgain(Why);
}

bool LoopFilesystem::Remount(const char *Data, QString *Why) {
  // MS_REMOUNT finds the mount by its target, so source and type are null. No other flags are
  // passed, matching the 0 that MountAgain mounts with.
  if (::mount(nullptr, QFile::encodeName(MountPoint()).constData(), nullptr, MS_REMOUNT, Data) !=
      0) {
    *Why = QStringLiteral("cannot remount: ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  return true;
}

bool TmpfsFolder::SetUp(QString *Why) {
  const QString own = base_.filePath(QStringLiteral("tmpfs"));
  // The work folder is made after the mount, as one made earlier would be hidden beneath it. A
  // failed mount writes Why even if the fallback then succeeds, so Why counts only when the result
  // is false.
  if (::geteuid() == 0 && base_.isValid() && QDir().mkpath(own) &&
      mount_.Mount("kovra-test", QFile::encodeName(own), "tmpfs", 0, "size=64m", Why) &&
      QDir().mkpath(own + QStringLiteral("/work"))) {
    path_ = own + QStringLiteral("/work");
    return true;
  }
  struct statfs fs {};
  // The kernel is asked for the type, since a path alone does not prove a tmpfs.
  if (shm_.isValid() && ::statfs(QFile::encodeName(shm_.path()).constData(), &fs) == 0 &&
      fs.f_type == TMPFS_MAGIC) {
    path_ = shm_.path();
    return true;
  }
  *Why = QStringLiteral("no tmpfs: cannot mount one and /dev/shm is none");
  return false;
}

} // namespace testsupport
