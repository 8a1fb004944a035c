// Linux volume facts: mountinfo for the drives, sysfs for removable media,
// udev's by-label links, the label ioctl or libblkid for labels.
#include "platform/volumes.h"

#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/test_seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <blkid/blkid.h>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

namespace {

// Held for each access to gSources here, so a reader copies a complete set of paths even while
// another thread swaps it.
QMutex gSourcesLock;
VolumeSources gSources;

// Compared as whole names. tmpfs and ramfs are absent because DriveTypeOfMount reports them as RAM
// disks.
const char *const kPseudoTypes[] = {
    "proc",       "sysfs",    "devtmpfs",  "devpts", "cgroup",      "cgroup2",
    "securityfs", "debugfs",  "tracefs",   "pstore", "bpf",         "mqueue",
    "hugetlbfs",  "configfs", "fusectl",   "autofs", "binfmt_misc", "efivarfs",
    "rpc_pipefs", "nsfs",     "selinuxfs", "nfsd",   "rootfs",
};

// Also whole names, so "fuse.sshfs" needs its own entry beside "sshfs".
const char *const kRemoteTypes[] = {
    "nfs",        "nfs4",        "cifs",  "smb3", "smbfs",       "sshfs",
    "fuse.sshfs", "9p",          "afs",   "ceph", "glusterfs",   "fuse.glusterfs",
    "davfs",      "fuse.davfs2", "ncpfs", "coda", "fuse.rclone",
};

bool IsUnder(const QByteArray &Path, const char *Folder) {
  const QByteArray folder(Folder);
  // The slash is added before the prefix test, so "/dev/shm" is under "/dev" but "/devices" is
  // not.
  return Path == folder || Path.startsWith(folder + '/');
}

// The device node of a mount source inside the configured device folder.
QString DeviceNodePath(const MountEntry &Mount, const VolumeSources &Sources) {
  // Drops "/dev" and keeps the slash: "/dev/sdb1" with a DevRoot of "/tmp/dev" gives
  // "/tmp/dev/sdb1". The source must start with "/dev/", which callers establish through
  // HasBlockDeviceSource.
  return Sources.DevRoot + RawNameToString(Mount.Source.mid(4));
}

// The kernel's name of the block device behind a mount ("sdb1", "dm-0").
QString BlockDeviceName(const MountEntry &Mount, const VolumeSources &Sources) {
  const QString node = DeviceNodePath(Mount, Sources);
  // A source such as "/dev/mapper/home" is usually a link to "dm-0", and sysfs knows only the
  // latter name. The path is empty when the node does not exist; the source's own last part then
  // serves.
  const QString canonical = QFileInfo(node).canonicalFilePath();
  return QFileInfo(canonical.isEmpty() ? node : canonical).fileName();
}

QByteArray ReadSmallFile(const QString &Path) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  // Trimming removes the newline that ends a sysfs attribute, so callers can compare with a plain
  // "1".
  return file.read(64).trimmed();
}

// The sysfs folder of the block device, symlinks resolved ("" when absent).
QString SysBlockFolder(const MountEntry &Mount, const VolumeSources &Sources) {
  // By name first: btrfs and a few others show an anonymous device number in
  // mountinfo, but their source still names the real device.
  const QString byName =
      Sources.SysRoot + QStringLiteral("/class/block/") + BlockDeviceName(Mount, Sources);
  // The resolved path matters to IsRemovableBlockDevice, which reads the parent folder and the bus
  // names out of it.
  QString folder = QFileInfo(byName).canonicalFilePath();
  if (folder.isEmpty())
    folder = QFileInfo(Sources.SysRoot +
                       QStringLiteral("/dev/block/%1:%2").arg(Mount.Major).arg(Mount.Minor))
                 .canonicalFilePath();
  return folder;
}

