// What the start-up shows: the simple message dialogue, the error box of the
// version check and the splash window. The start-up runs before any window of
// the program exists and this library cannot see widgets, so each is reached
// through an interface that the program (kv_startup_gui) or a test installs.
// Without one, a dialogue "cannot be built" and answers No, and no splash is
// shown.
#pragma once

#include <QString>
#include <QtGlobal>

// Kinds of the message dialogue (its icon).
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons, combined as a bit set.
enum TMsgDlgBtn : int {
  mbYes = 0x01,
  mbNo = 0x02,
  mbOK = 0x04,
  mbCancel = 0x08,
  mbIgnore = 0x10,
  mbClose = 0x20,
};

// Dialogue results.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrIgnore = 5, mrYes = 6, mrNo = 7, mrClose = 8 };

// Font style bits of the message text.
enum TFontStyle : int { fsBold = 0x01, fsItalic = 0x02, fsUnderline = 0x04 };

// Message colours as RGB.
constexpr quint32 clBlack = 0x000000u;
constexpr quint32 clRed = 0xFF0000u;

struct TSimpleMessage {
  QString Text;
  QString Caption;
  TMsgDlgType Kind = mtInformation;
  int Buttons = mbOK;
  TMsgDlgBtn DefaultButton = mbOK;
  quint32 MessageColour = clBlack;
  int MessageStyle = 0;
  // Nobody may answer: after this many seconds the default button is
  // pressed (a countdown shows the rest); -1 waits for the user.
  int AutoAnswerSeconds = -1;
};

class TStartUpDialogs {
public:
  virtual ~TStartUpDialogs() = default;
  // Shows the simple dialogue modally; returns the pressed button's result
  // (mrCancel, mrIgnore, mrYes, mrClose), any other outcome as mrNo.
  virtual int ShowSimpleMessage(const TSimpleMessage &Message) = 0;
  // A plain message box with the error icon.
  virtual void ShowErrorBox(const QString &Text, const QString &Caption) = 0;
  // Creates (once) and shows the splash window without making it modal.
  virtual void ShowSplash() = 0;
  virtual void HideSplash() = 0;
};

// The installed dialogues (not owned); nullptr removes them. Main thread only.
void SetStartUpDialogs(TStartUpDialogs *Dialogs);
TStartUpDialogs *StartUpDialogs();

// The simple dialogue: Cancel 2, Ignore 5, Yes 6, Close 8; any other result,
// and a dialogue that cannot be built, 7 (No). Unattended (unattended.h) the
// text also goes to the standard error output and the default button
// answers, at once without a display.
int ShowSimpleMessageDialog(const QString &Text, const QString &Caption, TMsgDlgType Kind,
                            int Buttons, TMsgDlgBtn DefaultButton, quint32 MessageColour = clBlack,
                            int MessageStyle = 0);

// The error box of the start-up, unattended as the simple dialogue.
void ShowStartUpErrorBox(const QString &Text, const QString &Caption);

// The text wrapped at 75 characters: a line break goes in after a blank, tab,
// hyphen or full stop so that no line exceeds the width where possible; a
// word longer than the width stays whole. Existing line breaks are kept.
QString WrapSimpleMessageText(const QString &Text, int MaxColumns = 75);
