// The periodic checker: when its first check falls, what it reports through
// its signals, and that a stop during the wait ends it without a check.
#include "shared/test_seams.h"
#include "update/update_checker.h"
#include "update/update_fixture.h"

#include "shared/clock.h"

#include <QSignalSpy>

class UpdateCheckerTest : public UpdateTest {
protected:
  void ServeAvailableUpdate() {
    ServeRelease("2026.12.7", {ListLine("kovra-x64", "kovra", "0", "new main")});
  }
  static constexpr qint64 kDay = 86400;
  // One second after now: the first poll that finds it passed checks.
  static TDateTime SoonAfterNow() { return Clock::Now() + 1.0 / kDay; }
};

// A check that fell due while the program was closed comes soon after the
// start, not one interval later; a date ahead stays as it is.
TEST_F(UpdateCheckerTest, PassedDateChecksSoonAfterTheStart) {
  const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
  const Clock::ScopedFixedTime fixed(now);
  UpdateOptions.FAutoUpdaterEnabled = true;

  TUpdateCheckerControl control;
  TUpdateCheckerStart start;
  start.NextCheck = DateTimeValue::FromQDateTime(now.addDays(-3));
  start.IntervalSeconds = 2 * kDay;
  control.StartUpdateChecker(start);
  ASSERT_NE(control.Checker(), nullptr);
  const TDateTime expected =
      DateTimeValue::FromQDateTime(now.addSecs(TUpdateChecker::OverdueCheckDelaySeconds));
  EXPECT_DOUBLE_EQ(control.Checker()->NextCheck(), expected);
  EXPECT_DOUBLE_EQ(UpdateOptions.FAutoUpdaterNextCheck, expected);

  start.NextCheck = DateTimeValue::FromQDateTime(now.addDays(5));
  control.StartUpdateChecker(start);
  EXPECT_DOUBLE_EQ(control.Checker()->NextCheck(), start.NextCheck);
  control.StopUpdateChecker();
  EXPECT_EQ(control.Checker(), nullptr);
  // The clock stood still: nothing was due yet.
  EXPECT_TRUE(Service.Requests().isEmpty());
}

// Once the short delay has passed, the overdue check is made and the next
// one lies a whole interval ahead.
TEST_F(UpdateCheckerTest, OverdueCheckIsMadeOnceTheDelayHasPassed) {
  ServeAvailableUpdate();
  std::atomic<qint64> offsetSeconds{0};
  Clock::SetNowSource(
      [&offsetSeconds] { return QDateTime::currentDateTime().addSecs(offsetSeconds.load()); });
  TUpdateChecker checker(Clock::Now() - 3.0, 2 * kDay, false, true, Settings());
  QSignalSpy next(&checker, &TUpdateChecker::NextCheckChanged);
  QSignalSpy requested(&checker, &TUpdateChecker::UpdateRequested);
  checker.Begin();
  offsetSeconds = TUpdateChecker::OverdueCheckDelaySeconds;
  const bool checked = next.wait(120000);
  checker.Stop();
  Clock::SetNowSource({});
  ASSERT_TRUE(checked);
  EXPECT_EQ(requested.count(), 1);
  EXPECT_GE(next.first().first().toDouble(), Clock::Now() + 1.9);
}

TEST_F(UpdateCheckerTest, StopDuringTheWaitEndsWithoutACheck) {
  TUpdateChecker checker(Clock::Now() + 2.0, kDay, false, true, Settings());
  checker.Begin();
  checker.Stop();
  EXPECT_TRUE(Service.Requests().isEmpty());
}

