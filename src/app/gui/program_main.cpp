// The start of the main program in its binding order. On Linux the lock is
// taken before the start-up reads anything, so a second start while the
// first is still starting leaves the settings folder untouched too.
#include "app/gui/program_main.h"

#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/shell_windows.h"
#include "app/gui/splash_window.h"
#include "app/gui/tray_icon.h"
#include "app/gui/tray_shell.h"
#include "app/single_instance.h"
#include "app/version_text.h"
#include "editor/profile_editor.h"
#include "engine/io_cleaner.h"
#include "language/text_format.h"
#include "language/text_source.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/gui/startup_gui.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"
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

#include <csignal>
#include <exception>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(gSignalPipe[1], &byte, 1);
}

// SIGTERM and SIGHUP (the session's end) close the program in order, from
// the main thread.
void WatchTerminationSignals(TKovraMainForm *Window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
    return;
  auto *notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, Window);
  QObject::connect(notifier, &QSocketNotifier::activated, Window, [Window] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(gSignalPipe[0], &byte, 1);
    if (!ProgramExiting) {
      Window->CloseReason = TKovraMainForm::CloseUnconditional;
      Window->programClose();
    }
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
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

int ProgramMain(const QStringList &Parameters) {
  QElapsedTimer stopwatch;
  stopwatch.start();
  StartUpHooks().Parameters = [Parameters] { return Parameters; };

  const bool restarting =
      !Parameters.isEmpty() &&
      Parameters.first().trimmed().compare(DiffVariables::RestartMarker, Qt::CaseInsensitive) == 0;
  if (!restarting && RunningInstanceFound()) {
    HandOverToRunningInstance(Parameters);
    return 1;
  }
  TStartUpUtils::DetectWindowsVersion();
  FillAppVersionInfo();
  // The start-up dialogues (with the splash) before anything may need to
  // say something.
  InstallMainStartUpDialogs();

  // The lock first: a restarted instance waits for the old one to let go.
  // Its folder must be ours alone, or another user could hold it.
  QString refused;
  if (SingleInstanceFolder(&refused).isEmpty()) {
    TStartUpUtils::LoadStartUpStrings();
    const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
    ShowStartUpErrorBox(FormatText(texts.InstanceFolderRefused, {refused}), texts.ErrorCaption);
    return 1;
  }
  TSingleInstanceServer server;
  if (!server.Start(restarting ? 30000 : 0)) {
    // An instance that is starting or ending holds it: hand over when it
    // already answers, and end either way.
    if (!restarting)
      HandOverToRunningInstance(Parameters, 2000);
    return 1;
  }

  ProfileEnvironment().DisabledByCommandLine = [Parameters](const QString &Name) {
    return TParameterProcessingUtils::IsProfileDisabledByParameters(
        Name, TParameterProcessingUtils::JoinParameters(Parameters));
  };
  TProgramStartUpOptions options;
  options.Restarting = restarting;
  StartUpPhase = true;
  if (!ProgramStartUp(options))
    return 1;

  QApplication::setQuitOnLastWindowClosed(false);
  // The pictures and the icon packs exist before the main window.
  TDataModulImageLists::Instance();
  TDataModulIconPacks::Instance();
  TKovraMainForm window;
  // Texts that arrive while the program is still starting wait for the
  // loop: a close then would run before there is a loop to end.
  QStringList early;
  QObject::connect(&server, &TSingleInstanceServer::TextReceived, &window,
                   [&window, &early](const QString &Text) {
                     if (StartUpPhase)
                       early << Text;
                     else
                       window.ProcessCommandText(Text);
                   });
  server.Listen();
  WatchTerminationSignals(&window);
  TMainProgramServices services(window);
  // Leftovers of a run that a crash or a kill interrupted (an archive's
  // temporary file) go before anything new is written.
  TCleanUpIOUtils::Run(0, false);
  // The tray and the small windows the program shows by itself.
  TTrayShell tray(window);
  // The tray menu's "Properties" of a profile opens the profile editor.
  tray.EditProfile = [](const QString &Name) { profileEdit(Name); };
  TShellWindows shellWindows(window);
  TProfileUtilsLoad::LoadAllProfiles();
  TSettingsCore::ApplySettings();
  if (StartUpState().StopFlag)
    return 1;
  // The stored theme, its colours applied whatever was in force.
  ApplyStoredTheme(ThemeOptions.FDarkTheme, true);
  // The tray's profile menus and the jump list, in the language in force.
  tray.RebuildProfileMenus();
  shellWindows.RebuildJumpList();

  TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogProgramInitialised)
                                  .arg(DiffVariables::ProductTitle)
                                  .arg(stopwatch.elapsed())
                                  .arg(stopwatch.nsecsElapsed() / 100));
  TStartUpUtils::ShowSplashScreen(false);

  bool showWindow = true;
  if (restarting || Parameters.isEmpty()) {
    if (ProgramOptions.FStartMinimised) {
      window.programShowHide(false, false);
      showWindow = !window.HiddenInTray();
      // A program that starts hidden never shows the minimised balloon.
      window.TrayBalloonShown = !showWindow;
    }
  } else {
    ProcessParameters(TParameterProcessingUtils::JoinParameters(Parameters),
                      ParameterModeRestricted, window);
    showWindow = !window.HiddenInTray();
  }
  window.StartParameters = restarting ? QStringList() : Parameters;
  if (showWindow && !window.isMinimized()) {
    window.show();
    window.raise();
    window.activateWindow();
  }
  shellWindows.ShowIntroductionAtFirstStart();

  StartUpPhase = false;
  // The full command line once the loop runs; the run request is marked on
  // the main thread before anything else looks at the profiles.
  QTimer::singleShot(0, &window, [&window, &early, Parameters, restarting] {
    if (!restarting && !Parameters.isEmpty())
      window.ProcessStartUpParameters(Parameters);
    // Profiles marked to run at the start become due; those the command
    // line made due keep their time.
    window.RunOnStartEnd().RunAtStart();
    for (const QString &text : std::exchange(early, {}))
      window.ProcessCommandText(text);
  });
  return QApplication::exec();
}
