// The mounted filesystems as the kernel lists them in mountinfo. The file is
// a parameter so tests can use fixtures. Mounts come and go, so the table is
// read anew on every call, except the process's own table while a watcher
// of it runs (mount_watcher.h, the main program's drive notifier): then the
// table is kept and read again only once the kernel has noted a change.
#pragma once

#include "platform/raw_names.h"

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

  // The mount point as text, without loss (raw_names.h).
  QString MountPointText() const { return RawNameToString(MountPoint); }
};

constexpr const char *kDefaultMountInfo = "/proc/self/mountinfo";

// Decodes the octal escapes of mountinfo fields ("\040" is a blank).
QByteArray DecodeMountField(const QByteArray &field);

// Parses mountinfo text; malformed lines are skipped.
QVector<MountEntry> ParseMountInfo(const QByteArray &text);

// Reads and parses a mountinfo file; an unreadable file gives an empty list.
// Safe on any thread.
QVector<MountEntry>
ReadMountTable(const QString &mountInfoPath = QString::fromLatin1(kDefaultMountInfo));

// The mount holding an absolute path: the entry with the longest mount point
// that is a whole-component prefix of the path (the last one wins where
// mounts are stacked). Returns -1 when none matches.
int FindMountOf(const QVector<MountEntry> &mounts, const QByteArray &absolutePath);

} // namespace platform
