// The main window: menus, pop-ups, tool bars, side bar, group tabs, the
// places of the profile list and details panel, the status bar, the bottom
// row with the console and the search, and the tray icon. It owns the
// program's close: the close reason, the close query and the ordered close.
// Its controls are typed members (main_window_controls.h), made in
// main_window_build.cpp; its captions are set in main_window_captions.cpp.
#pragma once

#include "app/command_line.h"
#include "app/device_change_notifier.h"
#include "app/gui/main_window_controls.h"
#include "app/logind_session.h"
#include "app/profile_runner.h"
#include "app/profile_watch.h"
#include "app/run_on_start_end.h"
#include "app/run_queue.h"
#include "app/run_requests.h"
#include "app/single_instance.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class TFormQuickCopy;
class TKvTabs;
class TMainWindowLayout;
class TMainWindowProfiles;
class TMainWindowProgressView;
struct TAfterProgramNote;

// The questions of the close and of the first paint; a program installs
// its message dialogues here. Unset, a question counts as suppressed (Yes)
// and a notice is not shown.
struct TMainWindowDialogs {
  // Yes 0, No 1, the minimise-to-tray answer 2; DontShowAgain in and out.
  std::function<int(bool &DontShowAgain)> ConfirmClose;
  std::function<bool()> ConfirmRestart;
  // Switching silent mode on from the menus; true for Yes.
  std::function<bool()> ConfirmSilentMode;
  std::function<void()> ShowNotClosedCorrectly;
  // A notice about "profiles.dat": it holds more profiles than were loaded
  // (naming those left out; they stay in the file), it kept changing while
  // it was read, or saves kept another program's version of it beside it.
  std::function<void(const QString &Text)> ShowProfileFileNotice;
  std::function<bool()> CloseMessageDialogue; // true when one was open
  // The close waits for the delay of a program to run after a profile, and
  // the user asked to close again: Text says what it waits for (the window
  // shows it in its status bar already).
  std::function<void(const QString &Text)> ShowCloseWaits;
  // The run under way waits for the user's answer (its question is open, or
  // its windows wait for the window the user works in).
  std::function<bool()> RunWaitsForAnswer;
  // Brings the question of the run under way to the user; false when none
  // is open.
  std::function<bool()> BringRunQuestionForward;
};

// The update windows as the main window reaches them (installed by the
// program; unset, the commands do nothing).
struct TMainWindowUpdates {
  // The about and update window (the about menu items).
  std::function<void()> ShowAbout;
  // The menu's update check (also "-checkforupdates" and the jump list).
  std::function<void()> CheckForUpdates;
  // The close: a download stops, the checks end.
  std::function<void()> Shutdown;
  // The first show: an update the updater refused is told.
  std::function<void()> TellRefusedUpdate;
};

class TKovraMainForm : public QMainWindow, public TCommandTarget, public IRunControlView {
  Q_OBJECT
public:
  explicit TKovraMainForm(QWidget *Parent = nullptr);
  ~TKovraMainForm() override;

  // Close reasons.
  enum : int {
    CloseUnconditional = 1,
    CloseExitCommand = 6,
    CloseWindow = 10,
    CloseToTray = 16,
  };

  // Opens the quick copy window (created once), with folders dropped on the
  // profile list: one fills the source, two source and destination; other
  // numbers of dropped items open nothing.
  void ShowQuickCopy(const QStringList &DroppedFolders = {}, bool Dropped = false);
  TFormQuickCopy *QuickCopyForm() const;

  // The command line processed in full (a hand-over or the console).
  // Without MayClose (a command a stopped start kept, taken by a start that
  // shows its window) its "-exit" closes nothing: a system-log line says so,
  // and a run it asks for runs as asked. Without MayRestart (a command a
  // stopped start kept, taken by a start that does not go on as that one)
  // its "-restart" restarts nothing, with a system-log line as well.
  void ProcessCommandText(const QString &Text, bool MayClose = true, bool MayRestart = true);
  // The program's own command line after the start-up phase.
  void ProcessStartUpParameters(const QStringList &Parameters);
  // The ordered close has run.
  bool Closed() const { return FClosed; }
  // The session ends (SIGTERM, SIGHUP, logind's shutdown, the session
  // manager): the close is unconditional, and a modal window on screen (a
  // run's preview, a question) is closed unanswered, so a run waiting for
  // it is cancelled and the program ends.
  void EndForSession();
  // The display's connection broke where the close can no longer run (the
  // toolkit found it first): what the close saves is saved now. Answers
  // the status the program ends with, a run still under way counting as
  // not run.
  int EndAtOnce();
  // A later start asked the program to end while it closes ("-exit", with
  // "force" when Force): a close that waits for the delay of a program to
  // run after a profile says so again, or, with Force, waits no more.
  void EndAskedWhileClosing(bool Force);
  // What the close waits for, as a later start is told of it: the delay
  // that ends last of those it waits for (none: it waits for nothing that
  // lasts, or for nothing more).
  std::optional<TClosingWait> CloseWait() const;

