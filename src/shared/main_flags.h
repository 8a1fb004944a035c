// The process-wide flags of the main window that long work reads while it
// waits: the start-up phase, the program's end and the controls of the run
// queue (cancel all, pause). The main window sets them; waits and runs in the
// lower layers only read them, so every thread may read them without a lock.
// The stop of one run is no process-wide flag: each run has its own (its
// session's), so a worker of a run that has ended never sees a later run's.
//
// Every run flag also drives the pause gate: a worker parked by a pause
// sleeps on one condition variable, and every change of a run flag (a
// run's own stop included) wakes every parked worker at once, whoever makes
// it. So a resume, a stop, a cancel of the queue or the program's close
// reaches a paused run without any polling.
#pragma once

#include <atomic>
#include <chrono>

// A flag read like an atomic; a change wakes every thread at the pause gate.
class TRunFlag {
public:
  constexpr TRunFlag() = default;
  TRunFlag(const TRunFlag &) = delete;
  TRunFlag &operator=(const TRunFlag &) = delete;

  bool load() const { return FValue.load(); }
  operator bool() const { return load(); }
  void store(bool Value) { exchange(Value); }
  // Sets Value and answers the value before.
  bool exchange(bool Value);
  TRunFlag &operator=(bool Value) {
    store(Value);
    return *this;
  }

private:
  std::atomic<bool> FValue{false};
};

// The program is still starting (windows not yet shown).
extern std::atomic<bool> StartUpPhase;
// The program is closing: every wait returns early.
extern TRunFlag ProgramExiting;
// The close waits for nothing more: the programs to run after a profile
// that still wait out their delays are left unstarted (the session ends, a
// signal, "-exit force").
extern TRunFlag CloseWithoutWaiting;
// Stop the whole run queue.
extern TRunFlag CancelAllRequested;
// Work parks at the pause gate while this is set.
extern TRunFlag PauseRequested;
// The run queue is being worked off.
extern std::atomic<bool> QueueRunning;

// True when the run whose own stop flag is Stop (none: no run) or the whole
// queue was asked to stop.
bool IsStopRequested(const TRunFlag *Stop);

// The pause gate: parks the calling thread while the run is paused, until a
// resume, the program's end or, when Stop is given, that run's stop or a
// cancel of the queue. Without Stop a stop or cancel keeps it parked until
// the resume (the run's stop command clears the pause itself).
void WaitWhilePaused(const TRunFlag *Stop);
// Sleeps until Deadline, or less when the program's end comes first; true
// when it did.
bool SleepUnlessProgramExiting(std::chrono::steady_clock::time_point Deadline);
// Sleeps until Deadline, or less when Flag is set first; true when it was.
bool SleepUnlessSet(const TRunFlag &Flag, std::chrono::steady_clock::time_point Deadline);
// A descriptor that is readable while ProgramExiting is set, for a wait that
// sleeps in poll on a descriptor of its own beside it; -1 when the system
// gave none. It is never closed.
int ProgramExitingHandle();
