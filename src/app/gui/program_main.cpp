// The start of the main program in its binding order. On Linux the lock is
// taken before the start-up reads anything, so a second start while the
// first is still starting leaves the settings folder untouched too.
#include "app/gui/program_main.h"

#include "app/gui/main_window.h"
#include "app/gui/main_window_dialogues.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/run_windows.h"
#include "app/single_instance.h"
#include "app/version_text.h"
#include "editor/preview_window.h"
#include "engine/gui/progress_details_form.h"
#include "engine/taskbar_utils.h"
#include "language/gui/translate_form.h"
#include "language/text_source.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/gui/startup_gui.h"
#include "startup/startup_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "store/settings_hooks.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"
#include "ui/themes.h"
#include "update/gui/update_windows.h"
#include "update/update_checker.h"

#include <QAction>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <exception>
#include <memory>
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

// What applying and translating the settings does to the main window.
class TMainWindowSettings : public TMainWindowSettingsTarget {
public:
  explicit TMainWindowSettings(TKovraMainForm &Window) : FWindow(Window) {}
  void ApplySettingsToMainWindow() override {
    SetIconPack(ThemeOptions.FIconSet);
    FWindow.SetProgramCaptions();
    if (ProgramOptions.FHideTaskbarOverlayIcon)
      TTaskBarUtils::Reset();
    else
      TTaskBarUtils::RefreshOverlayIcon();
  }
  void TranslateMainWindow() override {
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), &FWindow, false);
  }
  void ApplyGUISettings() override { FWindow.Layout().ApplyGUISettings(); }

private:
  TKovraMainForm &FWindow;
};

// The main window's caption table joins the language's form translation.
void InstallMainWindowTranslation(TKovraMainForm &Window) {
  RegisterCaptionProcedure(QString(DiffVariables::MainFormClassName), [](int, QWidget *Form) {
    if (auto *main = qobject_cast<TKovraMainForm *>(Form))
      main->ApplyCaptions();
  });
  TTranslateFormHooks hooks;
  hooks.HiddenInTray = [&Window] { return Window.HiddenInTray(); };
  hooks.SetProgramCaptions = [&Window] { Window.SetProgramCaptions(); };
  SetTranslateFormHooks(hooks);
}

} // namespace

std::unique_ptr<TUpdateWindows> InstallUpdateWindows(TKovraMainForm &Window) {
  const TBuiltVersion version = BuildVersion(QString());
  TAppVersionInfo &info = AppVersionInfo();
  info.sVersion = version.Version;
  info.sVersionClean = version.VersionClean;
  info.sBuild = version.Build;
  info.sCopyFromTo = version.CopyFromTo;

  TUpdateWindowsHooks hooks;
  hooks.MainWindow = [&Window] { return &Window; };
  hooks.SilentMode = [&Window] { return Window.SilentMode(); };
  hooks.RestartProgram = [&Window] {
    Window.RestartRequested = true;
    Window.CloseReason = TKovraMainForm::CloseUnconditional;
    Window.programClose(TKovraMainForm::TCloseSender::Other);
  };
  hooks.OpenWebsite = [&Window] { Window.OpenWebsite(); };
  hooks.VersionText = [] { return BuildVersionString(false, false); };
  hooks.CheckCommandEnabled = [&Window](bool Enabled) {
    if (auto *action = Window.findChild<QAction *>(QStringLiteral("CheckForUpdates1")))
      action->setEnabled(Enabled);
  };
  auto windows = std::make_unique<TUpdateWindows>(std::move(hooks));
  TUpdateWindows *updates = windows.get();
  Window.Updates.ShowAbout = [updates] { updates->ShowAbout(); };
  Window.Updates.CheckForUpdates = [updates] { updates->CheckForUpdates(); };
  Window.Updates.Shutdown = [updates] { updates->Shutdown(); };
  SettingsHooks().UpdateChecker = &UpdateCheckerControl();
  return windows;
}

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

  // The lock first: a restarted instance waits for the old one to let go.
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
  InstallStartUpGui();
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
  InstallMainWindowTranslation(window);
  TRunWindows *runWindows = InstallMainWindowDialogues(window);
  runWindows->Preview = [&window](TProfileData &Profile, bool DryRun, bool &DontShowAgain) {
    return ShowProfilePreview(Profile, DryRun, DontShowAgain, &window);
  };
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  TMainWindowSettings settingsTarget(window);
  SettingsHooks().MainWindow = &settingsTarget;
  // The settings save writes the placements of the main window and of the
  // remembered windows (the run's progress details window among them).
  TMainWindowPlacements placements(window, [&window] { return window.MainFormInitDone; });
  placements.Extra = [](TMemIniFile &IniF) {
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *details = qobject_cast<TFormProgressDetails *>(top))
        if (details->PlacementRemembered())
          details->SaveFormPosition(IniF);
  };
  SettingsHooks().Layout = &placements;
  // Neither hook outlives this function, whichever way it ends.
  struct TUninstall {
    ~TUninstall() {
      SettingsHooks().MainWindow = nullptr;
      SettingsHooks().Layout = nullptr;
      SettingsHooks().UpdateChecker = nullptr;
    }
  } uninstall;
  TProfileUtilsLoad::LoadAllProfiles();
  TSettingsCore::ApplySettings();
  if (StartUpState().StopFlag)
    return 1;
  // The stored theme, its colours applied whatever was in force.
  ApplyStoredTheme(ThemeOptions.FDarkTheme, true);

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
  const int code = QApplication::exec();
  SettingsHooks().MainWindow = nullptr;
  return code;
}
