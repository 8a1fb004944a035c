// The updater's only window: the program icon, a progress bar, an advice
// line in the theme's advice colour (which program to close) and the status
// line. It starts
// the installation once it has been painted. While it waits for a program
// to close, a Cancel button stands in the progress bar's place, and closing
// the window cancels too; once the installation runs, the window cannot be
// closed before it has finished; then the program ends by itself.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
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
  QPushButton *Button1 = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *Label1 = nullptr;
  bool FFirstPaintDone = false;
  bool FInstallFinished = false;
};

// The main program the updater was to go on as cannot be run (Program, and
// the system's Reason): says so on the error output and, on a display, in an
// error box (which needs an application object).
void TellMainProgramCannotRun(const QString &Program, const QString &Reason);

// Shows the window over a sequence of the start-up state and runs the loop
// until the installation has finished; 0, or 1 (with the error output
// saying why) when the update was left out or a file could not be saved.
int RunUpdaterMainForm();
