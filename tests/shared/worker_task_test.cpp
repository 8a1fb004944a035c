// Tasks that run on a worker and report to the main thread: where the task
// and its callbacks run, a callback dropped with its context, exceptions
// that end on the worker, and tasks that never queue behind blocked ones.
// Every wait ends on an event (a latch, a callback); none sleeps.
#include "shared/worker_task.h"

#include "event_latch.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/temp_tree.h"
#include "support/thread_refusal.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class WorkerTaskTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.root() + "/";
    StartUpState().ReadOnlyMode = false;
  }

  // Runs the event loop until a task started now has reported to a live
  // context: everything queued for the main thread before this call has
  // been delivered (or dropped) by then.
  static bool DrainMainThread() {
    QObject context;
    bool done = false;
    RunOnWorker(
        &context, [] {}, [&done] { done = true; });
    return testsupport::WaitUntil([&done] { return done; });
  }

  QString ExceptionLog() const {
    return QString::fromUtf8(tree_.read("logs/system/exceptions.log"));
  }

  TempTree tree_;
  const TRestoreScope<TStartUpState> state_{StartUpState()};
};

} // namespace

TEST_F(WorkerTaskTest, TaskRunsOnAWorkerAndItsCallbackOnTheContextsThread) {
  QObject context;
  QThread *const main = QThread::currentThread();
  QThread *taskThread = nullptr;
  QThread *callbackThread = nullptr;
  int result = 0;
  const TWorkerTask task = RunOnWorker(
      &context,
      [&taskThread] {
        taskThread = QThread::currentThread();
        return 42;
      },
      [&](int Value) {
        callbackThread = QThread::currentThread();
        result = Value;
      });
  EXPECT_TRUE(task.Started());
  ASSERT_TRUE(testsupport::WaitUntil([&] { return result != 0; }));
  EXPECT_EQ(42, result);
  EXPECT_NE(main, taskThread);
  EXPECT_EQ(main, callbackThread);
}

TEST_F(WorkerTaskTest, ReportsArriveInOrderBeforeTheFinalCallback) {
  QObject context;
  std::vector<QString> seen;
  bool done = false;
  RunOnWorker(
      &context,
      [&seen](const TWorkerReport &Report) {
        for (int i = 1; i <= 3; ++i)
          Report.Post([&seen, i] { seen.push_back(QString::number(i)); });
      },
      [&] {
        seen.push_back(QStringLiteral("done"));
        done = true;
      });
  ASSERT_TRUE(testsupport::WaitUntil([&done] { return done; }));
  EXPECT_EQ((std::vector<QString>{"1", "2", "3", "done"}), seen);
}

// The context goes while the task still runs, and in a second case after
// the callback was queued but before it was delivered: in both the callback
// never runs and what it holds is freed.
TEST_F(WorkerTaskTest, CallbackIsDroppedWhenItsContextIsDestroyedFirst) {
  for (const bool whileRunning : {true, false}) {
    SCOPED_TRACE(whileRunning ? "context gone while the task runs" : "context gone while queued");
    auto context = std::make_unique<QObject>();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    std::atomic<int> ran{0};
    const TWorkerTask task = RunOnWorker(
        context.get(), [released] { released.wait(); },
        [held = std::move(held), &ran] { ran += *held; });
    if (whileRunning) {
      context.reset();
      release.set_value();
      task.WaitForFinished();
    } else {
      release.set_value();
      task.WaitForFinished();
      context.reset();
    }
    ASSERT_TRUE(DrainMainThread());
    EXPECT_EQ(0, ran.load());
    EXPECT_TRUE(watch.expired());
  }
}

TEST_F(WorkerTaskTest, WaitForFinishedReturnsOnceTheTaskHasReturned) {
  QObject context;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> returned{false};
  const TWorkerTask task = RunOnWorker(
      &context,
      [released, &returned] {
        released.wait();
        returned = true;
      },
      [] {});
  EXPECT_FALSE(returned.load());
  release.set_value();
  task.WaitForFinished();
  EXPECT_TRUE(returned.load());
  TWorkerTask().WaitForFinished();
  EXPECT_FALSE(TWorkerTask().Started());
  ASSERT_TRUE(DrainMainThread());
}

// A throwing task reaches Failed on the main thread instead of Done; without
// Failed it is logged. A throwing callback is logged, and later callbacks
// still run.
TEST_F(WorkerTaskTest, ExceptionsOfTasksAndCallbacksDoNotCrash) {
  QObject context;
  QString failure;
  bool doneRan = false;
  QThread *failedThread = nullptr;
  RunOnWorker(
      &context, []() -> int { throw std::runtime_error("disk gone"); },
      [&doneRan](int) { doneRan = true; },
      [&](const QString &Message) {
        failure = Message;
        failedThread = QThread::currentThread();
      });
  ASSERT_TRUE(testsupport::WaitUntil([&] { return !failure.isEmpty(); }));
  EXPECT_EQ("disk gone", failure);
  EXPECT_FALSE(doneRan);
  EXPECT_EQ(QThread::currentThread(), failedThread);

  const TWorkerTask unhandled = RunOnWorker(
      &context, [] { throw 5; }, [&doneRan] { doneRan = true; });
  unhandled.WaitForFinished();
  const TWorkerTask breaking = RunOnWorker(
      &context, [] {}, [] { throw std::logic_error("callback broke"); });
  breaking.WaitForFinished();
  ASSERT_TRUE(DrainMainThread());
  EXPECT_FALSE(doneRan);
  const QString log = ExceptionLog();
  EXPECT_TRUE(log.contains("unknown exception")) << log.toStdString();
  EXPECT_TRUE(log.contains("callback broke")) << log.toStdString();
}

