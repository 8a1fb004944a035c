// The main window's shell. Its profile list, details panel and group tab
// commands come with their own modules; here they keep their places, and the
// commands that reach into missing modules stay inert.
#include "app/gui/main_window.h"

#include "app/console_hint.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/main_window_progress.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/tray_icon.h"
#include "app/main_form_actions.h"
#include "app/power_events.h"
#include "app/profile_delete.h"
#include "app/profile_list_rules.h"
#include "controls/kv_edit.h"
#include "controls/kv_html_label.h"
#include "controls/kv_tabs.h"
#include "editor/quick_copy_form.h"
#include "engine/gui/progress_details_form.h"
#include "engine/io_cleaner.h"
#include "engine/run_before_after.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/taskbar_utils.h"
#include "language/balloon_hints.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/shortcut_text.h"
#include "language/main_window_strings.h"
#include "language/message_dialogs.h"
#include "language/text_source.h"
#include "language/updater_strings.h"
#include "shared/clock.h"
#include "shared/desktop_services.h"
#include "shared/diff_variables.h"
#include "shared/help_launcher.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/startup_utils.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "ui/form_placement.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

TKovraMainForm *gInstance = nullptr;
// How long the close waits for the after-programs' workers.
constexpr int kAfterWorkersCloseWaitMs = 10000;

// The first paint's event (the window's own message number 1025).
const QEvent::Type kFirstPaintEvent = static_cast<QEvent::Type>(QEvent::User + 1025);

// Names of the side-bar images and their tool-bar twins (Image5 is the
// details panel's toggle).
const char *const kSideImages[] = {"Image1", "Image2", "Image3", "Image4",
                                   "Image6", "Image7", "Image8", "Image9"};

} // namespace

// ---------------------------------------------------------------- main window

TKovraMainForm::TKovraMainForm(QWidget *Parent) : QMainWindow(Parent) {
  gInstance = this;
  SetProgramMainWindow(this);
  setObjectName(QStringLiteral("KovraMainForm"));
  setProperty("windowClass", QString(DiffVariables::MainFormClassName));
  // The window icon before the progress view takes it as its plain icon.
  setWindowIcon(TDataModulImageLists::Instance().ProgramIcon(false));
  BuildMenus();
  BuildControls();
  BuildTray();
  FLayout = new TMainWindowLayout(*this);
  FProgressView = std::make_unique<TMainWindowProgressView>(
      *this, FProgress, findChild<QWidget *>(QStringLiteral("Panel3")),
      findChild<QWidget *>(QStringLiteral("Panel22")), FTray);
  // The details window's buttons and its close during a run act as the
  // window's own run controls do.
  TFormProgressDetails &details = FProgressView->Details();
  details.OnPauseResume = [this] { PauseResumeCopy(); };
  details.OnStop = [this] { FRunQueue->profileStopCopy(false); };
  details.RunActive = [this] { return ProfileRunning(); };

  // The shortcuts of the zoom entries (the numpad twins stay hidden).
  auto find = [this](const char *Name) { return findChild<QAction *>(QLatin1String(Name)); };
  find("ZoomBigger")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal));
  find("ZoomBiggerGhostItemNumpad")
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Plus));
  find("ZoomSmaller")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  find("ZoomSmallerGhostItemNumpad")
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Minus));
  find("ZoomDefault")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  find("ShowConsole1")->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // Elevated restarts do not exist here (the programs never run as root
  // windows), so the entry stays hidden.
  find("RestartWithAdminRights1")->setVisible(false);
  find("SetSilentMode1")->setEnabled(false);
  find("SetSilentMode2")->setEnabled(false);
  FProgress->setVisible(false);
  ApplyReadOnlyMode();

  FTimerCloseProgramAfterProfile = new QTimer(this);
  FTimerCloseProgramAfterProfile->setInterval(25);
  connect(FTimerCloseProgramAfterProfile, &QTimer::timeout, this,
          &TKovraMainForm::TimerCloseProgramAfterProfileTimer);
  FTimerCloseProgram = new QTimer(this);
  FTimerCloseProgram->setInterval(25);
  connect(FTimerCloseProgram, &QTimer::timeout, this, &TKovraMainForm::TimerCloseProgramTimer);
  FDueTimer = new QTimer(this);
  FDueTimer->setInterval(250);
  connect(FDueTimer, &QTimer::timeout, this, &TKovraMainForm::CheckDueRequests);

  // The run queue is the program's one way to run profiles; every watch,
  // drive and request hands its profiles to it.
  FRunner = std::make_unique<TEngineProfileRunner>();
  FRunQueue = std::make_unique<TRunQueue>();
  FRunQueue->SetRunner(FRunner.get());
  FWatches = std::make_unique<TProfileWatchList>(*FRunQueue);
  FRunOnStartEnd = std::make_unique<TProfileUtilsRunOnStartEnd>(*FRunQueue);
  FRunQueue->SetView(this);
  FRunQueue->SetExitAfterQueue(
      [this](bool) { return RunRequests.ExitRequested() && !RunRequests.Waiting(); });
  FRunner->OnRunEnded = [this](const QString &GUID, TRunOutcome Outcome) {
    RunRequests.NoteRunEnded(GUID, Outcome);
  };
  connect(FRunQueue.get(), &TRunQueue::QueueFinished, this,
          &TKovraMainForm::HandOverMailReportWhenQueueDone);
  InstallRunQueue(FRunQueue.get());
  FWatches->ProgramStart = Clock::Now();
  FWatches->WaitAfterStartMinutes = ProgramOptions.FWaitAfterStart;
  FWatches->StartTimer();
  TMainWindowProfilesControls controls;
  controls.Tabs = FTabs;
  controls.Details = FDetails;
  controls.DetailsPanel = findChild<QWidget *>(QStringLiteral("Panel1"));
  controls.Status0 = FStatus0;
  controls.Status1 = FStatus1;
  controls.NextRunLabel = FNextRunLabel;
  controls.Search = FSearch;
  controls.BottomRow = FBottomRow;
  FProfiles->Attach(controls);
  FDrives = std::make_unique<TzkXDeviceChangeNotifier>();
  connect(FDrives.get(), &TzkXDeviceChangeNotifier::OnDeviceMounted, this,
          [this](const QString &MountPoint, const QString &) { DriveConnected(MountPoint); });
  FDrives->CreateVolumeMapping();
  FDrives->Start();

  FLogind = new TLogindSession(this);
  if (FLogind->Attach()) {
    ConnectPowerEvents(*FLogind, *FWatches);
    connect(FLogind, &TLogindSession::ShutdownAnnounced, this, [this](bool Starting) {
      if (Starting)
        EndForSession();
    });
  }
  // The session manager's end of session closes without the run-at-end
  // profiles, like logind's shutdown and SIGTERM.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { EndForSession(); });
  qApp->installEventFilter(this);
  ApplyCaptions();
  // The chosen pack's pictures (the colour pack's until the settings choose).
  TImageCollectionUtils::ApplyMainWindowIcons();
}

TKovraMainForm::~TKovraMainForm() {
  qApp->removeEventFilter(this);
  delete FProfiles;
  FProfiles = nullptr;
  FRunQueue->SetView(nullptr);
  if (gInstance == this)
    gInstance = nullptr;
  if (ProgramMainWindow() == this)
    SetProgramMainWindow(nullptr);
}

