// The shared library's optional system functions on Linux.
#include "shared/system_bindings.h"

#include "platform/dynamic_library.h"
#include "platform/volumes.h"
#include "shared/paths_utils.h"

#include <QDir>
#include <QFile>

void *LoadLibraryNoErrorBox(const QString &FileName, unsigned ErrorMode, QString *ErrorText) {
  Q_UNUSED(ErrorMode);
  return platform::OpenLibrary(FileName, ErrorText);
}

QString GetTempDirectory() {
  return WithTrailingSlash(QDir::tempPath());
}

QString GetVolumeGuidName(const QString &MountPoint) {
  if (MountPoint.isEmpty() || !MountPoint.endsWith(QLatin1Char('/')))
    return {};
  return platform::VolumeIdentityOfMountPoint(QFile::encodeName(WithoutTrailingSlash(MountPoint)),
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
