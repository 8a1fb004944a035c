// The updater's only window: the program icon, a progress bar, an advice
// line in dark red (which program to close) and the status line. It starts
// the installation once it has been painted and cannot be closed before
// the installation has finished; then the program ends by itself.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class TUpdaterSequence;

class TFormMain : public QWidget {
  Q_OBJECT
public:
  explicit TFormMain(TUpdaterSequence &Sequence, QWidget *Parent = nullptr);

  bool FirstPaintDone() const { return FFirstPaintDone; }
  bool InstallFinished() const { return FInstallFinished; }

protected:
  void paintEvent(QPaintEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;

private:
  void FormCreate();

  TUpdaterSequence &FSequence;
  QLabel *Image1 = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *Label1 = nullptr;
  bool FFirstPaintDone = false;
  bool FInstallFinished = false;
};

// Shows the window over a sequence of the start-up state and runs the loop
// until the installation has finished; 0.
int RunUpdaterMainForm();
