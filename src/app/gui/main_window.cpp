// The main window's shell. Its profile list, details panel and group tab
// commands come with their own modules; here they keep their places, and the
// commands that reach into missing modules stay inert.
#include "app/gui/main_window.h"

#include "app/console_hint.h"
#include "app/gui/display_loss.h"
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
#include "language/gui/translate_form.h"
#include "language/main_window_strings.h"
#include "language/message_dialogs.h"
#include "language/text_source.h"
#include "language/updater_strings.h"
#include "platform/child_process.h"
#include "platform/descriptor_reserve.h"
#include "shared/clock.h"
#include "shared/desktop_services.h"
#include "shared/diff_variables.h"
#include "shared/help_launcher.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/startup_utils.h"
#include "startup/unattended.h"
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

#include <algorithm>

namespace {

// How soon the notice of kept profile file versions is tried again while
// another program holds the settings file.
constexpr int kKeptVersionsRetryMs = 1000;

// The first paint's event (the window's own message number 1025).
const QEvent::Type kFirstPaintEvent = static_cast<QEvent::Type>(QEvent::User + 1025);

} // namespace

// ---------------------------------------------------------------- main window

TKovraMainForm::TKovraMainForm(QWidget *Parent) : QMainWindow(Parent) {
  SetProgramMainWindow(this);
  setObjectName(QStringLiteral("KovraMainForm"));
  setProperty("windowClass", QString(DiffVariables::MainFormClassName));
  // The window's caption procedure, for the translation of every window.
  RegisterCaptionProcedure(QString(DiffVariables::MainFormClassName), [](int, QWidget *Form) {
    if (auto *main = qobject_cast<TKovraMainForm *>(Form))
      main->ApplyCaptions();
  });
  // The window icon before the progress view takes it as its plain icon.
  setWindowIcon(TDataModulImageLists::Instance().ProgramIcon(false));
  BuildMenus();
  BuildControls();
  BuildTray();
  FLayout = new TMainWindowLayout(*this, FControls);
  FProgressView = std::make_unique<TMainWindowProgressView>(*this, FControls);
  // The details window's buttons and its close during a run act as the
  // window's own run controls do.
  TFormProgressDetails &details = FProgressView->Details();
  details.OnPauseResume = [this] { PauseResumeCopy(); };
  details.OnStop = [this] { FRunQueue->profileStopCopy(false); };
  details.RunActive = [this] { return ProfileRunning(); };

  // The shortcuts of the zoom entries (the numpad twins stay hidden).
  const TMainWindowControls &c = FControls;
  c.ZoomBigger->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal));
  c.ZoomBiggerGhostItemNumpad->setShortcut(
      QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus));
  c.ZoomSmaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  c.ZoomSmallerGhostItemNumpad->setShortcut(
      QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus));
  c.ZoomDefault->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  c.ShowConsole1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // The keys the introduction names for the options and the search.
  c.Options1->setShortcut(QKeySequence(Qt::Key_F5));
  c.FindProfile1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  // The profile list's own keys, shown beside the commands they carry out.
  SetShownShortcut(c.StartCopy1, QKeySequence(Qt::Key_Return));
  for (QAction *remove : {c.DeleteProfile1, c.DeleteProfile4})
    SetShownShortcut(remove, QKeySequence(Qt::Key_Delete));
  SetShownShortcut(c.RenameProfile1, QKeySequence(Qt::Key_F2));
  SetShownShortcut(c.SelectAllProfiles1, QKeySequence(Qt::CTRL | Qt::Key_A));
  // Elevated restarts do not exist here (the programs never run as root
  // windows), so the entry stays hidden.
  c.RestartWithAdminRights1->setVisible(false);
  c.SetSilentMode1->setEnabled(false);
  c.ProgressBar1->setVisible(false);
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
  FQueue = FRunQueue.get();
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
  FWatches->ProgramStart = Clock::Now();
  FWatches->WaitAfterStartMinutes = ProgramOptions.FWaitAfterStart;
  FWatches->StartTimer();
  FProfiles->Attach(FControls);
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
  if (ProgramMainWindow() == this)
    SetProgramMainWindow(nullptr);
}

TKvTabs *TKovraMainForm::GroupTabs() const {
  return FControls.KvTabs1;
}

