// Run at program start and end: which profiles become due at the start,
// the end profiles as one queue, and a close during a run.
#include "app/run_on_start_end.h"

#include "runs_test_support.h"

namespace {

class RunOnStartEndTest : public RunsTestBase {
protected:
  TProfileUtilsRunOnStartEnd Actions{Queue};
};

TEST_F(RunOnStartEndTest, AtTheStartMarkedProfilesBecomeDue) {
  TProfileData *start = AddProfile("Start");
  start->RunProfileOnStartStopSet = SetBit(rpStart);
  TProfileData *inactive = AddProfile("Inactive");
  inactive->RunProfileOnStartStopSet = SetBit(rpStart);
  inactive->SetProfileState(psInactive);
  TProfileData *manual = AddProfile("Manual");
  // Marked for the start, and asked for by the command line: the request
  // runs it, so the start does not make it due as well.
  TProfileData *commandLine = AddProfile("CommandLine");
  commandLine->RunProfileOnStartStopSet = SetBit(rpStart);
  const TDateTime stored = commandLine->NextRun();
  TProfileData *hourly = AddProfile("Hourly", imEveryHours, 1);
  hourly->SetNextRun(Now() + 0.5);
  const TDateTime hourlyNext = hourly->NextRun();

  Actions.RunAtStart([commandLine](const TProfileData &P) { return &P == commandLine; });
  EXPECT_EQ(qRound64((start->NextRun() - Now()) * 86400), 4);
  EXPECT_EQ(DateTimeValue::DatePart(inactive->NextRun()), QDate(2029, 3, 5));
  EXPECT_EQ(DateTimeValue::DatePart(manual->NextRun()), QDate(2029, 3, 5));
  EXPECT_EQ(commandLine->NextRun(), stored);
  EXPECT_EQ(hourly->NextRun(), hourlyNext);
}

TEST_F(RunOnStartEndTest, AtTheEndMarkedProfilesRunAsOneQueue) {
  AddProfile("A")->RunProfileOnStartStopSet = SetBit(rpStop);
  AddProfile("B")->RunProfileOnStartStopSet = SetBit(rpStart) | SetBit(rpStop);
  AddProfile("C");
  int finished = 0;
  QObject::connect(&Actions, &TProfileUtilsRunOnStartEnd::Finished, [&] { ++finished; });
  ProgramExiting = true;
  EXPECT_TRUE(Actions.RunAtEnd());
  EXPECT_FALSE(ProgramExiting);
  EXPECT_EQ(Runner.Runs(), QStringList{"run A"});
  Runner.Finish();
  EXPECT_EQ(finished, 0);
  Runner.Finish();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Runner.Runs(), (QStringList{"run A", "run B"}));
  // A second end action in the same program run does nothing.
  EXPECT_FALSE(Actions.RunAtEnd());
}

TEST_F(RunOnStartEndTest, WithoutMarkedProfilesTheEndNeitherCancelsNorWaits) {
  AddProfile("Running");
  Queue.profileStartCopy({"Running"}, false, false);
  EXPECT_FALSE(Actions.RunAtEnd());
  EXPECT_FALSE(CancelAllRequested);
  EXPECT_FALSE(Queue.StopPending());
}

TEST_F(RunOnStartEndTest, ARunActiveAtTheCloseIsCancelledAndTheEndProfilesRunAfterIt) {
  AddProfile("Running");
  AddProfile("Waiting");
  AddProfile("AtEnd")->RunProfileOnStartStopSet = SetBit(rpStop);
  int finished = 0;
  QObject::connect(&Actions, &TProfileUtilsRunOnStartEnd::Finished, [&] { ++finished; });
  Queue.profileStartCopy({"Running", "Waiting"}, false, false);
  ProgramExiting = true;
  EXPECT_TRUE(Actions.RunAtEnd());
  EXPECT_TRUE(CancelAllRequested);
  Runner.Finish(); // the cancelled run ends
  EXPECT_EQ(Runner.Runs(), (QStringList{"run Running", "run AtEnd"}));
  Runner.Finish();
  EXPECT_EQ(finished, 1);
}

TEST_F(RunOnStartEndTest, InactiveEndProfilesEndAtOnce) {
  TProfileData *p = AddProfile("Off");
  p->RunProfileOnStartStopSet = SetBit(rpStop);
  p->SetProfileState(psInactive);
  int finished = 0;
  QObject::connect(&Actions, &TProfileUtilsRunOnStartEnd::Finished, [&] { ++finished; });
  EXPECT_TRUE(Actions.RunAtEnd());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Runner.Runs().isEmpty());
}

} // namespace
