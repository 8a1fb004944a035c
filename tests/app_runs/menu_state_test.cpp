// CheckMenu as a table of selections: what each command does with none, one
// or several profiles, the running one, the recycle-bin tab and the run and
// watch counts.
#include "app/menu_state.h"

#include <gtest/gtest.h>

namespace {

// Feeds hand-made selections to CheckMenu and compares the command states it returns, with no
// window or profile list behind them. One builds a healthy active profile and Input a selection
// around it, with nothing running or queued unless the test says so; each test then changes just
// the fields its case is about. Check compares nine commands with a row of the table, and commands
// outside the table are tested directly.
TMenuProfile One(const QString &Name, TIntervalModes Mode = imEveryHours,
                 TProfileNodeState State = psActive) {
  TMenuProfile p;
  p.Name = Name;
  p.IntervalMode = Mode;
  p.State = State;
  p.SourceFolderReady = true;
  p.DestinationFolderReady = true;
  return p;
}

// Selected and Profile are independent: a count of 1 with no profile is a valid input, and that is
// what a refresh looks like. The counts of 3 and 1 are there so that commands depending on them
// are not switched off by accident.
TMenuInput Input(int Selected, std::optional<TMenuProfile> Profile = {}, bool Refresh = false) {
  TMenuInput in;
  in.Refresh = Refresh;
  in.Selected = Selected;
  in.AnyVisible = true;
  in.Profile = std::move(Profile);
  in.ActiveProfileCount = 3;
  in.WatchCount = 1;
  return in;
}

struct Expect {
  // The rows below fill these by position, so a new or moved field means changing every row.
  // Folders stands for both the source and the destination command, so a case where the two differ
  // can't be written as a row.
  bool Start, Delete, Rename, Duplicate, Properties, Preview, Folders, Activate, Shortcut;
};

void Check(const TMenuState &S, const Expect &E, const char *What) {
  EXPECT_EQ(S.StartCopy, E.Start) << What;
  EXPECT_EQ(S.DeleteProfile, E.Delete) << What;
  EXPECT_EQ(S.RenameProfile, E.Rename) << What;
  EXPECT_EQ(S.DuplicateProfile, E.Duplicate) << What;
  EXPECT_EQ(S.Properties, E.Properties) << What;
  EXPECT_EQ(S.ShowPreview, E.Preview) << What;
  EXPECT_EQ(S.ShowSourceDir, E.Folders) << What;
  EXPECT_EQ(S.ShowDestinationDir, E.Folders) << What;
  EXPECT_EQ(S.ActivateDeactivate, E.Activate) << What;
  EXPECT_EQ(S.CreateDeleteShortCut, E.Shortcut) << What;
}

TEST(MenuStateTest, SelectionTable) {
  {
    TMenuInput in = Input(0, {}, true);
    Check(CheckMenu(in), {false, false, false, false, false, false, false, false, false}, "none");
  }
  {
    TMenuInput in = Input(1, One("A"));
    Check(CheckMenu(in), {true, true, true, true, true, true, true, true, true}, "one");
  }
  {
    // Several profiles: B holds whatever runs.
    TMenuInput in = Input(3, One("A"));
    // The same running profile as in the next case; only the count of 3 instead of 1 keeps start,
    // delete and activate enabled here.
    in.Running = "A";
    in.NoProfileRunning = false;
    Check(CheckMenu(in), {true, true, false, false, false, false, false, true, false}, "several");
  }
  {
    TMenuInput in = Input(1, One("A"));
    // Running equals the selected profile's name, which turns the whole row off. With "B" running
    // instead, Properties stays available.
    in.Running = "A";
    in.NoProfileRunning = false;
    Check(CheckMenu(in), {false, false, false, false, false, false, false, false, false},
          "the running one");
  }
  {
    TMenuInput in = Input(1, One("A"));
    in.Running = "B";
    in.NoProfileRunning = false;
    const TMenuState s = CheckMenu(in);
    EXPECT_TRUE(s.Properties);
    EXPECT_FALSE(s.ShowPreview) << "no preview while another runs";
  }
  {
    // Selected through the selection change: no profile given, still one.
    TMenuInput in = Input(1, {}, true);
    // Differs from the row for one given profile only in Folders: whether a folder is ready is
    // known from the profile, and none is given.
    Check(CheckMenu(in), {true, true, true, true, true, true, false, true, true}, "refresh");
  }
  {
    TMenuInput in = Input(1, One("A"));
    // With nothing visible, even a valid single selection can't be started.
    in.AnyVisible = false;
    EXPECT_FALSE(CheckMenu(in).StartCopy);
    EXPECT_FALSE(CheckMenu(in).RunAllInGroup);
  }
  {
    TMenuProfile p = One("A");
    p.SourceFolderReady = false;
    // Each folder command follows its own ready flag, so a missing source leaves the destination
    // command enabled.
    const TMenuState s = CheckMenu(Input(1, p));
    EXPECT_FALSE(s.ShowSourceDir);
    EXPECT_TRUE(s.ShowDestinationDir);
  }
}

TEST(MenuStateTest, RecycleBinTab) {
  TMenuInput in = Input(1, One("{GUID}"));
  in.RecycleBinTab = true;
  const TMenuState s = CheckMenu(in);
  // Of the nine commands only delete survives on this tab.
  Check(s, {false, true, false, false, false, false, false, false, false}, "bin");
  EXPECT_TRUE(s.DeleteFromBin);
  EXPECT_TRUE(s.Properties4);
  EXPECT_FALSE(s.RunAllInGroup);
  // Deleting from the bin takes several entries, its properties only one. With the tab flag
  // cleared and still two selected, the bin's delete goes off too.
  in.Selected = 2;
  EXPECT_TRUE(CheckMenu(in).DeleteFromBin);
  EXPECT_FALSE(CheckMenu(in).Properties4);
  in.RecycleBinTab = false;
  EXPECT_FALSE(CheckMenu(in).DeleteFromBin);
}

TEST(MenuStateTest, PauseResetAndCounts) {
  {
    const TMenuState s = CheckMenu(Input(1, One("A", imManual)));
    EXPECT_FALSE(s.PauseResume) << "a manual profile that does not run";
  }
  {
    TMenuInput in = Input(1, One("A", imManual));
    // The same manual profile as above; its name in Running is what makes the difference.
    in.Running = "A";
    EXPECT_TRUE(CheckMenu(in).PauseResume) << "the running manual profile pauses its copy";
  }
  {
    const TMenuState s = CheckMenu(Input(1, One("A", imEveryHours, psPaused)));
    EXPECT_TRUE(s.PauseResume);
    EXPECT_TRUE(s.PauseResumeShowsStart);
    // The same paused profile, but with the refresh flag set.
    EXPECT_FALSE(CheckMenu(Input(1, One("A", imEveryHours, psPaused), true)).PauseResume)
        << "only with a profile given";
  }
  {
    TMenuProfile p = One("A");
    p.HasError = true;
    EXPECT_TRUE(CheckMenu(Input(1, p)).ResetErrorFlag);
    EXPECT_FALSE(CheckMenu(Input(1, p, true)).ResetErrorFlag) << "never on a refresh";
  }
  {
    TMenuInput in = Input(2, One("A"));
    EXPECT_FALSE(CheckMenu(in).CancelProfile);
    // Cancelling needs more than a queue: the command stays off with one entry queued and comes on
    // once the selection is part of the run.
    in.QueueCount = 1;
    EXPECT_FALSE(CheckMenu(in).CancelProfile);
    in.SelectionInRun = true;
    EXPECT_TRUE(CheckMenu(in).CancelProfile);
  }
  {
    TMenuInput in = Input(0, {}, true);
    EXPECT_TRUE(CheckMenu(in).NewProfile);
    // A queued run alone is enough to block new profiles, even with nothing selected.
    in.QueueCount = 1;
    EXPECT_FALSE(CheckMenu(in).NewProfile);
    // Both counts go to zero together, so this shows the commands off for an empty program, not
    // which count each one follows.
    in.ActiveProfileCount = 0;
    in.WatchCount = 0;
    const TMenuState s = CheckMenu(in);
    EXPECT_FALSE(s.ExportProfiles);
    EXPECT_FALSE(s.ResetErrorFlagForAll);
    EXPECT_FALSE(s.PauseResumeAll);
    // An empty value is different from false: it means the command's state was not decided, while
    // one given profile yields a real true.
    EXPECT_FALSE(s.SelectAll.has_value()) << "set only with a profile given";
    EXPECT_EQ(CheckMenu(Input(1, One("A"))).SelectAll, std::optional<bool>(true));
  }
  {
    // Three answers by selection count: none disables the command, one asks for a look at the
    // logs, and two leave it as it was.
    EXPECT_EQ(CheckMenu(Input(0, {}, true)).DeleteLog, TDeleteLogCommand::Disable);
    EXPECT_EQ(CheckMenu(Input(1, One("A"))).DeleteLog, TDeleteLogCommand::CheckLogs);
    EXPECT_EQ(CheckMenu(Input(2, One("A"))).DeleteLog, TDeleteLogCommand::Unchanged);
  }
}

} // namespace