TKvTabs *TKovraMainForm::GroupTabs() const {
  return FTabs;
}

TKovraMainForm *TKovraMainForm::Instance() {
  return gInstance;
}

QAction *TKovraMainForm::Act(const char *Name, QMenu *Menu, int Tag) {
  auto *action = new QAction(this);
  action->setObjectName(QLatin1String(Name));
  action->setProperty("Tag", Tag);
  if (Menu)
    Menu->addAction(action);
  return action;
}

void TKovraMainForm::BuildMenus() {
  auto menu = [this](QWidget *Parent, const char *Name) {
    auto *m = new QMenu(Parent);
    m->setObjectName(QLatin1String(Name));
    m->menuAction()->setObjectName(QLatin1String(Name) + QStringLiteral("Action"));
    if (auto *bar = qobject_cast<QMenuBar *>(Parent))
      bar->addMenu(m);
    else if (auto *parentMenu = qobject_cast<QMenu *>(Parent))
      parentMenu->addMenu(m);
    return m;
  };
  QMenuBar *bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  QMenu *file = menu(bar, "File1");
  connect(Act("SetSilentMode1", file), &QAction::triggered, this,
          &TKovraMainForm::SilentModeCommand);
  connect(Act("MinimizeToTray", file), &QAction::triggered, this,
          [this] { programShowHide(true, false); });
  connect(Act("RestartProgram1", file), &QAction::triggered, this,
          [this] { programRestart(false); });
  connect(Act("RestartWithAdminRights1", file, 1), &QAction::triggered, this,
          [this] { programRestart(true); });
  file->addSeparator();
  connect(Act("CloseProgram", file), &QAction::triggered, this,
          [this] { programClose(TCloseSender::CloseCommand); });

  QMenu *edit = menu(bar, "EditMenu1");
  connect(Act("ShowConsole1", edit), &QAction::triggered, this,
          [this] { ShowBottomBar(TMainWindowLayout::BottomBarConsole); });
  Act("ReloadProfiles1", edit);
  Act("SelectAllProfiles1", edit);
  connect(Act("PauseResumeAllProfiles1", edit), &QAction::triggered, this,
          [this] { ToggleAllWatches(true); });
  Act("ResetErrorFlagForAll1", edit);
  Act("Options1", edit);

  QMenu *profile = menu(bar, "ProfileMenu1");
  for (const char *name : {"NewProfile1", "StartCopy1", "CancelProfile1"})
    Act(name, profile);
  Act("RenameProfile1", profile, 1);
  for (const char *name :
       {"DuplicateProfile1", "DeleteProfile1", "PauseResumeProfile1", "ActivateDeactivateProfile1",
        "ShowPreview2", "ResetErrorFlag1", "DeleteLogForProfile1"})
    Act(name, profile);
  Act("ShowSourceDir1", profile, 0);
  Act("ShowDestinationDir1", profile, 1);
  QMenu *group1 = menu(profile, "ProfileGroup1");
  Act("NewProfileGroup1", group1);
  Act("DeleteProfileGroup1", group1);
  Act("RenameProfileGroup1", group1, 1);
  QMenu *tabs1 = menu(group1, "TabPosition1");
  Act("Top1", tabs1, 0);
  Act("Bottom1", tabs1, 1);
  QMenu *shortcut2 = menu(profile, "CreateDeleteShortCut2");
  QMenu *desktop2 = menu(shortcut2, "ShortCutDesktop2");
  Act("CreateShortCut3", desktop2, 0);
  Act("DeleteShortCut3", desktop2, 0);
  QMenu *start2 = menu(shortcut2, "ShortCutStartMenu2");
  start2->menuAction()->setProperty("Tag", 1);
  Act("CreateShortCut4", start2, 1);
  Act("DeleteShortCut4", start2, 1);
  Act("Properties1", profile);

  QMenu *tools = menu(bar, "Tools1");
  for (const char *name : {"ImportProfiles1", "ExportProfiles1"})
    Act(name, tools);
  connect(Act("QuickCopy1", tools), &QAction::triggered, this, [this] { ShowQuickCopy(); });

  QMenu *view = menu(bar, "View1");
  QMenu *toolbarPos = menu(view, "ToolBarPosition");
  for (const char *name : {"ToolBarPositionTop", "ToolBarPositionLeft", "ToolBarPositionNone"}) {
    QAction *position = Act(name, toolbarPos, int(toolbarPos->actions().size()));
    position->setCheckable(true);
    connect(position, &QAction::triggered, this, [this, position] {
      GUIOptions.FToolBarPosition =
          static_cast<TToolBarPosition>(position->property("Tag").toInt());
      FLayout->ApplyToolBarPosition();
    });
  }
  Act("ProfileGroupsVisible", view)->setCheckable(true);
  QAction *statusBarVisible = Act("StatusBarVisible", view);
  statusBarVisible->setCheckable(true);
  connect(statusBarVisible, &QAction::triggered, this,
          [this] { FLayout->ShowHideStatusBar(true); });
  connect(Act("IconSize3", view), &QAction::triggered, this,
          [this] { FProfiles->ToggleDetailsSidebar(); });
  connect(Act("FindProfile1", view), &QAction::triggered, this,
          [this] { ShowBottomBar(TMainWindowLayout::BottomBarSearch); });
  QMenu *zoom = menu(view, "Zoom1");
  Act("ZoomBigger", zoom);
  Act("ZoomBiggerGhostItemNumpad", zoom)->setVisible(false);
  Act("ZoomSmaller", zoom);
  Act("ZoomSmallerGhostItemNumpad", zoom)->setVisible(false);
  Act("ZoomDefault", zoom);
  Act("ViewLog1", view);

  QMenu *help = menu(bar, "Help1");
  for (const char *name : {"Statistic1", "ShowFirstStartDialog1", "Contact1"})
    Act(name, help);
  connect(Act("Website1", help), &QAction::triggered, this, &TKovraMainForm::OpenWebsite);
  connect(Act("CheckForUpdates1", help, 1), &QAction::triggered, this,
          &TKovraMainForm::CheckForUpdates);
  connect(Act("About2", help, 0), &QAction::triggered, this, [this] {
    if (Updates.ShowAbout)
      Updates.ShowAbout();
  });
  connect(Act("HelpOpen", help, 2), &QAction::triggered, this, [] { StartHelpViewer(QString()); });

  // The run drop-down.
  QMenu *popup1 = menu(this, "PopupMenu1");
  for (const char *name : {"StartCopy3", "RunAllProfilesInGroup1",
                           "RunAllScheduledProfilesInGroup1", "RunAllManualProfilesInGroup1"})
    Act(name, popup1);

  // The profile list's pop-up.
  QMenu *popup2 = menu(this, "PopupMenu2");
  for (const char *name : {"NewProfile2", "StartCopy2", "CancelProfile2"})
    Act(name, popup2);
  Act("RenameProfile2", popup2, 1);
  for (const char *name :
       {"DuplicateProfile2", "DeleteProfile2", "PauseResumeProfile2", "ActivateDeactivateProfile2",
        "ShowPreview1", "ResetErrorFlag2", "DeleteLogForProfile2"})
    Act(name, popup2);
  Act("ShowSourceDir2", popup2, 0);
  Act("ShowDestinationDir2", popup2, 1);
  QMenu *group2 = menu(popup2, "ProfileGroup2");
  Act("NewProfileGroup3", group2);
  Act("DeleteProfileGroup3", group2);
  Act("RenameProfileGroup3", group2, 1);
  QMenu *tabs3 = menu(group2, "TabPosition3");
  Act("Top3", tabs3, 0);
  Act("Bottom3", tabs3, 1);
  QMenu *shortcut1 = menu(popup2, "CreateDeleteShortCut1");
  QMenu *desktop1 = menu(shortcut1, "ShortCutDesktop1");
  Act("CreateShortCut1", desktop1, 0);
  Act("DeleteShortCut1", desktop1, 0);
  QMenu *start1 = menu(shortcut1, "ShortCutStartMenu1");
  Act("CreateShortCut2", start1, 1);
  Act("DeleteShortCut2", start1, 1);
  Act("Properties2", popup2);

  // The tray's pop-up.
  QMenu *popup3 = menu(this, "PopupMenu3");
  QAction *showHide = Act("ShowHide", popup3);
  popup3->setDefaultAction(showHide);
  connect(showHide, &QAction::triggered, this, [this] { programShowHide(true, false); });
  Act("Options2", popup3);
  connect(Act("SetSilentMode2", popup3), &QAction::triggered, this,
          &TKovraMainForm::SilentModeCommand);
  menu(popup3, "ProfilesTrayMenu1");
  Act("ViewLog3", popup3);
  connect(Act("Website2", popup3), &QAction::triggered, this, &TKovraMainForm::OpenWebsite);
  connect(Act("About3", popup3, 0), &QAction::triggered, this, [this] {
    if (Updates.ShowAbout)
      Updates.ShowAbout();
  });
  QMenu *exitAnd = menu(popup3, "ExitAppAnd");
  connect(Act("WindowsLogout1", exitAnd, 0), &QAction::triggered, this,
          [this] { programExitWindows(0); });
  connect(Act("WindowsShutdown1", exitAnd, 1), &QAction::triggered, this,
          [this] { programExitWindows(1); });
  connect(Act("WindowsRestart1", exitAnd, 2), &QAction::triggered, this,
          [this] { programExitWindows(2); });
  connect(Act("ExitProgram1", popup3), &QAction::triggered, this,
          [this] { programClose(TCloseSender::CloseCommand); });

  QMenu *popup4 = menu(this, "PopupMenu4");
  Act("NewProfileGroup2", popup4);
  Act("DeleteProfileGroup2", popup4);
  Act("RenameProfileGroup2", popup4, 1);
  QMenu *tabs2 = menu(popup4, "TabPosition2");
  Act("Top2", tabs2, 0);
  Act("Bottom2", tabs2, 1);

  QMenu *popup5 = menu(this, "PopupMenu5");
  Act("DeleteProfile4", popup5);
  Act("RestoreProfiles1", popup5);
  Act("Properties4", popup5);
}

