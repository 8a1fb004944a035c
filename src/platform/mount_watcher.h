// Notice of mounts that come and go. The kernel marks the mount table file
// readable with an exceptional condition whenever the table changes; one
// thread per watcher polls for it and calls back, and the caller reads the
// table anew and compares it with the one it had.
#pragma once

#include "platform/mount_table.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

namespace platform {

struct MountDiff {
  QVector<MountEntry> Added;
  QVector<MountEntry> Removed;
};

// The mounts of New that are not in Old and those of Old that are not in
// New; a mount is the same when its id, mount point and source match.
MountDiff DiffMounts(const QVector<MountEntry> &Old, const QVector<MountEntry> &New);

class MountTableWatcher {
public:
  // Changed runs on the watcher's thread after each change of the table.
  MountTableWatcher(const QString &MountInfoPath, std::function<void()> Changed);
  ~MountTableWatcher();
  MountTableWatcher(const MountTableWatcher &) = delete;
  MountTableWatcher &operator=(const MountTableWatcher &) = delete;

  // False (errno kept) when the file cannot be opened.
  bool Start();
  // Returns after the last call of Changed.
  void Stop();

private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

} // namespace platform
