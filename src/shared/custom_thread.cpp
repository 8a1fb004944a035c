// The periodic worker thread on std::thread with a condition-variable event;
// the main-thread wait serves Synchronize calls (queued meta-calls) so that a
// worker blocked in Synchronize can always finish.
#include "shared/custom_thread.h"

#include "platform/threads.h"
#include "shared/delay_with_messages.h"
#include "shared/logs.h"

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

void TCustomThread::Terminate() {
  FTerminated.store(true);
  TerminatedSet();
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
    std::unique_lock<std::mutex> lock(FFinishMutex);
    while (!FFinished.load()) {
      lock.unlock();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
      lock.lock();
      FFinishCondition.wait_for(lock, std::chrono::milliseconds(25),
                                [this] { return FFinished.load(); });
    }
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
  if (Terminated() || app == nullptr)
    return false;
  if (IsMainThread()) {
    Method();
    return true;
  }
  return QMetaObject::invokeMethod(
      app,
      [this, &Method] {
        struct TInCall {
          std::atomic<bool> &Flag;
          explicit TInCall(std::atomic<bool> &F) : Flag(F) { Flag.store(true); }
          ~TInCall() { Flag.store(false); }
        } inCall(FInSynchronize);
        Method();
      },
      Qt::BlockingQueuedConnection);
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
  {
    std::lock_guard<std::mutex> lock(FFinishMutex);
    FFinished.store(true);
  }
  FFinishCondition.notify_all();
}
