// The start of the main program in its binding order. On Linux the lock is
// taken before the start-up reads anything, so a second start while the
// first is still starting leaves the settings folder untouched too; and the
// instance listens for hand-overs as soon as it holds the lock, so a second
// start in those first moments hands its command line over (it waits in
// the instance until its loop runs) instead of losing it.
#include "app/gui/program_main.h"

#include "app/gui/display_loss.h"
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/shell_windows.h"
#include "app/gui/splash_window.h"
#include "app/gui/tray_icon.h"
#include "app/gui/tray_shell.h"
#include "app/single_instance.h"
#include "app/version_text.h"
#include "controls/control_accessibility.h"
#include "controls/keyboard_access.h"
#include "editor/profile_editor.h"
#include "engine/io_cleaner.h"
#include "engine/stale_snapshots.h"
#include "language/text_format.h"
#include "language/text_source.h"
#include "platform/descriptor_reserve.h"
#include "shared/diff_variables.h"
#include "shared/gui/screen_placement.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/gui/startup_gui.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"
#include "startup/unattended.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"
#include "ui/themes.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <exception>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(gSignalPipe[1], &byte, 1);
}

// SIGTERM and SIGHUP (the session's end) close the program in order, from
// the main thread. They are caught from the moment this process is the
// instance; one that comes while the program starts waits in the pipe and
// closes the program as soon as its loop runs.
void CatchTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
    return;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
}

// A signal that comes while the start-up sequence runs (its questions, its
// delay of minutes) stops the start there: the question waiting for the user
// is answered as by its Cancel, the delay ends, and the sequence goes no
// further, so nothing of the start is kept. The returned object listens
// until it is deleted; a signal after that waits for the main window.
std::unique_ptr<QSocketNotifier> StopStartOnTerminationSignals() {
  if (gSignalPipe[0] < 0)
    return nullptr;
  auto notifier = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(gSignalPipe[0], &byte, 1);
    StartUpState().StopFlag = true;
    for (QWidget *waiting = QApplication::activeModalWidget(); waiting;) {
      waiting->close();
      QWidget *next = QApplication::activeModalWidget();
      waiting = next == waiting ? nullptr : next;
    }
  });
  return notifier;
}

void DeliverTerminationSignals(TKovraMainForm *Window) {
  if (gSignalPipe[0] < 0)
    return;
  auto *notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, Window);
  QObject::connect(notifier, &QSocketNotifier::activated, Window, [Window] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(gSignalPipe[0], &byte, 1);
    Window->EndForSession();
  });
}

// How long a second start waits for an instance that holds the lock but
// does not answer yet (it is starting, or a restart waits for the old one),
// and the step of that wait.
constexpr int kHandOverWaitMs = 60000;
constexpr int kLockPollMs = 100;
// The descriptors the instance holds back for its close (the saves, the
// lines of its logs) and for the lines that say why a run failed, where a
// limit of open files lowered under it leaves no other.
constexpr int kReservedDescriptors = 8;

// The step of a second start's wait for the instance's answer (and for its
// connection): KOVRA_HANDOVER_STEP_MS shortens it (the tests' way to show
// that a late answer is waited for, without waiting the whole step).
int HandOverStepMs() {
  bool ok = false;
  const int step = qEnvironmentVariableIntValue("KOVRA_HANDOVER_STEP_MS", &ok);
  return ok && step > 0 ? step : 30000;
}

// The second start could not hand its command line over: it says so on its
// error output and ends with its own status.
int HandOverFailed(const QString &Text = QString()) {
  TStartUpUtils::LoadStartUpStrings();
  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
  ReportUnattendedMessage(texts.ErrorCaption, Text.isEmpty() ? texts.HandOverFailed : Text);
  return ProgramExitCodeHandOverFailed;
}

