// The profile watches over a clock the test moves: when a profile is due,
// what happens to its next run afterwards, paused and refused profiles, the
// start-up phase, the wait after start, pause and resume of watches, and
// the look-ups of the watch list.
#include "runs_test_support.h"

#include "shared/date_format.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdlib>
#include <ctime>

namespace {

TDateTime At(int Y, int M, int D, int h, int m, int s = 0) {
  return DateTimeValue::EncodeDateTime(Y, M, D, h, m, s);
}

QString Text(TDateTime V) {
  return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), V);
}

class ProfileWatchTest : public RunsTestBase {
protected:
  TProfileWatchList Watches{Queue};
};

// After a run the next run is now + interval + 1 s through the profile's
// setter: once-a-day times snap back to their time, excluded days apply.
TEST_F(ProfileWatchTest, NextRunAfterARunFollowsTheScheduleRules) {
  struct Case {
    const char *Name;
    TIntervalModes Mode;
    int Interval;
    int DayTime; // seconds after midnight, -1 = none
    TDayOfWeekSet Excluded;
    QDateTime Finished;
    TDateTime Expected;
  } cases[] = {
      {"every 5 minutes", imEveryMinutes, 5, -1, 0, QDateTime(QDate(2024, 3, 5), QTime(10, 0)),
       At(2024, 3, 5, 10, 5, 1)},
      {"every 0 minutes is one second", imEveryMinutes, 0, -1, 0,
       QDateTime(QDate(2024, 3, 5), QTime(10, 0)), At(2024, 3, 5, 10, 0, 2)},
      {"every 2 hours", imEveryHours, 2, -1, 0, QDateTime(QDate(2024, 3, 5), QTime(10, 0)),
       At(2024, 3, 5, 12, 0, 1)},
      {"once a day, before its time", imOnceDay, 1, 12 * 3600, 0,
       QDateTime(QDate(2024, 3, 5), QTime(11, 0)), At(2024, 3, 5, 12, 0)},
      {"once a day, after its time", imOnceDay, 1, 12 * 3600, 0,
       QDateTime(QDate(2024, 3, 5), QTime(13, 0)), At(2024, 3, 6, 12, 0)},
      {"every 2 days", imEveryDays, 2, -1, 0, QDateTime(QDate(2024, 3, 5), QTime(10, 0)),
       At(2024, 3, 7, 10, 0, 1)},
      {"every 2 days at 08:00", imEveryDays, 2, 8 * 3600, 0,
       QDateTime(QDate(2024, 3, 5), QTime(10, 0)), At(2024, 3, 7, 8, 0)},
      {"month end", imEveryDays, 1, -1, 0, QDateTime(QDate(2024, 1, 31), QTime(10, 0)),
       At(2024, 2, 1, 10, 0, 1)},
      {"leap day", imEveryDays, 1, -1, 0, QDateTime(QDate(2024, 2, 28), QTime(10, 0)),
       At(2024, 2, 29, 10, 0, 1)},
      {"after the leap day", imOnceDay, 1, 6 * 3600, 0, QDateTime(QDate(2024, 2, 29), QTime(23, 0)),
       At(2024, 3, 1, 6, 0)},
      {"no leap day in 2023", imEveryDays, 1, -1, 0, QDateTime(QDate(2023, 2, 28), QTime(10, 0)),
       At(2023, 3, 1, 10, 0, 1)},
      {"year end", imEveryHours, 3, -1, 0, QDateTime(QDate(2024, 12, 31), QTime(23, 0)),
       At(2025, 1, 1, 2, 0, 1)},
      // Saturday and Sunday excluded (Monday is bit 0).
      {"weekend excluded", imEveryHours, 2, -1, SetBit(5) | SetBit(6),
       QDateTime(QDate(2024, 3, 8), QTime(23, 0)), At(2024, 3, 11, 1, 0, 1)},
      {"weekend excluded, once a day", imOnceDay, 1, 9 * 3600, SetBit(5) | SetBit(6),
       QDateTime(QDate(2024, 3, 8), QTime(10, 0)), At(2024, 3, 11, 9, 0)},
  };
  for (const Case &c : cases) {
    ProfileList().Clear();
    TProfileData *p = AddProfile("P", c.Mode, c.Interval);
    if (c.DayTime >= 0) {
      p->SetRunOnceADayTime(c.DayTime);
      p->SetTimeForEveryFewDaysEnabled(true);
    }
    p->SetExcludeDays(c.Excluded);
    Watches.StopProfileWatches(QString());
    ASSERT_TRUE(Watches.AddProfileWatch(p));
    SetNow(c.Finished);
    Watches.ScheduleNextRun(p);
    EXPECT_EQ(Text(p->NextRun()), Text(c.Expected)) << c.Name;
  }
}