void TKovraMainForm::BuildControls() {
  auto *toolBar = addToolBar(QString());
  toolBar->setObjectName(QStringLiteral("ToolBar1"));
  for (const char *name : {"NewProfile3", "DeleteProfile3", "Properties3", "ShowPreview3",
                           "ToolButton3", "ToolButton10", "StartCopyDropDown", "ViewLog2"})
    toolBar->addAction(Act(name, nullptr));
  connect(findChild<QAction *>(QStringLiteral("ToolButton3")), &QAction::triggered, this,
          [this] { FProfiles->ToggleDetailsSidebar(); });
  findChild<QAction *>(QStringLiteral("StartCopyDropDown"))
      ->setMenu(findChild<QMenu *>(QStringLiteral("PopupMenu1")));
  // The run's controls close the tool bar at its right end while a profile
  // runs: pause or resume, stop the running profile, cancel the queue.
  auto *toolBarGap = new QWidget(toolBar);
  toolBarGap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  toolBar->addWidget(toolBarGap);
  auto *runControls = new QWidget(toolBar);
  runControls->setObjectName(QStringLiteral("Panel3"));
  auto *runControlsLayout = new QHBoxLayout(runControls);
  runControlsLayout->setContentsMargins(0, 0, 0, 0);
  auto *runToolBar = new QToolBar(runControls);
  runToolBar->setObjectName(QStringLiteral("ToolBar2"));
  for (const char *name : {"ToolButton2", "ToolButton5", "ToolButton6"})
    runToolBar->addAction(Act(name, nullptr));
  connect(findChild<QAction *>(QStringLiteral("ToolButton2")), &QAction::triggered, this,
          &TKovraMainForm::PauseResumeCopy);
  connect(findChild<QAction *>(QStringLiteral("ToolButton6")), &QAction::triggered, this,
          &TKovraMainForm::CancelQueue);
  runControlsLayout->addWidget(runToolBar);
  toolBar->addWidget(runControls);

  auto *central = new QWidget(this);
  auto *outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *row = new QHBoxLayout();
  outer->addLayout(row, 1);

  // The tool bar at the left: the side bar's images and the run's images.
  auto *leftToolBar = new QWidget(central);
  leftToolBar->setObjectName(QStringLiteral("Panel7"));
  auto *leftLayout = new QVBoxLayout(leftToolBar);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto *sideBar = new QWidget(leftToolBar);
  sideBar->setObjectName(QStringLiteral("Panel16"));
  leftLayout->addWidget(sideBar);
  auto *sideLayout = new QVBoxLayout(sideBar);
  for (const char *name : kSideImages) {
    auto *button = new QToolButton(sideBar);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    sideLayout->addWidget(button);
  }
  auto *runBar = new QWidget(sideBar);
  runBar->setObjectName(QStringLiteral("Panel22"));
  auto *runLayout = new QVBoxLayout(runBar);
  // The run's images line up with the side bar's, so the bar keeps its width.
  runLayout->setContentsMargins(0, 0, 0, 0);
  for (const char *name : {"Image10", "Image11", "Image12"}) {
    auto *button = new QToolButton(runBar);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    runLayout->addWidget(button);
  }
  sideLayout->addWidget(runBar);
  sideLayout->addStretch();
  row->addWidget(leftToolBar);

  auto *listColumn = new QVBoxLayout();
  listColumn->setObjectName(QStringLiteral("ListColumn"));
  FTabs = new TKvTabs(central);
  FTabs->setObjectName(QStringLiteral("KvTabs1"));
  listColumn->addWidget(FTabs);
  FProfiles = new TMainWindowProfiles(*this);
  FProfileList = FProfiles->View();
  listColumn->addWidget(FProfileList, 1);
  row->addLayout(listColumn, 1);

  // The details panel: its toggle lies at its left edge, over the margin
  // the tree leaves free, and stays when the panel folds to it.
  auto *detailsPanel = new QWidget(central);
  detailsPanel->setObjectName(QStringLiteral("Panel1"));
  auto *toggle = new QWidget(detailsPanel);
  toggle->setObjectName(QStringLiteral("Panel8"));
  toggle->setFixedSize(20, 48);
  auto *toggleImage = new QToolButton(toggle);
  toggleImage->setObjectName(QStringLiteral("Image5"));
  toggleImage->setAutoRaise(true);
  toggleImage->setCursor(Qt::PointingHandCursor);
  toggleImage->setGeometry(toggle->rect());
  auto *detailsLayout = new QHBoxLayout(detailsPanel);
  detailsLayout->setContentsMargins(toggle->width() + 5, 0, 0, 0);
  FDetails = new QTreeWidget(detailsPanel);
  FDetails->setObjectName(QStringLiteral("VSTProfileDetails"));
  FDetails->setColumnCount(3);
  detailsLayout->addWidget(FDetails);
  row->addWidget(detailsPanel);

  // The bottom bar slides over the list's bottom edge from below the
  // window; the search panel and the console panel lie on top of each other.
  FBottomRow = new QWidget(central);
  FBottomRow->setObjectName(QStringLiteral("Panel4"));
  FBottomRow->setFixedHeight(40);
  FBottomRow->setAutoFillBackground(true);
  auto *searchPanel = new QWidget(FBottomRow);
  searchPanel->setObjectName(QStringLiteral("Panel5"));
  auto *search = new QHBoxLayout(searchPanel);
  search->setContentsMargins(6, 6, 6, 6);
  FSearchLabel = new TKvHTMLLabel(searchPanel);
  FSearchLabel->setObjectName(QStringLiteral("KvHTMLLabel1"));
  search->addWidget(FSearchLabel, 0, Qt::AlignVCenter);
  FSearch = new QLineEdit(searchPanel);
  FSearch->setObjectName(QStringLiteral("Edit2"));
  search->addWidget(FSearch);
  FSearch->installEventFilter(this);
  auto *consolePanel = new QWidget(FBottomRow);
  consolePanel->setObjectName(QStringLiteral("Panel9"));
  auto *console = new QHBoxLayout(consolePanel);
  console->setContentsMargins(6, 6, 6, 6);
  FConsole = new TKvEdit(consolePanel);
  FConsole->setObjectName(QStringLiteral("KvEdit1"));
  FConsole->SetTextHintAlwaysVisible(true);
  console->addWidget(FConsole);
  connect(FConsole, &QLineEdit::textChanged, this, [this] {
    // After the change event, as the proposal may change the text again.
    QTimer::singleShot(0, this, &TKovraMainForm::ConsoleParseInput);
  });
  setCentralWidget(central);

  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  FStatus0 = new QLabel(this);
  FStatus0->setObjectName(QStringLiteral("StatusPanel0"));
  FStatus1 = new QLabel(this);
  FStatus1->setObjectName(QStringLiteral("StatusPanel1"));
  FNextRunLabel = new QLabel(this);
  FNextRunLabel->setObjectName(QStringLiteral("Label5"));
  FProgress = new QProgressBar(this);
  FProgress->setObjectName(QStringLiteral("ProgressBar1"));
  statusBar()->addWidget(FStatus0);
  statusBar()->addWidget(FStatus1, 1);
  statusBar()->addPermanentWidget(FProgress);
  statusBar()->addPermanentWidget(FNextRunLabel);
}

