// Which profile commands of the main window are enabled, as one pure function
// of the selection, the active tab and the run state. The main window
// gathers the inputs, calls CheckMenu and sets each command from the answer:
// one action, shown by the menus, the pop-up and the tool bar, which its
// side image follows.
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/profiles_types.h"

#include <QString>

#include <optional>

// The one profile a caller hands over (used only when exactly one node is
// selected). No profile is an empty optional, never a made-up name.
struct TMenuProfile {
  QString Name;
  bool HasError = false;
  TIntervalModes IntervalMode = imManual;
  TProfileNodeState State = psUnknown;
  // The drive is ready and the folder exists.
  bool SourceFolderReady = false;
  bool DestinationFolderReady = false;
};

struct TMenuInput {
  // The caller's mode flag: true without a profile (selection change, a
  // click on the empty list), false with one.
  bool Refresh = true;
  // Selected nodes, and whether any node is visible.
  int Selected = 0;
  bool AnyVisible = false;
  std::optional<TMenuProfile> Profile;
  // The running profile's name; empty when none runs.
  QString Running;
  // The recycle-bin tab is active.
  bool RecycleBinTab = false;
  int ActiveProfileCount = 0;
  // The run queue exists, and how many profiles it holds.
  bool QueueExists = true;
  int QueueCount = 0;
  // A selected profile is paused, preparing, running or waiting.
  bool SelectionInRun = false;
  bool NoProfileRunning = true;
  // Profile watches that exist (the list may be missing).
  bool WatchListExists = true;
  int WatchCount = 0;
};

// What "delete logs for this profile" does on a menu refresh.
enum class TDeleteLogCommand {
  Disable,   // nothing selected
  CheckLogs, // ask the background log check for the one profile
  Unchanged, // leave it as it is
};

struct TMenuState {
  bool ResetErrorFlag = false;
  bool ResetErrorFlagForAll = false;
  bool NewProfile = false;
  bool StartCopy = false;
  // The three group run commands.
  bool RunAllInGroup = false;
  bool CancelProfile = false;
  bool DeleteProfile = false;
  // Delete and restore of the recycle-bin menu.
  bool DeleteFromBin = false;
  bool Properties4 = false;
  bool RenameProfile = false;
  TDeleteLogCommand DeleteLog = TDeleteLogCommand::Unchanged;
  bool DuplicateProfile = false;
  bool ShowPreview = false;
  bool Properties = false;
  bool ShowSourceDir = false;
  bool ShowDestinationDir = false;
  bool PauseResume = false;
  // The pause command shows the start image (a paused profile).
  bool PauseResumeShowsStart = false;
  bool ActivateDeactivate = false;
  bool PauseResumeAll = false;
  bool CreateDeleteShortCut = false;
  bool ExportProfiles = false;
  // Set only with a profile given.
  std::optional<bool> SelectAll;
};

TMenuState CheckMenu(const TMenuInput &Input);
