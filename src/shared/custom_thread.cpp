// The periodic worker thread on std::thread with a condition-variable event.
// A Synchronize call is posted to the main thread's loop and the worker waits
// for it on a state of its own, which the thread's stop ends while the call
// has not begun: the main thread joins a stopped thread with a plain wait and
// never handles an event inside it.
#include "shared/custom_thread.h"

#include "platform/threads.h"
#include "shared/logs.h"
#include "shared/main_thread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>

void TAutoResetEvent::Set() {
  {
    std::lock_guard<std::mutex> lock(FMutex);
    FSignalled = true;
  }
  FCondition.notify_one();
}

bool TAutoResetEvent::WaitFor(std::optional<quint32> Milliseconds) {
  std::unique_lock<std::mutex> lock(FMutex);
  const auto signalled = [this] { return FSignalled; };
  if (Milliseconds) {
    if (!FCondition.wait_for(lock, std::chrono::milliseconds(*Milliseconds), signalled))
      return false;
  } else {
    FCondition.wait(lock, signalled);
  }
  FSignalled = false;
  return true;
}

TCustomThread::TCustomThread() = default;

TCustomThread::~TCustomThread() {
  Terminate();
  WaitFor();
}

bool TCustomThread::Start() {
  std::lock_guard<std::mutex> lock(FStartMutex);
  if (FThread.joinable() || FFinished.load())
    return true;
  if (platform::StartThread(FThread, [this] { Run(); }))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("THREAD EXCEPTION [custom thread]: not started: %1")
          .arg(QString::fromLocal8Bit(std::strerror(errno))));
  return false;
}

// One Synchronize call between the worker that waits for it and the main
// thread that runs it.
struct TCustomThread::TSyncCall {
  enum class TState { Queued, Running, Done, Dropped };
  std::mutex Mutex;
  std::condition_variable Changed;
  TState State = TState::Queued; // guarded by Mutex
};

void TCustomThread::Terminate() {
  FTerminated.store(true);
  DropQueuedCall();
  TerminatedSet();
}

void TCustomThread::DropQueuedCall() {
  const std::lock_guard<std::mutex> lock(FSyncMutex);
  if (!FSyncCall)
    return;
  {
    const std::lock_guard<std::mutex> callLock(FSyncCall->Mutex);
    if (FSyncCall->State == TSyncCall::TState::Queued)
      FSyncCall->State = TSyncCall::TState::Dropped;
  }
  FSyncCall->Changed.notify_all();
}

void TCustomThread::TerminatedSet() {
  FEvent.Set();
}

void TCustomThread::WaitFor() {
  std::lock_guard<std::mutex> startLock(FStartMutex);
  if (!FThread.joinable())
    return;
  if (FThread.get_id() == std::this_thread::get_id())
    return;
  if (IsMainThread()) {
    // A call the thread still asks of the main thread would never run
    // while it waits here: the thread gets none from now on.
    FMainThreadWaits.store(true);
    DropQueuedCall();
  }
  FThread.join();
}

void TCustomThread::SetInterval(quint32 Value) {
  std::lock_guard<std::mutex> lock(FCS);
  if (FInterval == Value)
    return;
  FInterval = Value;
  FEvent.Set();
}

void TCustomThread::Execute() {
  while (!Terminated()) {
    quint32 wait = 0;
    {
      std::lock_guard<std::mutex> lock(FCS);
      wait = FInterval;
    }
    // A signal means a new interval or termination: loop without working.
    if (!FEvent.WaitFor(wait) && !Terminated())
      RunTimed();
  }
}

bool TCustomThread::Synchronize(const std::function<void()> &Method) {
  QCoreApplication *app = QCoreApplication::instance();
  if (Terminated() || FMainThreadWaits.load() || app == nullptr)
    return false;
  if (IsMainThread()) {
    Method();
    return true;
  }
  const auto call = std::make_shared<TSyncCall>();
  {
    const std::lock_guard<std::mutex> lock(FSyncMutex);
    FSyncCall = call;
  }
  // A stop between the look above and the call's registration finds no
  // call to drop: looked at again now that a stop would find it.
  if (Terminated() || FMainThreadWaits.load()) {
    const std::lock_guard<std::mutex> lock(FSyncMutex);
    FSyncCall.reset();
    return false;
  }
  // The posted call reaches the method and this object only while the
  // worker waits below (Queued or Running); a dropped call touches nothing.
  const std::function<void()> *method = &Method;
  std::atomic<bool> *inCallFlag = &FInSynchronize;
  QMetaObject::invokeMethod(
      app,
      [call, method, inCallFlag] {
        {
          const std::lock_guard<std::mutex> lock(call->Mutex);
          if (call->State != TSyncCall::TState::Queued)
            return;
          call->State = TSyncCall::TState::Running;
        }
        // The worker is told of the end also when the method throws (the
        // application's handler logs it).
        struct TInCall {
          TSyncCall &Call;
          std::atomic<bool> &Flag;
          TInCall(TSyncCall &C, std::atomic<bool> &F) : Call(C), Flag(F) { Flag.store(true); }
          ~TInCall() {
            Flag.store(false);
            {
              const std::lock_guard<std::mutex> lock(Call.Mutex);
              Call.State = TSyncCall::TState::Done;
            }
            Call.Changed.notify_all();
          }
        } inCall(*call, *inCallFlag);
        (*method)();
      },
      Qt::QueuedConnection);
  bool ran = false;
  {
    std::unique_lock<std::mutex> lock(call->Mutex);
    call->Changed.wait(lock, [&call] {
      return call->State == TSyncCall::TState::Done || call->State == TSyncCall::TState::Dropped;
    });
    ran = call->State == TSyncCall::TState::Done;
  }
  const std::lock_guard<std::mutex> lock(FSyncMutex);
  FSyncCall.reset();
  return ran;
}

// An exception of one round is logged and the thread goes on with the next.
void TCustomThread::RunTimed() {
  try {
    ExecuteTimed();
  } catch (const std::exception &E) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("THREAD EXCEPTION [custom thread]: %1").arg(QString::fromUtf8(E.what())));
  }
}

void TCustomThread::Run() {
  // No exception may leave the thread: it would end the whole program.
  try {
    Execute();
  } catch (const std::exception &E) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("THREAD EXCEPTION [custom thread]: %1").arg(QString::fromUtf8(E.what())));
  } catch (...) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("THREAD EXCEPTION [custom thread]: unknown"));
  }
  FFinished.store(true);
}