void TKovraMainForm::BuildTray() {
  // Without a tray the window is the only way back: hiding to the tray then
  // minimises instead.
  if (!QSystemTrayIcon::isSystemTrayAvailable())
    return;
  FTray = new QSystemTrayIcon(this);
  FTray->setObjectName(QStringLiteral("TrayIcon1"));
  FTray->setIcon(TDataModulImageLists::Instance().ProgramIcon(SilentMode()));
  FTray->setToolTip(QString(DiffVariables::ProductTitle));
  FTray->setContextMenu(findChild<QMenu *>(QStringLiteral("PopupMenu3")));
  connect(FTray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason R) {
    if (R == QSystemTrayIcon::DoubleClick)
      programShowHide(true, false);
  });
  // "Hide the system tray icon" holds from the start.
  FTray->setVisible(!ProgramOptions.FHideSysIcon);
}

void TKovraMainForm::ApplyReadOnlyMode() {
  const bool enabled = !StartUpState().ReadOnlyMode;
  static const char *const changing[] = {
      "NewProfile1",         "NewProfile2",         "NewProfile3",           "Properties1",
      "Properties2",         "Properties3",         "Properties4",           "DeleteProfile1",
      "DeleteProfile2",      "DeleteProfile3",      "DeleteProfile4",        "RestoreProfiles1",
      "DuplicateProfile1",   "DuplicateProfile2",   "NewProfileGroup1",      "NewProfileGroup2",
      "NewProfileGroup3",    "RenameProfileGroup1", "RenameProfileGroup2",   "RenameProfileGroup3",
      "DeleteProfileGroup1", "DeleteProfileGroup2", "DeleteProfileGroup3",   "ImportProfiles1",
      "ResetErrorFlag1",     "ResetErrorFlag2",     "ResetErrorFlagForAll1", "DeleteLogForProfile1",
      "DeleteLogForProfile2"};
  for (const char *name : changing)
    if (QAction *action = findChild<QAction *>(QLatin1String(name)))
      action->setEnabled(enabled);
  for (const char *name : {"Image1", "Image2", "Image3"})
    if (QWidget *image = findChild<QWidget *>(QLatin1String(name)))
      image->setEnabled(enabled);
}

void TKovraMainForm::ApplyCaptions() {
  const auto t = MainFormStrings();
  // Captions of entries with a shortcut carry its text in our key names.
  auto set = [this](const char *Name, const QString &Text) {
    if (QAction *a = findChild<QAction *>(QLatin1String(Name)))
      SetActionCaption(a, Text);
    else if (QMenu *m = findChild<QMenu *>(QLatin1String(Name)))
      m->setTitle(Text);
  };
  auto text = [this](const char *Name) {
    if (QAction *a = findChild<QAction *>(QLatin1String(Name)))
      return ActionCaption(a);
    if (QMenu *m = findChild<QMenu *>(QLatin1String(Name)))
      return m->title();
    return QString();
  };
  auto copy = [&](const char *Target, const char *Source) { set(Target, text(Source)); };
  FDetails->setHeaderLabels({QString(), t->DetailsColumn1, t->DetailsColumn2});
  // Every field named after a control is that control's caption.
  t->VisitFields(
      [&set](const QString &Name, const QString &Text) { set(Name.toLatin1().constData(), Text); });
  // The update check reads as the updater names it.
  set("CheckForUpdates1", UpdaterStrings()->CheckForUpdates);
  copy("RenameProfile1", "RenameProfile2");
  copy("PauseResumeProfile1", "PauseResumeProfile2");
  copy("DeleteLogForProfile1", "DeleteLogForProfile2");
  copy("CreateDeleteShortCut2", "CreateDeleteShortCut1");
  copy("ShortCutDesktop2", "ShortCutDesktop1");
  copy("ShortCutStartMenu2", "ShortCutStartMenu1");
  for (const char *pair : {"CreateShortCut3", "CreateShortCut4", "CreateShortCut2"})
    copy(pair, "CreateShortCut1");
  for (const char *pair : {"DeleteShortCut3", "DeleteShortCut4", "DeleteShortCut2"})
    copy(pair, "DeleteShortCut1");
  copy("NewProfile2", "NewProfile1");
  copy("DuplicateProfile2", "DuplicateProfile1");
  copy("ShowPreview1", "ShowPreview2");
  copy("ResetErrorFlag2", "ResetErrorFlag1");
  copy("ShowSourceDir2", "ShowSourceDir1");
  copy("ShowDestinationDir2", "ShowDestinationDir1");
  copy("ProfileGroup2", "ProfileGroup1");
  for (const char *suffix : {"2", "3"}) {
    for (const char *base : {"NewProfileGroup", "DeleteProfileGroup", "RenameProfileGroup",
                             "TabPosition", "Top", "Bottom"})
      set((QByteArray(base) + suffix).constData(), text((QByteArray(base) + "1").constData()));
  }
  copy("Properties2", "Properties1");
  copy("Properties4", "Properties1");
  copy("Options2", "Options1");
  copy("ViewLog3", "ViewLog1");
  copy("Website2", "Website1");
  copy("About3", "About2");
  copy("ExitProgram1", "CloseProgram");
  FSearchLabel->SetCaption(t->KvHTMLLabel1);
  auto hint = [this](const char *Name, const QString &Hint) {
    if (QAction *a = findChild<QAction *>(QLatin1String(Name)))
      a->setToolTip(Hint);
    else if (QWidget *w = findChild<QWidget *>(QLatin1String(Name)))
      w->setToolTip(Hint);
  };
  hint("NewProfile3", t->NewProfile3Hint);
  hint("Properties3", t->Properties3Hint);
  hint("ShowPreview3", t->ShowPreview3Hint);
  hint("Image1", t->NewProfile3Hint);
  hint("Image3", t->Properties3Hint);
  hint("Image4", t->ShowPreview3Hint);
  hint("Image5", t->IconSize3);
  SetProgramCaptions();
  // The status bar, the next-run label, the selection's menu captions and
  // the details rows are texts too: they follow the language at once, not
  // at the next change of the selection.
  FProfiles->profileSelectionChanged();
}

