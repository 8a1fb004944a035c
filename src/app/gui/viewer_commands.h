// The main window's Log, Statistics and Contact commands open the viewers.
// The log command is one action of the menus, tool bar and tray menu, with
// the side bar's image beside it.
#pragma once

class TKovraMainForm;

// The openers, for any command of the main program that wants them.
void OpenLogCommand();
void OpenStatisticsCommand();
void OpenContactCommand();

// Connects the commands of Window (the log command and the side bar's log
// image, statistics, contact) to the openers.
void ConnectViewerCommands(TKovraMainForm *Window);
