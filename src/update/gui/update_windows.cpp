// Without a notice frame the announcement of an available update opens the
// about window and starts the update there, so an automatic or menu check
// never finds an update without the user seeing it. The about window is not
// modal: the main window stays usable beside it, its close (or the close
// the updater asks for) goes through, and the close takes the about window
// along.
#include "update/gui/update_windows.h"

#include "shared/clock.h"
#include "shared/main_flags.h"
#include "store/option_records.h"
#include "ui/message_dialogue.h"
#include "update/gui/update_about_form.h"
#include "update/gui/update_available_content.h"
#include "update/gui/update_details_form.h"
#include "update/update_checker.h"

// Ties the update core, the periodic checker, the menu's check and the install hand-over to
// windows that are created on first use. The constructor fills their callbacks, and many of these
// capture this object, so the destructor stops the work and detaches the checker before the
// windows go. The windows are held in QPointers: null means not created yet or already destroyed,
// and the accessor then makes a new one. An announcement goes to the notice host if there is one,
// else to the about window.
TUpdateWindows::TUpdateWindows(TUpdateWindowsHooks Hooks, QObject *Parent)
    : QObject(Parent), FHooks(std::move(Hooks)) {
  TUpdateAboutHooks &core = FCore.Hooks;
  // The window is looked up at the call, not here, so it is created only when a choice is first
  // needed.
  core.ShowDetails = [this](TUpdateDetailsModel &Model) { return DetailsWindow()->Execute(Model); };
  core.ShowMessage = [](const QString &Text, TUpdateDialogueKind Kind) {
    switch (Kind) {
    case TUpdateDialogueKind::Information:
      ShowMessageDialogueInformation(Text);
      break;
    case TUpdateDialogueKind::Error:
      ShowMessageDialogueOfType(Text, mtError);
      break;
    case TUpdateDialogueKind::Confirmation:
      ShowMessageDialogueWithButtons(Text, mtConfirmation, mbOKOnly);
      break;
    }
  };
  core.AskYesNo = [](const QString &Text) {
    // Just mrYes counts as consent; any other way of ending the dialogue is a no.
    return ShowMessageDialogueWithDefault(Text, mtConfirmation, mbYesNo, mbNo) == mrYes;
  };
  core.StopUpdateChecker = [this] {
    UpdateCheckerControl().StopUpdateChecker();
    HideNotice();
  };
  core.ShowNotice = [this](int State) { ShowNotice(State); };
  core.HideNotice = [this] { HideNotice(); };
  // Calling an empty std::function throws, so the hook is tested first; without one the program
  // counts as not silent.
  core.SilentMode = [this] { return FHooks.SilentMode && FHooks.SilentMode(); };
  core.ProgramExiting = [] { return ProgramExiting.load(); };

  TUpdateInstallHooks &install = *FInstall;
  install.ShowMessage = [this](TUpdateMessage Message) { FCore.ShowMessage(Message); };
  install.RestartProgram = [this] {
    if (FHooks.RestartProgram)
      FHooks.RestartProgram();
  };
  UpdateCheckerControl().OnUpdateRequested = [this](int Tag) { CheckerRequest(Tag); };
  UpdateCheckerControl().OnChecked = [this] { FCore.ShowLastCheckAndInstallation(); };
  connect(&FManualCheck, &TManualUpdateCheck::Finished, this, &TUpdateWindows::ManualCheckFinished);
}

TUpdateWindows::~TUpdateWindows() {
  Shutdown();
  // The checker is not a member of this object, so callbacks left in it would point to a destroyed
  // one.
  UpdateCheckerControl().OnUpdateRequested = nullptr;
  UpdateCheckerControl().OnChecked = nullptr;
  // The about window holds a reference to FCore and must go before the members do. A window its
  // parent has already deleted reads as null here, and deleting null does nothing.
  delete FAbout;
  delete FDetails;
  delete FNotice;
}

TFormUpdateAbout *TUpdateWindows::AboutWindow() {
  if (!FAbout) {
    FAbout = new TFormUpdateAbout(FCore, FHooks.MainWindow ? FHooks.MainWindow() : nullptr);
    FAbout->VersionText = FHooks.VersionText;
    FAbout->OpenWebsite = FHooks.OpenWebsite;
    FAbout->OpenUpdateOptions = FHooks.OpenUpdateOptions;
    FAbout->ApplyTexts();
  }
  return FAbout;
}

TFormUpdateDetails *TUpdateWindows::DetailsWindow() {
  if (!FDetails)
    FDetails = new TFormUpdateDetails(FAbout && FAbout->isVisible() ? FAbout.data() : nullptr);
  return FDetails;
}

