// Base of the update client's two worker threads: the periodic update
// checker, which waits at intervals for the next check
// (update/update_checker.h), and an update run, which talks to the update
// service and downloads on a thread of its own and asks the main thread for
// its windows through Synchronize (update/update_thread.h). Periodic work
// that only reads state and updates windows (the progress display, the
// memory guard, the profile watches) runs on main-thread timers instead. The
// default body (the checker's) sleeps for Interval milliseconds and calls
// ExecuteTimed at each time-out; changing Interval, or terminating, wakes it
// at once so the new setting applies without waiting out the old interval.
//
// A worker may run code on the main thread with Synchronize. The main thread
// therefore never joins such a thread with a plain wait: WaitFor serves
// pending Synchronize calls in 25 ms steps while it waits.
#pragma once

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// An auto-reset event: Set wakes one wait, and a successful wait resets it.
class TAutoResetEvent {
public:
  void Set();
  // Waits for the signal, without end when Milliseconds is empty. Returns
  // true when signalled, false on time-out.
  bool WaitFor(std::optional<quint32> Milliseconds);

private:
  std::mutex FMutex;
  std::condition_variable FCondition;
  bool FSignalled = false;
};

class TCustomThread {
public:
  TCustomThread();
  // Terminates the thread and waits for its end. A derived class whose
  // ExecuteTimed reads its own members calls Terminate and WaitFor in its
  // own destructor, so no round runs on a half-destroyed object.
  virtual ~TCustomThread();
  TCustomThread(const TCustomThread &) = delete;
  TCustomThread &operator=(const TCustomThread &) = delete;

  // Starts the thread (once; later calls do nothing). False, with the
  // exceptions log naming why, when the system gave no thread: nothing runs.
  bool Start();
  // Asks the thread to end and wakes it.
  void Terminate();
  bool Terminated() const { return FTerminated.load(); }
  // Waits for the thread's end; on the main thread in 25 ms steps that run
  // pending Synchronize calls.
  void WaitFor();
  bool Finished() const { return FFinished.load(); }
  // True while the main thread runs one of this thread's Synchronize calls.
  // Read on the main thread, it means the call lies beneath the reader on the
  // stack: the thread cannot end before that call returns, so waiting for
  // it there would never end.
  bool MainThreadInSynchronize() const { return FInSynchronize.load(); }

  void SetInterval(quint32 Value);

protected:
  // Called at the end of Terminate; wakes the sleeping thread.
  virtual void TerminatedSet();
  // The thread's body: the timed loop.
  virtual void Execute();
  // The periodic work; runs on the worker thread.
  virtual void ExecuteTimed() {}

  // Runs Method on the main thread and waits for it. Returns false without
  // running it when the thread was told to terminate or no application runs.
  bool Synchronize(const std::function<void()> &Method);

private:
  void Run();
  void RunTimed();

  mutable std::mutex FCS;
  TAutoResetEvent FEvent;
  quint32 FInterval = 1000;

  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FFinished{false};
  std::atomic<bool> FInSynchronize{false};
  std::mutex FFinishMutex;
  std::condition_variable FFinishCondition;
  std::mutex FStartMutex;
  std::thread FThread;
};
