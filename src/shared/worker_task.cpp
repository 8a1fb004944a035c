// Posts go through the watcher, a child of the context: Qt
// drops an event queued for an object when the object is destroyed, and the
// watcher's destructor tells the task under the same lock that guards each
// post, so no post can reach a watcher that is going.
#include "shared/worker_task.h"

#include "shared/logs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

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

namespace {

// Far beyond what the program runs at once; only a runaway would reach it.
constexpr int kMostTaskThreads = 1024;

void WaitForTasks();

// A thread per running task, reused while it idles: a task may block for
// long (on a program the user started, on a silent server), so none may
// queue behind others, as it would in Qt's global pool of a few threads.
// The pool is never destroyed; like Qt's own, it is waited for when the
// application object goes, so no task outlives what the program set up.
QThreadPool &TaskPool() {
  static QThreadPool *pool = [] {
    auto *created = new QThreadPool;
    created->setMaxThreadCount(kMostTaskThreads);
    if (QCoreApplication::instance())
      qAddPostRoutine(WaitForTasks);
    return created;
  }();
  return *pool;
}

void WaitForTasks() {
  TaskPool().waitForDone();
}

} // namespace

void StartOnPool(std::function<void()> Body) {
  TaskPool().start(std::move(Body));
}

void Watch(QObject *Context, const std::shared_ptr<TState> &State) {
  // The watcher becomes a child of the context, which only works on the
  // context's own thread: elsewhere Qt leaves it without a parent, and the
  // task's callbacks would never run. A build without assertions still
  // names the caller in the exceptions log.
  const bool onContextThread = Context->thread() == QThread::currentThread();
  Q_ASSERT_X(onContextThread, "RunOnWorker", "called off its context's thread");
  if (!onContextThread)
    LogTaskFailure(QStringLiteral("started off the thread of its context (%1)")
                       .arg(QString::fromLatin1(Context->metaObject()->className())));
  State->SetWatcher(new TWatcher(Context, State));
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