TUpdateAvailableContent *TUpdateWindows::NoticeContent() {
  if (!FNotice) {
    FNotice = new TUpdateAvailableContent;
    connect(FNotice, &TUpdateAvailableContent::CloseRequested, this, &TUpdateWindows::HideNotice);
    connect(FNotice, &TUpdateAvailableContent::OptionsRequested, this, [this] {
      if (FHooks.OpenUpdateOptions)
        FHooks.OpenUpdateOptions();
    });
    connect(FNotice, &TUpdateAvailableContent::UpdateRequested, this,
            &TUpdateWindows::NoticeUpdateRequested);
  }
  return FNotice;
}

void TUpdateWindows::ShowAbout() {
  TFormUpdateAbout *about = AboutWindow();
  if (!about->isVisible())
    about->show();
  about->raise();
  about->activateWindow();
}

void TUpdateWindows::ShowNotice(int State) {
  if (FHooks.NoticeHost) {
    TUpdateAvailableContent *content = NoticeContent();
    // The same content widget serves each notice, so the one on display is taken down before its
    // texts change.
    FHooks.NoticeHost->HideNotice();
    content->Load(State);
    FHooks.NoticeHost->ShowNotice(content);
    return;
  }
  // No frame for the notice: an available update is taken up in the about
  // window; a downloaded one is shown there already.
  if (State != 0 || ProgramExiting.load())
    return;
  TFormUpdateAbout *about = AboutWindow();
  if (!about->isVisible())
    about->show();
  about->raise();
  FCore.Button2Click(true);
}

void TUpdateWindows::HideNotice() {
  if (FHooks.NoticeHost)
    FHooks.NoticeHost->HideNotice();
}

// With bInstallUpdates set the click installs at once and opens no window; otherwise the core
// takes the click and the about window comes up.
void TUpdateWindows::NoticeUpdateRequested() {
  HideNotice();
  if (UpdateVars().bInstallUpdates) {
    InstallUpdates();
    return;
  }
  TFormUpdateAbout *about = AboutWindow();
  // Visibility is read before ShowAbout, so the core learns whether the window was open at the
  // click.
  FCore.Button2Click(about->isVisible());
  ShowAbout();
}

void TUpdateWindows::CheckerRequest(int Tag) {
  // Tests the pointer rather than calling AboutWindow, so a background request does not create the
  // window.
  FCore.CheckerRequest(Tag, FAbout && FAbout->isVisible());
}

void TUpdateWindows::TellRefusedUpdate() {
  QString cause;
  const QString refusal = TakeUpdateRefusal(&cause);
  // An empty text means there is no refusal to tell.
  if (!refusal.isEmpty())
    ShowMessageDialogueOfType(TUpdateAboutCore::UpdateRefusalText(refusal, cause), mtWarning);
}

void TUpdateWindows::CheckForUpdates() {
  // A second request during a running check is dropped; the first one goes on.
  if (FManualCheck.Running())
    return;
  if (FHooks.CheckCommandEnabled)
    FHooks.CheckCommandEnabled(false);
  UpdateCheckerControl().StopUpdateChecker();
  HideNotice();
  // Kept until the answer arrives: a check begun at 10:00:00 and answered at 10:00:20 is recorded
  // as 10:00:00.
  FManualCheckStarted = Clock::Now();
  FManualCheck.Start(TUpdateServiceSettings::FromOptions());
}

void TUpdateWindows::ManualCheckFinished(int Response, bool ListRefused) {
  if (FHooks.CheckCommandEnabled)
    FHooks.CheckCommandEnabled(true);
  const auto response = static_cast<TUpdateCheckResponse>(Response);
  // A check without an answer leaves the recorded time of the last one unchanged.
  if (IsAnsweredUpdateCheck(response)) {
    UpdateOptions.FUpdateLastCheck = FManualCheckStarted;
    FCore.ShowLastCheckAndInstallation();
  }
  if (!ProgramExiting.load()) {
    const QString answer = TUpdateAboutCore::CheckAnswerText(response, ListRefused);
    if (response == updIsUpToDate) {
      ShowMessageDialogueInformation(answer);
    } else if (!answer.isEmpty()) {
      // The user asked: a check that found nothing to offer says why.
      ShowMessageDialogueOfType(answer, mtWarning);
    } else if (!(FHooks.SilentMode && FHooks.SilentMode()) &&
               !(FHooks.NoticeHost && FHooks.NoticeHost->NoticeShown())) {
      // Reached when there is no answer text to show, outside silent mode and with no notice on
      // display already.
      ShowNotice(0);
    }
  }
  // Sent even while the program is exiting, when the messages above are skipped.
  emit CheckFinished(Response);
}

// The destructor calls this too, so it has to bear a second run: the windows are touched only if
// they exist, and the selection window only while it is visible.
void TUpdateWindows::Shutdown() {
  UpdateVars().stopUpdateThread();
  // An open selection window answers "no": the run's call that opened it
  // returns and the stopped run ends.
  if (FDetails && FDetails->isVisible())
    FDetails->reject();
  UpdateCheckerControl().StopUpdateChecker();
  FManualCheck.Stop();
  HideNotice();
  if (FAbout)
    FAbout->close();
}