// Hands the command line to the running instance: the second start's status
// when one answered, nothing when none listens or the one that did has
// ended meanwhile (its lock then goes, and this start tries again).
std::optional<int> HandOver(const QStringList &Parameters) {
  // One identity for this start's command on each of its tries: an instance
  // that took it on a try whose answer was lost does not carry it out again.
  static const QString requestId = NewHandOverRequestId();
  qint64 instance = -1;
  TClosingWait wait;
  switch (HandOverToRunningInstance(Parameters, requestId, !RunsWithoutDisplay(), &instance,
                                    HandOverStepMs(), &wait)) {
  case THandOverResult::Delivered:
    return ProgramExitCodeSuccess;
  case THandOverResult::Refused:
    return HandOverFailed();
  case THandOverResult::NoDisplay:
    // A start on a display would show nothing at all through an instance
    // that has none: the user learns which one is in the way.
    TStartUpUtils::LoadStartUpStrings();
    return HandOverFailed(FormatText(SharedLanguage::GeneralStrings().HandOverNoDisplay,
                                     {instance, QString(DiffVariables::MainProgramFileName)}));
  case THandOverResult::Closing:
    // The instance's close may wait for days: the user learns for what,
    // and how to end that wait.
    TStartUpUtils::LoadStartUpStrings();
    if (wait.Until.isEmpty())
      return HandOverFailed();
    return HandOverFailed(FormatText(SharedLanguage::GeneralStrings().HandOverInstanceClosing,
                                     {instance, wait.Until, wait.Program, wait.Profile,
                                      QString(DiffVariables::MainProgramFileName)}));
  case THandOverResult::NoInstance:
  case THandOverResult::Vanished:
    break;
  }
  return std::nullopt;
}

// Shortens the start delay's one-second steps to the milliseconds that
// KOVRA_START_DELAY_STEP_MS gives (the tests' way to go through a delay of
// minutes without waiting them).
void ApplyStartDelayStep() {
  bool ok = false;
  const int step = qEnvironmentVariableIntValue("KOVRA_START_DELAY_STEP_MS", &ok);
  if (ok && step >= 0)
    StartUpHooks().DelayStepMilliseconds = step;
}

// What the program holds from the end of its start to its close, made once
// the start-up and its delay are over. The members are made in their order
// here and go in the reverse one.
struct TRunningProgram {
  std::optional<TProfilesFileReadAhead> ProfilesReadAhead;
  std::optional<TKovraMainForm> Window;
  std::optional<TMainProgramServices> Services;
  std::optional<TTrayShell> Tray;
  std::optional<TShellWindows> ShellWindows;
  // The window takes handed-over texts once the start's own command line
  // is done.
  bool Ready = false;
};

// One start of the main program, one member function per job, in the order
// they run: the command line's check and hand-over, becoming the instance
// (the lock and the listener), the start-up sequence, making the program,
// showing it, and taking the texts later starts hand over.
class TProgramStart {
public:
  explicit TProgramStart(const QStringList &Parameters);
  int Run();

private:
  // The status of a start whose command line a running instance took or
  // refused.
  std::optional<int> HandOverToInstance();
  // Takes the single-instance lock and listens; the status of a start that
  // handed over to the instance that held the lock, or could not.
  std::optional<int> BecomeInstance();
  // Ends the start: this function's answer until the loop runs, the loop's
  // afterwards.
  void EndStart(int Code);
  void MakeProgram();
  void ShowProgram();
  // The process's end with Code: after the loss of the display nothing of
  // the toolkit is torn down (its teardown would use the dead connection),
  // so the process ends here, once the instance has let go of its lock.
  int Ended(int Code);
  // The start options, or the window-state and silent-mode part of the
  // command line: whether the window is shown.
  bool ApplyStartOptions(TKovraMainForm &Window);
  // Wires the texts later starts hand over to the window.
  void TakeHandOvers(TKovraMainForm &Window);
  // The handed-over texts waiting, one at a time, while the program runs.
  void TakeWaitingTexts();

  QElapsedTimer FStopwatch;
  const QStringList FParameters;
  const bool FRestarting;
  // Lines the server writes before the system log has a folder; it
  // outlives the server, whose end may write some.
  QStringList FEarlyLog;
  // Held in place so that an end after the loss of the display can let go
  // of it (and keep what it holds for the next start) before the process
  // ends.
  std::optional<TSingleInstanceServer> FServer;
  std::optional<TDisplayLossWatch> FDisplayWatch;
  std::unique_ptr<QSocketNotifier> FStartStopper;
  std::optional<int> FEndedBeforeLoop;
  bool FLoopRuns = false;
  TRunningProgram FProgram;
};

