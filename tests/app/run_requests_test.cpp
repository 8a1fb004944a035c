// Run requests against a real profile list at fixed instants: names become
// due in order with their request's options (which stay with the request:
// the profiles' next runs and options are left alone), groups match without
// case, missing and inactive profiles are skipped, and "-exit" (on the
// request's command line or on its own) waits for every requested profile.
#include "app/command_line.h"
#include "app/run_requests.h"
#include "shared/clock.h"
#include "shared/date_time_value.h"
#include "shared/test_seams.h"
#include "store/profile_list.h"
#include "support/user_profile.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

class RunRequestsTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char *names[][2] = {{"My Rizero", "Nightly"}, {"Daily", "nightly"}, {"Off", "Other"}};
    int n = 0;
    for (const auto &entry : names) {
      auto profile = testsupport::NewUserProfile();
      profile->GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F%1}").arg(n++);
      profile->SetProfileName(QString::fromUtf8(entry[0]));
      profile->Group = QString::fromUtf8(entry[1]);
      list_.Add(std::move(profile));
    }
    list_.FindProfile("Off")->SetProfileState(psInactive);
  }
  TRunRequest Parse(const char *Text) {
    return TParameterProcessingUtils::Parse(QString::fromUtf8(Text), ParameterModeFull).Run;
  }
  static double Seconds(TDateTime From, TDateTime To) {
    return (To - From) * DateTimeValue::kMSecsPerDay / 1000.0;
  }
  // The profiles of runs that came due.
  static QList<TProfileData *> ProfilesOf(const QList<TRequestedRun> &Runs) {
    QList<TProfileData *> profiles;
    for (const TRequestedRun &run : Runs)
      profiles << run.Profile;
    return profiles;
  }

  TProfileList list_;
  const QDateTime start_ = QDateTime(QDate(2026, 12, 13), QTime(23, 0, 0));
};

TEST_F(RunRequestsTest, NamesBecomeDueInOrderWithTheirOptions) {
  Clock::ScopedFixedTime at(start_);
  const TDateTime now = Clock::Now();
  TRunRequests requests;
  const auto marked = requests.Mark(
      Parse("-runprofile \"my rizero\" Daily Missing Off -nopreview -destinationdir /Mnt/B -exit"),
      list_);
  ASSERT_EQ(marked.size(), 2);
  TProfileData *first = list_.FindProfile("My Rizero");
  TProfileData *second = list_.FindProfile("Daily");
  EXPECT_DOUBLE_EQ(std::round(Seconds(now, requests.DueTime(first->GUID))), 4.0);
  EXPECT_DOUBLE_EQ(std::round(Seconds(now, requests.DueTime(second->GUID))), 5.0);
  EXPECT_TRUE(requests.Waits(first->GUID));
  EXPECT_FALSE(requests.Waits(list_.FindProfile("Off")->GUID));
  // The profiles keep their own next run (the one the file stores): only
  // the request's runs have its options.
  for (const TProfileData *profile : {first, second})
    EXPECT_EQ(profile->NextRun(), 0);

  // Nothing is due yet, and the exit waits for both.
  EXPECT_TRUE(requests.TakeDue(list_).isEmpty());
  EXPECT_FALSE(requests.ReadyToExit(true));
  {
    Clock::ScopedFixedTime later(start_.addMSecs(4001));
    const QList<TRequestedRun> due = requests.TakeDue(list_);
    EXPECT_EQ(ProfilesOf(due), QList<TProfileData *>{first});
    ASSERT_EQ(due.size(), 1);
    ASSERT_NE(due[0].Options, nullptr);
    EXPECT_TRUE(due[0].Options->ParamNoShowPreview);
    EXPECT_TRUE(due[0].Options->ParamExitProgram);
    EXPECT_EQ(due[0].Options->ParamDestinationDir, "/Mnt/B");
    EXPECT_FALSE(requests.ReadyToExit(true));
  }
  Clock::ScopedFixedTime later(start_.addMSecs(5001));
  EXPECT_EQ(ProfilesOf(requests.TakeDue(list_)), QList<TProfileData *>{second});
  EXPECT_FALSE(requests.ReadyToExit(false)) << "the queue still runs";
  EXPECT_TRUE(requests.ReadyToExit(true));
}