bool IsRemovableBlockDevice(const MountEntry &Mount, const VolumeSources &Sources) {
  const QString folder = SysBlockFolder(Mount, Sources);
  if (folder.isEmpty())
    return false;
  // A partition carries no flag of its own: its disk is the parent folder.
  if (ReadSmallFile(folder + QStringLiteral("/removable")) == "1")
    return true;
  // For ".../block/sdb/sdb1" this reads ".../block/sdb/removable". Only a partition's folder holds
  // a "partition" file, so a whole disk never takes a flag from its parent.
  if (QFileInfo::exists(folder + QStringLiteral("/partition")) &&
      ReadSmallFile(QFileInfo(folder).absolutePath() + QStringLiteral("/removable")) == "1")
    return true;
  // USB hard disks commonly report 0 in "removable", so a path part such as "usb2" also counts as
  // removable.
  static const QRegularExpression usbBus(QStringLiteral("^usb[0-9]+$"));
  const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString &part : parts)
    if (usbBus.match(part).hasMatch())
      return true;
  return false;
}

QString LabelFromUdevLinks(const MountEntry &Mount, const VolumeSources &Sources) {
  const QDir links(Sources.DevRoot + QStringLiteral("/disk/by-label"));
  if (!links.exists())
    return {};
  // Both sides are compared fully resolved, so a source that is itself a link still matches its
  // label link.
  const QString device = QFileInfo(DeviceNodePath(Mount, Sources)).canonicalFilePath();
  if (device.isEmpty())
    return {};
  // The links lead to device nodes, which QDir lists only with QDir::System.
  const QStringList names = links.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &name : names)
    if (QFileInfo(links.filePath(name)).canonicalFilePath() == device)
      return DecodeUdevName(StringToRawName(name));
  return {};
}

// Asks the mounted filesystem itself; no rights needed. Only when the mount
// point really shows this mount's filesystem (it may be hidden by another).
bool LabelFromIoctl(const MountEntry &Mount, QString &Label) {
  struct stat st {};
  if (::stat(Mount.MountPoint.constData(), &st) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  // Returns without setting an error, since nothing failed; VolumeLabel goes on to blkid.
  if (st.st_dev != makedev(Mount.Major, Mount.Minor))
    return false;
  const int fd = ::open(Mount.MountPoint.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  char buffer[FSLABEL_MAX + 1] = {};
  const int rc = ::ioctl(fd, FS_IOC_GETFSLABEL, buffer);
  // Saved before close, which may change errno.
  if (rc != 0)
    SetLastErrorFromErrno();
  ::close(fd);
  if (rc != 0)
    return false;
  buffer[FSLABEL_MAX] = '\0';
  Label = QString::fromUtf8(buffer);
  // True for an empty label too: the filesystem has answered that it has none, and VolumeLabel
  // then does not probe the device.
  return true;
}

// Probes the device without blkid's cache (nothing is kept between calls).
QString LabelFromBlkid(const MountEntry &Mount, const VolumeSources &Sources) {
  const QByteArray node = StringToRawName(DeviceNodePath(Mount, Sources));
  blkid_probe probe = blkid_new_probe_from_filename(node.constData());
  if (!probe) {
    SetLastErrorFromErrno();
    return {};
  }
  QString label;
  blkid_probe_enable_superblocks(probe, 1);
  blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_LABEL);
  // Zero means one unambiguous result; nothing found, conflicting signatures or a read error leave
  // the label empty.
  if (blkid_do_safeprobe(probe) == 0) {
    const char *value = nullptr;
    size_t length = 0;
    if (blkid_probe_lookup_value(probe, "LABEL", &value, &length) == 0 && value)
      label = QString::fromUtf8(value);
  }
  // The value belongs to the probe, so it is copied into the label before this call.
  blkid_free_probe(probe);
  return label;
}

} // namespace

VolumeSources CurrentVolumeSources() {
  QMutexLocker lock(&gSourcesLock);
  return gSources;
}

ScopedVolumeSources::ScopedVolumeSources(const VolumeSources &Sources) {
  QMutexLocker lock(&gSourcesLock);
  Previous = gSources;
  gSources = Sources;
}

// Puts back what the constructor found, so nested scopes must end in reverse order of their
// creation.
ScopedVolumeSources::~ScopedVolumeSources() {
  QMutexLocker lock(&gSourcesLock);
  gSources = Previous;
}

