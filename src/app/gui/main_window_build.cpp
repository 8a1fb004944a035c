// The main window's controls, made once: the commands, the menus that show
// them, the tool bars, the side bar, the list's column, the details panel,
// the bottom bar, the status bar and the tray icon. The Profile menu and the
// list's pop-up show the same commands from one list, and the group menus
// share one submenu.
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/tray_icon.h"
#include "controls/keyboard_access.h"
#include "controls/kv_edit.h"
#include "controls/kv_html_label.h"
#include "controls/kv_tabs.h"
#include "shared/diff_variables.h"
#include "shared/gui/accessible_names.h"
#include "shared/help_launcher.h"
#include "store/option_records.h"
#include "ui/image_lists.h"
#include "ui/named_widget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QMenu *MakeMenu(QWidget *Parent, const char *Name) {
  auto *menu = new QMenu(Parent);
  menu->setObjectName(QLatin1String(Name));
  menu->menuAction()->setObjectName(QLatin1String(Name) + QStringLiteral("Action"));
  if (auto *bar = qobject_cast<QMenuBar *>(Parent))
    bar->addMenu(menu);
  else if (auto *parentMenu = qobject_cast<QMenu *>(Parent))
    parentMenu->addMenu(menu);
  return menu;
}

QToolButton *SideImage(QWidget *Parent, const char *Name) {
  auto *button = Named<QToolButton>(Parent, Name);
  button->setCursor(Qt::PointingHandCursor);
  NameByHint(button);
  return button;
}

// The tool bars' buttons show only pictures: each is read out by its hint.
void NameButtonsByHints(QToolBar *Bar) {
  for (QAction *action : Bar->actions())
    if (auto *button = qobject_cast<QToolButton *>(Bar->widgetForAction(action)))
      NameByHint(button);
}

} // namespace

QAction *TKovraMainForm::Act(const char *Name, QMenu *Menu, int Tag) {
  auto *action = new QAction(this);
  action->setObjectName(QLatin1String(Name));
  action->setProperty("Tag", Tag);
  if (Menu)
    Menu->addAction(action);
  return action;
}

