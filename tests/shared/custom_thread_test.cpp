// The periodic worker thread: waking on changed settings, disabling, prompt
// destruction and synchronising with the main thread while it is destroyed.
#include "shared/custom_thread.h"

#include "shared/delay_with_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

class CountingThread : public TCustomThread {
public:
  std::atomic<int> Calls{0};
  std::atomic<qint64> FirstCallAt{-1};
  QElapsedTimer Clock;
  bool ThrowFirst = false;

  CountingThread() { Clock.start(); }

protected:
  void ExecuteTimed() override {
    if (Calls.fetch_add(1) == 0) {
      FirstCallAt = Clock.elapsed();
      if (ThrowFirst)
        throw std::runtime_error("first round fails");
    }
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

// Polls Condition until it holds or Milliseconds pass.
bool Eventually(const std::function<bool()> &Condition, int Milliseconds = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!Condition()) {
    if (timer.elapsed() > Milliseconds)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

} // namespace

TEST(CustomThread, DefaultsAreOneSecondAndEnabled) {
  auto thread = TCustomThread::Create<CountingThread>();
  EXPECT_EQ(1000u, thread->Interval());
  EXPECT_TRUE(thread->Enabled());
}

TEST(CustomThread, DisablingStopsTheCallsAndEnablingResumesThem) {
  auto thread = TCustomThread::Create<CountingThread>();
  thread->SetInterval(20);
  ASSERT_TRUE(Eventually([&] { return thread->Calls >= 2; }));
  thread->SetEnabled(false);
  // A round that was running when the flag changed may still finish.
  const int afterDisable = thread->Calls;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_LE(thread->Calls.load(), afterDisable + 1);
  const int beforeEnable = thread->Calls;
  thread->SetEnabled(true);
  EXPECT_TRUE(Eventually([&] { return thread->Calls > beforeEnable + 1; }));
}

TEST(CustomThread, ShorterIntervalAppliesWithoutWaitingOutTheOldOne) {
  auto thread = TCustomThread::Create<CountingThread>();
  // Let the thread settle into its first one-second wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const qint64 changedAt = thread->Clock.elapsed();
  thread->SetInterval(100);
  ASSERT_TRUE(Eventually([&] { return thread->Calls >= 1; }));
  EXPECT_LT(thread->FirstCallAt - changedAt, 800);
}

TEST(CustomThread, WritingAnUnchangedValueDoesNotRestartTheWait) {
  auto thread = TCustomThread::Create<CountingThread>();
  thread->SetInterval(150);
  QElapsedTimer timer;
  timer.start();
  // Were each write a wake-up, the 150 ms wait would never run out.
  while (thread->Calls == 0 && timer.elapsed() < 3000) {
    thread->SetInterval(150);
    thread->SetEnabled(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(thread->Calls.load(), 1);
}

TEST(CustomThread, DestroyingADisabledThreadReturnsPromptly) {
  auto thread = TCustomThread::Create<CountingThread>();
  thread->SetEnabled(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  QElapsedTimer timer;
  timer.start();
  thread.reset();
  EXPECT_LT(timer.elapsed(), 2000);
}

TEST(CustomThread, TerminatedThreadEndsWithoutAFurtherRound) {
  auto thread = TCustomThread::Create<CountingThread>();
  thread->SetInterval(60000);
  thread->Terminate();
  thread->WaitFor();
  EXPECT_TRUE(thread->Finished());
  EXPECT_EQ(0, thread->Calls.load());
}

TEST(CustomThread, AnExceptionInOneRoundDoesNotEndTheThread) {
  auto thread = TCustomThread::Create<CountingThread>();
  thread->ThrowFirst = true;
  thread->SetInterval(10);
  EXPECT_TRUE(Eventually([&] { return thread->Calls >= 3; }));
}

TEST(CustomThread, SynchronizeRunsOnTheMainThreadAndDestructionDoesNotDeadlock) {
  for (int round = 0; round < 10; ++round) {
    std::atomic<int> mainCalls{0};
    auto thread = TCustomThread::Create<SyncThread>();
    thread->MainCalls = &mainCalls;
    thread->SetInterval(1);
    // The main thread serves the calls while it waits with messages.
    QElapsedTimer timer;
    timer.start();
    while (mainCalls < 3 && timer.elapsed() < 5000)
      DelayWithMessages(5);
    ASSERT_GE(mainCalls.load(), 3);
    EXPECT_TRUE(thread->RanOnMain.load());
    // Let the worker block in its next Synchronize, then destroy it: a plain
    // join would wait for ever for the main thread.
    thread->Synchronizing = false;
    timer.restart();
    while (!thread->Synchronizing && timer.elapsed() < 5000)
      DelayWithMessages(1);
    ASSERT_TRUE(thread->Synchronizing.load());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    thread.reset();
  }
}

TEST(CustomThread, SynchronizeAfterTerminateReturnsWithoutRunning) {
  auto thread = TCustomThread::Create<SyncThread>();
  thread->SetEnabled(false);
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
