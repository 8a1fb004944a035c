// Everything the main program gives the libraries below it, installed in
// one place: the main window's dialogues and the run windows with the
// preview, the profile editor with the main window's profile commands,
// the options window with its previews and the program's look, the
// run log's questions to the queue and the profile list, the I/O cleaner's
// clean-up window, the progress messages of the copy routines, the copy
// thread and the archive step, the import's changes to the main window, the
// deletions' reach into the queue and the profile list, the next-run rule of
// watched profiles, and the settings' and language's reach into the main window
// (with the old run logs' clean-up, the save steps' status lines and the
// windows' placements).
// It also holds the update windows (the about and update window, the menu's
// update check, the periodic checker's requests) and the desktop's opener of
// web addresses, files and folders.
// The object installs them for the main window's lifetime, each through a
// scope that gives back what was there before when the object goes, so no
// hook outlives what it calls.
#pragma once

#include "shared/hook_record.h"

#include <QStringList>

#include <memory>

class TKovraMainForm;
class TFormCleanUp;
class TMainWindowSettings;
class TEngineRunLogCleanUp;
class TSettingsSaveLines;
class TMainWindowPlacements;
class IQuickCopyDropTarget;
class TUpdateWindows;

// The update windows of the main window: its about and update-check
// commands and its close reach them, the settings start the periodic
// checker, and the program's version texts are filled for the update client.
// The main window's update commands and the checker hook stay installed
// while the answer lives.
std::unique_ptr<TUpdateWindows> InstallUpdateWindows(TKovraMainForm &Window);

class TMainProgramServices {
public:
  // Parameters: the program's command line (the profiles it switches off
  // for this run).
  explicit TMainProgramServices(TKovraMainForm &Window, const QStringList &Parameters = {});
  ~TMainProgramServices();
  TMainProgramServices(const TMainProgramServices &) = delete;
  TMainProgramServices &operator=(const TMainProgramServices &) = delete;

  // The clean-up window, once a status line made it (nullptr before).
  TFormCleanUp *CleanUpWindow() const { return FCleanUp.get(); }

private:
  TKovraMainForm &FWindow;
  std::unique_ptr<TFormCleanUp> FCleanUp;
  std::unique_ptr<TMainWindowSettings> FSettings;
  std::unique_ptr<TEngineRunLogCleanUp> FRunLogCleanUp;
  std::unique_ptr<TSettingsSaveLines> FSaveLines;
  std::unique_ptr<IQuickCopyDropTarget> FQuickCopyDrop;
  std::unique_ptr<TMainWindowPlacements> FPlacements;
  std::unique_ptr<TUpdateWindows> FUpdates;
  // Last, so every hook is back before the objects above that it calls go.
  THookScopes FHooks;
};
