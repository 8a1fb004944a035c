// The periodic worker thread: waking on changed settings, disabling, prompt
// destruction and synchronising with the main thread while it is destroyed.
#include "shared/custom_thread.h"

#include "event_latch.h"
#include "support/thread_refusal.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Ends a started thread and waits for it before its derived part goes, so
// its rounds never read a half-destroyed object.
struct ThreadStopper {
  void operator()(TCustomThread *Thread) const {
    Thread->Terminate();
    Thread->WaitFor();
    delete Thread;
  }
};
template <class T> using ThreadPtr = std::unique_ptr<T, ThreadStopper>;

// A thread of type T made from Arguments and started.
template <class T, class... Args> ThreadPtr<T> Started(Args &&...Arguments) {
  ThreadPtr<T> thread(new T(std::forward<Args>(Arguments)...));
  thread->Start();
  return thread;
}

// Counts its rounds on a latch. A round can change the thread's own
// settings, so a test knows exactly what the thread does next.
class CountingThread : public TCustomThread {
public:
  using TOnRound = std::function<void(CountingThread &, int Round)>;
  explicit CountingThread(TOnRound OnRound_ = nullptr, bool ThrowFirst_ = false)
      : OnRound(std::move(OnRound_)), ThrowFirst(ThrowFirst_) {}

  TEventLatch Rounds;
  const TOnRound OnRound;
  const bool ThrowFirst;

  // From the worker's own round (the tests' way to act at a known point).
  void Set(quint32 NewInterval) { SetInterval(NewInterval); }

protected:
  void ExecuteTimed() override {
    const int round = Rounds.Count() + 1;
    if (OnRound)
      OnRound(*this, round);
    Rounds.CountUp();
    if (round == 1 && ThrowFirst)
      throw std::runtime_error("first round fails");
  }
};

class SyncThread : public TCustomThread {
public:
  std::atomic<int> *MainCalls = nullptr;
  std::atomic<bool> RanOnMain{true};
  std::atomic<bool> Synchronizing{false};

  bool CallSynchronize(const std::function<void()> &Method) { return Synchronize(Method); }

protected:
  void ExecuteTimed() override {
    Synchronizing = true;
    Synchronize([this] {
      if (QThread::currentThread() != QCoreApplication::instance()->thread())
        RanOnMain = false;
      MainCalls->fetch_add(1);
    });
  }
};

// Runs the main thread's events until Condition holds; false only after the
// generous limit (a hang turned into a failure).
bool ServeEventsUntil(const std::function<bool()> &Condition) {
  return testsupport::WaitUntil(Condition);
}

} // namespace

// The first round sets an hour's interval; a shorter one set afterwards must
// wake the thread instead of waiting the hour out.
TEST(CustomThread, ShorterIntervalAppliesWithoutWaitingOutTheOldOne) {
  auto thread = Started<CountingThread>([](CountingThread &T, int Round) {
    if (Round == 1)
      T.Set(3600 * 1000);
  });
  thread->SetInterval(1);
  ASSERT_TRUE(thread->Rounds.WaitFor(1));
  thread->SetInterval(2);
  EXPECT_TRUE(thread->Rounds.WaitFor(2));
}

// Were each write of an unchanged value a wake-up that restarts the wait,
// the rounds would stop while the writes go on.
TEST(CustomThread, WritingAnUnchangedValueDoesNotRestartTheWait) {
  auto thread = Started<CountingThread>();
  thread->SetInterval(5);
  std::atomic<bool> writing{true};
  std::thread writer([&] {
    while (writing) {
      thread->SetInterval(5);
    }
  });
  EXPECT_TRUE(thread->Rounds.WaitFor(3));
  writing = false;
  writer.join();
}

// A thread waiting out an hour's interval must still wake when destroyed.
TEST(CustomThread, DestroyingAThreadInALongWaitReturns) {
  // Shared with the destroying thread, which outlives the test if it hangs.
  auto thread = std::make_shared<ThreadPtr<CountingThread>>(
      Started<CountingThread>([](CountingThread &T, int) { T.Set(3600 * 1000); }));
  (*thread)->SetInterval(1);
  ASSERT_TRUE((*thread)->Rounds.WaitFor(1));
  auto destroyed = std::make_shared<TEventLatch>();
  std::thread destroyer([thread, destroyed] {
    thread->reset();
    destroyed->CountUp();
  });
  const bool ended = destroyed->WaitFor(1);
  EXPECT_TRUE(ended);
  if (ended)
    destroyer.join();
  else
    destroyer.detach();
}

