// The main program's run windows.
#include "app/gui/run_windows.h"

#include "app/gui/tray_icon.h"
#include "engine/gui/memory_low_form.h"
#include "engine/run_session.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/unattended.h"
#include "store/option_records.h"
#include "ui/message_dialogue.h"
#include "ui/unasked_windows.h"

namespace {

bool Silent() {
  return StartUpState().Silent;
}

// The run under way was started by the user's own command: its windows
// answer that command and come at once, in front.
bool StartedByTheUser() {
  const TRunSession *session = ActiveRunSession();
  return session && session->StartedManually;
}

} // namespace

TRunWindows::TRunWindows(QObject *Parent) : QObject(Parent) {}

TRunWindows::~TRunWindows() {
  // The question goes with the windows; whoever listened may be going too.
  blockSignals(true);
  WithdrawRunWindows(FAsking);
}

void TRunWindows::AskRunConfirmation(const QString &Text, bool AskAgain, QObject *Context,
                                     std::function<void(bool Yes, bool AskAgain)> Answer) {
  if (Silent()) {
    Answer(true, AskAgain);
    return;
  }
  // Nobody answers while the program ends, and the run must not start
  // without its answer.
  if (ProgramExiting) {
    Answer(false, AskAgain);
    return;
  }
  OpenQuestion(Text, mbYesNo, mbYes, mbYes, AskAgain, Context,
               [this, Answer = std::move(Answer)](int Result, bool Show) {
                 if (Result == mrYes && BeforeRunConfirmed)
                   BeforeRunConfirmed();
                 Answer(Result == mrYes, Show);
               });
}

void TRunWindows::AskFileCount(const QString &Text, bool DryRun, QObject *Context,
                               std::function<void(int Answer)> Answer) {
  if (Silent()) {
    Answer(3);
    return;
  }
  // Nobody looks at a preview while the program ends.
  if (ProgramExiting) {
    Answer(2);
    return;
  }
  const TMsgDlgButtons buttons =
      DryRun ? MsgDlgButton(mbYes) | MsgDlgButton(mbCancel)
             : MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel);
  // A suppressed question goes on without the preview: it neither cancels
  // the run nor opens a preview of a huge list nobody asked for.
  OpenQuestion(Text, buttons, DryRun ? mbCancel : mbNo, mbNo,
               GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg, Context,
               [Answer = std::move(Answer)](int Result, bool Show) {
                 GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg = Show;
                 switch (Result) {
                 case mrYes:
                   Answer(0);
                   break;
                 case mrNo:
                   Answer(1);
                   break;
                 case mrCancel:
                   Answer(2);
                   break;
                 default:
                   Answer(3);
                   break;
                 }
               });
}

void TRunWindows::OpenQuestion(const QString &Text, unsigned Buttons, int DefaultButton,
                               int ButtonIfNotShown, bool Show, QObject *Context,
                               std::function<void(int Result, bool Show)> Answer) {
  // One run at a time asks; a question left by a run that went goes with it.
  WithdrawRunWindows(FAsking);
  FAsking = Context;
  FAskingGone =
      connect(Context, &QObject::destroyed, this, [this, Context] { WithdrawRunWindows(Context); });
  const TMessageDialogueManner manner =
      StartedByTheUser() ? TMessageDialogueManner::Asked : TMessageDialogueManner::Unasked;
  TFormMessageDialogTemplate *question =
      OpenMessageDialogue(Text, mtConfirmation, Buttons, static_cast<TMsgDlgBtn>(DefaultButton),
                          ButtonIfNotShown, MessageOptionDontShowAgain, Show, manner,
                          [this, Context, Answer = std::move(Answer)](int Result, bool NewShow) {
                            if (FAsking != Context)
                              return;
                            EndQuestion();
                            Answer(Result, NewShow);
                          });
  // Answered at once (a question switched off) or open now.
  if (FAsking == Context) {
    FQuestion = question;
    emit WaitsForUserChanged();
  }
}

void TRunWindows::EndQuestion() {
  FAsking = nullptr;
  disconnect(FAskingGone);
  FQuestion = nullptr;
  emit WaitsForUserChanged();
}

void TRunWindows::WithdrawRunWindows(QObject *Context) {
  if (!Context)
    return;
  if (FAsking == Context) {
    TFormMessageDialogTemplate *question = FQuestion.data();
    EndQuestion();
    WithdrawMessageDialogue(question);
  }
  if (FWindowsWaiting == Context)
    EndWindowsWait();
}

void TRunWindows::EndWindowsWait() {
  FWindowsWaiting = nullptr;
  disconnect(FWindowsGone);
  emit WaitsForUserChanged();
}

void TRunWindows::WhenWindowsMayShow(QObject *Context, std::function<void()> Then) {
  // Nobody works in a window without a display.
  if (RunsWithoutDisplay() || StartedByTheUser() || !ModalWindowOpen()) {
    Then();
    return;
  }
  WithdrawRunWindows(FWindowsWaiting);
  FWindowsWaiting = Context;
  FWindowsGone =
      connect(Context, &QObject::destroyed, this, [this, Context] { WithdrawRunWindows(Context); });
  emit WaitsForUserChanged();
  const QPointer<TRunWindows> self(this);
  WhenNoModalWindow(Context, [self, Context, Then = std::move(Then)] {
    // Withdrawn meanwhile (the run was stopped): nothing follows.
    if (!self || self->FWindowsWaiting != Context)
      return;
    self->EndWindowsWait();
    Then();
  });
}

TFormMessageDialogTemplate *TRunWindows::RunQuestion() const {
  return FQuestion.data();
}

bool TRunWindows::BringRunQuestionForward() {
  if (!FQuestion || !FQuestion->isVisible())
    return false;
  BringMessageDialogueForward(FQuestion);
  return true;
}

int TRunWindows::ShowPreview(TRunSession &Session, bool DryRun, bool &DontShowAgain) {
  // Without a display nobody sees the preview: it answers as its default
  // button would (a dry run's preview only closes).
  if (RunsWithoutDisplay())
    return DryRun ? 1 : UnattendedPreviewAnswer(Session);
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
