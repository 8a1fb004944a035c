// The main window's Log, Statistics and Contact commands open the viewers.
// The main window's menus, tool bar, side bar and tray menu carry the
// commands by name; whichever of them exist are connected.
#pragma once

class QWidget;

// The openers, for any command of the main program that wants them.
void OpenLogCommand();
void OpenStatisticsCommand();
void OpenContactCommand();

// Connects the commands of Window ("ViewLog1" .. "ViewLog3" and the side
// bar's "Image9", "Statistic1", "Contact1") to the openers.
void ConnectViewerCommands(QWidget *Window);
