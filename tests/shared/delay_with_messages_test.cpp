// The message-pumping waits: immediate return, events during the wait, and
// early ends when the program closes or the application quits. Every wait
// here ends on an event; none is measured against the clock.
#include "shared/delay_with_messages.h"

#include "shared/main_flags.h"
#include "support/test_scopes.h"

#include <QCoreApplication>
#include <QTimer>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace {
// The longest delay there is (about 24 days).
constexpr int kForever = std::numeric_limits<int>::max();

class DelayWithMessagesTest : public ::testing::Test {
protected:
  const testsupport::TFlagScope<TRunFlag> exiting_{ProgramExiting};
};
} // namespace

TEST_F(DelayWithMessagesTest, ZeroOrNegativeReturnsWithoutRunningEvents) {
  bool fired = false;
  QTimer::singleShot(0, [&] { fired = true; });
  DelayWithMessages(0);
  DelayWithMessages(-50);
  EXPECT_FALSE(fired);
  QCoreApplication::processEvents();
}

// A timer that is already due runs in a delay with messages and never in
// one without.
TEST_F(DelayWithMessagesTest, EventsRunOnlyWhenMessagesAreProcessed) {
  int fired = 0;
  QTimer::singleShot(0, [&] { ++fired; });
  DelayWithMessages(20, false);
  EXPECT_EQ(0, fired);
  DelayWithMessages(20, true);
  EXPECT_EQ(1, fired);
}

// Each delay below is as long as a delay can be: that it returns at all
// shows that the flag or the quit ended it.
TEST_F(DelayWithMessagesTest, ProgramExitingEndsALongDelay) {
  QTimer::singleShot(0, [] { ProgramExiting = true; });
  DelayWithMessages(kForever);
  EXPECT_TRUE(ProgramExiting.load());
}

TEST_F(DelayWithMessagesTest, ProgramExitingEndsADelayOffTheMainThread) {
  std::promise<void> started;
  std::future<void> running = started.get_future();
  std::thread worker([&] {
    started.set_value();
    DelayWithMessages(kForever);
  });
  running.wait();
  ProgramExiting = true;
  worker.join();
}

TEST_F(DelayWithMessagesTest, QuittingTheApplicationEndsADelay) {
  bool returned = false;
  QTimer::singleShot(0, [&] {
    // Posted from here, the quit runs inside the delay's own event loop.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    DelayWithMessages(kForever);
    returned = true;
  });
  QCoreApplication::exec();
  EXPECT_TRUE(returned);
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