  // programClose: the sender decides the reason when none is set.
  enum class TCloseSender { None, MainMenu, CloseCommand, Other };
  void programClose(TCloseSender Sender = TCloseSender::None);
  void programShowHide(bool ShowBalloon, bool Toggle);
  // The tray's show/hide (its icon, its menu): a run's question that waits
  // for an answer comes forward instead, being what the user is led to.
  void ShowHideFromTray();
  void programRestart(bool Admin);
  void programExitWindows(int Tag);
  void programSetSilentMode(bool On);

  int CloseReason = 0;
  bool RestartRequested = false;
  bool RestartAsAdmin = false;
  bool RestartSilent = false;
  bool ConfirmRestartFlag = true;
  bool ExitWindowsRequested = false;
  int ExitWindowsAction = 0;
  bool ClosingInProgress = false;
  bool CloseAfterRun = false;
  bool CloseConfirmationShown = false;
  std::atomic<bool> HiddenInTrayFlag{false};
  std::atomic<bool> MainWindowHidden{false};
  std::atomic<bool> StoppingWatches{false};
  std::atomic<bool> ProgramReady{false};
  bool FirstPaintDone = false;
  bool MainFormInitDone = false;
  bool TrayBalloonShown = false;
  // The process's parameters (the crash notice and the run-at-start pass).
  QStringList StartParameters;

  TMainWindowDialogs Dialogs;
  TMainWindowUpdates Updates;
  TRunRequests RunRequests;
  TLogindSession *Logind() const { return FLogind; }
  QSystemTrayIcon *TrayIcon() const { return FControls.TrayIcon1; }
  // The window's commands, menus and controls.
  const TMainWindowControls &Controls() const { return FControls; }
  // The run queue, the profile watches and the profiles run at program start
  // and end.
  TRunQueue &RunQueue() { return *FRunQueue; }
  // The queue the window's run, stop, pause and close commands go to: its
  // own run queue, unless a test put another in its place (test_seams.h).
  TProfileRunQueue &ProfileRunQueue() { return *FQueue; }
  const TProfileRunQueue &ProfileRunQueue() const { return *FQueue; }
  TEngineProfileRunner &Runner() { return *FRunner; }
  TProfileWatchList &Watches() { return *FWatches; }
  TProfileUtilsRunOnStartEnd &RunOnStartEnd() { return *FRunOnStartEnd; }
  TzkXDeviceChangeNotifier &DriveNotifier() { return *FDrives; }
  // The group tab bar.
  TKvTabs *GroupTabs() const;
  // The window's part of a run's progress display (bar, panels, tray hint,
  // taskbar entry).
  TMainWindowProgressView &ProgressView() { return *FProgressView; }
  // A drive was connected: its profiles go to the run queue.
  void DriveConnected(const QString &MountPoint);
  // The program closed: the restart's process and the logind action ran.
  std::function<void(const QString &Program, const QStringList &Arguments)> StartProcess;
  // Whether commands handed over by later starts wait to be taken; an
  // "-exit" closes only after them.
  std::function<bool()> HandOversWaiting;

  // TCommandTarget
  void BringToFront() override;
  bool HiddenInTray() const override { return HiddenInTrayFlag; }
  bool WindowHidden() const override { return !isVisible(); }
  void MinimiseApplication() override;
  void RestoreApplication() override;
  void ShowHide(bool ShowBalloon) override { programShowHide(ShowBalloon, false); }
  bool SilentMode() const override;
  void SetSilentMode(bool On) override { programSetSilentMode(On); }
  void RequestRun(const TRunRequest &Request) override;
  bool ProfileRunning() const override;
  void CancelQueue() override;
  bool AllWatchesPaused() const override { return FWatches->AllWatchesPaused(); }
  void ToggleAllWatches(bool FromUser) override;
  bool CopyPaused() const override;
  void PauseResumeCopy() override;
  bool ProfileExists(const QString &Name) const override;
  int WatchPaused(const QString &Name) const override;
  void ToggleProfileWatch(const QString &Name) override;
  void CloseMessageDialogue() override;
  void ExitProgram() override;
  void RestartProgram(bool Admin) override;
  void SetRestartSilent(bool Silent) override { RestartSilent = Silent; }
  void CheckForUpdates() override;
  void SetDebugLog(bool On) override;
  void SetProfilesActive(const QStringList &Names, bool Active) override;
  void OpenWebsite() override;
  void Note(const QString &DebugLine) override;

  // IRunControlView
  void StartCloseTimer() override;
  QVector<TProfileData *> VisibleProfiles() const override;
  QVector<TProfileData *> SelectedProfiles() const override;
  void CheckMenu() override;
  void ForgetProfile(TProfileData *Profile) override;
  void SetCancelQueueVisible(bool Visible) override;
  void SetCancelQueueDisabledImage() override;
  void ShowCopyPaused(bool Paused) override;
  void ShowCancelling() override;
  void SetPauseButtonState(bool Enabled) override;
  void SetStopButtonState(bool Enabled) override;
  void RunStateChanged() override;

