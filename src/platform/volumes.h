// Volumes as the rest of the suite sees them: the mounted filesystems that
// count as "drives", their drive type (numbered as profiles and settings
// store it), and their labels. Everything is read anew on each
// call (mounts come and go, labels change), the process's mount table aside
// while it is watched (mount_table.h); the mountinfo file, the sysfs root
// and the device folder are parameters so that tests can use fixture trees.
#pragma once

#include "platform/mount_table.h"

#include <QString>
#include <QVector>

namespace platform {

// Drive types, numbered as profiles and stored settings know them.
enum : int {
  kDriveUnknown = 0,
  kDriveNoRootDir = 1,
  kDriveRemovable = 2,
  kDriveFixed = 3,
  kDriveRemote = 4,
  kDriveCdRom = 5,
  kDriveRamDisk = 6,
  kDriveAllTypes = 7,
};

// Where volume facts are read from.
struct VolumeSources {
  QString MountInfoPath = QString::fromLatin1(kDefaultMountInfo);
  QString SysRoot = QStringLiteral("/sys");
  // The device folder: a mount source "/dev/x" is looked up as DevRoot + "/x",
  // labels made by udev lie in DevRoot + "/disk/by-label".
  QString DevRoot = QStringLiteral("/dev");
};

// The sources the shared volume helpers use: the system's unless a test has
// installed others (test_seams.h).
VolumeSources CurrentVolumeSources();

// Kernel and system filesystems that are never a drive (proc, sysfs, cgroup,
// devpts, ...), and everything mounted below /proc, /sys and /dev.
bool IsPseudoFilesystem(const MountEntry &Mount);
// Network filesystems (nfs, cifs, sshfs, 9p, ...).
bool IsRemoteFilesystem(const QByteArray &FsType);
// Whether the source is a device node; only such mounts are asked for labels
// (network and FUSE mounts can block when their peer is gone).
bool HasBlockDeviceSource(const MountEntry &Mount);

// The "logical drives": non-pseudo mounts in mountinfo order; where mounts
// are stacked on one mount point only the visible (last) one is kept.
QVector<MountEntry> ListDriveMounts(const VolumeSources &Sources);

// The drive type of one mount.
int DriveTypeOfMount(const MountEntry &Mount, const VolumeSources &Sources);

// The label of a mount with a block-device source: the udev link, else the
// FS_IOC_GETFSLABEL ioctl on the mount point, else libblkid. Empty when the
// volume has none or it cannot be read (the reason is the last error).
QString VolumeLabel(const MountEntry &Mount, const VolumeSources &Sources);

// Decodes the "\xHH" escapes udev writes into link names ("\x20" is a blank).
QString DecodeUdevName(const QByteArray &Name);

} // namespace platform