// The profile's next run is its schedule's, which the watch sets anew when
// the profile's last run is over: a request marked just before that is due
// at its own time all the same, neither sooner nor never.
TEST_F(RunRequestsTest, ARequestIsDueAtItsOwnTimeWhateverTheNextRunBecomes) {
  Clock::ScopedFixedTime at(start_);
  TRunRequests requests;
  ASSERT_EQ(requests.Mark(Parse("-runprofile Daily"), list_).size(), 1);
  TProfileData *daily = list_.FindProfile("Daily");
  daily->SetNextRun(Clock::Now() - 1.0);
  EXPECT_TRUE(requests.TakeDue(list_).isEmpty());
  daily->SetNextRunInTheFarFuture();
  Clock::ScopedFixedTime later(start_.addMSecs(4001));
  EXPECT_EQ(ProfilesOf(requests.TakeDue(list_)), QList<TProfileData *>{daily});
  EXPECT_FALSE(requests.Waiting());
}

// A second request for a profile that waits for a first: one run when it
// asks for the same run (the close after the runs aside), at the first
// request's time and as the first asked for it; otherwise a run of its own
// after the first. No request changes the options of another.
TEST_F(RunRequestsTest, ASecondRequestForAWaitingProfileJoinsOnlyTheSameRun) {
  const struct {
    const char *First;
    const char *Second;
    // The options of each run that comes due, in order: preview only,
    // without the preview, the destination asked for.
    std::vector<std::tuple<bool, bool, QString>> Runs;
  } cases[] = {
      {"-runprofile Daily", "-runprofile daily", {{false, false, ""}}},
      {"-runprofile Daily -nopreview", "-runprofile Daily -nopreview -exit", {{false, true, ""}}},
      {"-runprofile Daily", "-runprofile Daily -dryrun", {{false, false, ""}, {true, false, ""}}},
      {"-runprofile Daily -dryrun", "-runprofile Daily", {{true, false, ""}, {false, false, ""}}},
      {"-runprofile Daily -destinationdir /Mnt/B",
       "-runprofile Daily",
       {{false, false, "/Mnt/B"}, {false, false, ""}}},
      {"-runprofile Daily -nopreview",
       "-runprofile Daily -destinationdir /Mnt/C",
       {{false, true, ""}, {false, false, "/Mnt/C"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.First) + " | " + c.Second);
    Clock::ScopedFixedTime at(start_);
    TRunRequests requests;
    ASSERT_EQ(requests.Mark(Parse(c.First), list_).size(), 1);
    {
      Clock::ScopedFixedTime second(start_.addMSecs(2000));
      ASSERT_EQ(requests.Mark(Parse(c.Second), list_).size(), 1);
    }
    QList<TRequestedRun> due;
    {
      // The first comes due at its own time, never moved by the second.
      Clock::ScopedFixedTime first(start_.addMSecs(4001));
      due = requests.TakeDue(list_);
      EXPECT_EQ(due.size(), 1);
    }
    Clock::ScopedFixedTime later(start_.addMSecs(6001));
    due += requests.TakeDue(list_);
    ASSERT_EQ(due.size(), c.Runs.size());
    for (size_t i = 0; i < c.Runs.size(); ++i) {
      ASSERT_NE(due[i].Options, nullptr);
      EXPECT_EQ(due[i].Profile, list_.FindProfile("Daily"));
      const auto &[dryRun, noPreview, destination] = c.Runs[i];
      EXPECT_EQ(due[i].Options->ParamProfilePreviewOnly, dryRun) << i;
      EXPECT_EQ(due[i].Options->ParamNoShowPreview, noPreview) << i;
      EXPECT_EQ(due[i].Options->ParamDestinationDir, destination) << i;
    }
    EXPECT_FALSE(requests.Waiting());
  }
}

TEST_F(RunRequestsTest, AGroupMatchesWithoutCaseAndAllAreDueTogether) {
  Clock::ScopedFixedTime at(start_);
  TRunRequests requests;
  const auto marked = requests.Mark(Parse("-rungroup NIGHTLY"), list_);
  ASSERT_EQ(marked.size(), 2);
  EXPECT_EQ(requests.DueTime(marked[0]->GUID), requests.DueTime(marked[1]->GUID));
  EXPECT_FALSE(requests.ExitRequested());
  Clock::ScopedFixedTime later(start_.addMSecs(4001));
  EXPECT_EQ(requests.TakeDue(list_).size(), 2);
  EXPECT_FALSE(requests.Waiting());
}

TEST_F(RunRequestsTest, AValueThatNamesNoProfileIsAListOfNames) {
  // The exported start script joins the names with ", " in one value.
  EXPECT_EQ(TRunRequests::ResolveNames({"daily, My Rizero"}, list_),
            (QStringList{"daily", "My Rizero"}));
  EXPECT_EQ(TRunRequests::ResolveNames({"Daily,,Gone , Off", "My Rizero"}, list_),
            (QStringList{"Daily", "Off", "My Rizero"}));
  EXPECT_EQ(TRunRequests::ResolveNames({"Gone"}, list_), QStringList());

  Clock::ScopedFixedTime at(start_);
  const TDateTime now = Clock::Now();
  TRunRequests requests;
  const auto marked = requests.Mark(Parse("-runprofile \"Daily, My Rizero\" -exit"), list_);
  ASSERT_EQ(marked.size(), 2);
  EXPECT_DOUBLE_EQ(std::round(Seconds(now, requests.DueTime(marked[0]->GUID))), 4.0);
  EXPECT_DOUBLE_EQ(std::round(Seconds(now, requests.DueTime(marked[1]->GUID))), 5.0);

  // A profile whose name holds the comma is that profile.
  auto both = testsupport::NewUserProfile();
  both->GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FF}");
  both->SetProfileName(QStringLiteral("Daily, My Rizero"));
  list_.Add(std::move(both));
  EXPECT_EQ(TRunRequests::ResolveNames({"daily, my rizero"}, list_),
            QStringList{"daily, my rizero"});
}

