// The program's one message dialogue. Every question and notice of the
// program goes through ShowMessageDialogue, so they all share the same
// translated captions and buttons, the optional "do not show again" and
// silent-mode check boxes, the countdown that presses the default button,
// the minimise-to-tray button, Ctrl+C, and two rules: one dialogue at a
// time, and none at all while the program is closing. A dialogue that is not
// shown answers at once with a fixed result, so a caller never waits on a
// window that nobody sees.
//
// A question the program asks by itself (a scheduled run's) is opened with
// OpenMessageDialogue instead: it is shown at once, whatever the user works
// in, without taking the focus, and its answer comes back later. Nothing
// waits for it in a loop of its own, so nothing can answer it in its place.
#pragma once

#include "shared/gui/dialogue.h"
#include "shared/hook_record.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The buttons in the order they are laid out; a set of them is a mask with
// bit n for member n.
enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons MsgDlgButton(TMsgDlgBtn Button) {
  return 1u << static_cast<unsigned>(Button);
}
inline constexpr TMsgDlgButtons mbYesNo = MsgDlgButton(mbYes) | MsgDlgButton(mbNo);
inline constexpr TMsgDlgButtons mbOKOnly = MsgDlgButton(mbOK);

// Modal results of the buttons.
enum : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrClose = 8,
  mrAll = 12,
  mrNoToAll = 13,
  mrYesToAll = 14
};

// Options of a dialogue (bit set).
enum : int { MessageOptionDontShowAgain = 1, MessageOptionSilentMode = 2 };
// ButtonIfNotShown: the default button's result.
inline constexpr int MessageNotShownDefault = 6;

// The button Escape presses: Cancel, else No, else OK (-1: none).
int MessageCancelButton(TMsgDlgButtons Buttons);
// The answer of a dialogue that is not shown.
int MessageNotShownResult(TMsgDlgBtn DefaultButton, int ButtonIfNotShown);

// What the dialogue needs of the main program; installed at start-up.
// Unset: the main window counts as shown and the tray and silent-mode
// answers only return their results.
// ManualTicks: the countdown advances only by explicit CountdownTick calls
// (tests).
// clang-format off
#define KV_HOOKS_TMessageDialogueHooks(HOOK, MEMBER) \
  HOOK(std::function<bool()>, MainWindowHiddenInTray) \
  HOOK(std::function<void()>, HideMainWindowToTray) \
  HOOK(std::function<void()>, SwitchToSilentMode) \
  HOOK(std::function<QWidget *()>, MainWindow) \
  MEMBER(bool, ManualTicks)
// clang-format on
struct TMessageDialogueHooks {
  KV_HOOK_RECORD(TMessageDialogueHooks)
};
TMessageDialogueHooks &MessageDialogueHooks();

// True except while a dialogue is shown.
extern bool DialogsAllowed;
// True while a template form is on screen.
extern bool MessageDialogueShown;

class TFormMessageDialogTemplate : public TDialogue {
  Q_OBJECT
public:
  explicit TFormMessageDialogTemplate(QWidget *Parent = nullptr);

  // Builds the dialogue's contents (captions, check boxes, buttons,
  // countdown).
  void Build(const QString &Text, TMsgDlgType DialogueType, TMsgDlgButtons Buttons,
             TMsgDlgBtn DefaultButton, int Options);

  bool DontShowAgainTicked() const;
  bool SilentModeTicked() const;
  QString MessageText() const;
  // The buttons in their order.
  QList<QPushButton *> Buttons() const;
  QPushButton *Button(TMsgDlgBtn Which) const;
  QPushButton *DefaultButton() const { return FDefault; }
  QPushButton *CancelButton() const { return FCancel; }
  QCheckBox *DontShowAgainCheckBox() const { return FDontShowAgain; }
  QCheckBox *SilentModeCheckBox() const { return FSilentMode; }
  QLabel *CountdownLabel() const { return FCountdownLabel; }
  bool CountdownRunning() const { return FCountdownRunning; }
  int RemainingSeconds() const { return FRemaining; }

  // One second of the countdown.
  void CountdownTick();
  // Stops the countdown and hides its label.
  void StopCountdown();

  void reject() override;

