// Change notification for watched folders. All watches of the process share
// one kernel instance and one reader thread: the per-user limit of
// notification instances is far below the number of profiles a user may
// watch. Subfolders are watched as they appear. Reads are never reported
// (a backup reading its own source would otherwise trigger itself forever).
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

// What happened to an entry, numbered as the change records number them
// (1 added ... 5 new name of a rename).
enum class DirectoryChange : int {
  Added = 1,
  Removed = 2,
  Modified = 3,
  RenamedOld = 4,
  RenamedNew = 5
};

// The change filters, numbered as the stored watch options number them.
enum : quint32 {
  kWatchFileName = 1,
  kWatchDirName = 2,
  kWatchAttributes = 4,
  kWatchSize = 8,
  kWatchLastWrite = 16,
  kWatchLastAccess = 32, // accepted and never reported
  kWatchCreation = 64,
  kWatchSecurity = 256,
};

// The error code that reports notifications dropped for lack of room.
constexpr int kWatchOverflowCode = 1022;

// Receives the changes of one watch, on the hub's reader thread. A sink is
// never called again once RemoveDirectoryWatch has returned.
class DirectoryChangeSink {
public:
  virtual ~DirectoryChangeSink() = default;
  // Name is relative to the watched folder, raw bytes joined with "/".
  virtual void OnDirectoryChange(DirectoryChange Change, const QByteArray &Name) = 0;
  // Dropped notifications (kWatchOverflowCode), the watch limit (ENOSPC: the
  // watch keeps the folders it has), the watched folder gone (the watch
  // reports nothing more).
  virtual void OnDirectoryError(int Code, const QString &Text) = 0;
};

// Starts watching Folder (a native byte path) with the filter flags above.
// Returns a watch id above 0, or the negative errno when the folder itself
// cannot be watched (missing, not a folder, no rights). The folder is never
// created.
int AddDirectoryWatch(const QByteArray &Folder, bool WatchSubTree, quint32 Filter,
                      DirectoryChangeSink *Sink);
// Ends a watch; returns after the sink's last call.
void RemoveDirectoryWatch(int WatchId);
// Looks whether the watch's folder is still the folder it was set on. A
// folder removed while something holds it open (a shell standing in it, a
// program reading it) is reported gone only at the last close, so its
// removal may never be seen; here, when its path names no folder or
// another one, the watch ends as at the removal: the sink hears ENOENT.
void CheckDirectoryWatchRoot(int WatchId);

} // namespace platform
