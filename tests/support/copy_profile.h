// A plain copy profile for whole-run tests: a user's new profile (every key
// at its default: every file of the source tree, compared by modification
// date, with its run log on) with a name, a GUID and its two folders, that
// runs without questions (no confirmation, no preview), as the user who
// switches them off has it. Header-only, for the suites that link the
// profile store.
#pragma once

#include "support/user_profile.h"

#include <memory>

namespace testsupport {

inline std::unique_ptr<TProfileData> NewCopyProfile(const QString &Name, const QString &Source,
                                                    const QString &Destination) {
  auto p = NewUserProfile();
  p->SetProfileName(Name);
  p->GUID = NewProfileGUID();
  p->SetProfileState(psActive);
  p->SetSourceDirectory(Source);
  p->SetDestinationDirectory(Destination);
  p->AskMeBeforeRunning = false;
  p->ShowPreview = false;
  return p;
}

} // namespace testsupport
