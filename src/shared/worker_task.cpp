// Posts go through the watcher, a child of the context: Qt
// drops an event queued for an object when the object is destroyed, and the
// watcher's destructor tells the task under the same lock that guards each
// post, so no post can reach a watcher that is going.
#include "shared/worker_task.h"

#include "platform/threads.h"
#include "shared/logs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <thread>
#include <vector>

namespace WorkerTaskDetail {

class TWatcher : public QObject {
public:
  TWatcher(QObject *Context, std::shared_ptr<TState> State)
      : QObject(Context), FState(std::move(State)) {}
  ~TWatcher() override { FState->ContextGone(); }

private:
  std::shared_ptr<TState> FState;
};

void TState::Post(std::function<void()> Work) {
  if (FInline) {
    RunCallback(Work);
    return;
  }
  std::unique_lock<std::mutex> lock(FMutex);
  if (FWatcher == nullptr) {
    lock.unlock();
    // Dropped: the work (and what it owns) goes here, outside the lock.
    Work = nullptr;
    return;
  }
  QMetaObject::invokeMethod(
      FWatcher, [Work = std::move(Work)] { RunCallback(Work); }, Qt::QueuedConnection);
}

void TState::PostLast(std::function<void()> Work) {
  if (FInline) {
    if (Work)
      RunCallback(Work);
    return;
  }
  std::unique_lock<std::mutex> lock(FMutex);
  TWatcher *watcher = FWatcher;
  if (watcher == nullptr) {
    lock.unlock();
    Work = nullptr;
    return;
  }
  // The watcher goes once the callback has run, unless the callback took
  // the context (and the watcher with it) down.
  QMetaObject::invokeMethod(
      watcher,
      [Work = std::move(Work), guard = QPointer<QObject>(watcher)] {
        if (Work)
          RunCallback(Work);
        if (guard)
          guard->deleteLater();
      },
      Qt::QueuedConnection);
}

void TState::MarkFinished() {
  {
    const std::lock_guard<std::mutex> lock(FMutex);
    FFinished = true;
  }
  FEnded.notify_all();
}

void TState::WaitForFinished() {
  std::unique_lock<std::mutex> lock(FMutex);
  FEnded.wait(lock, [this] { return FFinished; });
}

void TState::ContextGone() {
  const std::lock_guard<std::mutex> lock(FMutex);
  FWatcher = nullptr;
}

void TState::Refuse() {
  FRefused = true;
  // The watcher goes, and a wait for the task ends at once.
  PostLast(nullptr);
  MarkFinished();
}

namespace {

// Far beyond what the program runs at once; only a runaway would reach it,
// and its tasks wait for a free thread.
constexpr size_t kMostTaskThreads = 1024;
// A thread that idles this long ends (it is joined by the next start or at
// the program's end).
constexpr auto kIdleExpiry = std::chrono::seconds(30);

// A thread per running task, reused while it idles: a task may block for
// long (on a program the user started, on a silent server), so none may
// queue behind others, as it would in Qt's global pool of a few threads.
// Each thread is started through the platform, so a thread the system
// refuses is an answer (the task is not taken) instead of a task that never
// runs and a pool that never finishes. The pool is never destroyed; it is
// waited for when the application object goes, so no task outlives what
// the program set up.
class TTaskPool {
public:
  bool Start(std::function<void()> Body) {
    JoinEnded();
    std::unique_lock<std::mutex> lock(FMutex);
    if (FIdle > FWaiting.size() || FThreads.size() >= kMostTaskThreads) {
      FWaiting.push_back(std::move(Body));
      lock.unlock();
      FWork.notify_one();
      return true;
    }
    std::thread thread;
    // The new thread takes the lock only after its first task, so it is in
    // the list before it could end.
    if (!platform::StartThread(thread,
                               [this, body = std::move(Body)]() mutable { Work(std::move(body)); }))
      return false;
    ++FBusy;
    const std::thread::id id = thread.get_id();
    FThreads.emplace(id, std::move(thread));
    return true;
  }