// The parameters come checked, with every switch written with one dash
// ("--exit" is "-exit") for everything that reads them from here on: the
// start-up, the hand-over, the updater that may go on as the program.
TProgramStart::TProgramStart(const QStringList &Parameters)
    : FParameters(Parameters),
      FRestarting(!FParameters.isEmpty() &&
                  FParameters.first().trimmed().compare(DiffVariables::RestartMarker,
                                                        Qt::CaseInsensitive) == 0) {
  FStopwatch.start();
}

int TProgramStart::Run() {
  StartUpHooks().Parameters = [Parameters = FParameters] { return Parameters; };
  ApplyStartDelayStep();
  if (const std::optional<int> status = HandOverToInstance())
    return *status;
  TStartUpUtils::DetectWindowsVersion();
  FillAppVersionInfo();
  // Before anything may need to say something.
  InstallProgramStartUpGui();
  if (const std::optional<int> status = BecomeInstance())
    return *status;
  // Where the toolkit finds its connection broken first, the close cannot
  // run any more: what it saves is saved at once.
  FDisplayWatch->SetEmergency([this] {
    const int code =
        FProgram.Window ? FProgram.Window->EndAtOnce() : int(ProgramExitCodeStartStopped);
    FServer.reset();
    return code;
  });

  // The program ends by its own close only; also a window of the start that
  // closes while the loop waits out the delay ends nothing.
  QApplication::setQuitOnLastWindowClosed(false);
  TProgramStartUpOptions options;
  options.Restarting = FRestarting;
  StartUpPhase = true;
  FStartStopper = StopStartOnTerminationSignals();
  // The start goes on from the loop where it waits (the start delay, the
  // splash's rest), so no event is ever handled inside a wait.
  ProgramStartUp(options, [this](bool Started) {
    FStartStopper.reset();
    if (Started)
      MakeProgram();
    else
      EndStart(ProgramExitCodeStartStopped);
  });
  if (FEndedBeforeLoop)
    return Ended(*FEndedBeforeLoop);
  FLoopRuns = true;
  return Ended(QApplication::exec());
}

int TProgramStart::Ended(int Code) {
  FDisplayWatch->SetEmergency([Code] { return Code; });
  if (DisplayLost()) {
    FServer.reset();
    EndAfterDisplayLoss(Code);
  }
  return Code;
}

std::optional<int> TProgramStart::HandOverToInstance() {
  // A restart of the program's own carries its marker, not a command.
  if (FRestarting)
    return std::nullopt;
  return HandOver(FParameters);
}

std::optional<int> TProgramStart::BecomeInstance() {
  // The lock first: a restarted instance waits for the old one to let go.
  // Its folder must be ours alone, or another user could hold it.
  TInstanceFolderRefusal refusal;
  if (SingleInstanceFolder(&refusal).isEmpty()) {
    TStartUpUtils::LoadStartUpStrings();
    const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
    ShowStartUpErrorBox(
        refusal.SocketPathBytes > 0
            ? FormatText(texts.InstanceFolderTooDeep,
                         {refusal.Folder, refusal.SocketPathBytes, MaxSocketPathBytes()})
            : FormatText(texts.InstanceFolderRefused, {refusal.Folder}),
        texts.ErrorCaption);
    return ProgramExitCodeStartStopped;
  }
  TSingleInstanceServer &server = FServer.emplace();
  // Commands of later starts are taken from now on; until the window takes
  // them they wait in the server (and, should the start stop, in the file
  // it leaves for the next instance), as do the system-log lines of refused
  // ones (the system log has no folder before the start-up has chosen it)
  // and of the kept commands the lock's taking drops.
  server.Log = [this](const QString &Line) {
    if (StartUpState().SettingsFolder.isEmpty())
      FEarlyLog << Line;
    else
      TLogsSystem::WriteSystemLog(Line);
  };
  if (!server.Start(FRestarting ? 30000 : 0)) {
    if (FRestarting)
      return ProgramExitCodeStartStopped;
    // Another instance holds the lock. One that is starting listens as soon
    // as it holds it, one that is ending lets go of it soon: hand over once
    // it answers, or take its place once it has gone.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      if (const std::optional<int> status = HandOver(FParameters))
        return *status;
      if (server.Start(kLockPollMs))
        break;
      if (waited.elapsed() > kHandOverWaitMs)
        return HandOverFailed();
    }
  }
  CatchTerminationSignals();
  platform::HoldDescriptorReserve(kReservedDescriptors);
  // The end of the display's connection is an end of the session, as a
  // SIGHUP is: it stops a start, or closes the program.
  FDisplayWatch.emplace([] { OnTerminationSignal(SIGHUP); });
  server.WithoutDisplay = RunsWithoutDisplay();
  if (!server.Listen())
    server.Log(QString(GlobalVars::SysLogHandOverNotListening)
                   .arg(SingleInstanceSocketPath(), server.ListenError()));
  return std::nullopt;
}

