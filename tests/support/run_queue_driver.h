// Runs profiles the way the main program does: through the one run queue
// and its engine runner, with a view that records what the queue shows.
// For test executables that link the main program's library (kv_app).
#pragma once

#include "app/profile_runner.h"
#include "app/run_queue.h"
#include "engine/run_profile.h"
#include "store/profile_data.h"

#include <QEventLoop>
#include <QObject>
#include <QStringList>

namespace testsupport {

// What the queue shows in the main window, one line per call.
class RecordingRunView : public IRunControlView {
public:
  void SetCancelQueueVisible(bool Visible) override {
    Calls << (Visible ? "cancel queue shown" : "cancel queue hidden");
  }
  void SetCancelQueueDisabledImage() override { Calls << "cancel queue disabled"; }
  void ShowCopyPaused(bool Paused) override { Calls << (Paused ? "paused" : "resumed"); }
  void ShowCancelling() override { Calls << "cancelling"; }
  void SetPauseButtonState(bool On) override { Calls << (On ? "pause on" : "pause off"); }
  void SetStopButtonState(bool On) override { Calls << (On ? "stop on" : "stop off"); }
  void CheckMenu() override { Calls << "menu"; }
  void StartCloseTimer() override { Calls << "close timer"; }
  void ForgetProfile(TProfileData *Profile) override {
    Calls << "forget " + Profile->ProfileName();
  }

  QStringList Calls;
};

// The one queue with the engine's runner (asking Windows) and a recording
// view.
class QueueDriver {
public:
  explicit QueueDriver(IRunWindows *Windows) : Runner(Windows) {
    Queue.SetRunner(&Runner);
    Queue.SetView(&View);
    QObject::connect(&Queue, &TRunQueue::QueueFinished, [this] {
      ++Passes;
      if (FLoop)
        FLoop->quit();
    });
  }

  // Queues Names (with a request's Options, when given) and waits for the
  // end of the pass; false when the queue took none of them.
  bool Run(const QStringList &Names, bool PreviewOnly = false, bool Manual = true,
           std::shared_ptr<const TRunOptions> Options = nullptr) {
    const int before = Passes;
    const bool taken = Queue.profileStartCopy(Names, PreviewOnly, Manual, std::move(Options));
    if (Passes == before && !taken)
      return false; // refused before a pass began
    if (Passes == before) {
      QEventLoop loop;
      FLoop = &loop;
      loop.exec();
      FLoop = nullptr;
    }
    return taken;
  }

  TRunQueue Queue;
  TEngineProfileRunner Runner;
  RecordingRunView View;
  int Passes = 0;

private:
  QEventLoop *FLoop = nullptr;
};

} // namespace testsupport