  void WaitForDone() {
    std::vector<std::thread> all;
    {
      std::unique_lock<std::mutex> lock(FMutex);
      FDone.wait(lock, [this] { return FBusy == 0 && FWaiting.empty(); });
      FStopping = true;
      for (auto &[id, thread] : FThreads)
        all.push_back(std::move(thread));
      FThreads.clear();
    }
    FWork.notify_all();
    for (std::thread &thread : all)
      thread.join();
    JoinEnded();
    const std::lock_guard<std::mutex> lock(FMutex);
    FStopping = false;
  }

private:
  void Work(std::function<void()> Body) {
    for (;;) {
      Body();
      // What the task holds goes here, outside the lock.
      Body = nullptr;
      std::unique_lock<std::mutex> lock(FMutex);
      --FBusy;
      ++FIdle;
      FDone.notify_all();
      const bool woken =
          FWork.wait_for(lock, kIdleExpiry, [this] { return !FWaiting.empty() || FStopping; });
      --FIdle;
      if (!woken || FWaiting.empty()) {
        // Idle too long: the thread is handed to whoever joins next (at the
        // program's end it was taken already).
        const auto self = FThreads.find(std::this_thread::get_id());
        if (self != FThreads.end()) {
          FEnded.push_back(std::move(self->second));
          FThreads.erase(self);
        }
        return;
      }
      Body = std::move(FWaiting.front());
      FWaiting.pop_front();
      ++FBusy;
    }
  }

  void JoinEnded() {
    std::vector<std::thread> ended;
    {
      const std::lock_guard<std::mutex> lock(FMutex);
      ended.swap(FEnded);
    }
    for (std::thread &thread : ended)
      thread.join();
  }

  std::mutex FMutex;
  std::condition_variable FWork;
  std::condition_variable FDone;
  std::deque<std::function<void()>> FWaiting;
  std::map<std::thread::id, std::thread> FThreads;
  std::vector<std::thread> FEnded;
  size_t FIdle = 0;
  size_t FBusy = 0;
  bool FStopping = false;
};

void WaitForTasks();

TTaskPool &TaskPool() {
  static TTaskPool *pool = [] {
    auto *created = new TTaskPool;
    if (QCoreApplication::instance())
      qAddPostRoutine(WaitForTasks);
    return created;
  }();
  return *pool;
}

void WaitForTasks() {
  TaskPool().WaitForDone();
}

} // namespace

bool StartOnPool(std::function<void()> Body) {
  return TaskPool().Start(std::move(Body));
}

void LogRefusal(const QObject *Context) {
  const int error = errno;
  LogTaskFailure(QStringLiteral("no thread for a task of %1: %2")
                     .arg(Context ? QString::fromLatin1(Context->metaObject()->className())
                                  : QStringLiteral("the program"),
                          QString::fromLocal8Bit(std::strerror(error))));
}

bool Watch(QObject *Context, const std::shared_ptr<TState> &State) {
  // The watcher becomes a child of the context, which only works on the
  // context's own thread: elsewhere Qt leaves it without a parent, and the
  // task's callbacks would never run. Such a task is refused, so the
  // caller's path for a refused task runs; a build without assertions
  // names the caller in the exceptions log.
  if (Context->thread() != QThread::currentThread()) {
    LogTaskFailure(QStringLiteral("refused: started off the thread of its context (%1)")
                       .arg(QString::fromLatin1(Context->metaObject()->className())));
    Q_ASSERT_X(false, "RunOnWorker", "called off its context's thread");
    return false;
  }
  State->SetWatcher(new TWatcher(Context, State));
  return true;
}

void RunCallback(const std::function<void()> &Callback) {
  try {
    Callback();
  } catch (...) {
    LogTaskFailure(CurrentExceptionText());
  }
}

QString CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception &E) {
    return QString::fromUtf8(E.what());
  } catch (...) {
    return QStringLiteral("unknown exception");
  }
}

void LogTaskFailure(const QString &Message) {
  TLogsExceptions::WriteExceptionLog(QStringLiteral("THREAD EXCEPTION [worker task]: ") + Message);
}

} // namespace WorkerTaskDetail
