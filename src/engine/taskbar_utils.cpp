// The taskbar entry's progress and overlay, through the progress views.
#include "engine/taskbar_utils.h"

#include "engine/progress_handler.h"
#include "engine/run_session.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"

namespace {

// The state last handed to the progress views; a call that OverlayAllowed turns down leaves it as
// it was.
TProfileNodeState gOverlayState = psActive;

constexpr quint16 StateBit(TProfileNodeState State) {
  return static_cast<quint16>(1u << static_cast<int>(State));
}

// The states that put an overlay on the tray and taskbar icons while no run
// is in progress, and while one is (a finished run's error shows again only
// once the queue's run has ended).
constexpr quint16 kOverlayStatesIdle = 890;
constexpr quint16 kOverlayStatesRunning = 888;
// 890 is 512+256+64+32+16+8+2, one bit per state named here, so renumbering one of these states in
// the enum stops the build.
static_assert(kOverlayStatesIdle ==
              (StateBit(psError) | StateBit(psPathInvalid) | StateBit(psPaused) |
               StateBit(psPreparing) | StateBit(psRunning) | StateBit(psStopped) |
               StateBit(psWaiting)));
static_assert(kOverlayStatesRunning == (kOverlayStatesIdle & ~StateBit(psError)));

bool AnyProfileOutsideRecycleBin() {
  if (!ProfileListExists())
    return false;
  bool found = false;
  ProfileList().ForEachProfile([&](TProfileData *Profile) {
    found = !Profile->RecycleBin();
    return !found;
  });
  return found;
}

// Force overrides only the hide option: without a profile outside the recycle bin the answer is
// false either way.
bool OverlayAllowed(bool Force) {
  return AnyProfileOutsideRecycleBin() && (Force || !ProgramOptions.FHideTaskbarOverlayIcon);
}

} // namespace

void TTaskBarUtils::ResetProgress() {
  ProgressHandler().ResetTaskbar();
}

void TTaskBarUtils::Reset() {
  ResetProgress();
  // Forced, so an overlay shown before the option was turned on still goes back to psActive.
  SetOverlayIcon(psActive, true);
}

void TTaskBarUtils::SetOverlayIcon(TProfileNodeState State, bool Force) {
  if (!OverlayAllowed(Force))
    return;
  gOverlayState = State;
  ProgressHandler().ShowTaskbarOverlay(State);
}

void TTaskBarUtils::RefreshOverlayIcon() {
  // Asked before the state is worked out, which spares a walk through the profiles for an overlay
  // that would not be shown.
  if (!OverlayAllowed(false))
    return;
  SetOverlayIcon(TProfileUtilsState::GetProfileStateForSystemTrayOverlay(), false);
}

TProfileNodeState TTaskBarUtils::OverlayState() {
  return gOverlayState;
}

// The first active profile in list order with a state in the mask decides; states are not ranked
// against each other, and psActive means none matched.
TProfileNodeState TProfileUtilsState::GetProfileStateForSystemTrayOverlay() {
  const quint16 states = RunningProfile() ? kOverlayStatesRunning : kOverlayStatesIdle;
  TProfileNodeState result = psActive;
  if (!ProfileListExists())
    return result;
  ProfileList().ForEachProfile([&](TProfileData *Profile) {
    if (!Profile->IsActive())
      return true;
    const TProfileNodeState state = Profile->ProfileState();
    // The range test must come first: StateBit has only 16 bits, and a shift by 32 or more would
    // be undefined.
    if (static_cast<int>(state) <= 15 && (states & StateBit(state))) {
      result = state;
      return false;
    }
    return true;
  });
  return result;
}