TEST_F(RunRequestsTest, ThePartsOfAListTakeTheLongestRunThatNamesAProfile) {
  for (const char *name : {"B, C", "B", "C, D, E", "x,,y"}) {
    auto profile = std::make_unique<TProfileData>();
    profile->GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E9%1}")
                        .arg(list_.Count(), 2, 10, QChar('0'));
    profile->SetProfileName(QString::fromUtf8(name));
    list_.Add(std::move(profile));
  }
  const struct {
    const char *Name;
    QStringList Expected;
    bool Refused; // a part named no profile
  } cases[] = {
      {"Daily, B, C", {"Daily", "B, C"}, false},
      {"b, c, d, e", {"b, c"}, true},
      {"Daily, C, D, E, Off", {"Daily", "C, D, E", "Off"}, false},
      {" x,,y , B", {"x,,y", "B"}, false},
      {"Gone, B,", {"B"}, true},
  };
  for (const auto &c : cases) {
    bool refused = false;
    EXPECT_EQ(TRunRequests::ResolveNames({QString::fromUtf8(c.Name)}, list_, &refused), c.Expected)
        << c.Name;
    EXPECT_EQ(refused, c.Refused) << c.Name;
  }
}

TEST_F(RunRequestsTest, TheExitStatusReportsTheWorstTrackedRun) {
  const TRunRequest request = Parse("-runprofile \"My Rizero\" Daily -exit");
  const QString first = list_.FindProfile("My Rizero")->GUID;
  const QString second = list_.FindProfile("Daily")->GUID;
  {
    // A request that is not tracked (a hand-over) never changes the status.
    TRunRequests requests;
    requests.Mark(request, list_);
    requests.NoteRunEnded(first, TRunOutcome::Errors);
    EXPECT_EQ(requests.ExitCode(), ProgramExitCodeSuccess);
  }
  TRunRequests requests;
  requests.Mark(request, list_, true);
  EXPECT_EQ(requests.ExitCode(), ProgramExitCodeNotRun) << "nothing has run yet";
  requests.NoteRunEnded(first, TRunOutcome::Succeeded);
  requests.NoteRunEnded(second, TRunOutcome::Succeeded);
  EXPECT_EQ(requests.ExitCode(), ProgramExitCodeSuccess);
  requests.NoteRunEnded(second, TRunOutcome::Errors);
  EXPECT_EQ(requests.ExitCode(), ProgramExitCodeRunErrors);
  // A later run without errors does not hide the earlier one.
  requests.NoteRunEnded(second, TRunOutcome::Succeeded);
  EXPECT_EQ(requests.ExitCode(), ProgramExitCodeRunErrors);
  requests.NoteRunEnded(first, TRunOutcome::NotRun);
  EXPECT_EQ(requests.ExitCode(), ProgramExitCodeNotRun);

  // Names that do not run make it "not run" at once.
  TRunRequests refusing;
  refusing.Mark(Parse("-runprofile Daily Off Missing -exit"), list_, true);
  refusing.NoteRunEnded(second, TRunOutcome::Succeeded);
  EXPECT_EQ(refusing.ExitCode(), ProgramExitCodeNotRun);
  TRunRequests group;
  group.Mark(Parse("-rungroup Nobody -exit"), list_, true);
  EXPECT_EQ(group.ExitCode(), ProgramExitCodeNotRun);
}

