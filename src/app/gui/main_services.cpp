// The main program's services (see the header).
#include "app/gui/main_services.h"

#include "app/command_line.h"
#include "app/gui/clean_up_window.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_dialogues.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_options.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_editor_wiring.h"
#include "app/gui/run_windows.h"
#include "app/gui/tray_icon.h"
#include "app/gui/update_available_popup.h"
#include "app/gui/viewer_commands.h"
#include "app/jump_list.h"
#include "app/main_form_actions.h"
#include "app/profile_delete.h"
#include "app/shell_drop.h"
#include "app/version_text.h"
#include "controls/kv_edit.h"
#include "controls/kv_tabs.h"
#include "editor/preview_window.h"
#include "engine/compress.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/copy_thread.h"
#include "engine/gui/progress_details_form.h"
#include "engine/io_cleaner.h"
#include "engine/progress_handler.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "engine/taskbar_utils.h"
#include "language/general_records.h"
#include "language/gui/translate_form.h"
#include "language/profiles_transfer_texts.h"
#include "options/options_form.h"
#include "shared/desktop_services.h"
#include "shared/diff_variables.h"
#include "shared/main_flags.h"
#include "shared/main_thread.h"
#include "shared/startup_state.h"
#include "store/gui/export_wizard.h"
#include "store/gui/import_wizard.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_import.h"
#include "store/settings_hooks.h"
#include "ui/icon_packs.h"
#include "ui/message_dialogue.h"
#include "ui/themes.h"
#include "update/gui/update_windows.h"
#include "update/update_checker.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <QToolBar>

#include <atomic>

// Folders dropped on the profile list open quick copy with them.
class TQuickCopyDrop : public IQuickCopyDropTarget {
public:
  explicit TQuickCopyDrop(TKovraMainForm &Window) : FWindow(Window) {}
  void ShowWithFolders(const QString &Source, const QString &Destination) override {
    QStringList folders{Source};
    if (!Destination.isEmpty())
      folders << Destination;
    FWindow.ShowQuickCopy(folders, true);
  }

private:
  TKovraMainForm &FWindow;
};

// What applying and translating the settings does to the main window.
class TMainWindowSettings : public TMainWindowSettingsTarget {
public:
  explicit TMainWindowSettings(TKovraMainForm &Window) : FWindow(Window) {}
  void ApplySettingsToMainWindow() override {
    SetIconPack(ThemeOptions.FIconSet);
    FWindow.SetProgramCaptions();
    FWindow.Profiles().ApplySettings();
    if (ProgramOptions.FHideTaskbarOverlayIcon)
      TTaskBarUtils::Reset();
    else
      TTaskBarUtils::RefreshOverlayIcon();
    TTrayIconUtils::UpdateOverlay();
    ApplyTrayIconVisibility();
  }
  void TranslateMainWindow() override {
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), &FWindow, false);
  }
  void ApplyGUISettings() override {
    FWindow.Layout().ApplyGUISettings();
    FWindow.Profiles().ApplyGUISettings();
  }

private:
  // "Hide the system tray icon". A window hidden in the tray comes back
  // when its icon goes (once a dialogue that applied the options has
  // closed), or nothing would lead back to it.
  void ApplyTrayIconVisibility() {
    TTrayIconUtils::SetVisible(!ProgramOptions.FHideSysIcon);
    if (!ProgramOptions.FHideSysIcon || !FWindow.HiddenInTray())
      return;
    QTimer::singleShot(0, &FWindow, [window = &FWindow] {
      if (window->HiddenInTray() && !TTrayIconUtils::Visible())
        window->programShowHide(false, false);
    });
  }

  TKovraMainForm &FWindow;
};

// The settings saves name themselves in the clean-up window.
class TSettingsSaveLines : public TSettingsSaveStatus {
public:
  void SettingsSaving(TSettingsSaveStep Step) override {
    const auto texts = CleanUpFormStrings();
    TCleanUpIOUtils::AddStatus(Step == TSettingsSaveStep::ProgramSettings
                                   ? texts->ProgramSettingsSaving
                                   : texts->GUISettingsSaving,
                               4);
  }
};

