// The windows of the start-up for real programs: the simple message
// dialogue, the error box and a splash window. A program installs them once
// before it runs the start-up; the main program may install its own splash
// by deriving from TQtStartUpDialogs.
#pragma once

#include "startup/startup_dialogs.h"

#include <QPointer>
#include <QWidget>

// The splash shown while the program starts: product name and description.
class TStartUpSplashWindow : public QWidget {
  Q_OBJECT
public:
  explicit TStartUpSplashWindow(QWidget *Parent = nullptr);
};

class TQtStartUpDialogs : public TStartUpDialogs {
public:
  ~TQtStartUpDialogs() override;
  int ShowSimpleMessage(const TSimpleMessage &Message) override;
  void ShowErrorBox(const QString &Text, const QString &Caption) override;
  void ShowSplash() override;
  void HideSplash() override;

  // The splash window once it was created (nullptr before).
  QWidget *SplashWindow() const { return FSplash; }

protected:
  // Creates the splash window; the default makes a TStartUpSplashWindow.
  virtual QWidget *CreateSplash();

private:
  QPointer<QWidget> FSplash;
};

// Installs one TQtStartUpDialogs for the process (idempotent) and returns it.
TQtStartUpDialogs *InstallStartUpGui();