void TProgramStart::EndStart(int Code) {
  if (FLoopRuns)
    QCoreApplication::exit(Code);
  else
    FEndedBeforeLoop = Code;
}

void TProgramStart::MakeProgram() {
  for (const QString &line : std::exchange(FEarlyLog, {}))
    TLogsSystem::WriteSystemLog(line);

  // A save of the profile file cut short may have left another program's
  // save beside it (or the file out of its name): settled before the
  // file is read.
  SettleProfileFileLeftovers();
  // The profile file is read on a worker while the window is made.
  FProgram.ProfilesReadAhead.emplace(TProfileUtilsLoad::ProfilesFilePath());
  // The pictures and the icon packs exist before the main window.
  TDataModulImageLists::Instance();
  TDataModulIconPacks::Instance();
  TKovraMainForm &window = FProgram.Window.emplace();
  FProgram.Services.emplace(window, FParameters);
  // Leftovers of a run that a crash or a kill interrupted (an archive's
  // temporary file) go before anything new is written.
  TCleanUpIOUtils::Run(0, false);
  // The tray and the small windows the program shows by itself.
  TTrayShell &tray = FProgram.Tray.emplace(window);
  // The tray's profile menus wait for the window's first paint.
  tray.HoldProfileMenus();
  // The tray menu's "Properties" of a profile opens the profile editor.
  tray.EditProfile = [](const QString &Name) { profileEdit(Name); };
  TShellWindows &shellWindows = FProgram.ShellWindows.emplace(window);
  TProfileUtilsLoad::LoadAllProfiles();
  // Snapshots a killed run left in the sources' volumes, released beside
  // the start (each run also releases those of its source first).
  ReleaseStaleSnapshotsInBackground(ProfileSourceFolders());
  TSettingsCore::ApplySettings();
  if (StartUpState().StopFlag) {
    EndStart(ProgramExitCodeStartStopped);
    return;
  }
  // The stored theme, its colours applied whatever was in force.
  ApplyStoredTheme(ThemeOptions.FDarkTheme, true);
  // The tray's profile menus and the jump list, in the language in force.
  tray.RebuildProfileMenus();
  shellWindows.RebuildJumpList();

  TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogProgramInitialised)
                                  .arg(DiffVariables::ProductTitle)
                                  .arg(FStopwatch.elapsed())
                                  .arg(FStopwatch.nsecsElapsed() / 100));
  TStartUpUtils::ShowSplashScreen(false, [this] { ShowProgram(); });
}

bool TProgramStart::ApplyStartOptions(TKovraMainForm &Window) {
  if (!FRestarting && !FParameters.isEmpty()) {
    ProcessParameters(TParameterProcessingUtils::JoinParameters(FParameters),
                      ParameterModeRestricted, Window);
    return !Window.HiddenInTray();
  }
  if (!ProgramOptions.FStartMinimised)
    return true;
  Window.programShowHide(false, false);
  const bool shown = !Window.HiddenInTray();
  // A program that starts hidden never shows the minimised balloon.
  Window.TrayBalloonShown = !shown;
  return shown;
}

