// The enumerations of a profile's state in the profile list and the tray,
// and of its priority. The states are stored by member name like every
// enumeration of the suite.
#pragma once

#include "shared/diff_enums_types.h"

// clang-format off

// The state of a profile shown in the profile list and the tray.
#define KV_LIST_TProfileNodeState(X) \
  X(psActive) X(psError) X(psInactive) X(psPathInvalid) X(psPaused) X(psPreparing) \
  X(psRunning) X(psScheduled) X(psStopped) X(psWaiting) X(psUnknown)
KV_DECLARE_ENUM(TProfileNodeState, KV_LIST_TProfileNodeState);

#define KV_LIST_TProfileFavouriteState(X) X(pfsFavoriteActive) X(pfsFavoriteInactive)
KV_DECLARE_ENUM(TProfileFavouriteState, KV_LIST_TProfileFavouriteState);

#define KV_LIST_TProfileToggleState(X) X(ptsActivated) X(ptsDeactivated)
KV_DECLARE_ENUM(TProfileToggleState, KV_LIST_TProfileToggleState);

#define KV_LIST_TRunAppOn(X) X(raBeforeProfile) X(raAfterProfile)
KV_DECLARE_ENUM(TRunAppOn, KV_LIST_TRunAppOn);

// The priorities a profile's run can have ("profilepriority" holds the
// ordinal); the profile wizard offers all but the highest.
#define KV_LIST_TProfilePriority(X) X(ppVeryLow) X(ppNormal) X(ppHigh) X(ppVeryHigh)
KV_DECLARE_ENUM(TProfilePriority, KV_LIST_TProfilePriority);

// clang-format on