  // Shown without taking the focus: the platform's activation of the new
  // window, which comes before it was ever painted (a platform that
  // activates every window it shows), goes back to Window, where the user
  // works. Later activations are the user's.
  void KeepFocusWith(QWidget *Window);
  // A dialogue of OpenMessageDialogue ends once, answered or withdrawn: true
  // the first time.
  bool Settle() { return !std::exchange(FSettled, true); }

protected:
  bool event(QEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void showEvent(QShowEvent *Event) override;
  void hideEvent(QHideEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void ApplyColours(QWidget *Spacer);
  void UpdateCountdownLabel();

  QLabel *FImage;
  QLabel *FMessage;
  QWidget *FPanelBottom;
  QWidget *FPanel1;
  QWidget *FButtonPanel;
  QCheckBox *FSilentMode;
  QCheckBox *FDontShowAgain;
  QLabel *FCountdownLabel;
  QTimer *FTimer;
  QPushButton *FDefault = nullptr;
  QPushButton *FCancel = nullptr;
  // The buttons shown, by their TMsgDlgBtn value.
  QHash<int, QPushButton *> FButtonOf;
  QPointer<QWidget> FKeepFocus;
  bool FPainted = false;
  bool FCounted = false;
  bool FSettled = false;
  bool FCountdownRunning = false;
  int FRemaining = 0;
  int FTicks = 0;
};

// The clipboard text of a dialogue: caption, message and button captions
// between separator lines.
QString DialogueCopyText(const TFormMessageDialogTemplate &Form);

int ShowMessageDialogue(const QString &Text, TMsgDlgType DialogueType, TMsgDlgButtons Buttons,
                        TMsgDlgBtn DefaultButton, int ButtonIfNotShown, int Options, bool &Show);
int ShowMessageDialogueInformation(const QString &Text);
int ShowMessageDialogueOfType(const QString &Text, TMsgDlgType DialogueType);
int ShowMessageDialogueWithButtons(const QString &Text, TMsgDlgType DialogueType,
                                   TMsgDlgButtons Buttons);
int ShowMessageDialogueWithDefault(const QString &Text, TMsgDlgType DialogueType,
                                   TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton);
int ShowMessageDialogueWithResult(const QString &Text, TMsgDlgType DialogueType,
                                  TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                                  int ButtonIfNotShown);
int ShowMessageDialogueWithOptions(const QString &Text, TMsgDlgType DialogueType,
                                   TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                                   int ButtonIfNotShown, int Options);

// How a dialogue of OpenMessageDialogue stands among the windows.
enum class TMessageDialogueManner {
  // The user's own command asked: modal to the application and active, as a
  // dialogue of ShowMessageDialogue is.
  Asked,
  // The program asks by itself: the dialogue takes no focus from the window
  // the user works in, blocks no window and is not blocked by the modal
  // window open now (it lies above that one, else above the main window).
  Unasked
};

// Shows the dialogue and returns at once. Answer gets the result and the
// caller's new show state (as ShowMessageDialogue would leave it) once the
// dialogue is answered or its countdown ran out. A dialogue that cannot be
// shown (Show false, the program closing) answers before this returns, with
// the not-shown result. Another dialogue on screen does not keep it from
// showing. Returns the dialogue, nullptr when none was shown.
TFormMessageDialogTemplate *OpenMessageDialogue(const QString &Text, TMsgDlgType DialogueType,
                                                TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                                                int ButtonIfNotShown, int Options, bool Show,
                                                TMessageDialogueManner Manner,
                                                std::function<void(int Result, bool Show)> Answer);
// Closes a dialogue of OpenMessageDialogue without an answer.
void WithdrawMessageDialogue(TFormMessageDialogTemplate *Form);
// Brings a dialogue of OpenMessageDialogue to the user (the tray, the task
// bar): above the modal window open now, which would otherwise block it, and
// active.
void BringMessageDialogueForward(TFormMessageDialogTemplate *Form);

// The dialogue on screen, if any.
TFormMessageDialogTemplate *CurrentMessageDialogue();
// Stops the countdown of the dialogue on screen and closes it as cancelled;
// false when none was open.
bool CloseCurrentMessageDialogue();