namespace {

// The current file's name reaches the progress display through one queued
// call at a time: a run of many small files posts few messages.
void PostCurrentFileName() {
  static std::atomic<bool> pending{false};
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || pending.exchange(true))
    return;
  QMetaObject::invokeMethod(
      app,
      [] {
        pending = false;
        // The run under way shows its current item; after its end nothing.
        const TRunSession *session = ActiveRunSession();
        if (!session) {
          ProgressHandler().HandleCurrentFileName(nullptr, false);
          return;
        }
        const TCopyProcessVars &v = session->Progress();
        ProgressHandler().HandleCurrentFileName(v.CurrentItemGlobal(), v.bIsCompressMode.load());
      },
      Qt::QueuedConnection);
}

// The copy thread's and the archive step's messages reach the run's windows
// on the main thread, in the order they were sent.
void ShowRunStatus(const QString &Text) {
  RunOnMainThread([Text] { ProgressHandler().ShowStatusText(Text); });
}

bool SameGUID(const QString &A, const QString &B) {
  return !A.isEmpty() && A.compare(B, Qt::CaseInsensitive) == 0;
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
    Window.Controls().CheckForUpdates1->setEnabled(Enabled);
  };
  hooks.OpenUpdateOptions = [&Window] {
    TFormOptions *options = TFormOptions::Instance(&Window);
    options->iStartPageIndex = 9; // the "update" page
    if (!options->isVisible())
      options->ShowOptions();
  };
  // The notice appears in its tray pop-up, which goes with the windows.
  auto *notice = new TFormUpdateAvailable;
  hooks.NoticeHost = notice;
  auto windows = std::make_unique<TUpdateWindows>(std::move(hooks));
  TUpdateWindows *updates = windows.get();
  QObject::connect(updates, &QObject::destroyed, [notice] { delete notice; });
  Window.Updates.ShowAbout = [updates] { updates->ShowAbout(); };
  Window.Updates.CheckForUpdates = [updates] { updates->CheckForUpdates(); };
  Window.Updates.Shutdown = [updates] { updates->Shutdown(); };
  Window.Updates.TellRefusedUpdate = [updates] { updates->TellRefusedUpdate(); };
  SettingsHooks().UpdateChecker = &UpdateCheckerControl();
  return windows;
}