TEST_F(ProfileWatchTest, EveryDayExcludedNeverRuns) {
  TProfileData *p = AddProfile("P", imEveryHours, 1);
  p->SetNextRun(Now() + 60.0 / 86400);
  p->SetExcludeDays(0x7F);
  EXPECT_EQ(p->IntervalMode(), imManual);
  EXPECT_EQ(p->NextRun(), 0);
  Watches.StartProfileWatch(false, p);
  for (int day = 0; day < 8; ++day) {
    AddSeconds(86400);
    Watches.Step();
  }
  EXPECT_TRUE(Runner.Runs().isEmpty());
}

TEST_F(ProfileWatchTest, AProfileWithoutAWatchGetsNoNextRun) {
  TProfileData *p = AddProfile("P", imEveryHours, 1);
  const TDateTime before = p->NextRun();
  Watches.ScheduleNextRun(p);
  EXPECT_EQ(p->NextRun(), before);
}

TEST_F(ProfileWatchTest, AnAutomaticProfileRunsWhenDueAndIsRescheduled) {
  TProfileData *p = AddProfile("Hourly", imEveryMinutes, 5);
  p->SetNextRun(Now() + 10.0 / 86400);
  Watches.StartProfileWatchAtLoad(p);
  EXPECT_TRUE(LogText("logs/system/system.log")
                  .contains("Profile watch thread for profile \"Hourly\" started"));
  Watches.Step();
  AddSeconds(9);
  Watches.Step();
  EXPECT_TRUE(Runner.Runs().isEmpty());
  AddSeconds(1);
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), QStringList{"run Hourly"});
  EXPECT_TRUE(Watches.Items(0)->bProfileRunningOrPending);
  // While it runs it is not handed over again.
  AddSeconds(60);
  Watches.Step();
  Runner.Finish();
  AddSeconds(30); // the run took 90 s
  Watches.Step();
  EXPECT_FALSE(Watches.Items(0)->bProfileRunningOrPending);
  EXPECT_EQ(Text(p->NextRun()), "2024-03-05 09:06:41");
  EXPECT_EQ(Runner.Runs().size(), 1);
}

TEST_F(ProfileWatchTest, AManualProfileMadeDueRunsOnceThenSleepsFarAhead) {
  TProfileData *p = AddProfile("Manual");
  Watches.StartProfileWatchAtLoad(p);
  p->SetNextRunInTheNextFewSeconds(0);
  AddSeconds(3);
  Watches.Step();
  EXPECT_TRUE(Runner.Runs().isEmpty());
  AddSeconds(1);
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), QStringList{"run Manual"});
  Runner.Finish();
  Watches.Step();
  EXPECT_EQ(DateTimeValue::DatePart(p->NextRun()), QDate(2029, 3, 5));
}

TEST_F(ProfileWatchTest, AMissedManualRunIsLoggedNotRun) {
  const TSlotScope<TLogsDebug::Enabled, TLogsDebug::SetEnabled> debugOn(true);
  TProfileData *p = AddProfile("Manual");
  Watches.StartProfileWatch(false, p);
  p->SetNextRunInTheNextFewSeconds(0);
  AddSeconds(30);
  Watches.Step();
  Watches.Step();
  EXPECT_TRUE(Runner.Runs().isEmpty());
  const QString debug = LogText("debug.log");
  EXPECT_EQ(debug.count("Run time of manual profile \"Manual\" missed"), 1) << debug.toStdString();
}

TEST_F(ProfileWatchTest, AQueuedProfileIsNotQueuedAgainButRescheduled) {
  AddProfile("First");
  TProfileData *p = AddProfile("Hourly", imEveryHours, 1);
  p->SetNextRun(Now() + 5.0 / 86400);
  Watches.StartProfileWatch(false, p);
  Queue.profileStartCopy({"First", "Hourly"}, false, false);
  AddSeconds(5);
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), QStringList{"run First"});
  EXPECT_EQ(Text(p->NextRun()), "2024-03-05 10:00:06");
  // The watch rests five seconds before it looks again.
  EXPECT_EQ(Text(Watches.Items(0)->RestUntil), "2024-03-05 09:00:10");
}

