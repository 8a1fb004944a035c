// The start-up's own message dialogue: the program's styled dialogues do not
// exist yet when the start-up asks its questions. A plain white window that
// stays on top, without title-bar buttons, with the button texts of the
// start-up language; Escape presses Cancel where Cancel is offered, so a
// dismissed question never silently picks another answer. Unattended, a
// countdown presses the default button.
#pragma once

#include "shared/gui/dialogue.h"
#include "startup/startup_dialogs.h"

#include <QHash>

class QLabel;
class QPushButton;

class TSimpleMessageDialog : public TDialogue {
  Q_OBJECT
public:
  explicit TSimpleMessageDialog(const TSimpleMessage &Message, QWidget *Parent = nullptr);

  // The button of a TMsgDlgBtn value; nullptr when the dialogue has none.
  QPushButton *Button(TMsgDlgBtn Which) const;

public slots:
  void reject() override;

private:
  void StartCountdown(QLabel *Label, QPushButton *Default, int Seconds);

  int FButtons = 0;
  // The buttons shown, by their TMsgDlgBtn value.
  QHash<int, QPushButton *> FButtonOf;
};

// Shows the dialogue modally and answers the button pressed (ShowSimpleMessageDialog
// turns any outcome but Cancel, Ignore, Yes and Close into No).
int ExecSimpleMessageDialog(const TSimpleMessage &Message);