void TKovraMainForm::ApplyReadOnlyMode() {
  const bool enabled = !StartUpState().ReadOnlyMode;
  const TMainWindowControls &c = FControls;
  for (QAction *changing :
       {c.NewProfile1, c.Properties1, c.Properties4, c.DeleteProfile1, c.DeleteProfile4,
        c.RestoreProfiles1, c.DuplicateProfile1, c.NewProfileGroup1, c.RenameProfileGroup1,
        c.DeleteProfileGroup1, c.ImportProfiles1, c.ResetErrorFlag1, c.ResetErrorFlagForAll1,
        c.DeleteLogForProfile1})
    changing->setEnabled(enabled);
  for (QToolButton *image : {c.Image1, c.Image2, c.Image3})
    image->setEnabled(enabled);
}

bool TKovraMainForm::SilentMode() const {
  return StartUpState().Silent;
}

// ---------------------------------------------------------------- commands

void TKovraMainForm::ProcessCommandText(const QString &Text, bool MayClose, bool MayRestart) {
  const TParsedCommand parsed = TParameterProcessingUtils::Parse(Text, ParameterModeFull);
  if (!MayClose && (parsed.Exit || (parsed.HasRunRequest && parsed.Run.ParamExitProgram)))
    TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogKeptCommandExitNotTaken).arg(Text));
  if (!MayRestart && parsed.Restart)
    TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogKeptCommandRestartNotTaken).arg(Text));
  // "-exit force" of a later start or the console closes without waiting
  // for the delay of a program to run after a profile.
  if (MayClose && parsed.Exit && parsed.Force)
    CloseWithoutWaiting = true;
  FMayNotClose = !MayClose;
  FMayNotRestart = !MayRestart;
  // Nor does a "force" that is not followed close the question on screen.
  FKeepMessageDialogue = (!MayClose && parsed.Exit) || (!MayRestart && parsed.Restart);
  ProcessParameters(Text, ParameterModeFull, *this);
  FMayNotClose = false;
  FMayNotRestart = false;
  FKeepMessageDialogue = false;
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
  // Nobody waits for the end of a delay any more: the programs to run
  // after a profile that still wait for theirs are left unstarted.
  CloseWithoutWaiting = true;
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