void TProgramStart::ShowProgram() {
  TKovraMainForm &window = *FProgram.Window;
  const bool showWindow = ApplyStartOptions(window);
  window.StartParameters = FRestarting ? QStringList() : FParameters;
  if (showWindow && !window.isMinimized()) {
    window.show();
    window.raise();
    window.activateWindow();
  }
  FProgram.Tray->BuildProfileMenusAfterPaint();
  FProgram.ShellWindows->ShowIntroductionAtFirstStart();

  // A signal that came during the start closes the program once its loop
  // runs.
  DeliverTerminationSignals(&window);
  // The watches run nothing until the start's own command line is taken
  // (below): a profile it names runs for it, with its options, and a
  // profile the file left due from before is pushed away first.
  window.Watches().HeldForStart = true;
  StartUpPhase = false;
  TakeHandOvers(window);
  // The full command line once the loop runs; the run request is marked on
  // the main thread before anything else looks at the profiles. Handed-over
  // texts follow it.
  QTimer::singleShot(0, &window, [this, &window] {
    if (!FRestarting && !FParameters.isEmpty())
      window.ProcessStartUpParameters(FParameters);
    // Profiles marked to run at the start become due; those the command
    // line asked for run for it.
    window.RunOnStartEnd().RunAtStart(
        [&window](const TProfileData &Profile) { return window.RunRequests.Waits(Profile.GUID); });
    window.Watches().HeldForStart = false;
    FProgram.Ready = true;
    TakeWaitingTexts();
  });
  // A close that ran while the start still ran (the session's end
  // announced meanwhile) asked a loop to end that may not run yet.
  if (window.Closed())
    EndStart(window.RunRequests.ExitCode());
}

void TProgramStart::TakeHandOvers(TKovraMainForm &Window) {
  TSingleInstanceServer &server = *FServer;
  Window.HandOversWaiting = [&server] { return server.TextsWaitingCount() > 0; };
  QObject::connect(&server, &TSingleInstanceServer::TextsWaiting, &Window,
                   [this] { TakeWaitingTexts(); });
  // "-exit" of a later start while the close waits for the delay of a
  // program to run after a profile: told again, or, with "force", the
  // wait ends.
  QObject::connect(&server, &TSingleInstanceServer::EndAskedWhileEnding, &Window,
                   [&Window](bool Force) { Window.EndAskedWhileClosing(Force); });
  // Any other command of a later start while the close waits for days:
  // that start is told what for.
  server.ClosingWait = [&Window] { return Window.CloseWait(); };
}

// Handed-over texts, in the order they came, taken one at a time: those
// behind the one being carried out still wait with the server, so an
// "-exit" among them closes only after the runs they ask for. One that
// arrives while the program ends is left for the next start, as are those
// behind it. A text a stopped start kept closes this start only when its
// own command line closes it anyway, or when this start goes on as the one
// that kept it (its own restart, or the updater's after an update), where
// the text was that start's own; it restarts this start only in the latter
// case.
void TProgramStart::TakeWaitingTexts() {
  if (!FProgram.Ready)
    return;
  const bool ownExit =
      !FRestarting && TStartUpUtils::SwitchPresent(QStringLiteral("exit"), FParameters);
  const bool goesOn =
      FRestarting ||
      (!FParameters.isEmpty() && FParameters.first().trimmed().compare(
                                     DiffVariables::UpdaterOriginMarker, Qt::CaseInsensitive) == 0);
  while (!ProgramExiting.load()) {
    const std::optional<TSingleInstanceServer::TTakenText> next = FServer->TakeNext();
    if (!next)
      break;
    const bool itsOwn = !next->Kept || (goesOn && !next->KeptBefore);
    // A restart ends a start before its runs: only the start the text was
    // given to follows it.
    FProgram.Window->ProcessCommandText(next->Text, itsOwn || ownExit, itsOwn);
  }
}

} // namespace

TKovraApplication::TKovraApplication(int &Argc, char **Argv) : QApplication(Argc, Argv) {}

bool TKovraApplication::notify(QObject *Receiver, QEvent *Event) {
  try {
    return QApplication::notify(Receiver, Event);
  } catch (const std::exception &e) {
    TLogsExceptions::LogException(e);
  } catch (...) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("Unknown exception in an event handler"));
  }
  return false;
}

void InstallProgramStartUpGui() {
  InstallControlAccessibility();
  InstallKeyboardContextMenus();
  KeepWindowsInWorkArea();
  InstallMainStartUpDialogs();
}

int ProgramMain(const QStringList &Parameters) {
  TProgramStart start(Parameters);
  return start.Run();
}
