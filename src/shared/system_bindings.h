// Optional system functions the shared library offers: the cluster helpers
// (Linux has no cluster shared volumes).
//
// Functions some systems bind at start but nothing of ours calls are not
// bound here; where their job comes up it is done as follows:
// - starting a process as another user with a password: not available (no
//   desktop-safe equivalent; elevation is never done, see "runas");
// - suspending the machine: the power layer's logind call;
// - alternate data streams: user extended attributes in the file layer;
// - a 64-bit tick count: QElapsedTimer (monotonic clock);
// - the image path of a process: readlink of /proc/<pid>/exe in the process layer.
#pragma once

#include <QString>

// Cluster shared volumes do not exist here: every query answers false.
bool ClusterIsPathOnSharedVolume(const QString &Path);
bool ClusterGetVolumePathName(const QString &FileName, QString &VolumePathName);
bool ClusterGetVolumeNameForVolumeMountPoint(const QString &VolumeMountPoint, QString &VolumeName);
