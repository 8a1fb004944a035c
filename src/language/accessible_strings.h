// What assistive technology reads for pictures that carry a meaning on
// screen: the profile list's switch, star and state icons.
#pragma once

#include "language/text_record.h"
#include "shared/diff_enums_types.h"
#include "shared/profiles_types.h"

// clang-format off
#define KV_TEXTS_TAccessibleStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(ProfileActivated, "Activated") \
  TEXT(ProfileFavourite, "Favourite") \
  TEXT(ProfileNotFavourite, "Not a favourite") \
  LIST(ProfileStateNames, EnumCount<TProfileNodeState>()) \
  ITEM(ProfileStateNames, 0, "Active") \
  ITEM(ProfileStateNames, 1, "Error") \
  ITEM(ProfileStateNames, 2, "Inactive") \
  ITEM(ProfileStateNames, 3, "Path not found") \
  ITEM(ProfileStateNames, 4, "Paused") \
  ITEM(ProfileStateNames, 5, "Preparing") \
  ITEM(ProfileStateNames, 6, "Running") \
  ITEM(ProfileStateNames, 7, "Scheduled") \
  ITEM(ProfileStateNames, 8, "Stopped") \
  ITEM(ProfileStateNames, 9, "Waiting") \
  ITEM(ProfileStateNames, 10, "Unknown")
// clang-format on

struct TAccessibleStrings {
  KV_TEXT_RECORD(TAccessibleStrings)
};
inline std::shared_ptr<const TAccessibleStrings> AccessibleStrings() {
  return TTextRecordHolder<TAccessibleStrings>::Current();
}
