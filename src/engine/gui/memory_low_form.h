// The low-memory question of a large run. Neither button nor the window's
// close works before "I read and understood the text above" is ticked, so
// the run is never resumed or stopped by a stray key press.
#pragma once

#include "engine/memory_guard.h"
#include "shared/gui/dialogue.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TFormMemoryLow : public TDialogue, public IMemoryLowWindow {
  Q_OBJECT
public:
  explicit TFormMemoryLow(QWidget *Parent = nullptr);

  // Shows the question modally: 1 continue, 2 stop, 0 closed.
  int Ask(int FreePercent, bool &DontShowAgain) override;

  // Sets the texts of the language in force and the percentage.
  void ApplyTexts(int FreePercent);

  void reject() override;

protected:
  void closeEvent(QCloseEvent *Event) override;

private:
  QLabel *FLabel1;
  QCheckBox *FCheckBox1;
  QCheckBox *FCheckBox2;
  QPushButton *FButton1;
  QPushButton *FButton2;
};