TEST_F(ProfileWatchTest, ATimeMissedWhilePausedIsNotMadeUp) {
  TProfileData *p = AddProfile("Hourly", imEveryHours, 1);
  p->SetNextRun(Now() + 10.0 / 86400);
  Watches.StartProfileWatch(false, p);
  Watches.profilePauseResumeProfileWatch(true, "hourly", true, false);
  EXPECT_TRUE(p->IsPausedState());
  EXPECT_TRUE(p->IsPausedStateByUser);
  Watches.Step();
  AddSeconds(20);
  Watches.Step();
  EXPECT_TRUE(Runner.Runs().isEmpty());
  Watches.profilePauseResumeProfileWatch(true, "Hourly", false, true);
  Watches.Step();
  EXPECT_TRUE(Runner.Runs().isEmpty());
  EXPECT_EQ(Text(p->NextRun()), "2024-03-05 10:00:21");
}

// Nothing runs while the program starts, nor after until the start has
// taken its own command line (a profile it names runs for it, with its
// options), nor while a stop is pending.
TEST_F(ProfileWatchTest, NothingRunsDuringTheStartUpPhaseOrWhileAStopIsPending) {
  TProfileData *p = AddProfile("Hourly", imEveryHours, 1);
  p->SetNextRun(Now() + 1.0 / 86400);
  Watches.StartProfileWatch(false, p);
  StartUpPhase = true;
  AddSeconds(10);
  Watches.Step();
  StartUpPhase = false;
  EXPECT_TRUE(Runner.Runs().isEmpty());
  Watches.HeldForStart = true;
  Watches.Step();
  Watches.HeldForStart = false;
  EXPECT_TRUE(Runner.Runs().isEmpty());
  // Another profile runs and is being stopped.
  AddProfile("Busy");
  Queue.profileStartCopy({"Busy"}, false, false);
  Queue.profileStopCopy(false);
  ASSERT_TRUE(Queue.StopPending());
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), QStringList{"run Busy"});
  Runner.Finish();
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), (QStringList{"run Busy", "run Hourly"}));
}

TEST_F(ProfileWatchTest, NoAutomaticRunWithinTheWaitAfterStart) {
  Watches.WaitAfterStartMinutes = 2;
  Watches.ProgramStart = Now();
  TProfileData *p = AddProfile("Hourly", imEveryHours, 1);
  p->SetNextRun(Now() + 30.0 / 86400);
  TProfileData *m = AddProfile("Manual");
  Watches.StartProfileWatchAtLoad(p);
  Watches.StartProfileWatchAtLoad(m);
  m->SetNextRunInTheNextFewSeconds(0);
  AddSeconds(4);
  Watches.Step();
  // A manual profile made due by a command is not held back.
  EXPECT_EQ(Runner.Runs(), QStringList{"run Manual"});
  Runner.Finish();
  AddSeconds(100);
  Watches.Step();
  EXPECT_EQ(Runner.Runs().size(), 1);
  AddSeconds(16);
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), (QStringList{"run Manual", "run Hourly"}));
}

TEST_F(ProfileWatchTest, NoRunBeforeTheNotBeforeDate) {
  TProfileData *p = AddProfile("Later", imEveryMinutes, 1);
  p->SetNextRun(Now() + 60.0 / 86400);
  p->DontRunBefore = true;
  p->SetDontRunBeforeDate(DateTimeValue::EncodeDateTime(2024, 3, 6, 8, 0));
  EXPECT_EQ(Text(p->NextRun()), "2024-03-06 08:00:00");
  Watches.StartProfileWatch(false, p);
  // Even a next run moved earlier by hand waits for the date.
  p->SetNextRun(Now() + 60.0 / 86400);
  AddSeconds(3600);
  Watches.Step();
  EXPECT_TRUE(Runner.Runs().isEmpty());
  SetNow(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), QStringList{"run Later"});
}

TEST_F(ProfileWatchTest, APassedNextRunAtLoadStillGetsAWatch) {
  TProfileData *p = AddProfile("Changes", imFilesChange, 1);
  p->SetNextRun(Now() + 1.0 / 86400);
  AddSeconds(5);
  Watches.StartProfileWatchAtLoad(p);
  EXPECT_EQ(Watches.Count(), 1);
  EXPECT_GT(p->NextRun(), Now());
}