  // The profile list, group tabs, search, details panel and the profile
  // commands.
  TMainWindowProfiles &Profiles() { return *FProfiles; }

  // The captions of the main window's table in the language in force.
  void ApplyCaptions();
  // The run, cancel, delete, activate and restore commands for the number
  // of selected profiles: singular texts for 0 and 1, plural texts above.
  void SetMenuCaptions(int SelectedCount);
  // The silent-mode entries and window title.
  void SetProgramCaptions();
  bool ConsoleRowShown() const;
  // The menus' search and console entries: the bar with that kind slides in
  // (the other kind first slides out), or out when it is shown.
  void ShowBottomBar(int Kind);
  // The bottom bar, details panel, tool bar and status bar.
  TMainWindowLayout &Layout() { return *FLayout; }

signals:
  // The ordered close has finished; the loop ends next.
  void ProgramClosed();

protected:
  bool event(QEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void showEvent(QShowEvent *Event) override;
  void paintEvent(QPaintEvent *Event) override;
  void resizeEvent(QResizeEvent *Event) override;

private:
  // Tests put another run queue in place of the window's own.
  friend struct TMainWindowSeams;

  void BuildMenus();
  void BuildControls();
  void BuildTray();
  void ApplyReadOnlyMode();
  bool HandleTabKeys(QKeyEvent *Event);
  void ConsoleParseInput();
  bool ConsoleKey(QKeyEvent *Event);
  // The close query; true when the ordered close may run.
  bool programCloseQuery();
  void programCloseBody();
  // What the close keeps: the profiles, the report mail, the settings.
  void SaveAtClose();
  // The close waits for the delay of a program to run after a profile:
  // the error output, the system log and the status bar say so.
  void TellCloseWaits(const TAfterProgramNote &Note);
  // The programs to run after a profile that the close left unstarted, in
  // each profile's run log and the system log.
  void NoteAfterProgramsNotStarted();
  // The user asked to close while the close waits: it is told what for.
  void TellStillWaiting();
  // FCloseWaitText with the time left now, shown in the status bar.
  void SetCloseWaitText();
  void programDestroy();
  void FirstPaintInit();
  // Tells of the versions of the profile file kept beside it; while another
  // program holds the settings file, the window's start goes on and this is
  // tried again a moment later.
  void TellKeptProfileFileVersions();
  void CheckDueRequests();
  void TimerCloseProgramAfterProfileTimer();
  // A report mail collected over passes of the queue goes once nothing of a
  // run request waits and the queue is idle.
  void HandOverMailReportWhenQueueDone();
  void TimerCloseProgramTimer();
  // The shell state the watches read.
  void SyncWatchFields();
  // The close after the run-at-end queue (or at once without one).
  void FinishClose();
  // The menus' silent-mode entry: switching on asks first.
  void SilentModeCommand();

  QAction *Act(const char *Name, QMenu *Menu, int Tag = 0);

  TMainWindowControls FControls;
  TMainWindowProfiles *FProfiles = nullptr;
  QPointer<TFormQuickCopy> FQuickCopy;
  TMainWindowLayout *FLayout = nullptr;
  TLogindSession *FLogind = nullptr;
  QTimer *FDueTimer = nullptr;
  QTimer *FTimerCloseProgramAfterProfile = nullptr;
  QTimer *FTimerCloseProgram = nullptr;
  bool FClosed = false;
  bool FEndQueueRunning = false;
  // The close waits for the after-programs' workers to end.
  bool FAwaitingAfterPrograms = false;
  // What it waits for, as the status bar shows it, and when that delay
  // ends (on the suite's clock): each time the wait is told again, the
  // time left is counted anew.
  QString FCloseWaitText;
  QString FCloseWaitProgram;
  QString FCloseWaitProfile;
  QDateTime FCloseWaitEnds;
  // The wait that ends last, as a later start is told of it.
  std::optional<TClosingWait> FCloseWait;
  TDateTime FCloseWaitLastEnds = 0;
  // The program's own command line is being processed.
  bool FStartUpRequest = false;
  // A command that may not close the program is being processed.
  bool FMayNotClose = false;
  // One that may not restart it.
  bool FMayNotRestart = false;
  // One whose "force" is not followed: the question on screen stays.
  bool FKeepMessageDialogue = false;
  // That command line closes the program ("-exit"), and what the close
  // could not save ends the program with status 1.
  bool FOwnExit = false;
  bool FUnsavedAtOwnExit = false;
  // Declared in dependency order: the watches and the start/end runs hold
  // the queue and go first.
  std::unique_ptr<TEngineProfileRunner> FRunner;
  std::unique_ptr<TRunQueue> FRunQueue;
  TProfileRunQueue *FQueue = nullptr;
  std::unique_ptr<TProfileWatchList> FWatches;
  std::unique_ptr<TProfileUtilsRunOnStartEnd> FRunOnStartEnd;
  std::unique_ptr<TzkXDeviceChangeNotifier> FDrives;
  std::unique_ptr<TMainWindowProgressView> FProgressView;
};
