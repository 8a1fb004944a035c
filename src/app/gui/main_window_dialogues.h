// The main window's questions and notices as real message dialogues, and the
// run windows of its runs. Installed once by the program at start-up; tests
// that build a main window without it get the window's quiet defaults.
#pragma once

class TKovraMainForm;
class TRunWindows;

// Installs the dialogues and the run windows on Window; they live as long as
// the window. Returns the run windows (the preview is plugged in there).
TRunWindows *InstallMainWindowDialogues(TKovraMainForm &Window);
