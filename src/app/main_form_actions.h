// The main window's actions that open the profile wizard and the import and
// export wizards, and the small rules they follow. Those windows live in
// other modules: the program installs their openers here, and the list's
// rules are tested with recording stand-ins.
#pragma once

#include "shared/hook_record.h"

#include <QString>
#include <QStringList>

#include <functional>

// The profile editor's modes.
enum : quint8 {
  EditorModeNew = 0,
  EditorModeEdit = 1,
  EditorModeDuplicate = 2,
  EditorModeRename = 3,
  EditorModePreset = 4,
};

// ProfileEditorVisible, ProfileEditor: the profile wizard: whether it is on
// screen; open it on a profile in a mode, modally or on the window that is
// already open. Its result.
// ImportProfiles, ExportProfiles: the profiles' import and export wizards.
// clang-format off
#define KV_HOOKS_TMainWindowWindows(HOOK, MEMBER) \
  HOOK(std::function<bool()>, ProfileEditorVisible) \
  HOOK(std::function<int(const QString &Name, quint8 Mode, bool Modal)>, ProfileEditor) \
  HOOK(std::function<void()>, ImportProfiles) \
  HOOK(std::function<void()>, ExportProfiles)
// clang-format on
struct TMainWindowWindows {
  KV_HOOK_RECORD(TMainWindowWindows)
};
// The installed windows (main thread).
TMainWindowWindows &MainWindowWindows();

// How the editor is opened for a request: the mode (1..4 kept, anything
// else "new") and whether it is shown modally (it is not on screen yet and
// the profile is not the one running) or set up on the window as it is.
struct TEditorRequest {
  quint8 Mode = EditorModeNew;
  bool Modal = true;
};
TEditorRequest EditorRequest(const QString &Name, int Mode, bool EditorVisible,
                             const QString &RunningName);
// Opens the editor through the installed opener; 0 without one.
int OpenProfileEditor(const QString &Name, int Mode, const QString &RunningName);

// The balloon after the window went to the tray: once per program run, with
// the option on, no run and no progress in the tray.
bool TrayBalloonWanted(bool ShowBalloon, bool AlreadyShown, bool BalloonOption, bool ProfileRunning,
                       bool ProgressInTray);

// The launcher of a profile: the program's own file with "-runprofile" and
// the profile's name, in the form a command line carries (RunProfileValue).
QStringList ProfileLauncherArguments(const QString &ProfileName);
