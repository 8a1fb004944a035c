// The splash window of the main program's start: icon, product name, version
// and build, and a thin gauge along its top edge that the start-up fills. It
// cannot be closed by the user while the program is starting.
#pragma once

#include "engine/progress_handler.h"
#include "startup/gui/startup_gui.h"

#include <QWidget>

class QProgressBar;

// "Build <n>", " - 64bit" on a 64-bit build, " - <codename>" when one is set.
QString SplashBuildLine(const QString &Build, bool Is64Bit, const QString &Codename);

class TFormSplashScreen : public QWidget, public TProgressView {
  Q_OBJECT
public:
  static constexpr int ClientWidth = 430;
  static constexpr int ClientHeight = 190;

  explicit TFormSplashScreen(QWidget *Parent = nullptr);
  ~TFormSplashScreen() override;
  // Lets the window close even during the start-up phase.
  void CancelLoading() { FCancelLoading = true; }

  // TProgressView
  void SplashGauge(int Percent) override;

protected:
  void closeEvent(QCloseEvent *Event) override;

private:
  QProgressBar *FGauge = nullptr;
  bool FCancelLoading = false;
};

// The start-up's dialogues with the main program's splash window.
class TMainStartUpDialogs : public TQtStartUpDialogs {
protected:
  QWidget *CreateSplash() override { return new TFormSplashScreen; }
};

// Installs TMainStartUpDialogs for the process (once) in place of the plain
// start-up dialogues.
void InstallMainStartUpDialogs();
