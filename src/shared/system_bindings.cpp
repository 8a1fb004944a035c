// The shared library's optional system functions on Linux.
#include "shared/system_bindings.h"

#include "platform/dynamic_library.h"
#include "platform/volumes.h"

#include <QDir>
#include <QFile>

void *LoadLibraryNoErrorBox(const QString &FileName, unsigned ErrorMode, QString *ErrorText) {
  Q_UNUSED(ErrorMode);
  return platform::OpenLibrary(FileName, ErrorText);
}

QString GetTempDirectory() {
  QString folder = QDir::tempPath();
  if (!folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder;
}

QString GetVolumeGuidName(const QString &MountPoint) {
  if (MountPoint.isEmpty() || !MountPoint.endsWith(QLatin1Char('/')))
    return {};
  QString point = MountPoint;
  while (point.size() > 1 && point.endsWith(QLatin1Char('/')))
    point.chop(1);
  return platform::VolumeIdentityOfMountPoint(QFile::encodeName(point),
                                              platform::CurrentVolumeSources());
}

bool ClusterIsPathOnSharedVolume(const QString &Path) {
  Q_UNUSED(Path);
  return false;
}

bool ClusterGetVolumePathName(const QString &FileName, QString &VolumePathName) {
  Q_UNUSED(FileName);
  VolumePathName.clear();
  return false;
}

bool ClusterGetVolumeNameForVolumeMountPoint(const QString &VolumeMountPoint, QString &VolumeName) {
  Q_UNUSED(VolumeMountPoint);
  VolumeName.clear();
  return false;
}
