// The next-run label and tray hint, chosen from a copy of the profiles'
// fields taken on the main thread.
#include "runs_test_support.h"

namespace {

class NextRunLabelTest : public RunsTestBase {
protected:
  // Each test adds watches to this list itself; a profile in the profile list alone is unknown to
  // it.
  TProfileWatchList Watches{Queue};
};

TEST_F(NextRunLabelTest, NoWatchesGiveAnEmptyLabel) {
  // The run lies 0.1 day, or 2.4 hours, ahead, but no watch is added, so the snapshot has nothing
  // to offer.
  AddProfile("Hourly", imEveryHours, 1)->SetNextRun(Now() + 0.1);
  const QString label = NextRunLabel(ChooseNextRun(Watches.NextRunSnapshot()), {});
  EXPECT_EQ(label, QString());
  EXPECT_EQ(NextRunTrayHint(label), "Kovra Rizero");
}

TEST_F(NextRunLabelTest, TheEarliestActiveScheduledProfileIsNamed) {
  TProfileData *noon = AddProfile("Noon", imEveryHours, 1);
  noon->SetNextRun(DateTimeValue::EncodeDateTime(2024, 3, 5, 12, 0));
  TProfileData *ten = AddProfile("Ten", imEveryHours, 1);
  ten->SetNextRun(DateTimeValue::EncodeDateTime(2024, 3, 5, 10, 0));
  // Ten and Tie share 10:00, and the one added first has to win.
  TProfileData *tie = AddProfile("Tie", imEveryHours, 1);
  tie->SetNextRun(DateTimeValue::EncodeDateTime(2024, 3, 5, 10, 0));
  // Paused (9:30), Off (9:10) and Changes (9:05) all lie before 10:00, so each would take the
  // label if its exclusion failed.
  TProfileData *paused = AddProfile("Paused", imEveryHours, 1);
  paused->SetNextRun(DateTimeValue::EncodeDateTime(2024, 3, 5, 9, 30));
  TProfileData *off = AddProfile("Off", imEveryHours, 1);
  off->SetNextRun(DateTimeValue::EncodeDateTime(2024, 3, 5, 9, 10));
  AddProfile("Changes", imFilesChange, 1)
      ->SetNextRun(DateTimeValue::EncodeDateTime(2024, 3, 5, 9, 5));
  AddProfile("Manual")->SetNextRunInTheNextFewSeconds(0);
  ProfileList().ForEachProfile([&](TProfileData *p) { return Watches.AddProfileWatch(p); });
  Watches.profilePauseResumeProfileWatch(true, "Paused", true, false);
  // Off goes inactive after its watch was added, so the test does not rest on its being refused at
  // the adding.
  off->SetProfileState(psInactive);

  const TNextRunChoice choice = ChooseNextRun(Watches.NextRunSnapshot());
  EXPECT_EQ(choice.Name, "Ten");
  const QString label = NextRunLabel(choice, {});
  EXPECT_EQ(label, "Next scheduled run: \"Ten\" - 2024-03-05 - 10:00:00");
  EXPECT_EQ(NextRunTrayHint(label), "Kovra Rizero\n" + label);
}

TEST_F(NextRunLabelTest, OnlyManualAndChangeProfilesGiveAnEmptyLabel) {
  // Even a manual profile that carries a next-run time must not count as scheduled.
  AddProfile("Manual")->SetNextRunInTheNextFewSeconds(0);
  AddProfile("Changes", imFilesChange, 1);
  ProfileList().ForEachProfile([&](TProfileData *p) { return Watches.AddProfileWatch(p); });
  EXPECT_FALSE(ChooseNextRun(Watches.NextRunSnapshot()).Found());
}

TEST(NextRunLabel, ALongNameIsCutUntilItFitsThenByFourMore) {
  TNextRunChoice choice{QStringLiteral("A very long profile name"),
                        DateTimeValue::EncodeDateTime(2024, 3, 5, 10, 0)};
  const QString fixed = "Next scheduled run: \"\" - 2024-03-05 - 10:00:00";
  // Room for ten characters of the name.
  auto fits = [&](const QString &Text) { return Text.size() <= fixed.size() + 10; };
  // The fixed text has 46 characters, so 56 may be used. Ten characters of the name fit, "A very
  // lon"; four fewer leave "A very", and the four of " ..." bring it back to ten.
  EXPECT_EQ(NextRunLabel(choice, fits),
            "Next scheduled run: \"A very ...\" - 2024-03-05 - 10:00:00");
  auto roomy = [](const QString &) { return true; };
  EXPECT_EQ(NextRunLabel(choice, roomy),
            "Next scheduled run: \"A very long profile name\" - 2024-03-05 - 10:00:00");
}

} // namespace
