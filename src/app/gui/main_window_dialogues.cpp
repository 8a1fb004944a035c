// The main window's dialogues: the close, restart and crash questions, the
// message dialogue's view of the main window, and the run windows.
#include "app/gui/main_window_dialogues.h"

#include "app/gui/group_add_edit.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/run_windows.h"
#include "language/gui/translate_form.h"
#include "language/message_dialogs.h"
#include "store/option_records.h"
#include "ui/message_dialogue.h"

namespace {

// Owns what is installed and takes the hooks back with the window.
class TMainWindowDialogues : public QObject {
public:
  explicit TMainWindowDialogues(TKovraMainForm &Window) : QObject(&Window) {}
  // The hooks hold a bare pointer to the window, so they are replaced with empty ones here; left
  // in place they would be called on a window that is gone. The run windows, children of this
  // object, are deleted after this body has run.
  ~TMainWindowDialogues() override { MessageDialogueHooks() = TMessageDialogueHooks(); }
};

} // namespace

// MessageDialogueHooks() hands out one shared object, so this serves one main window at a time.
// The slots on Window itself need no such clearing, because they go with it.
TRunWindows *InstallMainWindowDialogues(TKovraMainForm &Window) {
  auto *owner = new TMainWindowDialogues(Window);
  // The lambdas outlive this call, so they copy this pointer and hold nothing local by reference.
  TKovraMainForm *window = &Window;

  TMessageDialogueHooks &hooks = MessageDialogueHooks();
  hooks.MainWindowHiddenInTray = [window] { return window->HiddenInTray(); };
  hooks.HideMainWindowToTray = [window] { window->programShowHide(true, false); };
  hooks.SwitchToSilentMode = [window] { window->programSetSilentMode(true); };
  hooks.MainWindow = [window]() -> QWidget * { return window; };

  TMainWindowDialogs &dialogs = Window.Dialogs;
  dialogs.ConfirmClose = [](bool &Show) {
    // A suppressed confirmation answers Yes.
    const int result = ShowMessageDialogue(MessageDialogs()->CloseProgram, mtConfirmation,
                                           mbYesNo | MsgDlgButton(mbClose), mbNo, mbYes,
                                           MessageOptionDontShowAgain, Show);
    // Three answers in one number: 0 for Yes, 2 for the extra Close button, 1 for No and any other
    // result, so an unexpected result never counts as consent.
    return result == mrYes ? 0 : result == mrClose ? 2 : 1;
  };
  dialogs.ConfirmRestart = [] {
    // A suppressed question restarts, as the user asked for it.
    return ShowMessageDialogue(MessageDialogs()->RestartProgram, mtConfirmation, mbYesNo, mbNo,
                               mbYes, MessageOptionDontShowAgain,
                               GUIOptions.MessageDialogVisibilityStates.RestartDlg) == mrYes;
  };
  dialogs.ConfirmSilentMode = [] {
    // A suppressed question switches, as the user asked for it.
    return ShowMessageDialogue(MessageDialogs()->SilentModeInfo, mtInformation, mbYesNo, mbNo,
                               mbYes, MessageOptionDontShowAgain,
                               GUIOptions.MessageDialogVisibilityStates.SilentmodeDlg) == mrYes;
  };
  dialogs.ShowNotClosedCorrectly = [] {
    ShowMessageDialogue(MessageDialogs()->ProgramNotClosedCorrectly, mtInformation, mbOKOnly, mbOK,
                        MessageNotShownDefault, MessageOptionDontShowAgain,
                        GUIOptions.MessageDialogVisibilityStates.CrashedDlg);
  };
  // No visibility state is passed, unlike the notices above, so this one has no option that
  // suppresses it.
  dialogs.ShowProfileFileNotice = [](const QString &Text) {
    ShowMessageDialogueWithDefault(Text, mtWarning, mbOKOnly, mbOK);
  };
  dialogs.CloseMessageDialogue = [] { return CloseCurrentMessageDialogue(); };

  TMainWindowProfiles &profiles = Window.Profiles();
  profiles.ConfirmDeleteProfiles = [](const QString &Text) {
    return ShowMessageDialogueWithDefault(Text, mtConfirmation, mbYesNo, mbNo) == mrYes;
  };
  profiles.ConfirmDeleteGroup = [](const QString &Group) {
    // The group's name stands alone between blank lines: the question, then for example Work, then
    // what deleting the group leads to.
    const auto texts = MessageDialogs();
    const QString lineBreaks = QStringLiteral("\r\n\r\n");
    const QString text = texts->ConfirmDeleteProfileGroup + lineBreaks + Group + lineBreaks +
                         texts->DeleteGroupConsequence;
    return ShowMessageDialogueWithDefault(text, mtConfirmation, mbYesNo, mbNo) == mrYes;
  };
  // Both texts go through by reference, so what the editor writes into them reaches the caller.
  profiles.EditGroup = [window](QString &Name, QString &SubTitle) {
    return TFormGroupAddEdit::Instance(window).Edit(Name, SubTitle);
  };
  // The cast gives null for a null pointer or a form of another class, and then nothing is done.
  RegisterCaptionProcedure(QStringLiteral("TFormGroupAddEdit"), [](int, QWidget *Form) {
    if (auto *form = qobject_cast<TFormGroupAddEdit *>(Form))
      form->ApplyCaptions();
  });

  // Owned by the owner object, not by the caller: the runner, the lambdas below and the returned
  // pointer all borrow it.
  auto *runWindows = new TRunWindows(owner);
  Window.Runner().SetWindows(runWindows);
  runWindows->BeforeRunConfirmed = [window] { window->Profiles().FollowProfilesFile(); };
  // The status bar tells a run that waits for the user from one that runs.
  dialogs.RunWaitsForAnswer = [runWindows] { return runWindows->WaitsForUser(); };
  dialogs.BringRunQuestionForward = [runWindows] { return runWindows->BringRunQuestionForward(); };
  // The window is the connection's context, so Qt drops the connection when either side is
  // destroyed.
  QObject::connect(runWindows, &TRunWindows::WaitsForUserChanged, window,
                   [window] { window->RunStateChanged(); });
  return runWindows;
}
