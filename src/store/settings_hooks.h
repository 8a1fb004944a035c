// The steps of applying and saving settings that act on windows or on other
// subsystems. The store cannot see those layers, so each step is a small
// interface that the main program installs at start-up; until then a step
// does nothing. Each interface is named after the step that calls it.
#pragma once

#include "shared/date_time_value.h"
#include "shared/hook_record.h"

#include <QString>

class TMemIniFile;
struct TGUIOptions;

// Applying the loaded options to the main window (TSettingsCore::Apply and
// every TSettingsCore::ApplySettings), its first translation and the layout
// apply of its first show.
class TMainWindowSettingsTarget {
public:
  virtual ~TMainWindowSettingsTarget() = default;
  // Tray, icon pack, group tabs, overlays, repaint.
  virtual void ApplySettingsToMainWindow() = 0;
  // Translates the main window into GeneralOptions.FLanguage.
  virtual void TranslateMainWindow() = 0;
  // Columns from percent to pixels, row height, sort (the first show).
  virtual void ApplyGUISettings() = 0;
};

// The window-layout save's view of the main window.
class TMainWindowLayoutSource {
public:
  virtual ~TMainWindowLayoutSource() = default;
  // The main window has finished its first-paint initialisation.
  virtual bool FirstPaintDone() const = 0;
  // Writes the placements of the main window and of the remembered windows
  // into their form sections.
  virtual void SaveFormPositions(TMemIniFile &IniF) = 0;
  // Switches the list to the details view and stores the sort column and
  // direction, the column widths in percent, the positions and the indexes
  // of the selected profile nodes into Options.
  virtual void CaptureProfileListLayout(TGUIOptions &Options) = 0;
};

// The run-log clean-up of the first apply.
class TRunLogCleanUp {
public:
  virtual ~TRunLogCleanUp() = default;
  // Deletes, without asking, the run logs older than Days whole days.
  virtual void DeleteRunLogsOlderThan(int Days) = 0;
};

// What the update checker is started with.
struct TUpdateCheckerStart {
  TDateTime NextCheck = 0;
  qint64 IntervalSeconds = 0;
  bool Silent = false;
  bool ConfirmInstallation = true;
};

// Starting the update checker on the first apply (only when checks are on).
class TUpdateCheckerStarter {
public:
  virtual ~TUpdateCheckerStarter() = default;
  virtual void StartUpdateChecker(const TUpdateCheckerStart &Start) = 0;
};

enum class TSettingsSaveStep { ProgramSettings, GUISettings };

// The I/O cleaner's status line, told when a save begins.
class TSettingsSaveStatus {
public:
  virtual ~TSettingsSaveStatus() = default;
  virtual void SettingsSaving(TSettingsSaveStep Step) = 0;
};

// The installed hooks (not owned; nullptr = the step does nothing). Set and
// read on the main thread only.
// clang-format off
#define KV_HOOKS_TSettingsHooks(HOOK, MEMBER) \
  HOOK(TMainWindowSettingsTarget *, MainWindow) \
  HOOK(TMainWindowLayoutSource *, Layout) \
  HOOK(TRunLogCleanUp *, RunLogCleanUp) \
  HOOK(TUpdateCheckerStarter *, UpdateChecker) \
  HOOK(TSettingsSaveStatus *, SaveStatus)
// clang-format on
struct TSettingsHooks {
  KV_HOOK_RECORD(TSettingsHooks)
};

TSettingsHooks &SettingsHooks();
