// A plain copy profile for whole-run tests: every file of the source tree,
// compared by modification date, with its run log on. Header-only, for the
// suites that link the profile store.
#pragma once

#include "store/profile_data.h"

#include <memory>

namespace testsupport {

inline std::unique_ptr<TProfileData> NewCopyProfile(const QString &Name, const QString &Source,
                                                    const QString &Destination) {
  auto p = std::make_unique<TProfileData>();
  p->SetProfileName(Name);
  p->GUID = NewProfileGUID();
  p->SetProfileState(psActive);
  p->SetSourceDirectory(Source);
  p->SetDestinationDirectory(Destination);
  p->IncludeSubdirectories = true;
  p->CopyEmptyFolders = true;
  p->CopyHiddenFiles = true;
  p->CopyProtectedFiles = true;
  p->CopySystemFiles = true;
  p->DataTypeAllSource = true;
  p->DataTypeAllDestination = true;
  p->FileComparisonMode = fcLastModificationDate;
  p->FileComparisonModeSecondary = fcNone;
  p->CompressKeepArchives = -1;
  p->ProfilePriority = 2;
  p->LogEnabled = true;
  return p;
}

} // namespace testsupport
