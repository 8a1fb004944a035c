// The clean-up window: while the program closes with the I/O cleaner on, it
// lists the steps of the ordered close as they happen.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

class TFormCleanUp : public QWidget {
  Q_OBJECT
public:
  explicit TFormCleanUp(QWidget *Parent = nullptr);

  // Shows the window when it is hidden, appends Line to Memo1 and paints
  // at once (the close runs on the main thread, no event loop turns).
  void AddLine(const QString &Line);
  void ApplyCaptions();

  QLabel *Label1;
  QPlainTextEdit *Memo1;
};
