// Every idle thread of the program's task pool taken, for a scope, by a task
// that waits for the scope's end: a task started meanwhile needs a thread
// of its own, which a TThreadRefusal can then refuse.
#pragma once

#include "shared/worker_task.h"
#include "support/thread_refusal.h"

#include <future>
#include <vector>

namespace testsupport {

class TIdleTaskThreadsTaken {
public:
  TIdleTaskThreadsTaken() {
    const TThreadRefusal refusal;
    // Each task takes an idle thread, until none is left to take.
    for (int i = 0; i < 4096; ++i) {
      const TWorkerTask task = RunOnWorker(
          nullptr, [gate = FGate] { gate.wait(); }, [] {});
      if (task.Refused())
        break;
      FTasks.push_back(task);
    }
  }
  ~TIdleTaskThreadsTaken() {
    FRelease.set_value();
    for (const TWorkerTask &task : FTasks)
      task.WaitForFinished();
  }
  TIdleTaskThreadsTaken(const TIdleTaskThreadsTaken &) = delete;
  TIdleTaskThreadsTaken &operator=(const TIdleTaskThreadsTaken &) = delete;

private:
  std::promise<void> FRelease;
  std::shared_future<void> FGate = FRelease.get_future().share();
  std::vector<TWorkerTask> FTasks;
};

} // namespace testsupport