bool IsPseudoFilesystem(const MountEntry &Mount) {
  for (const char *type : kPseudoTypes)
    if (Mount.FsType == type)
      return true;
  return IsUnder(Mount.MountPoint, "/proc") || IsUnder(Mount.MountPoint, "/sys") ||
         IsUnder(Mount.MountPoint, "/dev");
}

bool IsRemoteFilesystem(const QByteArray &FsType) {
  for (const char *type : kRemoteTypes)
    if (FsType == type)
      return true;
  return false;
}

bool HasBlockDeviceSource(const MountEntry &Mount) {
  return Mount.Source.startsWith("/dev/") && !IsRemoteFilesystem(Mount.FsType);
}

QVector<MountEntry> ListDriveMounts(const VolumeSources &Sources) {
  const QVector<MountEntry> all = ReadMountTable(Sources.MountInfoPath);
  QVector<MountEntry> result;
  for (int i = 0; i < all.size(); ++i) {
    if (IsPseudoFilesystem(all[i]))
      continue;
    bool hidden = false;
    // A later mount on the same point covers the earlier one, so of two entries for "/mnt" only
    // the second is kept. The search runs over the whole table, so a pseudo filesystem can hide a
    // drive too.
    for (int j = i + 1; j < all.size() && !hidden; ++j)
      hidden = all[j].MountPoint == all[i].MountPoint;
    if (!hidden)
      result.append(all[i]);
  }
  return result;
}

// The order of the tests decides: a tmpfs on "/dev/shm" is unknown rather than a RAM disk,
// "fuse.sshfs" is remote before the general FUSE test, and "/dev/sr0" is an optical drive before
// its removable flag is read.
int DriveTypeOfMount(const MountEntry &Mount, const VolumeSources &Sources) {
  if (IsPseudoFilesystem(Mount))
    return kDriveUnknown;
  if (Mount.FsType == "tmpfs" || Mount.FsType == "ramfs")
    return kDriveRamDisk;
  if (IsRemoteFilesystem(Mount.FsType))
    return kDriveRemote;
  if (Mount.FsType == "iso9660" || Mount.FsType == "udf" || Mount.Source.startsWith("/dev/sr"))
    return kDriveCdRom;
  if (HasBlockDeviceSource(Mount))
    return IsRemovableBlockDevice(Mount, Sources) ? kDriveRemovable : kDriveFixed;
  // A FUSE filesystem without a device may be anything (an archive, a cloud
  // store); other device-less ones (overlay, zfs) are local.
  if (Mount.FsType.startsWith("fuse"))
    return kDriveUnknown;
  return kDriveFixed;
}

QString VolumeLabel(const MountEntry &Mount, const VolumeSources &Sources) {
  if (!HasBlockDeviceSource(Mount))
    return {};
  QString label = LabelFromUdevLinks(Mount, Sources);
  if (!label.isEmpty())
    return label;
  if (LabelFromIoctl(Mount, label))
    return label;
  // Last because it opens the device node itself, which ordinary users often may not read.
  return LabelFromBlkid(Mount, Sources);
}

QString DecodeUdevName(const QByteArray &Name) {
  QByteArray out;
  out.reserve(Name.size());
  for (int i = 0; i < Name.size(); ++i) {
    // Needs all four characters of an escape: "My\x20Disk" becomes "My Disk", while a cut-off
    // "\x2" at the end is copied as it stands.
    if (Name[i] == '\\' && i + 3 < Name.size() && Name[i + 1] == 'x') {
      bool ok = false;
      const int value = Name.mid(i + 2, 2).toInt(&ok, 16);
      if (ok) {
        out.append(static_cast<char>(value));
        // With the loop's own step this passes the four characters of the escape.
        i += 3;
        continue;
      }
    }
    out.append(Name[i]);
  }
  // Converted only once all bytes are joined, since "\xc3\xa9" is two escapes but one letter.
  return QString::fromUtf8(out);
}

} // namespace platform
