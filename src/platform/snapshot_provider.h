// Point-in-time snapshots of the filesystem that holds a backup source. A
// provider says whether a path can be snapshotted, makes a read-only
// snapshot of the volume root, and releases only the snapshots it made.
// The shadow-copy requester reaches providers through its backup-components
// adapter; the btrfs provider is the one real implementation.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

namespace platform {

struct SnapshotProbe {
  bool Usable = false;
  // Why no snapshot can be made (empty when usable).
  QString Reason;
  // The root of what a snapshot covers (a btrfs subvolume root), no trailing "/".
  QString VolumeRoot;
};

struct SnapshotInfo {
  QString Id;
  QString VolumeRoot;
  // Where the snapshot's files are readable, no trailing "/".
  QString SnapshotRoot;
  // The folder holding the snapshot inside the volume; a listing of the
  // live volume skips it while the snapshot exists. Empty when outside.
  QString StorageFolder;
  QDateTime CreatedAt; // UTC
};

class ISnapshotProvider {
public:
  virtual ~ISnapshotProvider() = default;
  virtual QString Name() const = 0;
  virtual SnapshotProbe Probe(const QString &path) = 0;
  // Snapshots the volume root; on failure records the thread's last error
  // (ENOSPC when storage ran out) and fills error.
  virtual bool Create(const QString &volumeRoot, SnapshotInfo &snapshot, QString &error) = 0;
  // Releases a snapshot this provider made; other ids are refused (ENOENT).
  virtual bool Release(const QString &id, QString &error) = 0;
  // Releases the snapshots of ours that a killed run left in the volume of
  // path (those no live provider holds); answers how many went.
  virtual int ReleaseStale(const QString &path) {
    Q_UNUSED(path);
    return 0;
  }
  // The snapshots this provider made and has not released yet.
  virtual QVector<SnapshotInfo> ListOwn() const = 0;
};

// The folder our snapshots are kept in, directly in the root of the btrfs
// subvolume they are snapshots of.
constexpr const char *kSnapshotStorageName = ".kovra-snapshots";
// Name, an entry of the folder Parent (a native path), is our snapshot
// folder: exactly that name, directly in the root of a btrfs subvolume, and
// holding our snapshots (and their lock files) and nothing else. A folder of
// that name holding other things, or nothing, is the user's.
bool IsSnapshotStorageFolder(const QByteArray &Parent, QByteArrayView Name);

// Runs a program with an argument list (never through a shell); answers the
// exit code, -1 when it could not run. Output and errors go to output.
using CommandRunner =
    std::function<int(const QString &program, const QStringList &arguments, QString &output)>;
CommandRunner DefaultCommandRunner();

// The "btrfs" tool, or empty when it is not installed.
QString FindBtrfsTool();
// A snapshot tool is installed on this machine.
bool IsSnapshotToolInstalled();

// Answers every probe with "not usable" and the given reason.
std::unique_ptr<ISnapshotProvider> CreateUnavailableSnapshotProvider(const QString &reason);
// Read-only btrfs snapshots placed in "<subvolume root>/.kovra-snapshots/<id>".
std::unique_ptr<ISnapshotProvider>
CreateBtrfsSnapshotProvider(CommandRunner runner = DefaultCommandRunner());
// The provider for the filesystem of a path: btrfs where the path lies on
// btrfs and the tool exists, else the unavailable one with the reason.
std::unique_ptr<ISnapshotProvider> CreateSnapshotProviderFor(const QString &path);

} // namespace platform
