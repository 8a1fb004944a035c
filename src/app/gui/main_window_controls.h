// The main window's controls as typed members, made once where the window
// builds them (main_window_build.cpp) and handed to the window's modules, so
// nothing of the window is found by its name. Each member is named after its
// control's object name, which the controls keep for the tests, the
// introduction tour and the icon and theme tables.
//
// One QAction stands for each command wherever the command appears: the
// menu bar, the list's pop-up, the tray's pop-up and the tool bar share it,
// and so share its caption, picture and enabled state. The side bar's images
// are buttons of their own (their pictures and hints follow their commands
// where the tables say so).
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStatusBar;
class QSystemTrayIcon;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class TKvEdit;
class TKvHTMLLabel;
class TKvTabs;

struct TMainWindowControls {
  // ---- commands
  // File.
  QAction *SetSilentMode1 = nullptr;
  QAction *MinimizeToTray = nullptr;
  QAction *RestartProgram1 = nullptr;
  QAction *RestartWithAdminRights1 = nullptr;
  QAction *CloseProgram = nullptr;
  // Edit.
  QAction *ShowConsole1 = nullptr;
  QAction *ReloadProfiles1 = nullptr;
  // Selects while the list has the focus (the tool bar's ToolButton10
  // selects whatever has it).
  QAction *SelectAllProfiles1 = nullptr;
  QAction *PauseResumeAllProfiles1 = nullptr;
  QAction *ResetErrorFlagForAll1 = nullptr;
  QAction *Options1 = nullptr;
  // Profile (the menu bar's Profile menu and the list's pop-up).
  QAction *NewProfile1 = nullptr;
  QAction *StartCopy1 = nullptr;
  QAction *CancelProfile1 = nullptr;
  QAction *RenameProfile1 = nullptr;
  QAction *DuplicateProfile1 = nullptr;
  QAction *DeleteProfile1 = nullptr;
  QAction *PauseResumeProfile1 = nullptr;
  QAction *ActivateDeactivateProfile1 = nullptr;
  QAction *ShowPreview2 = nullptr;
  QAction *ResetErrorFlag1 = nullptr;
  QAction *DeleteLogForProfile1 = nullptr;
  QAction *ShowSourceDir1 = nullptr;
  QAction *ShowDestinationDir1 = nullptr;
  QAction *NewProfileGroup1 = nullptr;
  QAction *DeleteProfileGroup1 = nullptr;
  QAction *RenameProfileGroup1 = nullptr;
  QAction *Top1 = nullptr;
  QAction *Bottom1 = nullptr;
  // Shortcuts on the desktop (Tag 0) and in the start menu (Tag 1).
  QAction *CreateShortCut3 = nullptr;
  QAction *DeleteShortCut3 = nullptr;
  QAction *CreateShortCut4 = nullptr;
  QAction *DeleteShortCut4 = nullptr;
  QAction *Properties1 = nullptr;
  // Tools.
  QAction *ImportProfiles1 = nullptr;
  QAction *ExportProfiles1 = nullptr;
  QAction *QuickCopy1 = nullptr;
  // View.
  QAction *ToolBarPositionTop = nullptr;
  QAction *ToolBarPositionLeft = nullptr;
  QAction *ToolBarPositionNone = nullptr;
  QAction *ProfileGroupsVisible = nullptr;
  QAction *StatusBarVisible = nullptr;
  QAction *IconSize3 = nullptr;
  QAction *FindProfile1 = nullptr;
  QAction *ZoomBigger = nullptr;
  QAction *ZoomBiggerGhostItemNumpad = nullptr;
  QAction *ZoomSmaller = nullptr;
  QAction *ZoomSmallerGhostItemNumpad = nullptr;
  QAction *ZoomDefault = nullptr;
  QAction *ViewLog1 = nullptr;
  // Help.
  QAction *Statistic1 = nullptr;
  QAction *ShowFirstStartDialog1 = nullptr;
  QAction *Contact1 = nullptr;
  QAction *Website1 = nullptr;
  QAction *CheckForUpdates1 = nullptr;
  QAction *About2 = nullptr;
  QAction *HelpOpen = nullptr;
  // The run drop-down's group runs.
  QAction *RunAllProfilesInGroup1 = nullptr;
  QAction *RunAllScheduledProfilesInGroup1 = nullptr;
  QAction *RunAllManualProfilesInGroup1 = nullptr;
  // The tray's own entries.
  QAction *ShowHide = nullptr;
  QAction *WindowsLogout1 = nullptr;
  QAction *WindowsShutdown1 = nullptr;
  QAction *WindowsRestart1 = nullptr;
  // The File menu's copy of the tray's exit submenu, shown while no tray
  // icon leads to it.
  QAction *ExitAppAnd2 = nullptr;
  // The recycle bin's pop-up: delete for good, restore, properties, each
  // with its own enabled rule.
  QAction *DeleteProfile4 = nullptr;
  QAction *RestoreProfiles1 = nullptr;
  QAction *Properties4 = nullptr;
  // The tool bar's select-all and the run's controls: pause or resume the
  // copy, stop the running profile, cancel the queue.
  QAction *ToolButton10 = nullptr;
  QAction *ToolButton2 = nullptr;
  QAction *ToolButton5 = nullptr;
  QAction *ToolButton6 = nullptr;