TEST(CustomThread, TerminatedThreadEndsWithoutAFurtherRound) {
  auto thread = Started<CountingThread>();
  thread->SetInterval(60000);
  thread->Terminate();
  thread->WaitFor();
  EXPECT_TRUE(thread->Finished());
  EXPECT_EQ(0, thread->Rounds.Count());
}

TEST(CustomThread, AnExceptionInOneRoundDoesNotEndTheThread) {
  auto thread = Started<CountingThread>(nullptr, true);
  thread->SetInterval(1);
  EXPECT_TRUE(thread->Rounds.WaitFor(3));
}

TEST(CustomThread, SynchronizeRunsOnTheMainThreadAndDestructionDoesNotDeadlock) {
  for (int round = 0; round < 10; ++round) {
    std::atomic<int> mainCalls{0};
    auto thread = Started<SyncThread>();
    thread->MainCalls = &mainCalls;
    thread->SetInterval(1);
    // The main thread serves the calls from its loop.
    ASSERT_TRUE(ServeEventsUntil([&] { return mainCalls >= 3; }));
    EXPECT_TRUE(thread->RanOnMain.load());
    // Destroy it once the worker is on its way into its next Synchronize
    // (posted or not yet): a plain join would wait for ever for the main
    // thread when the call is already waiting.
    thread->Synchronizing = false;
    ASSERT_TRUE(ServeEventsUntil([&] { return thread->Synchronizing.load(); }));
    thread.reset();
  }
}

// The main thread's wait for a thread handles no event: neither one posted
// before it nor the call the thread waits for, which the stop drops, so the
// wait ends without it and the call never runs.
TEST(CustomThread, WaitingForTheThreadHandlesNoEventInsideTheWait) {
  std::atomic<int> mainCalls{0};
  auto thread = Started<SyncThread>();
  thread->MainCalls = &mainCalls;
  bool posted = false;
  QMetaObject::invokeMethod(
      qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
  thread->SetInterval(1);
  ASSERT_TRUE(testsupport::SpinUntil([&] { return thread->Synchronizing.load(); }));
  thread->Terminate();
  thread->WaitFor();
  EXPECT_TRUE(thread->Finished());
  EXPECT_FALSE(posted);
  ASSERT_TRUE(ServeEventsUntil([&posted] { return posted; }));
  EXPECT_EQ(mainCalls.load(), 0);
}

TEST(CustomThread, SynchronizeAfterTerminateReturnsWithoutRunning) {
  auto thread = Started<SyncThread>();
  thread->SetInterval(3600 * 1000);
  thread->Terminate();
  bool ran = false;
  bool answer = true;
  std::thread other([&] { answer = thread->CallSynchronize([&] { ran = true; }); });
  other.join();
  EXPECT_FALSE(answer);
  EXPECT_FALSE(ran);
}

TEST(AutoResetEvent, ASignalWakesOneWaitAndResets) {
  TAutoResetEvent event;
  EXPECT_FALSE(event.WaitFor(0));
  event.Set();
  EXPECT_TRUE(event.WaitFor(0));
  EXPECT_FALSE(event.WaitFor(10));
}

// A thread the system refuses is no thread at all: Start says so, and the
// end of the object waits for nothing (it would wait forever for a round).
TEST(CustomThread, ARefusedStartLeavesNothingToWaitFor) {
  {
    const testsupport::TThreadRefusal refusal;
    CountingThread refused;
    refused.SetInterval(1);
    EXPECT_FALSE(refused.Start());
    EXPECT_EQ(refusal.Refused(), 1);
    refused.Terminate();
    refused.WaitFor();
    EXPECT_EQ(refused.Rounds.Count(), 0);
  }
  ThreadPtr<CountingThread> thread(new CountingThread);
  thread->SetInterval(1);
  EXPECT_TRUE(thread->Start());
  EXPECT_TRUE(thread->Rounds.WaitFor(1));
}
