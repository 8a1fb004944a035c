// The mounted filesystems as the kernel lists them in mountinfo. Read anew on
// every call (mounts come and go); the file is a parameter so tests can use
// fixtures.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace platform {

struct MountEntry {
  int MountId = 0;
  int ParentId = 0;
  unsigned Major = 0;
  unsigned Minor = 0;
  QByteArray Root;       // root of the mount within its filesystem
  QByteArray MountPoint; // absolute, escapes decoded
  QByteArray Options;    // per-mount options ("rw,nosuid,...")
  QByteArray FsType;     // "ext4", "btrfs", "fuse.sshfs", ...
  QByteArray Source;     // "/dev/sda1", "//server/share", "tmpfs", ...
  QByteArray SuperOptions;

  QString MountPointText() const { return QString::fromLocal8Bit(MountPoint); }
};

constexpr const char *kDefaultMountInfo = "/proc/self/mountinfo";

// Decodes the octal escapes of mountinfo fields ("\040" is a blank).
QByteArray DecodeMountField(const QByteArray &field);

// Parses mountinfo text; malformed lines are skipped.
QVector<MountEntry> ParseMountInfo(const QByteArray &text);

// Reads and parses a mountinfo file; an unreadable file gives an empty list.
QVector<MountEntry>
ReadMountTable(const QString &mountInfoPath = QString::fromLatin1(kDefaultMountInfo));

// The mount holding an absolute path: the entry with the longest mount point
// that is a whole-component prefix of the path (the last one wins where
// mounts are stacked). Returns -1 when none matches.
int FindMountOf(const QVector<MountEntry> &mounts, const QByteArray &absolutePath);

} // namespace platform
