// The clean-up window: the steps of the program's close, one line each, while
// the close saves and cleans up.
#pragma once

#include "shared/gui/dialogue.h"

class QLabel;
class QPlainTextEdit;

class TFormCleanUp : public TDialogue {
  Q_OBJECT
public:
  explicit TFormCleanUp(QWidget *Parent = nullptr);
  // Shows the window when hidden and appends Line (already "» "-prefixed);
  // safe from any thread (the window changes on its own thread).
  void AddLine(const QString &Line);
  QStringList Lines() const;
  void ApplyTexts();

protected:
  void showEvent(QShowEvent *Event) override;

private:
  QLabel *FLabel1 = nullptr;
  QPlainTextEdit *FMemo = nullptr;
  bool FTranslated = false;
};
