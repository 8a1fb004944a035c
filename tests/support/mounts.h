// Mounts and loop devices made by a test, each held by a guard object that
// undoes exactly what it made when it goes out of scope, also when an
// assertion ends the test early. Nothing else is ever unmounted or detached.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A system tool looked up in the sbin and bin folders; empty when missing.
QString SystemTool(const QString &Name);
// Runs a program without a shell; its exit code (-1 when it did not run or
// crashed). Standard output and errors go to Output.
int RunTool(const QString &Program, const QStringList &Arguments, QString *Output = nullptr);

// Fills the file system of Folder to the last byte with a file "filler"
// in it; true when the writes ended because the file system was full.
bool FillUp(const QString &Folder);
// Takes room for many more appended entries of the file File (its pages
// are taken now, its size stays), so that it can still be written once its
// file system is full; false when it cannot.
bool KeepRoom(const QString &File);

// One mount made by the test; unmounted by the destructor.
class ScopedMount {
public:
  ScopedMount() = default;
  ~ScopedMount() { Release(); }
  ScopedMount(const ScopedMount &) = delete;
  ScopedMount &operator=(const ScopedMount &) = delete;

  // mount(2); false with the reason in Why.
  bool Mount(const QByteArray &Source, const QByteArray &Target, const char *Type,
             unsigned long Flags, const char *Data, QString *Why);
  // A bind mount of From onto To.
  bool Bind(const QByteArray &From, const QByteArray &To, QString *Why);
  bool Mounted() const { return !target_.isEmpty(); }
  const QByteArray &Target() const { return target_; }
  // Unmounts now (lazily when the mount is busy).
  void Release();

private:
  QByteArray target_;
};

// One loop device attached by the test; detached by the destructor.
class ScopedLoopDevice {
public:
  ScopedLoopDevice() = default;
  ~ScopedLoopDevice() { Release(); }
  ScopedLoopDevice(const ScopedLoopDevice &) = delete;
  ScopedLoopDevice &operator=(const ScopedLoopDevice &) = delete;

  // Attaches a free loop device to the image (losetup -f --show).
  bool Attach(const QString &Image, QString *Why);
  const QString &Device() const { return device_; }
  void Release();
  // Trades devices with Other (each guard then detaches the other's).
  void Swap(ScopedLoopDevice &Other) { device_.swap(Other.device_); }

private:
  QString device_;
};

// A fresh filesystem in an image file on its own loop device, mounted in a
// temporary folder of its own. Taken down in reverse order by the
// destructor: unmount, detach, remove the folder.
class LoopFilesystem {
public:
  // Type "ext4" or "btrfs"; an empty Label gives none. False with the reason
  // in Why (root, loop devices, tools, the filesystem's kernel support).
  bool SetUp(const QString &Type, qint64 SizeBytes, const QString &Label, QString *Why);
  QString MountPoint() const { return dir_.filePath(QStringLiteral("mnt point")); }
  // The image file: what the file system wrote to its device is there.
  QString Image() const { return dir_.filePath(QStringLiteral("volume.img")); }
  const QString &Device() const { return loop_.Device(); }
  // Remounts with other options (for example "user_subvol_rm_allowed").
  bool Remount(const char *Data, QString *Why);
  // Unmounts the filesystem (the device stays) and mounts it again, as a
  // drive that is pulled out and plugged in.
  void Unmount();
  bool MountAgain(QString *Why);
  // Unmounts the filesystem and mounts it again through another loop
  // device of the same image, which gets another device number: as a drive
  // plugged in again in another order.
  bool MountThroughAnotherDevice(QString *Why);

private:
  QTemporaryDir dir_;
  ScopedLoopDevice loop_;
  ScopedMount mount_;
  QString type_;
};

// A folder on a tmpfs for one test (never the tmpfs's top folder): on a
// tmpfs of its own where the test may mount one, else a fresh folder in
// /dev/shm when that is a tmpfs.
class TmpfsFolder {
public:
  bool SetUp(QString *Why);
  const QString &Path() const { return path_; }

private:
  QTemporaryDir base_;
  ScopedMount mount_;
  QTemporaryDir shm_{QStringLiteral("/dev/shm/kovra-test-XXXXXX")};
  QString path_;
};

} // namespace testsupport
