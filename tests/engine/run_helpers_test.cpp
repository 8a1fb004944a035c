// Excluded days, the next scheduled run, the stop check with a pause and the
// line of a cancelled run.
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/statistics.h"
#include "engine_fixture.h"
#include "shared/clock.h"
#include "shared/main_flags.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "support/test_scopes.h"
#include "support/user_profile.h"
#include "support/wait_for.h"

#include <future>

namespace {

// Exercises the helpers a run consults around its copying: whether today is excluded, when the
// next run is due, whether to stop, and how a cancel is logged. They read global flags, hooks and
// the clock, so the fixture keeps scopes on the pause and cancel flags and on the hooks, while
// tests fix the clock themselves. The stop check is run on a second thread, because it blocks
// while a pause is requested.
class RunHelpersTest : public EngineTest {
protected:
  testsupport::TUserProfile profile_;
  const testsupport::TFlagScope<TRunFlag> paused_{PauseRequested};
  const testsupport::TFlagScope<TRunFlag> cancelled_{CancelAllRequested};
  const TRestoreScope<TRunHelperHooks> hooks_{RunHelperHooks()};
};

} // namespace

TEST_F(RunHelpersTest, ExcludedDaysFollowTheClock) {
  profile_.SetExcludeDays(SetBit(dowSaturday) | SetBit(dowSunday));
  {
    // The two times are one minute apart, on either side of midnight, so the answer must change
    // exactly with the date.
    Clock::ScopedFixedTime sunday(QDateTime(QDate(2025, 3, 9), QTime(23, 59)));
    EXPECT_TRUE(RunHelpers::IsTodayExcluded(profile_));
  }
  {
    Clock::ScopedFixedTime monday(QDateTime(QDate(2025, 3, 10), QTime(0, 0)));
    EXPECT_FALSE(RunHelpers::IsTodayExcluded(profile_));
  }
}

TEST_F(RunHelpersTest, NextRunOfIntervalProfilesWithAWatch) {
  Clock::ScopedFixedTime finished(QDateTime(QDate(2025, 3, 10), QTime(10, 0, 0)));
  // Stands in for the watch that triggers interval profiles; without one, nothing is scheduled.
  RunHelperHooks().HasRunningWatch = [](const TProfileData &) { return true; };
  profile_.SetIntervalMode(imEveryMinutes);
  profile_.SetInterval(5);
  RunHelpers::ScheduleNextRun(profile_);
  // Five minutes after 10:00:00 would be 10:05:00; the schedule adds one second more.
  EXPECT_EQ(DateTimeValue::ToQDateTime(profile_.NextRun()).toString("yyyy-MM-dd hh:mm:ss.zzz"),
            "2025-03-10 10:05:01.000");

  // These modes have no interval to count from, so a date set earlier must survive the call
  // unchanged.
  for (TIntervalModes mode : {imManual, imFilesChange}) {
    testsupport::TUserProfile other;
    other.SetIntervalMode(mode);
    other.SetNextRun(DateTimeValue::EncodeDate(2030, 1, 1));
    const TDateTime before = other.NextRun();
    RunHelpers::ScheduleNextRun(other);
    EXPECT_EQ(other.NextRun(), before) << EnumToName(mode).toStdString();
  }
  // Without a running watch nothing is scheduled.
  RunHelperHooks().HasRunningWatch = [](const TProfileData &) { return false; };
  testsupport::TUserProfile unwatched;
  unwatched.SetIntervalMode(imEveryHours);
  unwatched.SetInterval(1);
  unwatched.SetNextRun(DateTimeValue::EncodeDate(2030, 1, 1));
  const TDateTime before = unwatched.NextRun();
  RunHelpers::ScheduleNextRun(unwatched);
  EXPECT_EQ(unwatched.NextRun(), before);
}

TEST_F(RunHelpersTest, StopCheckWaitsOutAPauseAndThenReportsTheStop) {
  TRunSession &session = ActivateRun(profile_);
  // Set before the worker starts, so its first check already meets the pause.
  RunHelpers::SetPauseRequested(true);
  std::atomic<bool> returned{false};
  auto worker = std::async(std::launch::async, [&returned, &session] {
    const bool stopped = RunHelpers::CheckStopRequest(session);
    returned = true;
    return stopped;
  });
  // The worker acknowledges the pause by clearing the flag.
  const bool acknowledged = testsupport::SpinUntil([] { return !RunAcknowledged.load(); });
  // The stop arrives during the pause and must not end the wait by itself, which the check of
  // "returned" shows.
  session.RequestStop();
  // Lifts the pause before the assertion can leave the test: the future from std::async waits for
  // its worker when destroyed.
  if (!acknowledged)
    RunHelpers::SetPauseRequested(false);
  ASSERT_TRUE(acknowledged) << "the worker never took up the pause";
  EXPECT_FALSE(returned.load());
  RunHelpers::SetPauseRequested(false);
  EXPECT_TRUE(worker.get());
  EXPECT_TRUE(RunAcknowledged.load());

  // The next run has a stop of its own; a cancel of the queue stops it too.
  TRunSession &next = ActivateRun(profile_);
  EXPECT_FALSE(RunHelpers::CheckStopRequest(next));
  CancelAllRequested = true;
  EXPECT_TRUE(RunHelpers::CheckStopRequest(next));
}

TEST_F(RunHelpersTest, CancelledRunLineAndErrorStatistic) {
  const TRestoreScope savedLevel(GeneralOptions.FLogType);
  GeneralOptions.FLogType = elLogEverything;
  profile_.StatisticsEnabled = true;
  TRunSession &session = ActivateRun(profile_);
  // Only the increase is compared, so errors counted before do not matter.
  const qint64 errors = Statistic(TIniStatistic::errors);
  RunHelpers::LogProfileCancelled(session);
  const QString text = session.LogLines().Text();
  EXPECT_TRUE(text.contains("<span style=\"color:#FF0000;\"><b>[Error]</b></span> Operation "
                            "cancelled"))
      << text.toStdString();
  EXPECT_EQ(Statistic(TIniStatistic::errors), errors + 1);
}