  // ---- menus
  QMenuBar *MainMenu1 = nullptr;
  QMenu *File1 = nullptr;
  QMenu *EditMenu1 = nullptr;
  QMenu *ProfileMenu1 = nullptr;
  QMenu *ProfileGroup1 = nullptr;
  QMenu *TabPosition1 = nullptr;
  QMenu *CreateDeleteShortCut2 = nullptr;
  QMenu *ShortCutDesktop2 = nullptr;
  QMenu *ShortCutStartMenu2 = nullptr;
  QMenu *Tools1 = nullptr;
  QMenu *View1 = nullptr;
  QMenu *ToolBarPosition = nullptr;
  QMenu *Zoom1 = nullptr;
  QMenu *Help1 = nullptr;
  // The run drop-down, the list's pop-up, the tray's pop-up with its profile
  // menus and exit entries, the group tabs' pop-up and the recycle bin's.
  QMenu *PopupMenu1 = nullptr;
  QMenu *PopupMenu2 = nullptr;
  QMenu *PopupMenu3 = nullptr;
  QMenu *ProfilesTrayMenu1 = nullptr;
  QMenu *ExitAppAnd = nullptr;
  QMenu *PopupMenu4 = nullptr;
  QMenu *PopupMenu5 = nullptr;

  // ---- widgets
  QToolBar *ToolBar1 = nullptr;
  // The tool bar's run button: runs the selection as StartCopy1 does, and
  // drops the group runs down (enabled whatever the selection).
  QToolButton *StartCopyDropDown = nullptr;
  // The run's controls at the tool bar's end.
  QWidget *Panel3 = nullptr;
  QToolBar *ToolBar2 = nullptr;
  // The tool bar at the left: the side bar's images and the run's images.
  QWidget *Panel7 = nullptr;
  QWidget *Panel16 = nullptr;
  QToolButton *Image1 = nullptr; // new profile
  QToolButton *Image2 = nullptr; // delete
  QToolButton *Image3 = nullptr; // properties
  QToolButton *Image4 = nullptr; // preview
  QToolButton *Image6 = nullptr; // details sidebar
  QToolButton *Image7 = nullptr; // select all
  QToolButton *Image8 = nullptr; // the run drop-down
  QToolButton *Image9 = nullptr; // log
  QWidget *Panel22 = nullptr;
  QToolButton *Image10 = nullptr; // pause or resume
  QToolButton *Image11 = nullptr; // stop
  QToolButton *Image12 = nullptr; // cancel the queue
  TKvTabs *KvTabs1 = nullptr;
  QVBoxLayout *ListColumn = nullptr;
  // The details panel with its toggle.
  QWidget *Panel1 = nullptr;
  QWidget *Panel8 = nullptr;
  QToolButton *Image5 = nullptr;
  QTreeWidget *VSTProfileDetails = nullptr;
  // The bottom bar: the search panel and the console panel.
  QWidget *Panel4 = nullptr;
  QWidget *Panel5 = nullptr;
  TKvHTMLLabel *KvHTMLLabel1 = nullptr;
  QLineEdit *Edit2 = nullptr;
  QWidget *Panel9 = nullptr;
  TKvEdit *KvEdit1 = nullptr;
  QStatusBar *StatusBar1 = nullptr;
  QLabel *StatusPanel0 = nullptr;
  QLabel *StatusPanel1 = nullptr;
  QLabel *Label5 = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  // Null where no tray exists.
  QSystemTrayIcon *TrayIcon1 = nullptr;
};
