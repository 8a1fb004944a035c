// The main program's run windows.
#include "app/gui/run_windows.h"

#include "app/gui/tray_icon.h"
#include "engine/gui/memory_low_form.h"
#include "engine/run_session.h"
#include "shared/startup_state.h"
#include "startup/unattended.h"
#include "store/option_records.h"
#include "ui/message_dialogue.h"
#include "ui/unasked_windows.h"

namespace {

bool Silent() {
  return StartUpState().Silent;
}

// Before a window the user did not ask for: the modal window the user works
// in closes first (nobody works in one without a display).
void WaitForTheUsersModalWindow() {
  if (!RunsWithoutDisplay())
    WaitUntilNoModalWindow();
}

// Before a question of the run under way.
void WaitUnlessStartedByTheUser() {
  const TRunSession *session = ActiveRunSession();
  if (!session || !session->StartedManually)
    WaitForTheUsersModalWindow();
}

} // namespace

TRunWindows::TRunWindows(QObject *Parent) : QObject(Parent) {}

TRunWindows::~TRunWindows() = default;

bool TRunWindows::ConfirmRun(const QString &Text, bool &AskAgain) {
  if (Silent())
    return true;
  WaitUnlessStartedByTheUser();
  return ShowMessageDialogue(Text, mtConfirmation, mbYesNo, mbYes, mbYes,
                             MessageOptionDontShowAgain, AskAgain) == mrYes;
}

int TRunWindows::AskFileCount(const QString &Text, bool DryRun) {
  if (Silent())
    return 3;
  const TMsgDlgButtons buttons =
      DryRun ? MsgDlgButton(mbYes) | MsgDlgButton(mbCancel)
             : MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel);
  WaitUnlessStartedByTheUser();
  // A suppressed question goes on without the preview: it neither cancels
  // the run nor opens a preview of a huge list nobody asked for.
  const int result = ShowMessageDialogue(Text, mtConfirmation, buttons, DryRun ? mbCancel : mbNo,
                                         mbNo, MessageOptionDontShowAgain,
                                         GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg);
  switch (result) {
  case mrYes:
    return 0;
  case mrNo:
    return 1;
  case mrCancel:
    return 2;
  default:
    return 3;
  }
}

int TRunWindows::ShowPreview(TRunSession &Session, bool DryRun, bool &DontShowAgain) {
  // Without a display nobody sees the preview: it answers as its default
  // button would (a dry run's preview only closes).
  if (RunsWithoutDisplay())
    return DryRun ? 1 : UnattendedPreviewAnswer(Session);
  if (!Session.StartedManually)
    WaitForTheUsersModalWindow();
  return Preview ? Preview(Session, DryRun, DontShowAgain) : 1;
}

void TRunWindows::ShowBalloon(const TNotificationContent &Content) {
  if (Silent() || !FileProcessingOptions.FShowBalloonHints || Content.Text.isEmpty())
    return;
  // The tray's balloon keeps its display time; without a tray nothing shows.
  TTrayIconUtils::ShowBalloon(Content.Caption, Content.Text, Content.BalloonFlags);
}

void TRunWindows::ShowFinalMessage(const QString &Text) {
  if (Silent())
    return;
  // The end of a queue answers no command of the moment: over a modal
  // window the user works in, it comes once that window has closed. The
  // queue does not wait for it meanwhile, so requests made in the meantime
  // start their own pass.
  if (ModalWindowOpen() && !RunsWithoutDisplay()) {
    WhenNoModalWindow(this, [Text] {
      if (!Silent())
        ShowMessageDialogueInformation(Text);
    });
    return;
  }
  ShowMessageDialogueInformation(Text);
}

IMemoryLowWindow *TRunWindows::MemoryLowWindow() {
  if (!FMemoryLow)
    FMemoryLow = std::make_unique<TFormMemoryLow>();
  return FMemoryLow.get();
}
