// The message-pumping waits: immediate return, events during the wait, and
// early ends when the program closes or the application quits.
#include "shared/delay_with_messages.h"

#include "shared/main_flags.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {
class DelayWithMessagesTest : public ::testing::Test {
protected:
  void TearDown() override { ProgramExiting = false; }
};
} // namespace

TEST_F(DelayWithMessagesTest, ZeroOrNegativeReturnsAtOnce) {
  bool fired = false;
  QTimer::singleShot(0, [&] { fired = true; });
  QElapsedTimer timer;
  timer.start();
  DelayWithMessages(0);
  DelayWithMessages(-50);
  EXPECT_LT(timer.elapsed(), 500);
  EXPECT_FALSE(fired);
  QCoreApplication::processEvents();
}

TEST_F(DelayWithMessagesTest, EventsRunOnlyWhenMessagesAreProcessed) {
  int fired = 0;
  QTimer::singleShot(10, [&] { ++fired; });
  DelayWithMessages(100, false);
  EXPECT_EQ(0, fired);
  DelayWithMessages(100, true);
  EXPECT_EQ(1, fired);
}

TEST_F(DelayWithMessagesTest, ProgramExitingEndsALongDelay) {
  QTimer::singleShot(50, [] { ProgramExiting = true; });
  QElapsedTimer timer;
  timer.start();
  DelayWithMessages(30000);
  EXPECT_LT(timer.elapsed(), 5000);
  EXPECT_TRUE(ProgramExiting.load());
}

TEST_F(DelayWithMessagesTest, ProgramExitingEndsADelayOffTheMainThread) {
  qint64 elapsed = -1;
  std::thread worker([&] {
    QElapsedTimer timer;
    timer.start();
    DelayWithMessages(30000);
    elapsed = timer.elapsed();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ProgramExiting = true;
  worker.join();
  EXPECT_GE(elapsed, 0);
  EXPECT_LT(elapsed, 5000);
}

TEST_F(DelayWithMessagesTest, QuittingTheApplicationEndsADelay) {
  qint64 elapsed = -1;
  QTimer::singleShot(0, [&] {
    QElapsedTimer timer;
    timer.start();
    DelayWithMessages(30000);
    elapsed = timer.elapsed();
  });
  QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  EXPECT_GE(elapsed, 0);
  EXPECT_LT(elapsed, 5000);
}

TEST_F(DelayWithMessagesTest, WaitWhileEndsWhenTheConditionTurnsFalseOrTheProgramCloses) {
  bool busy = true;
  QTimer::singleShot(60, [&] { busy = false; });
  EXPECT_TRUE(WaitWhileWithMessages([&] { return busy; }));
  QTimer::singleShot(60, [] { ProgramExiting = true; });
  EXPECT_FALSE(WaitWhileWithMessages([] { return true; }));
}

TEST(MainFlags, StopIsRequestedByEitherFlag) {
  EXPECT_FALSE(IsStopRequested());
  StopRequested = true;
  EXPECT_TRUE(IsStopRequested());
  StopRequested = false;
  CancelAllRequested = true;
  EXPECT_TRUE(IsStopRequested());
  CancelAllRequested = false;
}