void TKovraMainForm::SetProgramCaptions() {
  if (QAction *showHide = findChild<QAction *>(QStringLiteral("ShowHide")))
    showHide->setText(HiddenInTrayFlag ? GeneralTables()->sShow : GeneralTables()->sHide);
  const auto general = GeneralStrings();
  const QString silentEntry = general->ActivateDeactiveSilentMode[SilentMode() ? 1 : 0];
  for (const char *name : {"SetSilentMode1", "SetSilentMode2"})
    if (QAction *a = findChild<QAction *>(QLatin1String(name)))
      a->setText(silentEntry);
  QString title = QString(DiffVariables::ProductTitle);
  if (SilentMode())
    title += QStringLiteral(" - ") + general->SilentMode;
  setWindowTitle(title);
  TTrayIconUtils::SetHintTitle(title);
  if (FTray)
    FTray->setIcon(TDataModulImageLists::Instance().ProgramIcon(SilentMode()));
}

bool TKovraMainForm::SilentMode() const {
  return StartUpState().Silent;
}

// ---------------------------------------------------------------- commands

void TKovraMainForm::ProcessCommandText(const QString &Text) {
  ProcessParameters(Text, ParameterModeFull, *this);
}

void TKovraMainForm::ProcessStartUpParameters(const QStringList &Parameters) {
  StartParameters = Parameters;
  const QString text = TParameterProcessingUtils::JoinParameters(Parameters);
  // The exit status reports the runs this command line asks for.
  FStartUpRequest = true;
  ProcessParameters(text, ParameterModeFull, *this);
  FStartUpRequest = false;
}

void TKovraMainForm::EndForSession() {
  if (!ProgramExiting) {
    CloseReason = CloseUnconditional;
    programClose();
  }
  // Nobody answers a window once the session ends: a run's preview closed
  // without OK cancels its run, and the close timer ends the program once
  // the queue is idle.
  const QList<QWidget *> windows = QApplication::topLevelWidgets();
  for (QWidget *window : windows) {
    if (!window->isVisible() || !window->isModal())
      continue;
    if (auto *dialog = qobject_cast<QDialog *>(window))
      dialog->reject();
    else
      window->close();
  }
}

void TKovraMainForm::BringToFront() {
  if (isMinimized() || !isVisible())
    showNormal();
  raise();
  activateWindow();
}

void TKovraMainForm::MinimiseApplication() {
  showMinimized();
}

void TKovraMainForm::RestoreApplication() {
  showNormal();
  raise();
}

void TKovraMainForm::programShowHide(bool ShowBalloon, bool Toggle) {
  if (QApplication::activeModalWidget())
    return;
  const bool hidden = Toggle ? !HiddenInTrayFlag : bool(HiddenInTrayFlag);
  if (hidden) {
    showNormal();
    raise();
    activateWindow();
    HiddenInTrayFlag = false;
    MainWindowHidden = false;
    SetProgramCaptions();
    return;
  }
  if (!TTrayIconUtils::Visible()) {
    // No tray icon to come back from (no tray, or the icon is hidden): the
    // user is never left without a window.
    showMinimized();
    return;
  }
  hide();
  HiddenInTrayFlag = true;
  MainWindowHidden = true;
  SetProgramCaptions();
  if (TrayBalloonWanted(ShowBalloon, TrayBalloonShown, FileProcessingOptions.FShowBalloonHints,
                        ProfileRunning(),
                        FileProcessingOptions.GetProgressType() == ptProgressInSystemTray) &&
      !SilentMode()) {
    TrayBalloonShown = true;
    const auto hints = BalloonHints();
    TTrayIconUtils::ShowBalloon(hints->CaptionAdvice, hints->ProgramMinimised,
                                TBalloonFlags::bfInfo);
  }
}

void TKovraMainForm::programSetSilentMode(bool On) {
  if (ProfileRunning())
    return;
  StartUpState().Silent = On;
  SetProgramCaptions();
  if (On) {
    // Silent mode shows nothing: every other window closes.
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window != this && window->isVisible() && !qobject_cast<QMenu *>(window))
        window->close();
    CloseReason = CloseToTray;
    programClose();
  }
}

void TKovraMainForm::SilentModeCommand() {
  const bool on = !SilentMode();
  if (on && !ProfileRunning() && Dialogs.ConfirmSilentMode && !Dialogs.ConfirmSilentMode())
    return;
  programSetSilentMode(on);
}

void TKovraMainForm::RequestRun(const TRunRequest &Request) {
  const bool track = FStartUpRequest && Request.ParamExitProgram;
  // Marked here, on the main thread, before anything else reads the
  // profiles; the due check hands them to the queue.
  if (!ProfileListExists()) {
    RunRequests.RefuseAll(Request, track);
    if (Request.ParamExitProgram)
      FTimerCloseProgram->start();
    return;
  }
  // The request hands its profiles over itself, at their due time: their
  // watches stay quiet until a second after it, so a profile is never
  // handed over twice, and take over again once the run has ended.
  for (TProfileData *profile : RunRequests.Mark(Request, ProfileList(), track))
    if (TProfileThread *watch =
            FWatches->Items(FWatches->GetProfileWatchID(profile->ProfileName())))
      watch->RestUntil = qMax(watch->RestUntil, profile->NextRun() + 1.0 / 86400.0);
  FDueTimer->start();
  if (RunRequests.ExitRequested())
    FTimerCloseProgramAfterProfile->start();
}

TFormQuickCopy *TKovraMainForm::QuickCopyForm() const {
  return FQuickCopy;
}