void TKovraMainForm::ShowHideFromTray() {
  if (Dialogs.BringRunQuestionForward && Dialogs.BringRunQuestionForward())
    return;
  programShowHide(true, false);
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
    if (Request.ParamExitProgram && !FMayNotClose)
      FTimerCloseProgram->start();
    return;
  }
  // The request hands its profiles over itself, at their due time: their
  // watches stay quiet until a second after it, so a schedule that comes
  // due meanwhile finds the request's run instead of starting one without
  // its options, and take over again once the run has ended.
  for (TProfileData *profile : RunRequests.Mark(Request, ProfileList(), track, !FMayNotClose))
    if (TProfileThread *watch =
            FWatches->Items(FWatches->GetProfileWatchID(profile->ProfileName())))
      watch->RestUntil = qMax(watch->RestUntil, RunRequests.DueTime(profile->GUID) + 1.0 / 86400.0);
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
    FQuickCopy->StartRun = [this](const QStringList &Names) {
      return FQueue->profileStartCopy(Names, false, true);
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
  // File -> Exit's question holds the requests as it holds the watches.
  if (CloseConfirmationShown)
    return;
  const QList<TRequestedRun> due = RunRequests.TakeDue(ProfileList());
  if (!due.isEmpty()) {
    for (const TRequestedRun &run : due) {
      TProfileData *profile = run.Profile;
      TProfileThread *watch = FWatches->Items(FWatches->GetProfileWatchID(profile->ProfileName()));
      const bool previewOnly = run.Options && run.Options->ParamProfilePreviewOnly;
      if (FQueue == FRunQueue.get()) {
        // The run that runs (or has just run) still heads the queue and is
        // not queued again when the request asks for that very run: the
        // request ends here, and says so as every other refused request
        // does. One that waits in the queue is joined when it is the same
        // run, and left as it was asked for. A request for another run of
        // the profile (other options) gets a run of its own behind it.
        if (FRunQueue->CurrentRunIsSame(profile, previewOnly, run.Options.get())) {
          TLogsSystem::WriteSystemLog(
              QString(GlobalVars::SysLogCommandLineProfileRunning).arg(profile->ProfileName()));
          continue;
        }
        if (FRunQueue->JoinWaitingRun(profile, previewOnly, run.Options.get())) {
          TLogsSystem::WriteSystemLog(
              QString(GlobalVars::SysLogCommandLineProfileQueued).arg(profile->ProfileName()));
          continue;
        }
        if (FRunQueue->profileIsQueued(profile))
          TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogCommandLineProfileQueuedOtherRun)
                                          .arg(profile->ProfileName()));
      }
      // The watch follows the run as if it had handed the profile over:
      // after the run it sets the profile's next run.
      if (watch) {
        watch->bProfileRunningOrPending = true;
        watch->HandedOver = true;
      }
      if (!FQueue->profileStartCopy({profile->ProfileName()}, previewOnly, false, run.Options)) {
        TLogsSystem::WriteSystemLog(
            QStringLiteral("Profile \"%1\" was not run: the run queue refused it")
                .arg(profile->ProfileName()));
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
  if (!RunRequests.Waiting() && FQueue->QueueIdle())
    TLogFunctions::HandOverPendingMailReport();
}

bool TKovraMainForm::ProfileRunning() const {
  return !FQueue->NoProfileRunning();
}

void TKovraMainForm::CancelQueue() {
  RunRequests.Clear();
  FQueue->profileStopCopy(true);
  HandOverMailReportWhenQueueDone();
}

bool TKovraMainForm::CopyPaused() const {
  return FQueue->CopyPaused();
}

void TKovraMainForm::PauseResumeCopy() {
  FQueue->profilePauseResumeCopy();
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
  FQueue->profileStartCopy(names, false, false);
}

void TKovraMainForm::StartCloseTimer() {
  if (!FEndQueueRunning && !FAwaitingAfterPrograms)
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
  FProfiles->RefreshStatusTexts();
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
  FWatches->SetCloseQuestionOpen(CloseConfirmationShown);
  FWatches->WaitAfterStartMinutes = ProgramOptions.FWaitAfterStart;
}

void TKovraMainForm::CloseMessageDialogue() {
  if (FKeepMessageDialogue)
    return;
  if (Dialogs.CloseMessageDialogue)
    Dialogs.CloseMessageDialogue();
}

void TKovraMainForm::ExitProgram() {
  if (FMayNotClose)
    return;
  // Every run request this instance took is run before it ends: while some
  // still wait to be due, wait in the queue behind the run going on, or wait
  // with the instance to be taken, the close comes after the queue, as after
  // the profiles of "-exit" on their own command line. A run going on alone
  // is cancelled, as every "-exit" cancels it.
  bool requestsPending = RunRequests.Waiting() || (HandOversWaiting && HandOversWaiting());
  if (!requestsPending && FQueue == FRunQueue.get() && ProfileListExists())
    for (const QString &guid : RunRequests.HandedOver())
      if (const TProfileData *profile = ProfileList().ProfileDataByGUID(guid);
          profile && FRunQueue->HasWaitingRun(profile))
        requestsPending = true;
  // The program's own command line asked for the close: whoever started it
  // waits for its status.
  if (FStartUpRequest)
    FOwnExit = true;
  if (!ProgramExiting && requestsPending) {
    RunRequests.RequestExit();
    FTimerCloseProgramAfterProfile->start();
    return;
  }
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
  TKvTabs *tabs = FControls.KvTabs1;
  if (!(Event->modifiers() & Qt::ControlModifier) || !tabs || focusWidget() == FControls.KvEdit1)
    return false;
  const int count = tabs->TabCount();
  const int index = tabs->TabIndex();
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
    tabs->SetTabIndex(target);
  return true;
}

// The console's proposal: the rest of the switch or value being typed.
void TKovraMainForm::ConsoleParseInput() {
  TKvEdit *console = FControls.KvEdit1;
  console->SetTextHint(QString());
  if (console->text().trimmed().isEmpty())
    return;
  int caret = console->cursorPosition();
  const QString folded = CollapseDoubleBlanks(console->text(), caret);
  if (folded != console->text()) {
    QSignalBlocker block(console);
    console->setText(folded);
    console->setCursorPosition(caret);
  }
  console->SetTextHint(ProposeConsoleHint(folded));
}

// Alt+Right takes the shown rest of the proposal, Enter submits the line,
// Escape closes the console row.
bool TKovraMainForm::ConsoleKey(QKeyEvent *Event) {
  TKvEdit *console = FControls.KvEdit1;
  if (Event->key() == Qt::Key_Right && (Event->modifiers() & Qt::AltModifier)) {
    const QString rest = console->TextHintText();
    if (!rest.isEmpty()) {
      console->setText(console->text() + rest);
      console->setCursorPosition(console->text().size());
    }
    return true;
  }
  if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
    const QString command = console->text().trimmed();
    if (!command.isEmpty()) {
      console->clear();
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
    if (Watched == FControls.KvEdit1 && ConsoleKey(static_cast<QKeyEvent *>(Event)))
      return true;
    auto *widget = qobject_cast<QWidget *>(Watched);
    if (widget && widget != FControls.KvEdit1 && widget->window() == this &&
        HandleTabKeys(static_cast<QKeyEvent *>(Event)))
      return true;
    if (Watched == FControls.Edit2 && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape) {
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
  if (!ProgramExiting && !SilentMode() && Updates.TellRefusedUpdate)
    Updates.TellRefusedUpdate();
  if (!firstStart)
    FProfiles->SelectLastSelectedProfiles();
  // The menus, tool bar and status bar take the selection's state in every
  // session, also when nothing was selected again (a first start, no
  // profile outside the recycle bin).
  FProfiles->profileSelectionChanged();
  // The names of the sections not loaded are gathered only for the message
  // that shows them: with many, that takes a look into each.
  if (!ProgramExiting && !SilentMode() && Dialogs.ShowProfileFileNotice) {
    const QStringList notLoaded = ProfilesNotLoaded();
    if (!notLoaded.isEmpty())
      Dialogs.ShowProfileFileNotice(ProfilesNotLoadedText(
          MaxProfileCount, ProfileList().Count() + int(notLoaded.size()), notLoaded));
    if (ProfileListExists() && ProfileList().Known.ReadWhileChanging)
      Dialogs.ShowProfileFileNotice(MessageDialogs()->ProfilesFileChangedWhileRead);
    TellKeptProfileFileVersions();
  }
  FControls.SetSilentMode1->setEnabled(true);
  MainFormInitDone = true;
}

void TKovraMainForm::TellKeptProfileFileVersions() {
  if (ProgramExiting)
    return;
  const std::optional<QStringList> kept = TryTakeKeptProfileFileVersions();
  if (!kept) {
    QTimer::singleShot(kKeptVersionsRetryMs, this, &TKovraMainForm::TellKeptProfileFileVersions);
    return;
  }
  if (!kept->isEmpty())
    Dialogs.ShowProfileFileNotice(ProfilesFileVersionsKeptText(*kept));
}

// ---------------------------------------------------------------- close

void TKovraMainForm::programClose(TCloseSender Sender) {
  // A close that waits for the delay of a program to run after a profile
  // says so again to the user who asks to close once more.
  if (FAwaitingAfterPrograms &&
      (Sender == TCloseSender::CloseCommand || Sender == TCloseSender::MainMenu)) {
    TellStillWaiting();
    return;
  }
  if ((ProgramExiting && !CloseAfterRun) || FEndQueueRunning || FAwaitingAfterPrograms)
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
  // The descriptors held back for the close are its own from now on.
  platform::ReleaseDescriptorReserve();
  // A close that does not wait for them (the user's, the session's end)
  // says which requested runs it leaves out.
  if (ProfileListExists())
    RunRequests.DropWaiting(ProfileList());
  // The after-programs' workers start no further entry and stop waiting
  // for a started program now, but one in its delay keeps it and starts
  // its program after it (unless the close waits for nothing more): the
  // close goes on once every worker has ended, as none may outlive the
  // program. A delay may last days: what the close keeps is saved before
  // the wait, and the wait is told while it lasts.
  FAwaitingAfterPrograms = true;
  if (TCopyProcessUtilsRunBeforeAfter::RunningAfterWorkers() > 0) {
    SaveAtClose();
    TCopyProcessUtilsRunBeforeAfter::WatchAfterDelays(
        this, [this](const TAfterProgramNote &Note) { TellCloseWaits(Note); });
  }
  TCopyProcessUtilsRunBeforeAfter::WhenAfterWorkersEnded(this, [this] {
    TCopyProcessUtilsRunBeforeAfter::StopWatchingDelays();
    FAwaitingAfterPrograms = false;
    FCloseWait.reset();
    NoteAfterProgramsNotStarted();
    programCloseBody();
    programDestroy();
  });
}

void TKovraMainForm::closeEvent(QCloseEvent *Event) {
  // The window manager's close (close box, Alt+F4) is the window-close
  // reason; the close query decides, never Qt's default close.
  Event->ignore();
  if (FClosed) {
    Event->accept();
    return;
  }
  if (FAwaitingAfterPrograms) {
    TellStillWaiting();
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
    // Kept open: the requests that came due meanwhile start now.
    if (!ProgramExiting && FDueTimer->isActive())
      QMetaObject::invokeMethod(this, &TKovraMainForm::CheckDueRequests, Qt::QueuedConnection);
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

void TKovraMainForm::SaveAtClose() {
  if (ProfileListExists() && ProfileList().FileState == TProfilesFileState::Loaded)
    TProfileUtilsSave::Profiles();
  // A report collected for profiles of a request that never came to run
  // still goes; its keys are saved before the settings.
  TLogFunctions::HandOverPendingMailReport();
  TSettingsCore::Save();
  TSettingsCore::SaveGUI();
  // What could not be saved now (a full disk: the old files stay) or
  // written since the last pass is in the logs that could be written; the
  // caller of the program's own "-exit" command line hears of it, and its
  // status does not say that everything went well.
  if (RunRequests.Tracking() || FOwnExit) {
    if (ReportUnwrittenFiles()) {
      RunRequests.NoteUnsaved();
      FUnsavedAtOwnExit = true;
    }
  } else {
    TLogWriteFailures::Take();
  }
}

void TKovraMainForm::programCloseBody() {
  if (Updates.Shutdown)
    Updates.Shutdown();
  FWatches->StopProfileWatches(QString());
  SaveAtClose();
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
      platform::SpawnDetached(QCoreApplication::applicationFilePath(), arguments, QString());
  }
}

void TKovraMainForm::programDestroy() {
  FClosed = true;
  if (ProfileListExists())
    DestroyProfileLists();
  TLogsSystem::WriteSystemLog(
      QString(GlobalVars::SysLogProgramClosed).arg(DiffVariables::ProductTitle));
  // Without its display nothing is hidden: that would go to the dead
  // connection.
  if (!DisplayLost()) {
    if (FControls.TrayIcon1)
      FControls.TrayIcon1->hide();
    hide();
  }
  emit ProgramClosed();
  // Queued: a close that happens before the loop runs still ends it. The
  // loop is left with exit(), not quit(): quit() first asks every window to
  // close and gives up when one refuses (a fading pop-up, a busy details
  // window), which left a closed program running for good.
  // The status reports the runs of the program's own "-runprofile ... -exit"
  // (0 for every other end).
  // A file that its own "-exit" could not save makes it 1 as well.
  const int code =
      std::max<int>(RunRequests.ExitCode(), FUnsavedAtOwnExit ? ProgramExitCodeRunErrors : 0);
  QMetaObject::invokeMethod(
      qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

int TKovraMainForm::EndAtOnce() {
  platform::ReleaseDescriptorReserve();
  if (!FClosed) {
    // The window exists: the start had made the program, and what it
    // holds is saved as at any close.
    StartUpPhase = false;
    ProgramExiting = true;
    CloseWithoutWaiting = true;
    SaveAtClose();
  }
  return std::max<int>(RunRequests.ExitCode(), FUnsavedAtOwnExit ? ProgramExitCodeRunErrors : 0);
}

void TKovraMainForm::RestartProgram(bool Admin) {
  if (FMayNotRestart)
    return;
  programRestart(Admin);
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
  // Requests handed over meanwhile are taken first: they run before the end.
  if (!RunRequests.ReadyToExit(FQueue->QueueIdle()) || (HandOversWaiting && HandOversWaiting()))
    return;
  FTimerCloseProgramAfterProfile->stop();
  CloseReason = CloseUnconditional;
  programClose();
}

void TKovraMainForm::TimerCloseProgramTimer() {
  if (!FQueue->QueueIdle())
    return;
  FTimerCloseProgram->stop();
  RestartRequested = false;
  CloseReason = CloseUnconditional;
  CloseAfterRun = true;
  programClose();
}