TEST_F(WorkerTaskTest, WithoutAContextTheCallbacksRunOnTheWorker) {
  std::promise<QThread *> callback;
  std::promise<QThread *> posted;
  QThread *taskThread = nullptr;
  const TWorkerTask task = RunOnWorker(
      nullptr,
      [&](const TWorkerReport &Report) {
        taskThread = QThread::currentThread();
        Report.Post([&posted] { posted.set_value(QThread::currentThread()); });
      },
      [&callback] { callback.set_value(QThread::currentThread()); });
  task.WaitForFinished();
  EXPECT_EQ(taskThread, posted.get_future().get());
  EXPECT_EQ(taskThread, callback.get_future().get());
  EXPECT_NE(QThread::currentThread(), taskThread);
}

// More blocking tasks than the machine has cores (the size of a usual
// pool): each one waits until all have started, which only ends when none
// of them was queued behind another.
TEST_F(WorkerTaskTest, BlockedTasksNeverHoldBackLaterOnes) {
  QObject context;
  const int count = 2 * QThread::idealThreadCount() + 2;
  TEventLatch started;
  std::vector<TWorkerTask> tasks;
  std::atomic<int> allSeen{0};
  for (int i = 0; i < count; ++i)
    tasks.push_back(RunOnWorker(
        &context,
        [&started, count] {
          started.CountUp();
          return started.WaitFor(count);
        },
        [&allSeen](bool All) { allSeen += All ? 1 : 0; }));
  for (const TWorkerTask &task : tasks)
    task.WaitForFinished();
  ASSERT_TRUE(testsupport::WaitUntil([&] { return allSeen.load() == count; }));
}

// A task started off its context's thread could never report to it: it is
// refused as a task without a thread is, so the caller's path for a refused
// task runs, its work never runs and no callback comes; a build without
// assertions names the context in the exceptions log (one with assertions
// stops there). A start on the context's own thread writes nothing.
TEST_F(WorkerTaskTest, AStartOffTheContextsThreadIsRefusedAndNeverRuns) {
#ifndef QT_NO_DEBUG
  GTEST_SKIP() << "assertions are on: the start would stop the test";
#endif
  QObject context;
  ASSERT_TRUE(DrainMainThread());
  EXPECT_FALSE(ExceptionLog().contains("started off the thread")) << ExceptionLog().toStdString();
  std::atomic<bool> worked{false};
  bool calledBack = false;
  bool refused = false;
  std::thread([&] {
    const TWorkerTask task = RunOnWorker(
        &context, [&worked] { worked = true; }, [&calledBack] { calledBack = true; },
        [&calledBack](const QString &) { calledBack = true; });
    refused = task.Refused();
    task.WaitForFinished();
  }).join();
  EXPECT_TRUE(refused);
  ASSERT_TRUE(DrainMainThread());
  EXPECT_FALSE(worked.load());
  EXPECT_FALSE(calledBack);
  EXPECT_TRUE(ExceptionLog().contains("refused: started off the thread of its context (QObject)"))
      << ExceptionLog().toStdString();
}

// Where the system gives no more threads, a task that finds no idle one is
// refused at once: the handle says so, no callback ever comes (not even the
// failure's), a wait for it returns, the exceptions log names its context,
// and the tasks that did get a thread are not disturbed. Once threads are
// given again, tasks run as before.
TEST_F(WorkerTaskTest, ATaskWithoutAThreadIsRefusedAtOnceAndNeverCalledBack) {
  QObject context;
  std::mutex release;
  std::unique_lock<std::mutex> holding(release);
  std::atomic<int> ranBlocked{0};
  std::vector<TWorkerTask> blocked;
  TWorkerTask refused;
  int done = 0;
  bool failed = false;
  {
    const testsupport::TThreadRefusal refusal;
    // Idle threads of earlier tasks take blocking tasks until none is left.
    for (int i = 0; i < 4096 && !refused.Started(); ++i) {
      TWorkerTask task = RunOnWorker(
          &context,
          [&release, &ranBlocked] {
            const std::lock_guard<std::mutex> wait(release);
            ++ranBlocked;
          },
          [&done] { ++done; }, [&failed](const QString &) { failed = true; });
      if (task.Refused())
        refused = task;
      else
        blocked.push_back(task);
    }
    ASSERT_TRUE(refused.Refused());
    EXPECT_EQ(refusal.Refused(), 1);
  }
  refused.WaitForFinished();
  holding.unlock();
  for (const TWorkerTask &task : blocked)
    task.WaitForFinished();
  EXPECT_EQ(ranBlocked.load(), static_cast<int>(blocked.size()));
  ASSERT_TRUE(DrainMainThread());
  EXPECT_EQ(done, static_cast<int>(blocked.size()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(ExceptionLog().contains("no thread for a task of QObject"))
      << ExceptionLog().toStdString();
  EXPECT_FALSE(RunOnWorker(
                   &context, [] {}, [] {})
                   .Refused());
}