void TKovraMainForm::ShowQuickCopy(const QStringList &DroppedFolders, bool Dropped) {
  if (!FQuickCopy) {
    FQuickCopy = new TFormQuickCopy(this);
    FQuickCopy->StartRun = [](const QStringList &Names) {
      TProfileRunQueue *queue = InstalledRunQueue();
      return queue && queue->profileStartCopy(Names, false, true);
    };
  }
  if (Dropped && !FQuickCopy->SetDroppedFolders(DroppedFolders))
    return;
  if (!FQuickCopy->isVisible())
    FQuickCopy->show();
  FQuickCopy->raise();
  FQuickCopy->activateWindow();
}

void TKovraMainForm::CheckDueRequests() {
  if (ProgramExiting) {
    FDueTimer->stop();
    return;
  }
  const QList<TProfileData *> due = RunRequests.TakeDue(ProfileList());
  if (!due.isEmpty()) {
    TProfileRunQueue *queue = InstalledRunQueue();
    for (TProfileData *profile : due) {
      TProfileThread *watch = FWatches->Items(FWatches->GetProfileWatchID(profile->ProfileName()));
      if (queue && queue == FRunQueue.get() &&
          (FRunQueue->profileIsQueued(profile) || FRunQueue->CurrentProfile() == profile))
        continue;
      if (!queue) {
        TLogsSystem::WriteSystemLog(
            QStringLiteral("Profile \"%1\" was not run: no run queue is available")
                .arg(profile->ProfileName()));
        profile->ResetTemporaryParameters();
        RunRequests.NoteRunEnded(profile->GUID, TRunOutcome::NotRun);
        continue;
      }
      // The watch follows the run as if it had handed the profile over:
      // after the run it sets the profile's next run.
      if (watch) {
        watch->bProfileRunningOrPending = true;
        watch->HandedOver = true;
      }
      if (!queue->profileStartCopy({profile->ProfileName()}, profile->ParamProfilePreviewOnly,
                                   false)) {
        TLogsSystem::WriteSystemLog(
            QStringLiteral("Profile \"%1\" was not run: the run queue refused it")
                .arg(profile->ProfileName()));
        profile->ResetTemporaryParameters();
        RunRequests.NoteRunEnded(profile->GUID, TRunOutcome::NotRun);
      }
    }
  }
  if (!RunRequests.Waiting()) {
    FDueTimer->stop();
    HandOverMailReportWhenQueueDone();
  }
}

void TKovraMainForm::HandOverMailReportWhenQueueDone() {
  const TProfileRunQueue *queue = InstalledRunQueue();
  if (!RunRequests.Waiting() && (!queue || queue->QueueIdle()))
    TLogFunctions::HandOverPendingMailReport();
}

bool TKovraMainForm::ProfileRunning() const {
  const TProfileRunQueue *queue = InstalledRunQueue();
  return queue && !queue->NoProfileRunning();
}

void TKovraMainForm::CancelQueue() {
  RunRequests.Clear();
  if (TProfileRunQueue *queue = InstalledRunQueue())
    queue->profileStopCopy(true);
  HandOverMailReportWhenQueueDone();
}

bool TKovraMainForm::CopyPaused() const {
  const TProfileRunQueue *queue = InstalledRunQueue();
  return queue && queue->CopyPaused();
}

void TKovraMainForm::PauseResumeCopy() {
  if (TProfileRunQueue *queue = InstalledRunQueue())
    queue->profilePauseResumeCopy();
}

void TKovraMainForm::ToggleAllWatches(bool FromUser) {
  FWatches->profilePauseResumeProfileWatch(FromUser, QString(), false, false);
}

bool TKovraMainForm::ProfileExists(const QString &Name) const {
  return ProfileListExists() && ProfileList().FindProfile(Name) != nullptr;
}

int TKovraMainForm::WatchPaused(const QString &Name) const {
  const TProfileThread *watch = FWatches->Items(FWatches->GetProfileWatchID(Name));
  if (!watch || !watch->ProfileData)
    return -1;
  return watch->ProfileData->IsPausedState() ? 1 : 0;
}

void TKovraMainForm::ToggleProfileWatch(const QString &Name) {
  FWatches->profilePauseResumeProfileWatch(true, Name, false, false);
}

void TKovraMainForm::DriveConnected(const QString &MountPoint) {
  if (ProgramExiting || !ProfileListExists())
    return;
  const QStringList names = ProfilesForConnectedDrive(ProfileList(), MountPoint);
  if (names.isEmpty())
    return;
  if (TProfileRunQueue *queue = InstalledRunQueue())
    queue->profileStartCopy(names, false, false);
}

void TKovraMainForm::StartCloseTimer() {
  if (!FEndQueueRunning)
    FTimerCloseProgramAfterProfile->start();
}

void TKovraMainForm::ForgetProfile(TProfileData *Profile) {
  FProfiles->ProfileRemoving(Profile);
}

void TKovraMainForm::SetCancelQueueVisible(bool Visible) {
  FProgressView->SetCancelQueueVisible(Visible);
}

void TKovraMainForm::SetCancelQueueDisabledImage() {
  FProgressView->SetCancelQueueDisabled();
}

void TKovraMainForm::ShowCopyPaused(bool Paused) {
  FProgressView->ShowCopyPaused(Paused);
}

void TKovraMainForm::ShowCancelling() {
  FProgressView->ShowCancelling();
}

void TKovraMainForm::SetPauseButtonState(bool Enabled) {
  FProgressView->SetPauseButtonState(Enabled);
}

void TKovraMainForm::SetStopButtonState(bool Enabled) {
  FProgressView->SetStopButtonState(Enabled);
}

void TKovraMainForm::RunStateChanged() {
  // A run's end refreshes what the selection shows (its details have a new
  // last run); during a run the status bar names the running profile.
  if (ProfileRunning())
    FProfiles->RefreshStatusTexts();
  else
    FProfiles->profileSelectionChanged();
}

QVector<TProfileData *> TKovraMainForm::VisibleProfiles() const {
  return FProfiles->VisibleProfiles();
}

QVector<TProfileData *> TKovraMainForm::SelectedProfiles() const {
  return FProfiles->SelectedProfiles();
}

void TKovraMainForm::CheckMenu() {
  FProfiles->CheckMenu(true, nullptr);
}

void TKovraMainForm::SyncWatchFields() {
  FWatches->StoppingWatches = StoppingWatches;
  FWatches->CloseConfirmationShown = CloseConfirmationShown;
  FWatches->WaitAfterStartMinutes = ProgramOptions.FWaitAfterStart;
}

void TKovraMainForm::CloseMessageDialogue() {
  if (Dialogs.CloseMessageDialogue)
    Dialogs.CloseMessageDialogue();
}

void TKovraMainForm::ExitProgram() {
  CloseReason = CloseUnconditional;
  programClose();
}

void TKovraMainForm::CheckForUpdates() {
  if (Updates.CheckForUpdates)
    Updates.CheckForUpdates();
}

void TKovraMainForm::SetDebugLog(bool On) {
  TLogsDebug::SetEnabled(On);
  SetProgramCaptions();
}

void TKovraMainForm::SetProfilesActive(const QStringList &Names, bool Active) {
  if (!ProfileListExists())
    return;
  for (const QString &name : Names) {
    if (Active)
      TProfileActivateDeactivate::ActivateByName(name);
    else
      TProfileActivateDeactivate::DeactivateByName(name);
  }
  FProfiles->profileSelectionChanged();
}