// A due check reports the update at once, by the tag of the options, and
// hands the next date to the main thread; the checker keeps running.
TEST_F(UpdateCheckerTest, AvailableUpdateIsReportedWithItsTag) {
  ServeAvailableUpdate();
  struct Case {
    bool Silent;
    bool Confirm;
    int Tag;
  };
  for (const Case &c : {Case{true, true, 0}, Case{false, true, 1}, Case{false, false, 2}}) {
    SCOPED_TRACE(c.Tag);
    Service.ClearRequests();
    TUpdateChecker checker(SoonAfterNow(), kDay, c.Silent, c.Confirm, Settings());
    QSignalSpy requested(&checker, &TUpdateChecker::UpdateRequested);
    QSignalSpy next(&checker, &TUpdateChecker::NextCheckChanged);
    const TDateTime before = Clock::Now();
    checker.Begin();
    ASSERT_TRUE(next.wait(120000));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.first().first().toInt(), c.Tag);
    EXPECT_GE(next.first().first().toDouble(), before + 1.0);
    EXPECT_DOUBLE_EQ(checker.NextCheck(), next.first().first().toDouble());
    EXPECT_EQ(Service.Requests(), QStringList{"check-updates-open"} + FileListRequests());
  }
}

// A closed service only moves the date: no request, and no check counts as
// made; an up-to-date answer counts as a check, from the time it began.
TEST_F(UpdateCheckerTest, NoUpdateOnlyMovesTheDate) {
  ServeRelease("2026.12.5", {});
  Service.Answer("check-updates-open", "1");
  {
    TUpdateChecker checker(SoonAfterNow(), kDay, false, false, Settings());
    QSignalSpy requested(&checker, &TUpdateChecker::UpdateRequested);
    QSignalSpy checked(&checker, &TUpdateChecker::Checked);
    QSignalSpy next(&checker, &TUpdateChecker::NextCheckChanged);
    checker.Begin();
    ASSERT_TRUE(next.wait(120000));
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(checked.count(), 0);
    EXPECT_EQ(Service.Requests(), QStringList{"check-updates-open"});
  }
  const QByteArray main("the main program");
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", main));
  ServeRelease("2026.12.5", {ListLine("kovra-x64", "kovra", "0", main, "r", 1767225600)});
  Service.ClearRequests();
  TUpdateChecker checker(SoonAfterNow(), kDay, false, false, Settings());
  QSignalSpy requested(&checker, &TUpdateChecker::UpdateRequested);
  QSignalSpy checked(&checker, &TUpdateChecker::Checked);
  QSignalSpy next(&checker, &TUpdateChecker::NextCheckChanged);
  const TDateTime before = Clock::Now();
  checker.Begin();
  ASSERT_TRUE(next.wait(120000));
  EXPECT_EQ(requested.count(), 0);
  EXPECT_EQ(Service.Requests(), QStringList{"check-updates-open"} + FileListRequests());
  ASSERT_EQ(checked.count(), 1);
  EXPECT_GE(checked.first().first().toDouble(), before);
  EXPECT_LE(checked.first().first().toDouble(), next.first().first().toDouble() - 1.0);
}

TEST_F(UpdateCheckerTest, ControlPassesTheRequestAndStoresTheDate) {
  ServeAvailableUpdate();
  UpdateOptions.FAutoUpdaterEnabled = true;
  TUpdateCheckerControl control;
  QList<int> tags;
  control.OnUpdateRequested = [&tags](int Tag) { tags.append(Tag); };
  TUpdateCheckerStart start;
  start.NextCheck = SoonAfterNow();
  start.IntervalSeconds = kDay;
  start.Silent = false;
  start.ConfirmInstallation = true;
  control.StartUpdateChecker(start);
  QSignalSpy next(control.Checker(), &TUpdateChecker::NextCheckChanged);
  ASSERT_TRUE(next.wait(120000));
  // The control acts on the signals on the main thread.
  QCoreApplication::processEvents();
  EXPECT_EQ(tags, QList<int>{1});
  EXPECT_DOUBLE_EQ(UpdateOptions.FAutoUpdaterNextCheck, next.first().first().toDouble());
  // The check is the most recent one, as a check from the about window is.
  EXPECT_GE(UpdateOptions.FUpdateLastCheck, start.NextCheck - 1.0 / kDay);
  EXPECT_LE(UpdateOptions.FUpdateLastCheck, Clock::Now());
  control.StopUpdateChecker();
}
