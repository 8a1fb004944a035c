// A profile as a user gets it: every key of the profile key table holds its
// default, as in a profile read from a section without keys. Tests build
// their profiles from it and change only what they are about, so no test
// runs a profile no user can have. Header-only, for the suites that link the
// profile store.
#pragma once

#include "store/profile_data.h"
#include "store/profile_keys.h"

#include <memory>

namespace testsupport {

// On the stack or as a member of a fixture.
class TUserProfile : public TProfileData {
public:
  TUserProfile() { SetProfileKeyDefaults(*this); }
};

// For the lists, which own their profiles.
inline std::unique_ptr<TProfileData> NewUserProfile() {
  auto profile = std::make_unique<TProfileData>();
  SetProfileKeyDefaults(*profile);
  return profile;
}

} // namespace testsupport
