// The dispatch to the installed dialogues and the wrapping of message texts.
// The wrapping is done here, once, so every implementation of the dialogue
// shows the same lines.
#include "startup/startup_dialogs.h"

#include "shared/hook_record.h"
#include "startup/unattended.h"

namespace {

TStartUpDialogs *gDialogs = nullptr;

bool IsBreakChar(QChar C) {
  return C == u' ' || C == u'\t' || C == u'-' || C == u'.';
}

bool IsBlank(QChar C) {
  return C == u' ' || C == u'\t';
}

// The last position in the current line after which a break keeps the line
// within MaxColumns (a blank or tab there is dropped); when a word is longer
// than that, the first position after it; -1 when the line has none.
qsizetype FindBreak(const QString &Out, qsizetype LineStart, int MaxColumns) {
  for (qsizetype i = Out.size() - 1; i >= LineStart; --i) {
    const QChar c = Out.at(i);
    if (!IsBreakChar(c))
      continue;
    const qsizetype length = IsBlank(c) ? i - LineStart : i - LineStart + 1;
    if (length <= MaxColumns && length > 0)
      return i;
  }
  for (qsizetype i = LineStart; i < Out.size(); ++i) {
    const QChar c = Out.at(i);
    if (IsBreakChar(c) && (IsBlank(c) ? i - LineStart : i - LineStart + 1) > 0)
      return i;
  }
  return -1;
}

// The answer a dialogue gives: Cancel, Ignore, Yes and Close stand, anything
// else is No.
int MappedResult(int Result) {
  switch (Result) {
  case mrCancel:
  case mrIgnore:
  case mrYes:
  case mrClose:
    return Result;
  default:
    return mrNo;
  }
}

int DefaultResult(TMsgDlgBtn Button) {
  switch (Button) {
  case mbYes:
    return mrYes;
  case mbCancel:
    return mrCancel;
  case mbIgnore:
    return mrIgnore;
  case mbClose:
    return mrClose;
  case mbOK:
  case mbNo:
    break;
  }
  return mrNo;
}

} // namespace

void SetStartUpDialogs(TStartUpDialogs *Dialogs) {
  gDialogs = Dialogs;
}

TStartUpDialogs *StartUpDialogs() {
  return gDialogs;
}
KV_REGISTER_HOOK_SLOT(StartUpDialogs, gDialogs)

QString WrapSimpleMessageText(const QString &Text, int MaxColumns) {
  QString out;
  out.reserve(Text.size() + Text.size() / 32);
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text.at(i);
    out += c;
    if (c == u'\n' || (c == u'\r' && (i + 1 >= Text.size() || Text.at(i + 1) != u'\n'))) {
      lineStart = out.size();
      continue;
    }
    if (c == u'\r')
      continue;
    if (out.size() - lineStart <= MaxColumns)
      continue;
    const qsizetype at = FindBreak(out, lineStart, MaxColumns);
    if (at < 0)
      continue;
    if (IsBlank(out.at(at))) {
      out.replace(at, 1, QStringLiteral("\r\n"));
      lineStart = at + 2;
    } else {
      out.insert(at + 1, QStringLiteral("\r\n"));
      lineStart = at + 3;
    }
  }
  return out;
}

int ShowSimpleMessageDialog(const QString &Text, const QString &Caption, TMsgDlgType Kind,
                            int Buttons, TMsgDlgBtn DefaultButton, quint32 MessageColour,
                            int MessageStyle) {
  const int seconds = UnattendedAnswerSeconds();
  if (seconds >= 0)
    ReportUnattendedMessage(Caption, Text);
  if (seconds == 0)
    return DefaultResult(DefaultButton);
  if (gDialogs == nullptr)
    return mrNo;
  TSimpleMessage message;
  message.AutoAnswerSeconds = seconds;
  message.Text = WrapSimpleMessageText(Text);
  message.Caption = Caption;
  message.Kind = Kind;
  message.Buttons = Buttons;
  message.DefaultButton = DefaultButton;
  message.MessageColour = MessageColour;
  message.MessageStyle = MessageStyle;
  return MappedResult(gDialogs->ShowSimpleMessage(message));
}

void ShowStartUpErrorBox(const QString &Text, const QString &Caption) {
  const int seconds = UnattendedAnswerSeconds();
  if (seconds >= 0)
    ReportUnattendedMessage(Caption, Text);
  if (seconds != 0 && gDialogs != nullptr)
    gDialogs->ShowErrorBox(Text, Caption);
}
