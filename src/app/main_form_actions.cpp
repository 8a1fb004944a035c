// The window openers and their rules.
#include "app/main_form_actions.h"

#include "shared/command_words.h"
#include "shared/diff_variables.h"

#include <QFileInfo>

// Decides how the editor is opened and reaches it through the installed hooks, which may be empty.
// OpenProfileEditor gets mode and modality from EditorRequest and then calls the hook; the other
// functions work from their arguments alone.
KV_DEFINE_HOOK_RECORD(TMainWindowWindows, MainWindowWindows)

TEditorRequest EditorRequest(const QString &Name, int Mode, bool EditorVisible,
                             const QString &RunningName) {
  TEditorRequest request;
  // The range is checked before the narrowing: 258 cast first would become 2, the duplicate mode,
  // but here it gives "new".
  request.Mode =
      Mode >= EditorModeEdit && Mode <= EditorModePreset ? quint8(Mode) : quint8(EditorModeNew);
  // The running profile's editor never blocks the window the run reports to.
  request.Modal = !EditorVisible && Name != RunningName;
  return request;
}

int OpenProfileEditor(const QString &Name, int Mode, const QString &RunningName) {
  const TMainWindowWindows &windows = MainWindowWindows();
  if (!windows.ProfileEditor)
    return 0;
  // Without the visibility hook the editor counts as not on screen.
  const bool visible = windows.ProfileEditorVisible && windows.ProfileEditorVisible();
  const TEditorRequest request = EditorRequest(Name, Mode, visible, RunningName);
  const int result = windows.ProfileEditor(Name, request.Mode, request.Modal);
  // A modal editor's result is dropped; only the non-modal one is passed on.
  return request.Modal ? 0 : result;
}

bool TrayBalloonWanted(bool ShowBalloon, bool AlreadyShown, bool BalloonOption, bool ProfileRunning,
                       bool ProgressInTray) {
  return ShowBalloon && !AlreadyShown && BalloonOption && !ProfileRunning && !ProgressInTray;
}

QStringList ProfileLauncherArguments(const QString &ProfileName) {
  return {QStringLiteral("-runprofile"), RunProfileValue({ProfileName})};
}
