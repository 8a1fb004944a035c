// The profile editor inside the main program: the store's save host (the
// profile watches follow a saved profile, names are made unique as the
// wizard shows them), the editor's host (the running profile), the folder
// browser, and the main window's profile commands bound to the editor's
// entry points.
#pragma once

#include "shared/hook_record.h"

class TKovraMainForm;

// Installs the hosts and the opener the main window's profile commands
// ("New profile", "Profile properties", "Duplicate profile", "Rename
// profile" of the menus, tool bars and the list's pop-up) go through. They
// stay while the answer lives (end it before the window goes).
[[nodiscard]] THookScopes InstallProfileEditor(TKovraMainForm &Window);
