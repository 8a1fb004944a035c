// The pause gate of the run flags: every change that ends a pause wakes
// every parked thread at once, whoever makes it and however (the helpers or
// a plain assignment; a run's own stop flag as much as the program-wide
// ones), and the program's close also ends a sleep and makes its descriptor
// readable. A wake-up that never came would hang the test;
// nothing here waits for a time.
#include "shared/main_flags.h"

#include "event_latch.h"
#include "support/test_scopes.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <vector>

namespace {

class PauseGateTest : public ::testing::Test {
protected:
  // The stop flag of the run the parked threads belong to.
  static TRunFlag RunStop;

  static void Reset() {
    PauseRequested = false;
    RunStop = false;
    CancelAllRequested = false;
    ProgramExiting = false;
  }

  static bool ExitingHandleReadable() {
    pollfd p{ProgramExitingHandle(), POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
  }

  const testsupport::TFlagScope<TRunFlag> paused_{PauseRequested};
  const testsupport::TFlagScope<TRunFlag> stopped_{RunStop};
  const testsupport::TFlagScope<TRunFlag> cancelled_{CancelAllRequested};
  const testsupport::TFlagScope<TRunFlag> exiting_{ProgramExiting};
};

TRunFlag PauseGateTest::RunStop;

} // namespace

TEST_F(PauseGateTest, EveryChangeThatEndsThePauseWakesEveryParkedThread) {
  struct Case {
    const char *what;
    TRunFlag *flag;
    bool value;
  } cases[] = {
      {"resume", &PauseRequested, false},
      {"the run's stop", &RunStop, true},
      {"cancel of the queue", &CancelAllRequested, true},
      {"program's close", &ProgramExiting, true},
  };
  for (const Case &c : cases) {
    PauseRequested = true;
    TEventLatch parking;
    std::vector<std::future<void>> waiters;
    for (int i = 0; i < 3; ++i)
      waiters.push_back(std::async(std::launch::async, [&parking] {
        parking.CountUp();
        WaitWhilePaused(&RunStop);
      }));
    ASSERT_TRUE(parking.WaitFor(3)) << c.what;
    *c.flag = c.value;
    for (std::future<void> &waiter : waiters)
      waiter.get();
    Reset();
  }
}

TEST_F(PauseGateTest, TheCloseEndsASleepAndMakesItsDescriptorReadable) {
  ASSERT_GE(ProgramExitingHandle(), 0);
  EXPECT_FALSE(ExitingHandleReadable());
  EXPECT_FALSE(SleepUnlessProgramExiting(std::chrono::steady_clock::now()));

  TEventLatch sleeping;
  auto sleeper = std::async(std::launch::async, [&sleeping] {
    sleeping.CountUp();
    return SleepUnlessProgramExiting(std::chrono::steady_clock::now() + std::chrono::hours(1));
  });
  ASSERT_TRUE(sleeping.WaitFor(1));
  ProgramExiting = true;
  EXPECT_TRUE(sleeper.get());
  EXPECT_TRUE(ExitingHandleReadable());
  // Setting it twice keeps it readable once; clearing it empties it.
  ProgramExiting = true;
  ProgramExiting = false;
  EXPECT_FALSE(ExitingHandleReadable());
  ProgramExiting = true;
  EXPECT_TRUE(ExitingHandleReadable());
}

TEST(MainFlags, StopIsRequestedByTheRunsOwnFlagOrACancelOfTheQueue) {
  TRunFlag run;
  TRunFlag otherRun;
  const testsupport::TFlagScope cancelled(CancelAllRequested);
  EXPECT_FALSE(IsStopRequested(&run));
  otherRun = true;
  EXPECT_FALSE(IsStopRequested(&run));
  run = true;
  EXPECT_TRUE(IsStopRequested(&run));
  run = false;
  EXPECT_FALSE(IsStopRequested(nullptr));
  CancelAllRequested = true;
  EXPECT_TRUE(IsStopRequested(&run));
  EXPECT_TRUE(IsStopRequested(nullptr));
}
