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
// A worker may run code on the main thread with Synchronize: the call is
// posted to the main thread's loop and the worker waits for it. A stop
// (Terminate, or the main thread's WaitFor) drops a call that has not begun,
// so the main thread joins the thread with a plain wait and handles no event
// inside it.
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
  // Waits for the thread's end. On the main thread the thread's
  // Synchronize calls that have not begun are dropped first (and later ones
  // answer false at once).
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
  // running it when the thread was told to terminate (also while the call
  // waits for the main thread), the main thread waits for this thread, or no
  // application runs.
  bool Synchronize(const std::function<void()> &Method);

private:
  struct TSyncCall;

  void Run();
  void RunTimed();
  // Ends the wait of a Synchronize call the main thread has not begun.
  void DropQueuedCall();

  mutable std::mutex FCS;
  TAutoResetEvent FEvent;
  quint32 FInterval = 1000;

  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FFinished{false};
  std::atomic<bool> FInSynchronize{false};
  std::atomic<bool> FMainThreadWaits{false};
  std::mutex FSyncMutex;
  std::shared_ptr<TSyncCall> FSyncCall; // guarded by FSyncMutex
  std::mutex FStartMutex;
  std::thread FThread;
};
