// The statistics file: totals added over runs, all keys written, a reset,
// read-only mode and a damaged value.
#include "engine_fixture.h"

#include "engine/statistics.h"
#include "shared/ini_file.h"
#include "store/profile_data.h"
#include "support/user_profile.h"

#include <QFile>

namespace {

// Opens the file anew on each call, so a check sees what was saved and not a run's counters. A
// missing key reads as -1, which keeps "never written" apart from a stored 0.
qint64 Stored(TIniStatistic Key) {
  TMemIniFile ini(StatisticsFileName(), true);
  return ini.ReadInt64("stats", StatisticKey(Key), -1);
}

} // namespace

TEST_F(EngineTest, StatisticsAddUpOverRunsAndResetToZero) {
  testsupport::TUserProfile profile;
  profile.StatisticsEnabled = true;
  TRunSession &run = ActivateRun(profile);

  TLogsStatistics::AddToCounter(run, TIniStatistic::copied, 10);
  // Above the 32-bit range, so the amount must stay 64 bits wide when counted, saved and read
  // back.
  TLogsStatistics::AddToCounter(run, TIniStatistic::copiedsize, 5'000'000'000LL);
  TGenFunctions::SaveStatistics(run);
  // Saving must empty the run's counters: the next save adds to the stored total, and a leftover
  // 10 would make it 30 instead of 20.
  EXPECT_EQ(TLogsStatistics::RunCounter(run, TIniStatistic::copied), 0);

  TMemIniFile first(StatisticsFileName(), true);
  // Only two counters were used, yet a save writes all 17 keys.
  EXPECT_EQ(first.ReadSection("stats").size(), 17);
  EXPECT_EQ(first.ReadSection("stats").last(), "filesbackuped");
  EXPECT_EQ(Stored(TIniStatistic::errors), 0);

  TLogsStatistics::AddToCounter(run, TIniStatistic::copied, 10);
  TLogsStatistics::AddToCounter(run, TIniStatistic::copiedsize, 5'000'000'000LL);
  TGenFunctions::SaveStatistics(run);
  EXPECT_EQ(Stored(TIniStatistic::copied), 20);
  EXPECT_EQ(Stored(TIniStatistic::copiedsize), 10'000'000'000LL);

  // The loop expects 0 and not -1, so a reset has to leave each key in the file with a zero.
  TGenFunctions::ResetStatistics();
  for (int i = 0; i < EnumCount<TIniStatistic>(); ++i)
    EXPECT_EQ(Stored(static_cast<TIniStatistic>(i)), 0) << i;
  TLogsStatistics::AddToCounter(run, TIniStatistic::moved, 2);
  TGenFunctions::SaveStatistics(run);
  EXPECT_EQ(Stored(TIniStatistic::moved), 2);
}

TEST_F(EngineTest, StatisticsCountOnlyForProfilesThatKeepThem) {
  testsupport::TUserProfile profile;
  profile.StatisticsEnabled = false;
  TRunSession &run = ActivateRun(profile);
  // The counter itself stays at 0, so the profile's setting already applies when counting, before
  // any save.
  TLogsStatistics::AddToCounter(run, TIniStatistic::copied, 3);
  EXPECT_EQ(TLogsStatistics::RunCounter(run, TIniStatistic::copied), 0);
}

TEST_F(EngineTest, ReadOnlyModeLeavesTheFileButResetsTheCounters) {
  testsupport::TUserProfile profile;
  profile.StatisticsEnabled = true;
  TRunSession &run = ActivateRun(profile);
  StartUpState().ReadOnlyMode = true;
  TLogsStatistics::AddToCounter(run, TIniStatistic::deleted, 4);
  TGenFunctions::SaveStatistics(run);
  EXPECT_FALSE(QFile::exists(StatisticsFileName()));
  // The 4 deletions are dropped, not held back for a later save.
  EXPECT_EQ(TLogsStatistics::RunCounter(run, TIniStatistic::deleted), 0);
}

TEST_F(EngineTest, AValueThatIsNoNumberCountsAsZeroAndIsOverwritten) {
  tree_.file("settings/meta/statistics.dat", "[stats]\r\ncopied=abc\r\n");
  testsupport::TUserProfile profile;
  profile.StatisticsEnabled = true;
  TRunSession &run = ActivateRun(profile);
  TLogsStatistics::AddToCounter(run, TIniStatistic::copied, 6);
  // The stored "abc" is taken as 0, so the new total is 0 + 6.
  TGenFunctions::SaveStatistics(run);
  EXPECT_EQ(Stored(TIniStatistic::copied), 6);
}
