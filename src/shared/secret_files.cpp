// Decided by the file's name: the same name means the same content wherever
// the settings folder lies (per user or portable).
#include "shared/secret_files.h"

#include "shared/diff_variables.h"

#include <QFileInfo>

bool HoldsSecrets(const QString &FileName) {
  const QString name = QFileInfo(FileName).fileName();
  return name == DiffVariables::SettingsFileName || name == DiffVariables::ProfilesFileName ||
         name == DiffVariables::ProfilePresetsFileName ||
         name.endsWith(DiffVariables::ProfileExportExtension);
}

platform::TFileAccess FileAccessFor(const QString &FileName) {
  return HoldsSecrets(FileName) ? platform::TFileAccess::OwnerOnly
                                : platform::TFileAccess::KeepOrOwnerOnly;
}
