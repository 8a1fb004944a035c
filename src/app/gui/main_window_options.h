// The options window in the main program: what it sees of the main window,
// the Options commands of the main menu and the tray that open it, and the
// language chosen during a run that is applied when the run queue has
// finished.
#pragma once

#include "shared/hook_record.h"

class TKovraMainForm;

// Installs the options window's interface to Window and connects the
// commands; the window itself is created when it is first opened. The
// interface stays while the answer lives (end it before the window goes).
[[nodiscard]] THookScopes InstallOptionsWindow(TKovraMainForm &Window);
