// The shared library's optional system functions on Linux.
#include "shared/system_bindings.h"

bool ClusterIsPathOnSharedVolume(const QString &Path) {
  Q_UNUSED(Path);
  return false;
}

// The output is emptied along with the false result, so a caller's variable keeps no earlier path.
bool ClusterGetVolumePathName(const QString &FileName, QString &VolumePathName) {
  Q_UNUSED(FileName);
  VolumePathName.clear();
  return false;
}

// VolumeName is cleared for the same reason.
bool ClusterGetVolumeNameForVolumeMountPoint(const QString &VolumeMountPoint, QString &VolumeName) {
  Q_UNUSED(VolumeMountPoint);
  VolumeName.clear();
  return false;
}
