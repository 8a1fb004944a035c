// The windows a profile run shows in the main program: its questions through
// the message dialogue, its end-of-run balloon through the tray icon (the tray's balloon time), the
// low-memory question, and the preview through a window the program plugs
// in. Silent mode never blocks a run: every question then takes its
// not-shown answer and nothing is shown.
//
// A run never waits in a loop of its own for the user. Its question before
// the run is shown when the run comes to it and answers later: for a run the
// user did not start (a schedule, a watch, a drive) it comes up beside the
// window the user works in without taking the focus from it, its countdown
// running, and nothing of the run happens before it is answered or its
// countdown has ended. The count question before a preview comes the same
// way. Such a run's preview and the message after a queue wait, as a
// continuation, until the modal window the user works in has closed.
#pragma once

#include "engine/run_profile.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class TFormMemoryLow;
class TFormMessageDialogTemplate;
class TProfileData;

class TRunWindows : public QObject, public IRunWindows {
  Q_OBJECT
public:
  explicit TRunWindows(QObject *Parent = nullptr);
  ~TRunWindows() override;

  // The preview window (modal: 1 for OK). Unset: the run goes ahead.
  std::function<int(TRunSession &, bool DryRun, bool &DontShowAgain)> Preview;
  // Called when the question before a run is answered Yes (or its
  // countdown ends), before the run hears of it: the run then takes its
  // profile as the list holds it, so the list first takes what another
  // program changed in the profile file meanwhile.
  std::function<void()> BeforeRunConfirmed;

  void AskRunConfirmation(const QString &Text, bool AskAgain, QObject *Context,
                          std::function<void(bool Yes, bool AskAgain)> Answer) override;
  void WithdrawRunWindows(QObject *Context) override;
  void WhenWindowsMayShow(QObject *Context, std::function<void()> Then) override;
  void AskFileCount(const QString &Text, bool DryRun, QObject *Context,
                    std::function<void(int Answer)> Answer) override;
  int ShowPreview(TRunSession &Session, bool DryRun, bool &DontShowAgain) override;
  void ShowBalloon(const TNotificationContent &Content) override;
  void ShowFinalMessage(const QString &Text) override;
  IMemoryLowWindow *MemoryLowWindow() override;

  // The run waits for the user: its question is open, or its windows wait
  // for the window the user works in.
  bool WaitsForUser() const { return FAsking || FWindowsWaiting; }
  // The run's question on screen (before the run, or the count question),
  // if any.
  TFormMessageDialogTemplate *RunQuestion() const;
  // Brings the run's question to the user (from the tray); false when none
  // is open.
  bool BringRunQuestionForward();

signals:
  void WaitsForUserChanged();

private:
  // The run's question, as a run the user did not start shows it: beside
  // the window the user works in, its countdown running. Answer gets the
  // dialogue's result and its new show state, unless Context went or the
  // question was withdrawn first.
  // Buttons and DefaultButton are the message dialogue's.
  void OpenQuestion(const QString &Text, unsigned Buttons, int DefaultButton, int ButtonIfNotShown,
                    bool Show, QObject *Context, std::function<void(int Result, bool Show)> Answer);
  void EndQuestion();
  void EndWindowsWait();

  std::unique_ptr<TFormMemoryLow> FMemoryLow;
  // The run whose question is open (its identity only: it may be going),
  // and the question.
  QObject *FAsking = nullptr;
  QMetaObject::Connection FAskingGone;
  QPointer<TFormMessageDialogTemplate> FQuestion;
  // The run whose windows wait for the window the user works in.
  QObject *FWindowsWaiting = nullptr;
  QMetaObject::Connection FWindowsGone;
};
