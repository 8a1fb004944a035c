// The profile editor inside the main program: the store's save host (the
// profile watches follow a saved profile, names are made unique as the
// wizard shows them), the editor's host (the running profile), the folder
// browser, and the main window's profile commands bound to the editor's
// entry points.
#pragma once

#include <QString>

#include <functional>

class TKovraMainForm;

// What the main window's commands open the editor on.
struct TProfileEditorCommands {
  // The name of the profile the list's selection names, empty for none.
  std::function<QString()> SelectedProfileName;
};
TProfileEditorCommands &ProfileEditorCommands();

// Installs the hosts and binds the commands "New profile", "Profile
// properties", "Duplicate profile" and "Rename profile" of the menus and
// the list's pop-up.
void InstallProfileEditor(TKovraMainForm &Window);
// Takes the hosts down again (the window goes).
void UninstallProfileEditor();