void TKovraMainForm::BuildMenus() {
  TMainWindowControls &c = FControls;
  c.MainMenu1 = menuBar();
  c.MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  c.File1 = MakeMenu(c.MainMenu1, "File1");
  c.SetSilentMode1 = Act("SetSilentMode1", c.File1);
  connect(c.SetSilentMode1, &QAction::triggered, this, &TKovraMainForm::SilentModeCommand);
  c.MinimizeToTray = Act("MinimizeToTray", c.File1);
  connect(c.MinimizeToTray, &QAction::triggered, this, [this] { programShowHide(true, false); });
  c.RestartProgram1 = Act("RestartProgram1", c.File1);
  connect(c.RestartProgram1, &QAction::triggered, this, [this] { programRestart(false); });
  c.RestartWithAdminRights1 = Act("RestartWithAdminRights1", c.File1, 1);
  connect(c.RestartWithAdminRights1, &QAction::triggered, this, [this] { programRestart(true); });
  c.File1->addSeparator();
  c.CloseProgram = Act("CloseProgram", c.File1);
  connect(c.CloseProgram, &QAction::triggered, this,
          [this] { programClose(TCloseSender::CloseCommand); });

  c.EditMenu1 = MakeMenu(c.MainMenu1, "EditMenu1");
  c.ShowConsole1 = Act("ShowConsole1", c.EditMenu1);
  connect(c.ShowConsole1, &QAction::triggered, this,
          [this] { ShowBottomBar(TMainWindowLayout::BottomBarConsole); });
  c.ReloadProfiles1 = Act("ReloadProfiles1", c.EditMenu1);
  c.SelectAllProfiles1 = Act("SelectAllProfiles1", c.EditMenu1);
  c.PauseResumeAllProfiles1 = Act("PauseResumeAllProfiles1", c.EditMenu1);
  connect(c.PauseResumeAllProfiles1, &QAction::triggered, this, [this] { ToggleAllWatches(true); });
  c.ResetErrorFlagForAll1 = Act("ResetErrorFlagForAll1", c.EditMenu1);
  c.Options1 = Act("Options1", c.EditMenu1);

  // The profile commands, shown by the Profile menu and the list's pop-up.
  c.NewProfile1 = Act("NewProfile1", nullptr);
  c.StartCopy1 = Act("StartCopy1", nullptr);
  c.CancelProfile1 = Act("CancelProfile1", nullptr);
  c.RenameProfile1 = Act("RenameProfile1", nullptr, 1);
  c.DuplicateProfile1 = Act("DuplicateProfile1", nullptr);
  c.DeleteProfile1 = Act("DeleteProfile1", nullptr);
  c.PauseResumeProfile1 = Act("PauseResumeProfile1", nullptr);
  c.ActivateDeactivateProfile1 = Act("ActivateDeactivateProfile1", nullptr);
  c.ShowPreview2 = Act("ShowPreview2", nullptr);
  c.ResetErrorFlag1 = Act("ResetErrorFlag1", nullptr);
  c.DeleteLogForProfile1 = Act("DeleteLogForProfile1", nullptr);
  c.ShowSourceDir1 = Act("ShowSourceDir1", nullptr, 0);
  c.ShowDestinationDir1 = Act("ShowDestinationDir1", nullptr, 1);
  c.Properties1 = Act("Properties1", nullptr);

  c.ProfileMenu1 = MakeMenu(c.MainMenu1, "ProfileMenu1");
  // The group commands, shown by the Profile menu, the list's pop-up and the
  // group tabs' pop-up.
  c.ProfileGroup1 = MakeMenu(this, "ProfileGroup1");
  c.NewProfileGroup1 = Act("NewProfileGroup1", c.ProfileGroup1);
  c.DeleteProfileGroup1 = Act("DeleteProfileGroup1", c.ProfileGroup1);
  c.RenameProfileGroup1 = Act("RenameProfileGroup1", c.ProfileGroup1, 1);
  c.TabPosition1 = MakeMenu(c.ProfileGroup1, "TabPosition1");
  c.Top1 = Act("Top1", c.TabPosition1, 0);
  c.Bottom1 = Act("Bottom1", c.TabPosition1, 1);
  c.CreateDeleteShortCut2 = MakeMenu(this, "CreateDeleteShortCut2");
  c.ShortCutDesktop2 = MakeMenu(c.CreateDeleteShortCut2, "ShortCutDesktop2");
  c.CreateShortCut3 = Act("CreateShortCut3", c.ShortCutDesktop2, 0);
  c.DeleteShortCut3 = Act("DeleteShortCut3", c.ShortCutDesktop2, 0);
  c.ShortCutStartMenu2 = MakeMenu(c.CreateDeleteShortCut2, "ShortCutStartMenu2");
  c.ShortCutStartMenu2->menuAction()->setProperty("Tag", 1);
  c.CreateShortCut4 = Act("CreateShortCut4", c.ShortCutStartMenu2, 1);
  c.DeleteShortCut4 = Act("DeleteShortCut4", c.ShortCutStartMenu2, 1);

  c.PopupMenu2 = MakeMenu(this, "PopupMenu2");
  for (QMenu *menu : {c.ProfileMenu1, c.PopupMenu2}) {
    menu->addActions({c.NewProfile1, c.StartCopy1, c.CancelProfile1, c.RenameProfile1,
                      c.DuplicateProfile1, c.DeleteProfile1, c.PauseResumeProfile1,
                      c.ActivateDeactivateProfile1, c.ShowPreview2, c.ResetErrorFlag1,
                      c.DeleteLogForProfile1, c.ShowSourceDir1, c.ShowDestinationDir1});
    menu->addMenu(c.ProfileGroup1);
    menu->addMenu(c.CreateDeleteShortCut2);
    menu->addAction(c.Properties1);
  }

  c.Tools1 = MakeMenu(c.MainMenu1, "Tools1");
  c.ImportProfiles1 = Act("ImportProfiles1", c.Tools1);
  c.ExportProfiles1 = Act("ExportProfiles1", c.Tools1);
  c.QuickCopy1 = Act("QuickCopy1", c.Tools1);
  connect(c.QuickCopy1, &QAction::triggered, this, [this] { ShowQuickCopy(); });

  c.View1 = MakeMenu(c.MainMenu1, "View1");
  c.ToolBarPosition = MakeMenu(c.View1, "ToolBarPosition");
  c.ToolBarPositionTop = Act("ToolBarPositionTop", c.ToolBarPosition, 0);
  c.ToolBarPositionLeft = Act("ToolBarPositionLeft", c.ToolBarPosition, 1);
  c.ToolBarPositionNone = Act("ToolBarPositionNone", c.ToolBarPosition, 2);
  for (QAction *position : {c.ToolBarPositionTop, c.ToolBarPositionLeft, c.ToolBarPositionNone}) {
    position->setCheckable(true);
    connect(position, &QAction::triggered, this, [this, position] {
      GUIOptions.FToolBarPosition =
          static_cast<TToolBarPosition>(position->property("Tag").toInt());
      FLayout->ApplyToolBarPosition();
    });
  }
  c.ProfileGroupsVisible = Act("ProfileGroupsVisible", c.View1);
  c.ProfileGroupsVisible->setCheckable(true);
  c.StatusBarVisible = Act("StatusBarVisible", c.View1);
  c.StatusBarVisible->setCheckable(true);
  connect(c.StatusBarVisible, &QAction::triggered, this,
          [this] { FLayout->ShowHideStatusBar(true); });
  c.IconSize3 = Act("IconSize3", c.View1);
  connect(c.IconSize3, &QAction::triggered, this, [this] { FProfiles->ToggleDetailsSidebar(); });
  c.FindProfile1 = Act("FindProfile1", c.View1);
  connect(c.FindProfile1, &QAction::triggered, this,
          [this] { ShowBottomBar(TMainWindowLayout::BottomBarSearch); });
  c.Zoom1 = MakeMenu(c.View1, "Zoom1");
  c.ZoomBigger = Act("ZoomBigger", c.Zoom1);
  c.ZoomBiggerGhostItemNumpad = Act("ZoomBiggerGhostItemNumpad", c.Zoom1);
  c.ZoomBiggerGhostItemNumpad->setVisible(false);
  c.ZoomSmaller = Act("ZoomSmaller", c.Zoom1);
  c.ZoomSmallerGhostItemNumpad = Act("ZoomSmallerGhostItemNumpad", c.Zoom1);
  c.ZoomSmallerGhostItemNumpad->setVisible(false);
  c.ZoomDefault = Act("ZoomDefault", c.Zoom1);
  c.ViewLog1 = Act("ViewLog1", c.View1);

  c.Help1 = MakeMenu(c.MainMenu1, "Help1");
  c.Statistic1 = Act("Statistic1", c.Help1);
  c.ShowFirstStartDialog1 = Act("ShowFirstStartDialog1", c.Help1);
  c.Contact1 = Act("Contact1", c.Help1);
  c.Website1 = Act("Website1", c.Help1);
  connect(c.Website1, &QAction::triggered, this, &TKovraMainForm::OpenWebsite);
  c.CheckForUpdates1 = Act("CheckForUpdates1", c.Help1, 1);
  connect(c.CheckForUpdates1, &QAction::triggered, this, &TKovraMainForm::CheckForUpdates);
  c.About2 = Act("About2", c.Help1, 0);
  connect(c.About2, &QAction::triggered, this, [this] {
    if (Updates.ShowAbout)
      Updates.ShowAbout();
  });
  c.HelpOpen = Act("HelpOpen", c.Help1, 2);
  connect(c.HelpOpen, &QAction::triggered, this, [] { StartHelpViewer(QString()); });

  // The run drop-down.
  c.PopupMenu1 = MakeMenu(this, "PopupMenu1");
  c.PopupMenu1->addAction(c.StartCopy1);
  c.RunAllProfilesInGroup1 = Act("RunAllProfilesInGroup1", c.PopupMenu1);
  c.RunAllScheduledProfilesInGroup1 = Act("RunAllScheduledProfilesInGroup1", c.PopupMenu1);
  c.RunAllManualProfilesInGroup1 = Act("RunAllManualProfilesInGroup1", c.PopupMenu1);

  // The tray's pop-up.
  c.PopupMenu3 = MakeMenu(this, "PopupMenu3");
  c.ShowHide = Act("ShowHide", c.PopupMenu3);
  c.PopupMenu3->setDefaultAction(c.ShowHide);
  connect(c.ShowHide, &QAction::triggered, this, [this] { ShowHideFromTray(); });
  c.PopupMenu3->addActions({c.Options1, c.SetSilentMode1});
  c.ProfilesTrayMenu1 = MakeMenu(c.PopupMenu3, "ProfilesTrayMenu1");
  c.PopupMenu3->addActions({c.ViewLog1, c.Website1, c.About2});
  c.ExitAppAnd = MakeMenu(c.PopupMenu3, "ExitAppAnd");
  c.WindowsLogout1 = Act("WindowsLogout1", c.ExitAppAnd, 0);
  c.WindowsShutdown1 = Act("WindowsShutdown1", c.ExitAppAnd, 1);
  c.WindowsRestart1 = Act("WindowsRestart1", c.ExitAppAnd, 2);
  for (QAction *exit : {c.WindowsLogout1, c.WindowsShutdown1, c.WindowsRestart1})
    connect(exit, &QAction::triggered, this,
            [this, exit] { programExitWindows(exit->property("Tag").toInt()); });
  c.PopupMenu3->addAction(c.CloseProgram);
  // Without a tray icon (no tray on the desktop, or the icon hidden) the
  // exit submenu's commands are reached from the File menu, before "Exit
  // program", through a submenu of its own: a menu given to a second entry
  // would take that entry for its own, and the tray's entry would lose its
  // caption.
  c.ExitAppAnd2 = Act("ExitAppAnd2", nullptr);
  auto *fileExit = MakeMenu(this, "ExitAppAnd2Menu");
  fileExit->addActions(c.ExitAppAnd->actions());
  c.ExitAppAnd2->setMenu(fileExit);
  c.File1->insertAction(c.CloseProgram, c.ExitAppAnd2);
  // "Minimise to system tray" is left out then: the window would go where
  // no icon leads back (on a desktop without a task bar, nothing would).
  // Hiding to the tray by other ways (minimise on close, the close
  // question, a start minimised) minimises to the task bar instead.
  const auto fitFileMenu = [this] {
    const bool tray = TTrayIconUtils::Visible();
    FControls.ExitAppAnd2->setVisible(!tray);
    FControls.MinimizeToTray->setVisible(tray);
  };
  fitFileMenu();
  connect(c.File1, &QMenu::aboutToShow, this, fitFileMenu);

  // The group tabs' pop-up.
  c.PopupMenu4 = MakeMenu(this, "PopupMenu4");
  c.PopupMenu4->addActions({c.NewProfileGroup1, c.DeleteProfileGroup1, c.RenameProfileGroup1});
  c.PopupMenu4->addMenu(c.TabPosition1);

  // The recycle bin's pop-up.
  c.PopupMenu5 = MakeMenu(this, "PopupMenu5");
  c.DeleteProfile4 = Act("DeleteProfile4", c.PopupMenu5);
  c.RestoreProfiles1 = Act("RestoreProfiles1", c.PopupMenu5);
  c.Properties4 = Act("Properties4", c.PopupMenu5);
}

