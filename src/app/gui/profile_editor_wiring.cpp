// The editor's wiring in the main program (see the header).
#include "app/gui/profile_editor_wiring.h"

#include "app/gui/group_add_edit.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/main_form_actions.h"
#include "editor/profile_editor.h"
#include "editor/profile_editor_hooks.h"
#include "editor/profile_settings_wizard.h"
#include "engine/gen_functions.h"
#include "engine/run_session.h"
#include "shared/gui/folder_browser_dialog.h"
#include "store/profile_data.h"
#include "store/profile_save_settings.h"

namespace {

// The watches follow what the editor saved.
class TMainWindowSaveHost : public IProfileSaveHost {
public:
  explicit TMainWindowSaveHost(TKovraMainForm &Window) : FWindow(Window) {}
  bool IsProfileWatchPaused(const QString &Name) override { return FWindow.WatchPaused(Name) == 1; }
  void ResetForceCounter(const QString &Name) override {
    FWindow.Watches().profileResetForceCounter(Name);
  }
  void StartDirectoryWatch(const QString &Name) override {
    FWindow.Watches().profileStartDirectoryWatch(Name);
  }
  void StopDirectoryWatch(const QString &Name) override {
    FWindow.Watches().profileStopDirectoryWatch(Name);
  }
  void RenameProfileWatch(const QString &OldName, const QString &NewName) override {
    FWindow.Watches().ProfileWatchRename(OldName, NewName);
  }
  void PauseProfileWatch(const QString &Name) override {
    FWindow.Watches().profilePauseResumeProfileWatch(false, Name, true, false);
  }
  void AddProfileWatch(TProfileData *Profile) override {
    FWindow.Watches().StartProfileWatch(false, Profile);
  }
  QString GetUniqueProfileName(const QString &Name) override {
    return TGenFunctions::GetUniqueProfileName(Name);
  }

private:
  TKovraMainForm &FWindow;
};

class TMainWindowEditorHost : public IProfileEditorHost {
public:
  explicit TMainWindowEditorHost(TKovraMainForm &Window) : FWindow(Window) {}
  QString RunningProfileName() const override {
    const TProfileData *running = RunningProfile();
    return running ? running->ProfileName() : QString();
  }
  // The wizard's "(New profile group)" asks through the main window's own
  // group dialogue, so the group gets its tab as one made from the list.
  // While it asks, the dialogue stands over the window that asked: over the
  // main window, showing it would lift the main window above the wizard.
  QString AddProfileGroup(QWidget *Asking) override {
    TFormGroupAddEdit &dialogue = TFormGroupAddEdit::Instance(&FWindow);
    QWidget *const owner = dialogue.parentWidget();
    const bool moved = Asking && Asking != owner;
    if (moved)
      dialogue.setParent(Asking, dialogue.windowFlags());
    const QString group = FWindow.Profiles().AddGroupAsked();
    if (moved)
      dialogue.setParent(owner, dialogue.windowFlags());
    return group;
  }

private:
  TKovraMainForm &FWindow;
};

std::unique_ptr<TMainWindowEditorHost> &EditorHost() {
  static std::unique_ptr<TMainWindowEditorHost> host;
  return host;
}

std::unique_ptr<TMainWindowSaveHost> &SaveHost() {
  static std::unique_ptr<TMainWindowSaveHost> host;
  return host;
}

} // namespace

void InstallProfileEditor(TKovraMainForm &Window) {
  static TQtFolderBrowserWindow browser;
  SetFolderBrowserWindow(&browser);
  SaveHost() = std::make_unique<TMainWindowSaveHost>(Window);
  SetProfileSaveHost(SaveHost().get());
  EditorHost() = std::make_unique<TMainWindowEditorHost>(Window);
  SetProfileEditorHost(EditorHost().get());
  // The main window's profile commands open the wizard through these; a
  // new profile goes through the wizard's own entry, which knows the tour.
  TMainWindowWindows &windows = MainWindowWindows();
  windows.ProfileEditorVisible = [] {
    const TFormProfileSettings *form = ExistingProfileSettingsForm();
    return form && form->isVisible();
  };
  windows.ProfileEditor = [](const QString &Name, quint8 Mode, bool) -> int {
    if (Mode == EditorModeNew) {
      profileNew();
      return 0;
    }
    return OpenProfileEditor(Name, Mode);
  };
}

void UninstallProfileEditor() {
  if (&ProfileSaveHost() == SaveHost().get())
    SetProfileSaveHost(nullptr);
  SaveHost().reset();
  if (&ProfileEditorHost() == EditorHost().get())
    SetProfileEditorHost(nullptr);
  EditorHost().reset();
  SetFolderBrowserWindow(nullptr);
  MainWindowWindows().ProfileEditorVisible = nullptr;
  MainWindowWindows().ProfileEditor = nullptr;
}
