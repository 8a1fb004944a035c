// A counter that tests wait on: a worker counts what happened, the test
// waits until the count is reached. This is the only way these tests wait
// for another thread; none of them sleeps to let something happen.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

class TEventLatch {
public:
  void CountUp() {
    {
      std::lock_guard<std::mutex> lock(FMutex);
      ++FCount;
    }
    FChanged.notify_all();
  }
  int Count() {
    std::lock_guard<std::mutex> lock(FMutex);
    return FCount;
  }
  // Waits until the count reaches Target. The limit is far beyond what a
  // working program needs, however busy the machine: it only turns a hang
  // into a failed check.
  bool WaitFor(int Target) {
    std::unique_lock<std::mutex> lock(FMutex);
    return FChanged.wait_for(lock, std::chrono::minutes(2), [&] { return FCount >= Target; });
  }

private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  int FCount = 0;
};
