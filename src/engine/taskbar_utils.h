// The program's taskbar entry: the run's progress and the overlay that shows
// the state of the profiles. Desktops on Linux read taskbar progress from the
// launcher-entry signal, which has no image overlay; the overlay's state is
// kept here and handed to the progress views, and the main window draws it
// onto its window icon. Everything here runs on the main thread.
#pragma once

#include "shared/profiles_types.h"

class TTaskBarUtils {
public:
  static void ResetProgress();
  // No progress and no overlay, whatever the options say.
  static void Reset();
  // The overlay for State; psActive clears it. Nothing while every profile
  // lies in the recycle bin, nor, unless Force, while the option hides the
  // taskbar overlay.
  static void SetOverlayIcon(TProfileNodeState State, bool Force);
  // The overlay for the state of the profiles, under the same two rules.
  static void RefreshOverlayIcon();
  // The overlay shown now (psActive: none).
  static TProfileNodeState OverlayState();
};

class TProfileUtilsState {
public:
  // The state of the first active profile, in list order, that is in an
  // error, path, pause, preparing, running, stopped or waiting state; an
  // error counts only while no profile runs. psActive when there is none.
  static TProfileNodeState GetProfileStateForSystemTrayOverlay();
};