void TKovraMainForm::BuildControls() {
  TMainWindowControls &c = FControls;
  c.ToolBar1 = addToolBar(QString());
  c.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  c.ToolButton10 = Act("ToolButton10", nullptr);
  c.ToolBar1->addActions({c.NewProfile1, c.DeleteProfile1, c.Properties1, c.ShowPreview2,
                          c.IconSize3, c.ToolButton10});
  // The run button runs the selection and drops the group runs down. It
  // stays enabled when the selection cannot run: the group runs of its menu
  // need no selection.
  c.StartCopyDropDown = Named<QToolButton>(c.ToolBar1, "StartCopyDropDown");
  c.StartCopyDropDown->setMenu(c.PopupMenu1);
  c.StartCopyDropDown->setPopupMode(QToolButton::MenuButtonPopup);
  c.StartCopyDropDown->setAutoRaise(true);
  c.StartCopyDropDown->setFocusPolicy(Qt::NoFocus);
  c.StartCopyDropDown->setIconSize(c.ToolBar1->iconSize());
  c.StartCopyDropDown->setToolButtonStyle(c.ToolBar1->toolButtonStyle());
  connect(c.ToolBar1, &QToolBar::iconSizeChanged, c.StartCopyDropDown, &QToolButton::setIconSize);
  connect(c.ToolBar1, &QToolBar::toolButtonStyleChanged, c.StartCopyDropDown,
          &QToolButton::setToolButtonStyle);
  c.ToolBar1->addWidget(c.StartCopyDropDown);
  c.ToolBar1->addAction(c.ViewLog1);
  // The run's controls close the tool bar at its right end while a profile
  // runs: pause or resume, stop the running profile, cancel the queue.
  auto *toolBarGap = new QWidget(c.ToolBar1);
  toolBarGap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  c.ToolBar1->addWidget(toolBarGap);
  c.Panel3 = Named<QWidget>(c.ToolBar1, "Panel3");
  auto *runControlsLayout = new QHBoxLayout(c.Panel3);
  runControlsLayout->setContentsMargins(0, 0, 0, 0);
  c.ToolBar2 = Named<QToolBar>(c.Panel3, "ToolBar2");
  c.ToolButton2 = Act("ToolButton2", nullptr);
  c.ToolButton5 = Act("ToolButton5", nullptr);
  c.ToolButton6 = Act("ToolButton6", nullptr);
  c.ToolBar2->addActions({c.ToolButton2, c.ToolButton5, c.ToolButton6});
  connect(c.ToolButton2, &QAction::triggered, this, &TKovraMainForm::PauseResumeCopy);
  connect(c.ToolButton6, &QAction::triggered, this, &TKovraMainForm::CancelQueue);
  runControlsLayout->addWidget(c.ToolBar2);
  c.ToolBar1->addWidget(c.Panel3);
  NameButtonsByHints(c.ToolBar1);
  NameButtonsByHints(c.ToolBar2);

  auto *central = new QWidget(this);
  auto *outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *row = new QHBoxLayout();
  outer->addLayout(row, 1);

  // The tool bar at the left: the side bar's images and the run's images.
  c.Panel7 = Named<QWidget>(central, "Panel7");
  auto *leftLayout = new QVBoxLayout(c.Panel7);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  c.Panel16 = Named<QWidget>(c.Panel7, "Panel16");
  leftLayout->addWidget(c.Panel16);
  auto *sideLayout = new QVBoxLayout(c.Panel16);
  const std::pair<QToolButton **, const char *> sideImages[] = {
      {&c.Image1, "Image1"}, {&c.Image2, "Image2"}, {&c.Image3, "Image3"}, {&c.Image4, "Image4"},
      {&c.Image6, "Image6"}, {&c.Image7, "Image7"}, {&c.Image8, "Image8"}, {&c.Image9, "Image9"}};
  for (const auto &[image, name] : sideImages) {
    *image = SideImage(c.Panel16, name);
    sideLayout->addWidget(*image);
  }
  c.Panel22 = Named<QWidget>(c.Panel16, "Panel22");
  auto *runLayout = new QVBoxLayout(c.Panel22);
  // The run's images line up with the side bar's, so the bar keeps its width.
  runLayout->setContentsMargins(0, 0, 0, 0);
  const std::pair<QToolButton **, const char *> runImages[] = {
      {&c.Image10, "Image10"}, {&c.Image11, "Image11"}, {&c.Image12, "Image12"}};
  for (const auto &[image, name] : runImages) {
    *image = SideImage(c.Panel22, name);
    runLayout->addWidget(*image);
  }
  sideLayout->addWidget(c.Panel22);
  sideLayout->addStretch();
  row->addWidget(c.Panel7);

  c.ListColumn = new QVBoxLayout();
  c.ListColumn->setObjectName(QStringLiteral("ListColumn"));
  c.KvTabs1 = Named<TKvTabs>(central, "KvTabs1");
  c.ListColumn->addWidget(c.KvTabs1);
  FProfiles = new TMainWindowProfiles(*this);
  c.ListColumn->addWidget(FProfiles->View(), 1);
  row->addLayout(c.ListColumn, 1);

  // The details panel: its toggle lies at its left edge, over the margin
  // the tree leaves free, and stays when the panel folds to it.
  c.Panel1 = Named<QWidget>(central, "Panel1");
  c.Panel8 = Named<QWidget>(c.Panel1, "Panel8");
  c.Panel8->setFixedSize(20, 48);
  c.Image5 = Named<QToolButton>(c.Panel8, "Image5");
  c.Image5->setAutoRaise(true);
  c.Image5->setCursor(Qt::PointingHandCursor);
  NameByHint(c.Image5);
  c.Image5->setGeometry(c.Panel8->rect());
  auto *detailsLayout = new QHBoxLayout(c.Panel1);
  detailsLayout->setContentsMargins(c.Panel8->width() + 5, 0, 0, 0);
  c.VSTProfileDetails = Named<QTreeWidget>(c.Panel1, "VSTProfileDetails");
  c.VSTProfileDetails->setColumnCount(3);
  ShowKeyboardFocusWhenEmpty(*c.VSTProfileDetails);
  detailsLayout->addWidget(c.VSTProfileDetails);
  row->addWidget(c.Panel1);

  // The bottom bar slides over the list's bottom edge from below the
  // window; the search panel and the console panel lie on top of each other.
  c.Panel4 = Named<QWidget>(central, "Panel4");
  c.Panel4->setFixedHeight(40);
  c.Panel4->setAutoFillBackground(true);
  c.Panel5 = Named<QWidget>(c.Panel4, "Panel5");
  auto *search = new QHBoxLayout(c.Panel5);
  search->setContentsMargins(6, 6, 6, 6);
  c.KvHTMLLabel1 = Named<TKvHTMLLabel>(c.Panel5, "KvHTMLLabel1");
  search->addWidget(c.KvHTMLLabel1, 0, Qt::AlignVCenter);
  c.Edit2 = Named<QLineEdit>(c.Panel5, "Edit2");
  c.KvHTMLLabel1->SetBuddy(c.Edit2);
  search->addWidget(c.Edit2);
  c.Edit2->installEventFilter(this);
  c.Panel9 = Named<QWidget>(c.Panel4, "Panel9");
  auto *console = new QHBoxLayout(c.Panel9);
  console->setContentsMargins(6, 6, 6, 6);
  c.KvEdit1 = Named<TKvEdit>(c.Panel9, "KvEdit1");
  c.KvEdit1->SetTextHintAlwaysVisible(true);
  console->addWidget(c.KvEdit1);
  connect(c.KvEdit1, &QLineEdit::textChanged, this, [this] {
    // After the change event, as the proposal may change the text again.
    QTimer::singleShot(0, this, &TKovraMainForm::ConsoleParseInput);
  });
  setCentralWidget(central);

  c.StatusBar1 = statusBar();
  c.StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  c.StatusPanel0 = Named<QLabel>(this, "StatusPanel0");
  c.StatusPanel1 = Named<QLabel>(this, "StatusPanel1");
  c.Label5 = Named<QLabel>(this, "Label5");
  c.ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  c.StatusBar1->addWidget(c.StatusPanel0);
  c.StatusBar1->addWidget(c.StatusPanel1, 1);
  c.StatusBar1->addPermanentWidget(c.ProgressBar1);
  c.StatusBar1->addPermanentWidget(c.Label5);
}

void TKovraMainForm::BuildTray() {
  // Without a tray the window is the only way back: hiding to the tray then
  // minimises instead.
  if (!QSystemTrayIcon::isSystemTrayAvailable())
    return;
  FControls.TrayIcon1 = new QSystemTrayIcon(this);
  QSystemTrayIcon *tray = FControls.TrayIcon1;
  tray->setObjectName(QStringLiteral("TrayIcon1"));
  tray->setIcon(TDataModulImageLists::Instance().ProgramIcon(SilentMode()));
  tray->setToolTip(QString(DiffVariables::ProductTitle));
  tray->setContextMenu(FControls.PopupMenu3);
  connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason R) {
    if (R == QSystemTrayIcon::DoubleClick)
      ShowHideFromTray();
  });
  // "Hide the system tray icon" holds from the start.
  tray->setVisible(!ProgramOptions.FHideSysIcon);
}
