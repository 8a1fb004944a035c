// Drives that are connected or removed. A "drive" is a mounted volume: a
// filesystem on a block device, mounted at its own root (bind mounts,
// tmpfs, FUSE and network mounts are no drives and report nothing). The
// notifier keeps the labels of the removable, optical and RAM drives, so it
// can still name a drive after it is gone.
#pragma once

#include "platform/volumes.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace platform {
class MountTableWatcher;
}
class TProfileList;

class TzkXDeviceChangeNotifier : public QObject {
  Q_OBJECT
public:
  explicit TzkXDeviceChangeNotifier(
      const platform::VolumeSources &Sources = platform::CurrentVolumeSources(),
      QObject *Parent = nullptr);
  ~TzkXDeviceChangeNotifier() override;

  // Watches the mount table; false when it cannot be read.
  bool Start();
  // Reads the mount table and reports what changed since the last reading
  // (the watcher calls it; tests call it after changing a fixture).
  void Refresh();
  // Rebuilds the table of removable, optical and RAM drives.
  void CreateVolumeMapping();
  // The stored label of a drive in the table; empty for any other.
  QString GetVolumeName(const QString &MountPoint);

signals:
  void OnDeviceMounted(const QString &MountPoint, const QString &DriveName);
  void OnDeviceUnmounted(const QString &MountPoint, const QString &DriveName);

private:
  QVector<platform::MountEntry> Volumes() const;

  platform::VolumeSources FSources;
  QVector<platform::MountEntry> FLast;
  QVector<QPair<QString, QString>> FDriveList; // mount point, label
  bool FVolumesMapped = false;
  std::unique_ptr<platform::MountTableWatcher> FWatcher;
};

// The profiles a newly connected drive runs: those set to run when their
// source (or destination) drive is connected, whose folder lies on the
// drive. On an optical drive a profile is left out when it would write to
// the disc: its destination is there, or it moves, exactly moves or
// synchronises from it.
QStringList ProfilesForConnectedDrive(
    const TProfileList &Profiles, const QString &MountPoint,
    const platform::VolumeSources &Sources = platform::CurrentVolumeSources());