TMainProgramServices::TMainProgramServices(TKovraMainForm &Window, const QStringList &Parameters)
    : FWindow(Window), FSettings(std::make_unique<TMainWindowSettings>(Window)),
      FRunLogCleanUp(std::make_unique<TEngineRunLogCleanUp>()),
      FSaveLines(std::make_unique<TSettingsSaveLines>()),
      FQuickCopyDrop(std::make_unique<TQuickCopyDrop>(Window)),
      FPlacements(std::make_unique<TMainWindowPlacements>(
          Window, [window = &Window] { return window->MainFormInitDone; })) {
  TKovraMainForm *window = &Window;

  // The run log asks the queue and the profile list.
  TRunLogHooks &log = FHooks.Hooks(RunLogHooks());
  log.IsLastQueuedProfile = [window] {
    // The mail report covers the whole queue: it goes once no profile waits
    // behind the one just run, nor any profile a run request made due for
    // the next seconds, or when the program ends the pass early.
    return (window->RunQueue().NothingQueuedBehindCurrent() && !window->RunRequests.Waiting()) ||
           ProgramExiting.load();
  };
  log.SetProfileHasLogs = [window](bool HasLogs) {
    window->Controls().DeleteLogForProfile1->setEnabled(HasLogs);
  };
  log.IsSelectedProfile = [window](const QString &GUID) {
    return window->Profiles().IsSelectedProfileGUID(GUID);
  };
  log.IsProfileRunning = [window](const QString &GUID) {
    const TProfileData *running = window->RunQueue().CurrentProfile();
    return running && SameGUID(running->GUID, GUID);
  };

  // The I/O cleaner's status lines go to the clean-up window while the
  // program closes.
  TCleanUpIOHooks &cleaner = FHooks.Hooks(CleanUpIOHooks());
  cleaner.ShowStatus = [this](const QString &Line) {
    if (!FCleanUp)
      FCleanUp = std::make_unique<TFormCleanUp>();
    FCleanUp->AddLine(Line);
  };
  cleaner.ProgramClosing = [window] { return ProgramExiting.load() || window->ClosingInProgress; };
  // The desktop entry of an installed program stays for its next start; a
  // portable program takes its traces with it.
  cleaner.JumpListInUse = [] { return StartUpState().Portable; };
  cleaner.DeleteJumpListFiles = [] {
    TCleanUpIOUtils::AddStatus(CleanUpFormStrings()->CleaningJumpListTraces, 1);
    TJumpListFunctions::DeleteJumpListFiles();
  };

  // The copy routines' messages to the progress display.
  TCopyCoreHooks &copy = FHooks.Hooks(CopyCoreHooks());
  copy.CurrentItemChanged = [] { PostCurrentFileName(); };
  // A large file is named at once: its copy may take a while.
  copy.LargeFileStarted = [](TDateTime) { PostCurrentFileName(); };

  // The copy thread's and the archive step's messages to the run's windows
  // (a run's own hooks of the two records stay with the run).
  TCopyThreadHooks &copyThread = FHooks.Hooks(CopyThreadHooks());
  copyThread.EnableDetailsButton = [] {
    RunOnMainThread([] {
      for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *details = qobject_cast<TFormProgressDetails *>(top))
          details->enableDisableDetailsBtn(true);
    });
  };
  copyThread.ShowProcessFinishing = ShowRunStatus;
  TCompressHooks &archive = FHooks.Hooks(CompressHooks());
  archive.ShowPreparingText = ShowRunStatus;
  archive.ResetCompressGUI = [](const TFileEntry_CopyProcess *) {
    RunOnMainThread([] { ProgressHandler().LeaveMarquee(); });
  };

  // The import's changes to the main window.
  TProfileImportHooks &imports = FHooks.Hooks(ProfileImportHooks());
  imports.EnsureGroup = [window](const QString &Group) { window->Profiles().EnsureGroup(Group); };
  imports.DeleteProfile = [window](TProfileData *Profile) {
    window->Profiles().ProfileRemoving(Profile);
  };
  imports.AfterImport = [window] { window->Profiles().ProfileListChanged(); };

  // Deleting, recycling and restoring profiles ask the user, take a waiting
  // profile out of the queue and keep the list, its tabs and markers up.
  TProfileDeleteHooks &deleting = FHooks.Hooks(ProfileDeleteHooks());
  deleting.Confirm = [window](const QString &Text) {
    const auto &confirm = window->Profiles().ConfirmDeleteProfiles;
    return !confirm || confirm(Text);
  };
  deleting.Dequeue = [window](TProfileData *Profile) {
    TRunQueue &queue = window->RunQueue();
    if (!queue.profileIsQueued(Profile) || queue.CurrentProfile() == Profile)
      return false;
    queue.profileRemoveFromQueue(Profile);
    return true;
  };
  deleting.ProfileRemoving = [window](TProfileData *Profile) {
    window->Profiles().ProfileRemoving(Profile);
  };
  deleting.RefreshMarkers = [window] { window->Profiles().RefreshMarkers(); };
  deleting.ListChanged = [window] { window->Profiles().ProfileListChanged(); };

  // The profiles the command line switches off for this run load inactive.
  FHooks.Hooks(ProfileEnvironment()).DisabledByCommandLine = [Parameters](const QString &Name) {
    return !Parameters.isEmpty() &&
           TParameterProcessingUtils::IsProfileDisabledByParameters(
               Name, TParameterProcessingUtils::JoinParameters(Parameters));
  };

  // A profile's next run is set after its run only when it has a watch.
  FHooks.Hooks(RunHelperHooks()).HasRunningWatch = [window](const TProfileData &Profile) {
    return window->Watches().GetProfileWatchIndex(&Profile) >= 0;
  };

  // The themes colour the main window's tab bar, panels and console.
  FHooks.Value(ThemedMainWindow()) = [window] {
    const TMainWindowControls &c = window->Controls();
    TThemedMainWindow parts;
    parts.Window = window;
    parts.Tabs = c.KvTabs1;
    parts.Panels = {c.ToolBar1, c.Panel3, c.Panel1, c.Panel7};
    parts.Console = c.KvEdit1;
    return parts;
  };

  // The main window's questions, and the run windows with the preview.
  FHooks.Hooks(MessageDialogueHooks());
  TRunWindows *runWindows = InstallMainWindowDialogues(Window);
  runWindows->Preview = [window](TRunSession &Session, bool DryRun, bool &DontShowAgain) {
    return ShowProfilePreview(Session, DryRun, DontShowAgain, window);
  };
  FHooks.Value(QuickCopyDropTarget()) = FQuickCopyDrop.get();
  // The options window: its commands, previews and the program's look.
  FHooks.Adopt(InstallOptionsWindow(Window));
  // The log viewer, the statistics and the contact form.
  ConnectViewerCommands(window);

  // The profile editor and the main window's profile commands.
  FHooks.Adopt(InstallProfileEditor(Window));
  // The profiles' import and export wizards, modal on the window; they ask
  // and tell through the program's message dialogue.
  TMainWindowWindows &windows = FHooks.Hooks(MainWindowWindows());
  const auto mayClose = [](const QString &Question) {
    return ShowMessageDialogueWithDefault(Question, mtConfirmation, mbYesNo, mbNo) == mrYes;
  };
  windows.ImportProfiles = [window, mayClose] {
    TFormProfilesImport wizard(window);
    wizard.ConfirmClose = [mayClose] {
      return mayClose(ProfilesTransferTexts()->ConfirmCloseImport);
    };
    wizard.exec();
  };
  windows.ExportProfiles = [window, mayClose] {
    TFormProfilesExport wizard(window);
    wizard.ConfirmClose = [mayClose] {
      return mayClose(ProfilesTransferTexts()->ConfirmCloseExport);
    };
    wizard.ShowError = [](const QString &Text) { ShowMessageDialogueOfType(Text, mtError); };
    wizard.exec();
  };

  // The settings and the language reach the main window.
  TSettingsHooks &settings = FHooks.Hooks(SettingsHooks());
  settings.MainWindow = FSettings.get();
  settings.RunLogCleanUp = FRunLogCleanUp.get();
  settings.SaveStatus = FSaveLines.get();
  // The settings save writes the placements of the main window and of the
  // remembered windows (the run's progress details window among them).
  FPlacements->Extra = [](TMemIniFile &IniF) {
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *details = qobject_cast<TFormProgressDetails *>(top))
        if (details->PlacementRemembered())
          details->SaveFormPosition(IniF);
  };
  FPlacements->CaptureList = [window](TGUIOptions &Options) {
    window->Profiles().CaptureProfileListLayout(Options);
  };
  settings.Layout = FPlacements.get();
  TTranslateFormHooks translation;
  translation.SetProgramCaptions = [window] { window->SetProgramCaptions(); };
  FHooks.Slot<TranslateFormHooks, SetTranslateFormHooks>(translation);
  // The about window, the update check and the periodic checker (the
  // settings' hook to the checker is among the settings' hooks above).
  FHooks.Value(Window.Updates);
  FUpdates = InstallUpdateWindows(Window);
  // Web addresses, run logs, reports and folders open through the desktop.
  FHooks.Slot<DesktopUrlOpener, SetDesktopUrlOpener>(TDesktopUrlOpener(OpenWithDesktopLauncher));
}

TMainProgramServices::~TMainProgramServices() = default;