void TKovraMainForm::OpenWebsite() {
  OpenUrlOnDesktop(QUrl(QStringLiteral("https://") + QString(DiffVariables::WebHost)));
}

void TKovraMainForm::Note(const QString &DebugLine) {
  TLogsDebug::WriteDebugLog(DebugLine);
}

void TKovraMainForm::ShowConsoleRow(bool Show) {
  if (Show == ConsoleRowShown())
    return;
  if (Show && FLayout->BottomBarShown())
    FLayout->Toggle(FLayout->BottomBarKind(), false);
  FLayout->Toggle(TMainWindowLayout::BottomBarConsole, false);
}

bool TKovraMainForm::ConsoleRowShown() const {
  return FLayout->BottomBarShown() &&
         FLayout->BottomBarKind() == TMainWindowLayout::BottomBarConsole;
}

void TKovraMainForm::ShowBottomBar(int Kind) {
  if (FLayout->BottomBarShown() && FLayout->BottomBarKind() != Kind)
    FLayout->Toggle(FLayout->BottomBarKind(), false);
  FLayout->Toggle(Kind, true);
}

// ---------------------------------------------------------------- keys

bool TKovraMainForm::HandleTabKeys(QKeyEvent *Event) {
  if (!(Event->modifiers() & Qt::ControlModifier) || !FTabs || focusWidget() == FConsole)
    return false;
  const int count = FTabs->TabCount();
  const int index = FTabs->TabIndex();
  const int key = Event->key();
  int target = -2;
  if (key == Qt::Key_Tab)
    target = count > 0 ? (index + 1) % count : -1;
  else if (key == Qt::Key_Backtab)
    target = count > 0 ? (index <= 0 ? count - 1 : index - 1) : -1;
  else if (key == Qt::Key_Right)
    target = qMin(index + 1, count - 1);
  else if (key == Qt::Key_Left)
    target = qMax(index - 1, 0);
  else if (key >= Qt::Key_1 && key <= Qt::Key_9)
    target = key - Qt::Key_1 < count ? key - Qt::Key_1 : -1;
  else if (key == Qt::Key_0 && !(Event->modifiers() & Qt::KeypadModifier))
    return false; // the zoom entry's shortcut
  else
    return false;
  if (target >= 0 && target != index)
    FTabs->SetTabIndex(target);
  return true;
}

// The console's proposal: the rest of the switch or value being typed.
void TKovraMainForm::ConsoleParseInput() {
  FConsole->SetTextHint(QString());
  if (FConsole->text().trimmed().isEmpty())
    return;
  int caret = FConsole->cursorPosition();
  const QString folded = CollapseDoubleBlanks(FConsole->text(), caret);
  if (folded != FConsole->text()) {
    QSignalBlocker block(FConsole);
    FConsole->setText(folded);
    FConsole->setCursorPosition(caret);
  }
  FConsole->SetTextHint(ProposeConsoleHint(folded));
}

// Alt+Right takes the shown rest of the proposal, Enter submits the line,
// Escape closes the console row.
bool TKovraMainForm::ConsoleKey(QKeyEvent *Event) {
  if (Event->key() == Qt::Key_Right && (Event->modifiers() & Qt::AltModifier)) {
    const QString rest = FConsole->TextHintText();
    if (!rest.isEmpty()) {
      FConsole->setText(FConsole->text() + rest);
      FConsole->setCursorPosition(FConsole->text().size());
    }
    return true;
  }
  if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
    const QString command = FConsole->text().trimmed();
    if (!command.isEmpty()) {
      FConsole->clear();
      ProcessCommandText(command);
    }
    return true;
  }
  if (Event->key() == Qt::Key_Escape) {
    if (ConsoleRowShown())
      FLayout->Toggle(TMainWindowLayout::BottomBarConsole, true);
    return true;
  }
  return false;
}

bool TKovraMainForm::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::KeyPress) {
    if (Watched == FConsole && ConsoleKey(static_cast<QKeyEvent *>(Event)))
      return true;
    auto *widget = qobject_cast<QWidget *>(Watched);
    if (widget && widget != FConsole && widget->window() == this &&
        HandleTabKeys(static_cast<QKeyEvent *>(Event)))
      return true;
    if (Watched == FSearch && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape) {
      if (FLayout->BottomBarShown())
        FLayout->Toggle(TMainWindowLayout::BottomBarSearch, true);
      return true;
    }
  }
  return QMainWindow::eventFilter(Watched, Event);
}

bool TKovraMainForm::event(QEvent *Event) {
  if (Event->type() == kFirstPaintEvent) {
    FirstPaintInit();
    return true;
  }
  return QMainWindow::event(Event);
}

void TKovraMainForm::showEvent(QShowEvent *Event) {
  QMainWindow::showEvent(Event);
  if (MainFormInitDone)
    return;
  RestoreFormSizeAndPosition(this, TIniSections::form);
  TSettingsCore::ApplyGUISettings();
}

void TKovraMainForm::resizeEvent(QResizeEvent *Event) {
  QMainWindow::resizeEvent(Event);
  if (FLayout)
    FLayout->MainWindowResized();
}

void TKovraMainForm::paintEvent(QPaintEvent *Event) {
  QMainWindow::paintEvent(Event);
  if (ProgramExiting || FirstPaintDone)
    return;
  FirstPaintDone = true;
  QCoreApplication::postEvent(this, new QEvent(kFirstPaintEvent));
  QTimer::singleShot(1500, this, [this] { ProgramReady = !ProgramExiting; });
}

void TKovraMainForm::FirstPaintInit() {
  if (MainFormInitDone)
    return;
  const TStartUpState &state = StartUpState();
  // A start without "profiles.dat" is a first start too: nothing ran
  // before that could have ended uncleanly.
  const bool firstStart = state.FirstStart || state.NoProfileFile;
  if (StartParameters.isEmpty() && !ProgramExiting && !SilentMode() && !firstStart &&
      !ProgramOptions.FStartMinimised && !ProgramOptions.FStartInSilentMode &&
      !DifferentOptions.FCorrectShutdown) {
    TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogPossibleCrash));
    if (Dialogs.ShowNotClosedCorrectly)
      Dialogs.ShowNotClosedCorrectly();
  }
  if (!firstStart)
    FProfiles->SelectLastSelectedProfiles();
  // The menus, tool bar and status bar take the selection's state in every
  // session, also when nothing was selected again (a first start, no
  // profile outside the recycle bin).
  FProfiles->profileSelectionChanged();
  const QStringList notLoaded = ProfilesNotLoaded();
  if (!notLoaded.isEmpty() && !ProgramExiting && !SilentMode() && Dialogs.ShowProfilesNotLoaded)
    Dialogs.ShowProfilesNotLoaded(ProfilesNotLoadedText(
        MaxProfileCount, ProfileList().Count() + int(notLoaded.size()), notLoaded));
  for (const char *name : {"SetSilentMode1", "SetSilentMode2"})
    findChild<QAction *>(QLatin1String(name))->setEnabled(true);
  MainFormInitDone = true;
}

// ---------------------------------------------------------------- close