TEST_F(ProfileWatchTest, ListLookUpsRenameAndStop) {
  TProfileData *a = AddProfile("Rizero", imEveryHours, 1);
  TProfileData *b = AddProfile("Manual");
  TProfileData *c = AddProfile("X", imEveryMinutes, 5);
  for (TProfileData *p : {a, b, c})
    Watches.AddProfileWatch(p);
  EXPECT_EQ(Watches.GetProfileWatchID("rizero"), 0);
  EXPECT_EQ(Watches.GetProfileWatchID("none"), -1);
  EXPECT_EQ(Watches.GetAutomatedProfileCount(), 2);
  Watches.ProfileWatchRename("RIZERO", "Renamed");
  EXPECT_EQ(Watches.GetProfileWatchID("renamed"), 0);

  QStringList status;
  auto collect = [&](const QString &S) { status << S; };
  Watches.StopProfileWatches("x", collect);
  EXPECT_EQ(status, QStringList{"Stopping profile: \"X\""});
  EXPECT_EQ(Watches.Count(), 2);
  Watches.StopProfileWatch(7); // out of range: nothing
  Watches.StopProfileWatches(QString(), collect);
  EXPECT_EQ(status, (QStringList{"Stopping profile: \"X\"", "Stopping profile: \"Manual\"",
                                 "Stopping profile: \"Renamed\""}));
  EXPECT_EQ(Watches.Count(), 0);
}

