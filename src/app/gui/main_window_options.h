// The options window in the main program: what it sees of the main window,
// the Options commands of the main menu and the tray that open it, and the
// language chosen during a run that is applied when the run queue has
// finished.
#pragma once

class TKovraMainForm;

// Installs the options window's interface to Window and connects the
// commands; the window itself is created when it is first opened.
void InstallOptionsWindow(TKovraMainForm &Window);
// Removes the interface (the main window is going).
void UninstallOptionsWindow();
