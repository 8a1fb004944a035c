// The editor's wiring in the main program (see the header).
#include "app/gui/profile_editor_wiring.h"

#include "app/gui/group_add_edit.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/main_form_actions.h"
#include "editor/profile_editor.h"
#include "editor/profile_editor_hooks.h"
#include "editor/profile_settings_wizard.h"
#include "engine/run_session.h"
#include "shared/gui/folder_browser_dialog.h"
#include "store/profile_data.h"

namespace {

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

} // namespace

THookScopes InstallProfileEditor(TKovraMainForm &Window) {
  THookScopes scopes;
  static TQtFolderBrowserWindow browser;
  scopes.Slot<FolderBrowserWindow, SetFolderBrowserWindow>(&browser);
  // What the editor saves reaches the main window's list, its watches and
  // the next runs through the window's own save host, which its profile
  // list installs for itself.
  scopes.Slot<InstalledProfileEditorHost, SetProfileEditorHost>(
      scopes.Own(std::make_unique<TMainWindowEditorHost>(Window)));
  // The main window's profile commands open the wizard through these; a
  // new profile goes through the wizard's own entry, which knows the tour.
  TMainWindowWindows &windows = scopes.Hooks(MainWindowWindows());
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
  return scopes;
}