TEST_F(RunRequestsTest, ARequestOfOnlyMissingProfilesLetsTheProgramClose) {
  TRunRequests requests;
  EXPECT_TRUE(requests.Mark(Parse("-runprofile Nobody -exit"), list_).isEmpty());
  EXPECT_TRUE(requests.ReadyToExit(true));
}

// Cancelling the queue drops what waits, but not the close asked for: the
// program closes once the queue is idle, and the profiles that never ran
// make the status "not run".
TEST_F(RunRequestsTest, ACancelledQueueStillEndsInTheCloseAskedFor) {
  Clock::ScopedFixedTime at(start_);
  TRunRequests requests;
  ASSERT_EQ(requests.Mark(Parse("-runprofile Daily -exit"), list_, true).size(), 1);
  EXPECT_FALSE(requests.ReadyToExit(true));
  requests.Clear();
  EXPECT_TRUE(requests.ExitRequested());
  EXPECT_FALSE(requests.ReadyToExit(false));
  EXPECT_TRUE(requests.ReadyToExit(true));
  EXPECT_EQ(requests.ExitCode(), ProgramExitCodeNotRun);
}

// A close asked for on its own ("-exit") waits for the requests taken
// before it: those still due, and the queue they were handed to. The
// profiles handed over are known until their runs have ended. A close that
// cannot wait leaves the waiting ones out.
TEST_F(RunRequestsTest, AnExitOnItsOwnWaitsForTheRequestsTakenBefore) {
  Clock::ScopedFixedTime at(start_);
  TRunRequests requests;
  ASSERT_EQ(requests.Mark(Parse("-runprofile Daily -nopreview"), list_).size(), 1);
  EXPECT_FALSE(requests.ExitRequested());
  requests.RequestExit();
  EXPECT_FALSE(requests.ReadyToExit(true));
  {
    Clock::ScopedFixedTime later(start_.addMSecs(4001));
    ASSERT_EQ(requests.TakeDue(list_).size(), 1);
  }
  const QString daily = list_.FindProfile("Daily")->GUID;
  EXPECT_EQ(requests.HandedOver(), QSet<QString>{daily});
  EXPECT_FALSE(requests.ReadyToExit(false));
  requests.NoteRunEnded(daily, TRunOutcome::Succeeded);
  EXPECT_TRUE(requests.HandedOver().isEmpty());
  EXPECT_TRUE(requests.ReadyToExit(true));
  EXPECT_EQ(requests.ExitCode(), ProgramExitCodeSuccess);

  ASSERT_EQ(requests.Mark(Parse("-runprofile \"My Rizero\""), list_).size(), 1);
  requests.DropWaiting(list_);
  EXPECT_FALSE(requests.Waiting());
  Clock::ScopedFixedTime later(start_.addMSecs(10000));
  EXPECT_TRUE(requests.TakeDue(list_).isEmpty());
}

} // namespace