void TKovraMainForm::programClose(TCloseSender Sender) {
  if ((ProgramExiting && !CloseAfterRun) || FEndQueueRunning)
    return;
  if (CloseReason == 0) {
    if (Sender == TCloseSender::MainMenu || RestartRequested)
      CloseReason = CloseUnconditional;
    else if (Sender == TCloseSender::CloseCommand)
      CloseReason = CloseExitCommand;
    else if (Sender == TCloseSender::None)
      CloseReason = CloseWindow + (ProgramOptions.FMinimizeToTrayOnClose ? CloseToTray : 0);
  }
  if (!programCloseQuery())
    return;
  const bool unconditional = CloseReason & CloseUnconditional;
  StoppingWatches = true;
  SyncWatchFields();
  FDueTimer->stop();
  FTimerCloseProgramAfterProfile->stop();
  // The profiles marked to run at the end run as one queue first (not when
  // the session ends or the close is unconditional); the close goes on when
  // that queue reports its end, never beneath its runner.
  if (!unconditional && FRunOnStartEnd->RunAtEnd()) {
    FEndQueueRunning = true;
    connect(FRunOnStartEnd.get(), &TProfileUtilsRunOnStartEnd::Finished, this,
            &TKovraMainForm::FinishClose, Qt::SingleShotConnection);
    return;
  }
  FinishClose();
}

void TKovraMainForm::FinishClose() {
  FEndQueueRunning = false;
  ProgramExiting = true;
  programCloseBody();
  programDestroy();
}

void TKovraMainForm::closeEvent(QCloseEvent *Event) {
  // The window manager's close (close box, Alt+F4) is the window-close
  // reason; the close query decides, never Qt's default close.
  Event->ignore();
  if (FClosed) {
    Event->accept();
    return;
  }
  programClose(TCloseSender::None);
}

bool TKovraMainForm::programCloseQuery() {
  ClosingInProgress = true;
  const bool minimise = CloseReason & CloseToTray;
  bool canClose = false;
  if (CloseReason & CloseUnconditional) {
    ProgramExiting = true;
    canClose = !ProfileRunning();
  } else if (!ProgramOptions.FConfirmExit || minimise) {
    const bool close =
        (CloseReason & 4) || (!ProgramOptions.FMinimizeToTrayOnClose && (CloseReason & 8));
    if (close) {
      canClose = true;
      ProgramExiting = true;
    } else if (minimise || ProgramOptions.FMinimizeToTrayOnClose) {
      ProgramExiting = false;
      programShowHide(true, false);
    }
  } else {
    CloseConfirmationShown = true;
    SyncWatchFields();
    bool dontShowAgain = ProgramOptions.FConfirmExit;
    const int answer = Dialogs.ConfirmClose ? Dialogs.ConfirmClose(dontShowAgain) : 0;
    if (answer == 0) {
      ProgramExiting = true;
      canClose = !ProfileRunning();
    } else if (answer == 2 && !HiddenInTrayFlag) {
      // The third answer is "minimise to tray": do what it says (the
      // message dialogue may have hidden the window already).
      programShowHide(true, false);
    }
    ProgramOptions.SetConfirmExit(dontShowAgain);
    CloseConfirmationShown = false;
    SyncWatchFields();
  }
  if (!canClose && ProgramExiting && ProfileRunning()) {
    // Never close nested under the runner: cancel, and let the timer close
    // once the queue is idle.
    CancelQueue();
    FTimerCloseProgram->start();
  }
  if (!canClose) {
    CloseReason = 0;
    ExitWindowsRequested = false;
    ExitWindowsAction = 0;
  }
  ClosingInProgress = false;
  return canClose;
}

void TKovraMainForm::programCloseBody() {
  if (Updates.Shutdown)
    Updates.Shutdown();
  // The after-programs' workers stop with ProgramExiting; none may outlive
  // the program. The bound only keeps a stuck start from holding the close.
  TCopyProcessUtilsRunBeforeAfter::WaitForAfterWorkers(kAfterWorkersCloseWaitMs);
  FWatches->StopProfileWatches(QString());
  if (ProfileListExists() && ProfileList().FileState == TProfilesFileState::Loaded)
    TProfileUtilsSave::Profiles();
  // A report collected for profiles of a request that never came to run
  // still goes; its keys are saved before the settings.
  TLogFunctions::HandOverPendingMailReport();
  TSettingsCore::Save();
  TSettingsCore::SaveGUI();
  // Meta folders no profile owns any more go now. Also at an unconditional
  // close: a program that is only ever closed by "-exit" or the session's
  // end would otherwise never clean them.
  TCleanUpIOUtils::Run(1, false);
  if (ExitWindowsRequested) {
    FLogind->Perform(static_cast<TExitWindowsAction>(ExitWindowsAction));
    ExitWindowsRequested = false;
  }
  if (RestartRequested) {
    QStringList arguments{QString(DiffVariables::RestartMarker)};
    if (SilentMode() || RestartSilent)
      arguments << QStringLiteral("-silent");
    if (StartProcess)
      StartProcess(QCoreApplication::applicationFilePath(), arguments);
    else
      QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
  }
}

void TKovraMainForm::programDestroy() {
  FClosed = true;
  if (ProfileListExists())
    DestroyProfileLists();
  TLogsSystem::WriteSystemLog(
      QString(GlobalVars::SysLogProgramClosed).arg(DiffVariables::ProductTitle));
  if (FTray)
    FTray->hide();
  hide();
  emit ProgramClosed();
  // Queued: a close that happens before the loop runs still ends it. The
  // loop is left with exit(), not quit(): quit() first asks every window to
  // close and gives up when one refuses (a fading pop-up, a busy details
  // window), which left a closed program running for good.
  // The status reports the runs of the program's own "-runprofile ... -exit"
  // (0 for every other end).
  QMetaObject::invokeMethod(
      qApp, [code = RunRequests.ExitCode()] { QCoreApplication::exit(code); },
      Qt::QueuedConnection);
}

void TKovraMainForm::programRestart(bool Admin) {
  ClosingInProgress = true;
  if (ConfirmRestartFlag && !SilentMode() && Dialogs.ConfirmRestart && !Dialogs.ConfirmRestart()) {
    ClosingInProgress = false;
    return;
  }
  ExitWindowsRequested = false;
  RestartRequested = true;
  RestartAsAdmin = Admin;
  CloseReason = CloseUnconditional;
  ClosingInProgress = false;
  programClose(TCloseSender::Other);
}

void TKovraMainForm::programExitWindows(int Tag) {
  ExitWindowsRequested = false;
  if (Tag < 0 || Tag > 2)
    return;
  ExitWindowsAction = Tag + 1;
  ExitWindowsRequested = true;
  programClose(TCloseSender::CloseCommand);
}

void TKovraMainForm::TimerCloseProgramAfterProfileTimer() {
  const TProfileRunQueue *queue = InstalledRunQueue();
  if (!RunRequests.ReadyToExit(!queue || queue->QueueIdle()))
    return;
  FTimerCloseProgramAfterProfile->stop();
  CloseReason = CloseUnconditional;
  programClose();
}

void TKovraMainForm::TimerCloseProgramTimer() {
  const TProfileRunQueue *queue = InstalledRunQueue();
  if (queue && !queue->QueueIdle())
    return;
  FTimerCloseProgram->stop();
  RestartRequested = false;
  CloseReason = CloseUnconditional;
  CloseAfterRun = true;
  programClose();
}