// A watch answers to its profile's name now and to the name it was given,
// whatever the case; of several watches that answer, the first one does.
TEST_F(ProfileWatchTest, AWatchAnswersToItsProfilesNameAndToItsGivenName) {
  TProfileData *binned = AddProfile("Alpha");
  TProfileData *heir = AddProfile("Beta");
  TProfileData *umlaut = AddProfile(QStringLiteral("Straße Ä"));
  for (TProfileData *p : {binned, heir, umlaut})
    ASSERT_TRUE(Watches.AddProfileWatch(p));
  // The recycle bin renames a profile without telling its watch, and
  // another profile may take the freed name.
  binned->SetProfileName(QStringLiteral("Recycled"));
  heir->SetProfileName(QStringLiteral("Alpha"));
  const struct {
    QString Name;
    int Expected;
  } cases[] = {
      {QStringLiteral("alpha"), 0}, // given to the first, the second's now: the first
      {QStringLiteral("ALPHA"), 0},
      {QStringLiteral("recycled"), 0}, // the first profile's name now
      {QStringLiteral("Beta"), 1},     // the name the second watch was given
      {QStringLiteral("bETA"), 1},
      {QStringLiteral("Alphb"), -1}, // only the last letter differs
      {QStringLiteral("Alph"), -1},
      {QStringLiteral("Alphaa"), -1},
      {QStringLiteral("Straße Ä"), 2},
      {QStringLiteral("STRAßE ä"), 2}, // the last letter outside ASCII, in the other case
      {QStringLiteral("Straße A"), -1},
      {QStringLiteral("Straße Ö"), -1},
      {QString(), -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Watches.GetProfileWatchID(c.Name), c.Expected) << c.Name.toStdString();
}

TEST_F(ProfileWatchTest, AnAutomatedWalkOverManualProfilesCallsNothing) {
  Watches.AddProfileWatch(AddProfile("M1"));
  Watches.AddProfileWatch(AddProfile("M2"));
  int calls = 0;
  Watches.ForEachProfileWatch(true, [&](int) { return ++calls, true; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Watches.GetAutomatedProfileCount(), 0);
}

TEST_F(ProfileWatchTest, AUserPauseSurvivesSuspendAndResume) {
  TProfileData *user = AddProfile("User", imEveryHours, 1);
  TProfileData *other = AddProfile("Other", imEveryHours, 1);
  Watches.AddProfileWatch(user);
  Watches.AddProfileWatch(other);
  Watches.profilePauseResumeProfileWatch(true, "User", false, false); // the menu's toggle
  EXPECT_TRUE(user->IsPausedState());
  Watches.OnSleepAnnounced(true);
  EXPECT_TRUE(other->IsPausedState());
  EXPECT_TRUE(Watches.AllWatchesPaused());
  Watches.OnSleepAnnounced(false);
  EXPECT_FALSE(other->IsPausedState());
  EXPECT_TRUE(user->IsPausedState());
  EXPECT_FALSE(Watches.AllWatchesPaused());
  // Pausing is explicit: a second pause keeps the profile paused.
  Watches.profilePauseResumeProfileWatch(true, "Other", true, false);
  Watches.profilePauseResumeProfileWatch(true, "Other", true, false);
  EXPECT_TRUE(other->IsPausedState());
  EXPECT_TRUE(Watches.AllWatchesPaused());
}

// An event waiting when the walk over the watches starts (a deleted
// profile's watch stops) comes after the walk: inside it, the watches would
// shift under the walk and one would be passed over.
TEST_F(ProfileWatchTest, AWatchStoppedByAnEventDuringTheWalkSkipsNoOther) {
  TProfileData *first = AddProfile("First", imEveryHours, 1);
  TProfileData *second = AddProfile("Second", imEveryHours, 1);
  TProfileData *third = AddProfile("Third", imEveryHours, 1);
  for (TProfileData *p : {first, second, third})
    ASSERT_TRUE(Watches.AddProfileWatch(p));
  QObject context;
  QMetaObject::invokeMethod(
      &context, [this] { Watches.StopProfileWatchByName("First"); }, Qt::QueuedConnection);
  Watches.profilePauseResumeProfileWatch(true, QString(), true, false);
  EXPECT_TRUE(second->IsPausedState());
  EXPECT_TRUE(third->IsPausedState());
  EXPECT_TRUE(Watches.AllWatchesPaused());
  QCoreApplication::processEvents();
  EXPECT_EQ(Watches.Count(), 2) << "the event came, after the walk";
  EXPECT_EQ(Watches.GetProfileWatchID("First"), -1);
}

// Wall-clock schedules across the changes of daylight saving time: a time
// that does not exist runs at the first moment after it; an hour that
// repeats runs once, when the wall clock reaches the time.
class ProfileWatchTimeZoneTest : public ProfileWatchTest {
protected:
  void UseZone(const char *Zone) {
    const QByteArray old = qgetenv("TZ");
    FOldTz = old;
    FHadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", Zone);
    tzset();
  }
  ~ProfileWatchTimeZoneTest() override {
    if (FHadTz)
      qputenv("TZ", FOldTz);
    else
      qunsetenv("TZ");
    tzset();
  }
  QByteArray FOldTz;
  bool FHadTz = false;
};

TEST_F(ProfileWatchTimeZoneTest, SpringForwardInBerlin) {
  UseZone("Europe/Berlin");
  TProfileData *hourly = AddProfile("Hourly", imEveryHours, 1);
  TProfileData *daily = AddProfile("Daily", imOnceDay, 1);
  daily->SetRunOnceADayTime(2 * 3600 + 30 * 60);
  Watches.AddProfileWatch(hourly);
  Watches.AddProfileWatch(daily);
  SetNow(QDateTime(QDate(2024, 3, 31), QTime(1, 30)));
  Watches.ScheduleNextRun(hourly);
  daily->SetNextRun(0);
  EXPECT_EQ(Text(hourly->NextRun()), "2024-03-31 02:30:01");
  EXPECT_EQ(Text(daily->NextRun()), "2024-03-31 02:30:00");
  SetNow(QDateTime(QDate(2024, 3, 31), QTime(1, 59, 59)));
  Watches.Step();
  EXPECT_TRUE(Runner.Runs().isEmpty());
  AddSeconds(1); // 03:00:00 summer time
  EXPECT_EQ(Text(Now()), "2024-03-31 03:00:00");
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), (QStringList{"run Hourly"}));
  Runner.Finish();
  EXPECT_EQ(Runner.Runs(), (QStringList{"run Hourly", "run Daily"}));
}

TEST_F(ProfileWatchTimeZoneTest, FallBackInNewYork) {
  UseZone("America/New_York");
  TProfileData *hourly = AddProfile("Hourly", imEveryHours, 1);
  Watches.AddProfileWatch(hourly);
  // 01:30 daylight time, one hour before the clocks go back.
  SetNow(QDateTime::fromSecsSinceEpoch(
      QDateTime(QDate(2024, 11, 3), QTime(5, 30), Qt::UTC).toSecsSinceEpoch()));
  EXPECT_EQ(Text(Now()), "2024-11-03 01:30:00");
  Watches.ScheduleNextRun(hourly);
  EXPECT_EQ(Text(hourly->NextRun()), "2024-11-03 02:30:01");
  AddSeconds(3601); // 01:30:01 standard time: the wall clock repeats the hour
  EXPECT_EQ(Text(Now()), "2024-11-03 01:30:01");
  Watches.Step();
  EXPECT_TRUE(Runner.Runs().isEmpty());
  AddSeconds(3600);
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), QStringList{"run Hourly"});
}

} // namespace
