// The windows a profile run shows in the main program: its questions through
// the message dialogue, its end-of-run balloon through the tray icon (the tray's balloon time), the
// low-memory question, and the preview through a window the program plugs
// in. Silent mode never blocks a run: every question then takes its
// not-shown answer and nothing is shown. The questions of a run the user
// did not start (a schedule, a watch, a drive) and the message after a
// queue wait while the user works in a modal window.
#pragma once

#include "engine/run_profile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TFormMemoryLow;
class TProfileData;

class TRunWindows : public QObject, public IRunWindows {
  Q_OBJECT
public:
  explicit TRunWindows(QObject *Parent = nullptr);
  ~TRunWindows() override;

  // The preview window (modal: 1 for OK). Unset: the run goes ahead.
  std::function<int(TRunSession &, bool DryRun, bool &DontShowAgain)> Preview;

  bool ConfirmRun(const QString &Text, bool &AskAgain) override;
  int AskFileCount(const QString &Text, bool DryRun) override;
  int ShowPreview(TRunSession &Session, bool DryRun, bool &DontShowAgain) override;
  void ShowBalloon(const TNotificationContent &Content) override;
  void ShowFinalMessage(const QString &Text) override;
  IMemoryLowWindow *MemoryLowWindow() override;

private:
  std::unique_ptr<TFormMemoryLow> FMemoryLow;
};
