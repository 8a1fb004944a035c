// Storage of the process-wide run flags and the pause gate (see
// main_flags.h). Every change of a run flag takes the gate's lock, so a
// thread that has just found the run paused cannot miss the wake-up of the
// resume that follows.
#include "shared/main_flags.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include <sys/eventfd.h>
#include <unistd.h>

std::atomic<bool> StartUpPhase{false};
TRunFlag ProgramExiting;
TRunFlag CloseWithoutWaiting;
TRunFlag CancelAllRequested;
TRunFlag PauseRequested;
std::atomic<bool> QueueRunning{false};

namespace {

struct TPauseGate {
  std::mutex Mutex;
  std::condition_variable Changed;
  // Its counter is 1 while ProgramExiting is set, else 0; waiters only poll
  // it, so it stays readable for all of them.
  int ExitingHandle = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
};

// Never destroyed: a worker may still sleep at the gate while the program's
// statics go.
TPauseGate &Gate() {
  static auto *gate = new TPauseGate;
  return *gate;
}

// With the gate's lock held, on a change of ProgramExiting.
void SetExitingHandle(const TPauseGate &Gate, bool Exiting) {
  if (Gate.ExitingHandle < 0)
    return;
  std::uint64_t value = 1;
  [[maybe_unused]] const ssize_t done = Exiting ? ::write(Gate.ExitingHandle, &value, sizeof value)
                                                : ::read(Gate.ExitingHandle, &value, sizeof value);
}

} // namespace

bool TRunFlag::exchange(bool Value) {
  TPauseGate &gate = Gate();
  bool was;
  {
    const std::lock_guard<std::mutex> lock(gate.Mutex);
    was = FValue.exchange(Value);
    if (this == &ProgramExiting && was != Value)
      SetExitingHandle(gate, Value);
  }
  gate.Changed.notify_all();
  return was;
}

bool IsStopRequested(const TRunFlag *Stop) {
  return (Stop && Stop->load()) || CancelAllRequested.load();
}

void WaitWhilePaused(const TRunFlag *Stop) {
  TPauseGate &gate = Gate();
  std::unique_lock<std::mutex> lock(gate.Mutex);
  gate.Changed.wait(lock, [Stop] {
    return !PauseRequested.load() || (Stop && IsStopRequested(Stop)) || ProgramExiting.load();
  });
}

bool SleepUnlessProgramExiting(std::chrono::steady_clock::time_point Deadline) {
  return SleepUnlessSet(ProgramExiting, Deadline);
}

bool SleepUnlessSet(const TRunFlag &Flag, std::chrono::steady_clock::time_point Deadline) {
  TPauseGate &gate = Gate();
  std::unique_lock<std::mutex> lock(gate.Mutex);
  return gate.Changed.wait_until(lock, Deadline, [&Flag] { return Flag.load(); });
}

int ProgramExitingHandle() {
  return Gate().ExitingHandle;
}
