// Work that leaves the main thread and reports back to it: a task runs on a
// pooled worker, then a callback runs on the thread of a context object
// (the window or run that asked), unless the context is gone by then. This
// is the one way workers reach the main thread with a result; the periodic
// workers of the update client keep their own thread (custom_thread.h).
//
// A context is watched through a small child object, so a callback queued
// for a context that is destroyed first is dropped with it and never runs
// on a freed object. A task keeps running when its context goes: whatever
// it reads must be owned by the task, or the owner waits for it with
// TWorkerTask::WaitForFinished before freeing it. The task itself never
// waits for the main thread, so that wait is a plain one.
//
// An exception that leaves a task ends on its worker: it goes to the
// Failed callback (on the context's thread) or, without one, into the
// exceptions log; an exception that leaves a callback is logged too. None
// crosses into the pool or the event loop.
//
// Where the system gives no thread for a task (a process limit), or the
// task is asked for off its context's thread (a programming error), the
// task never runs and no callback comes: the handle says so (Refused), the
// exceptions log names the task's context, and the caller decides at once
// whether the work is done on its own thread or ends with an error.
#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

namespace WorkerTaskDetail {

class TWatcher;

// What the handle, the worker and the context's watcher share.
class TState {
public:
  // Queues Work on the context's thread, behind earlier posts; dropped
  // when the context is gone (or there never was one).
  void Post(std::function<void()> Work);
  // Queues Work (which may be empty) and removes the watcher after it: the
  // task's last post.
  void PostLast(std::function<void()> Work);
  void MarkFinished();
  void WaitForFinished();
  // The watcher's end (on the context's thread): later posts are dropped.
  void ContextGone();
  void SetWatcher(TWatcher *Watcher) { FWatcher = Watcher; }
  // Without a context: posts run at once, on the worker.
  void SetInline() { FInline = true; }
  // No thread ran the task: later posts are dropped, and waits end.
  void Refuse();
  bool Refused() const { return FRefused; }

private:
  std::mutex FMutex;
  std::condition_variable FEnded;
  TWatcher *FWatcher = nullptr; // guarded by FMutex
  bool FFinished = false;       // guarded by FMutex
  bool FInline = false;         // set before the task starts
  bool FRefused = false;        // set before RunOnWorker returns
};

// Hands the task to the pool; it starts at once, never behind other tasks.
// False (and the body is dropped unrun) when the system gave no thread.
bool StartOnPool(std::function<void()> Body);
// Notes in the exceptions log that a task of Context (none: a task without
// one) got no thread.
void LogRefusal(const QObject *Context);
// Starts a watcher as a child of Context and binds it to State. Only on
// Context's thread: called on another, it notes the caller in the
// exceptions log, asserts, and returns false (the task is refused).
bool Watch(QObject *Context, const std::shared_ptr<TState> &State);
// Runs a callback, logging what it throws.
void RunCallback(const std::function<void()> &Callback);
// The text of the exception being handled.
QString CurrentExceptionText();
void LogTaskFailure(const QString &Message);

} // namespace WorkerTaskDetail

// Lets a running task show intermediate results: each post runs on the
// context's thread, in order and before the task's final callback, and is
// dropped when the context is gone.
class TWorkerReport {
public:
  explicit TWorkerReport(std::shared_ptr<WorkerTaskDetail::TState> State)
      : FState(std::move(State)) {}
  void Post(std::function<void()> Work) const { FState->Post(std::move(Work)); }

private:
  std::shared_ptr<WorkerTaskDetail::TState> FState;
};

// The handle of one started task. Copies refer to the same task; an empty
// handle refers to none.
class TWorkerTask {
public:
  TWorkerTask() = default;
  explicit TWorkerTask(std::shared_ptr<WorkerTaskDetail::TState> State)
      : FState(std::move(State)) {}

  bool Started() const { return FState != nullptr; }
  // The system gave no thread: the task never ran and none of its
  // callbacks will come.
  bool Refused() const { return FState && FState->Refused(); }
  // Waits until the task has returned or thrown and its callback is queued
  // (or dropped); the callback itself is not waited for. Returns at once for
  // an empty handle.
  void WaitForFinished() const {
    if (FState)
      FState->WaitForFinished();
  }

private:
  std::shared_ptr<WorkerTaskDetail::TState> FState;
};

// Runs Task on a worker, then Done with its result on Context's thread.
// Task is called without arguments or with a const TWorkerReport &; Done
// takes the task's result (nothing for a void task). Failed, when given,
// takes the text of an exception the task threw (Done then does not run).
// Without a Context (no application runs) the callbacks and posts run on
// the worker, right where they are made. RunOnWorker is called on
// Context's thread; called on another, the task is refused (as when the
// system gives no thread) and never runs.
template <typename Task, typename Done, typename Failed = std::nullptr_t>
TWorkerTask RunOnWorker(QObject *Context, Task W, Done D, Failed F = nullptr) {
  using namespace WorkerTaskDetail;
  constexpr bool Reports = std::is_invocable_v<Task &, const TWorkerReport &>;
  using TResult =
      typename std::conditional_t<Reports, std::invoke_result<Task &, const TWorkerReport &>,
                                  std::invoke_result<Task &>>::type;
  constexpr bool HasFailed = !std::is_same_v<Failed, std::nullptr_t>;

  auto state = std::make_shared<TState>();
  if (!Context) {
    state->SetInline();
  } else if (!Watch(Context, state)) {
    state->Refuse();
    return TWorkerTask(state);
  }

  auto body = [state, W = std::move(W), D = std::move(D), F = std::move(F)]() mutable {
    const TWorkerReport report(state);
    auto call = [&]() -> TResult {
      if constexpr (Reports)
        return W(report);
      else
        return W();
    };
    std::function<void()> last;
    try {
      if constexpr (std::is_void_v<TResult>) {
        call();
        last = [D = std::move(D)]() mutable { D(); };
      } else {
        last = [D = std::move(D), result = std::make_shared<TResult>(call())]() mutable {
          D(std::move(*result));
        };
      }
    } catch (...) {
      const QString message = CurrentExceptionText();
      if constexpr (HasFailed)
        last = [F = std::move(F), message]() mutable { F(message); };
      else
        LogTaskFailure(message);
    }
    state->PostLast(std::move(last));
    state->MarkFinished();
  };
  if (!StartOnPool(std::move(body))) {
    LogRefusal(Context);
    state->Refuse();
  }
  return TWorkerTask(state);
}
