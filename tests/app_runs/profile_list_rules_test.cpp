// The profile list's rules as tables: cell texts per state and mode, hints,
// the sort order, the tab filter, row colours, column 0's hit areas, the
// row-height rules, the in-list bar and the keys.
#include "app/profile_list_model.h"
#include "app/profile_list_rules.h"
#include "runs_test_support.h"
#include "shared/date_format.h"
#include "store/profile_tree_columns.h"

namespace {

// Checks the rules as plain function calls: a test adds profiles through the base fixture, sets
// their state, and compares what each rule function returns with a fixed expectation. The facts
// about the list as a whole (current profile, progress type, silent mode, time) travel in a
// TProfileListContext, so no widget is needed; only the proxy test builds a model. Results depend
// on the test clock, so it has to be set before a context is built. Within a test the same
// profiles are reused from case to case, so the order of the setter calls matters.
class ProfileListRulesTest : public RunsTestBase {
protected:
  // Without arguments this describes an idle list: no current profile and no progress display. Now
  // is copied at the call, so a context made before SetNow keeps the old time. SilentMode keeps
  // its default, and a test that needs it sets it on the returned copy.
  TProfileListContext Context(const TProfileData *Current = nullptr,
                              TProcessTypes Type = ptNoProgress) {
    TProfileListContext c;
    c.Current = Current;
    c.ProgressType = Type;
    c.Now = Now();
    return c;
  }
};

TEST_F(ProfileListRulesTest, NextRunColumnByStateAndMode) {
  TProfileData *p = AddProfile("Daily", imEveryHours, 2);
  const TDateTime tomorrow = DateTimeValue::EncodeDateTime(2024, 3, 6, 14, 30, 0);
  // Midnight needs its own case because DateTimeToStr leaves the time out at 00:00:00. The column
  // adds it back, and the last check of this test confirms that the formatter really omits it.
  const TDateTime midnight = DateTimeValue::EncodeDateTime(2024, 3, 6, 0, 0, 0);
  const TDateTime past = DateTimeValue::EncodeDateTime(2024, 3, 4, 8, 0, 0);
  // The rows also fix which rule wins. Manual mode shows its own text even while the profile runs,
  // whereas an interval profile shows the waiting text when running, preparing or stopped. A time
  // already passed is blank for an active profile but stays visible for a paused one.
  struct Case {
    TIntervalModes Mode;
    TProfileNodeState State;
    TDateTime Next;
    QString Expected;
  } cases[] = {
      {imEveryHours, psActive, tomorrow, DateTimeToStr(tomorrow)},
      {imEveryHours, psActive, midnight, DateTimeToStr(midnight) + " 00:00:00"},
      {imEveryHours, psActive, past, ""},
      {imEveryHours, psPaused, past, DateTimeToStr(past)},
      {imEveryHours, psRunning, tomorrow, "Please wait ..."},
      {imEveryHours, psPreparing, tomorrow, "Please wait ..."},
      {imEveryHours, psStopped, tomorrow, "Please wait ..."},
      {imManual, psActive, tomorrow, "Manually"},
      {imManual, psRunning, tomorrow, "Manually"},
      {imFilesChange, psActive, tomorrow, "When files change"},
      {imEveryHours, psInactive, tomorrow, "Deactivated"},
  };
  const QDateTime today = QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0));
  for (const Case &c : cases) {
    // All cases share one profile, so the state left by the previous case is cleared before the
    // mode and the next run are changed.
    p->SetProfileState(psActive);
    p->SetIntervalMode(c.Mode);
    // A next run in the past is one set before the clock moved on.
    SetNow(today.addDays(-2));
    // The clock stands at 3 March 09:00 here, so even the "past" value, 4 March 08:00, is still
    // ahead and is stored as given. Set on 5 March, it would be moved on by the setter and the
    // past cases would test nothing.
    p->SetNextRun(c.Next);
    SetNow(today);
    p->SetProfileState(c.State);
    EXPECT_EQ(ProfileCellText(*p, plcNextRun, Context()), c.Expected)
        << EnumToName(c.Mode).toStdString() << " " << EnumToName(c.State).toStdString();
  }
  EXPECT_FALSE(DateTimeToStr(midnight).contains("00:00:00")) << "the formatter omits midnight";
}

TEST_F(ProfileListRulesTest, NameColumnDuringRunsAndInTheRecycleBin) {
  TProfileData *p = AddProfile("Photos");
  TProfileData *other = AddProfile("Music");
  EXPECT_EQ(ProfileCellText(*p, plcProfileName, Context()), "Photos");

  p->SetProfileState(psRunning);
  EXPECT_EQ(ProfileCellText(*p, plcProfileName, Context(p)), "Photos");
  // The name is blanked only for in-list progress without silent mode. The same running profile
  // keeps its text with ptNoProgress above and with SilentMode below.
  EXPECT_EQ(ProfileCellText(*p, plcProfileName, Context(p, ptProgressInProfileList)), "")
      << "the bar paints the name";
  TProfileListContext silent = Context(p, ptProgressInProfileList);
  silent.SilentMode = true;
  EXPECT_EQ(ProfileCellText(*p, plcProfileName, silent), "Photos");
  // A preparing profile that is not the context's current one has an empty name cell even though
  // this context shows no progress. Pausing it brings the name back.
  other->SetProfileState(psPreparing);
  EXPECT_EQ(ProfileCellText(*other, plcProfileName, Context(p)), "");
  other->SetProfileState(psPaused);
  EXPECT_EQ(ProfileCellText(*other, plcProfileName, Context(p)), "Music");

  p->SetProfileState(psActive);
  // Binning makes ProfileName() return the GUID, while the cell goes on showing the old name and
  // the hint gives the GUID. Code that needs the visible name must therefore take the cell text,
  // not ProfileName().
  p->SetRecycleBin(true);
  EXPECT_EQ(ProfileCellText(*p, plcProfileName, Context()), "Photos");
  EXPECT_EQ(ProfileCellHint(*p, plcProfileName), p->GUID);
  EXPECT_EQ(p->ProfileName(), p->GUID);
}

TEST_F(ProfileListRulesTest, OtherColumnsAndHints) {
  TProfileData *p = AddProfile("Docs", imEveryMinutes, 5);
  p->Group = "Work";
  p->CopyMode = TCopyModes::_Mirroring;
  EXPECT_EQ(ProfileCellText(*p, plcLastRun, Context()), "Never");
  const TDateTime last = DateTimeValue::EncodeDateTime(2024, 3, 1, 10, 0, 0);
  p->SetLastRun(last);
  EXPECT_EQ(ProfileCellText(*p, plcLastRun, Context()), DateTimeToStr(last));
  EXPECT_EQ(ProfileCellText(*p, plcCopyMode, Context()), "Mirror copy");
  EXPECT_EQ(ProfileCellText(*p, plcSource, Context()), p->SourceDirectory());
  EXPECT_EQ(ProfileCellText(*p, plcGroup, Context()), "Work");
  EXPECT_EQ(ProfileCellText(*p, plcFavourite, Context()), "");

  // A path that is not absolute counts as invalid, and so does the empty destination below, whose
  // hint stays empty instead of repeating the error text.
  p->SetSourceDirectory("relative/path");
  EXPECT_EQ(ProfileCellText(*p, plcSource, Context()), "<invalid path>");
  p->SetDestinationDirectory("");
  EXPECT_EQ(ProfileCellText(*p, plcDestination, Context()), "<invalid path>");
  EXPECT_EQ(ProfileCellHint(*p, plcDestination), "");

  // No next run computed yet (setting one in the past moves it on).
  ASSERT_EQ(p->NextRun(), 0);
  EXPECT_EQ(ProfileCellHint(*p, plcNextRun), "Never");
  // The hint depends on the mode as well: a profile that waits for file changes gets the mode's
  // wording where the interval profile had "Never".
  p->SetIntervalMode(imFilesChange);
  EXPECT_EQ(ProfileCellHint(*p, plcNextRun), "When files change");
  EXPECT_EQ(ProfileCellHint(*p, plcFavourite), "");
}

TEST_F(ProfileListRulesTest, SortOrderByColumn) {
  TProfileData *a = AddProfile("alpha");
  TProfileData *b = AddProfile("Beta");
  // By character code "B" comes before "a", so a negative result here is possible only if case is
  // ignored.
  EXPECT_LT(CompareProfiles(*a, *b, plcProfileName), 0) << "without case";
  b->Favorite = true;
  EXPECT_GT(CompareProfiles(*a, *b, plcFavourite), 0) << "favourites first";
  // A manual profile shows "Manually" but sorts by its stored next run.
  a->SetNextRun(DateTimeValue::EncodeDate(2030, 1, 1));
  // Both profiles would show the same text in this column, yet 2030 against 2029 gives a positive
  // result, so the comparison uses the stored date and not the cell text.
  b->SetNextRun(DateTimeValue::EncodeDate(2029, 1, 1));
  EXPECT_GT(CompareProfiles(*a, *b, plcNextRun), 0);
  EXPECT_EQ(CompareProfiles(*a, *a, plcNextRun), 0);
  // A binned profile sorts by the name it shows, not by the GUID it is
  // stored under.
  b->SetRecycleBin(true);
  EXPECT_LT(CompareProfiles(*a, *b, plcProfileName), 0);
  EXPECT_GT(CompareProfiles(*b, *a, plcProfileName), 0);

  // Clicking another column than the sorted one starts ascending; clicking the sorted column again
  // flips its direction.
  EXPECT_EQ(HeaderClickDirection(2, 1, sdAscending), sdAscending);
  EXPECT_EQ(HeaderClickDirection(1, 1, sdAscending), sdDescending);
  EXPECT_EQ(HeaderClickDirection(1, 1, sdDescending), sdAscending);
}

// The list sorts as its header's mark says, in the recycle bin too: there
// by the names the binned profiles show, whatever the order they were
// binned in (and the GUIDs they are stored under).
TEST_F(ProfileListRulesTest, ProxySortsAndFiltersTheModel) {
  AddProfile("Charlie");
  AddProfile("alpha");
  TProfileData *bravo = AddProfile("Bravo");
  TProfileData *delta = AddProfile("delta");
  TProfileData *echo = AddProfile("Echo");
  TProfileData *able = AddProfile("Able");
  // Binned in this order, under GUIDs whose order is another again.
  const struct {
    TProfileData *Profile;
    const char *GUID;
  } binned[] = {
      {echo, "{00000001-0000-0000-0000-000000000000}"},
      {bravo, "{00000004-0000-0000-0000-000000000000}"},
      {delta, "{00000002-0000-0000-0000-000000000000}"},
      {able, "{00000003-0000-0000-0000-000000000000}"},
  };
  for (const auto &b : binned) {
    // The GUID is replaced before binning. Sorted by GUID the four would come as Echo, delta,
    // Able, Bravo, and by binning order as Echo, Bravo, delta, Able; neither matches the order by
    // name expected below.
    b.Profile->GUID = QString::fromLatin1(b.GUID);
    b.Profile->SetRecycleBin(true);
  }
  TProfileListModel model;
  model.Refresh();
  TProfileListProxy proxy;
  proxy.setSourceModel(&model);
  proxy.sort(plcProfileName, Qt::AscendingOrder);
  // Reads the rows through the proxy at each call, so the result reflects the sort and the filter
  // in force at that moment.
  auto names = [&] {
    QStringList out;
    for (int row = 0; row < proxy.rowCount(); ++row)
      out << proxy.index(row, plcProfileName).data().toString();
    return out;
  };
  EXPECT_EQ(names(), QStringList({"Able", "alpha", "Bravo", "Charlie", "delta", "Echo"}));
  proxy.sort(plcProfileName, Qt::DescendingOrder);
  EXPECT_EQ(names(), QStringList({"Echo", "delta", "Charlie", "Bravo", "alpha", "Able"}));
  proxy.sort(plcProfileName, Qt::AscendingOrder);
  // Node(0) is Charlie, the first profile added, whatever the proxy's sort order. Marking it in
  // the model is enough: the proxy goes from six rows to five without another sort or refresh.
  model.SetNodeFiltered(model.Node(0), true);
  EXPECT_EQ(proxy.rowCount(), 5);
  EXPECT_FALSE(names().contains("Charlie"));
}

TEST_F(ProfileListRulesTest, TabFilterAndSearchScope) {
  TProfileData *plain = AddProfile("Plain");
  TProfileData *fav = AddProfile("Fav");
  fav->Favorite = true;
  TProfileData *work = AddProfile("Work1");
  work->Group = "Work";
  TProfileData *binned = AddProfile("Binned");
  // This profile is a favourite and also belongs to the group, so it would qualify for tabs 1 and
  // 3. The table expects it on tab 2 alone, which shows that the bin overrides both.
  binned->Favorite = true;
  binned->Group = "work";
  binned->SetRecycleBin(true);
  TProfileData *quick = AddProfile("Quick");
  quick->IsQuickCopyProfile = true;
  struct Case {
    TProfileData *Profile;
    bool Tab0, Tab1, Tab2, User;
  } cases[] = {
      {plain, true, false, false, false},  {fav, true, true, false, false},
      {work, true, false, false, true},    {binned, false, false, true, false},
      {quick, false, false, false, false},
  };
  for (const Case &c : cases) {
    const char *name = c.Profile == quick ? "quick" : "profile";
    EXPECT_EQ(ProfileShownOnTab(*c.Profile, 0, ""), c.Tab0) << name;
    EXPECT_EQ(ProfileShownOnTab(*c.Profile, 1, ""), c.Tab1) << name;
    EXPECT_EQ(ProfileShownOnTab(*c.Profile, 2, ""), c.Tab2) << name;
    // The group is stored as "Work" and asked for as "WORK", so group names match without case.
    EXPECT_EQ(ProfileShownOnTab(*c.Profile, 3, "WORK"), c.User) << name;
  }
  EXPECT_FALSE(ProfileShownOnTab(*plain, 9, "")) << "no group name";
  EXPECT_TRUE(ProfileIsInTab(*binned, 1, "")) << "the search's tab ignores the bin";
  EXPECT_EQ(ActiveProfileCount(), 4);
}

TEST_F(ProfileListRulesTest, RowColours) {
  // Even is the background when the second argument of RowBackground is false. Mind the names:
  // psWaiting maps to Queued, while the Waiting background belongs to paused and preparing
  // profiles.
  struct Case {
    TProfileNodeState State;
    TRowBackground Even;
    TRowText Text;
  } cases[] = {
      {psRunning, TRowBackground::Running, TRowText::Black},
      {psError, TRowBackground::Error, TRowText::Black},
      {psPathInvalid, TRowBackground::Error, TRowText::Black},
      {psStopped, TRowBackground::Error, TRowText::Black},
      {psPaused, TRowBackground::Waiting, TRowText::Black},
      {psPreparing, TRowBackground::Waiting, TRowText::Black},
      {psWaiting, TRowBackground::Queued, TRowText::Black},
      {psInactive, TRowBackground::Inactive, TRowText::Inactive},
      {psActive, TRowBackground::Base, TRowText::Base},
      {psScheduled, TRowBackground::Base, TRowText::Base},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(RowBackground(c.State, false), c.Even) << EnumToName(c.State).toStdString();
    EXPECT_EQ(RowTextColour(c.State), c.Text) << EnumToName(c.State).toStdString();
  }
  // Striping replaces only the Base background; a row with a state colour such as Error keeps it
  // on alternate rows too.
  EXPECT_EQ(RowBackground(psActive, true), TRowBackground::Alternate);
  EXPECT_EQ(RowBackground(psError, true), TRowBackground::Error);
}

TEST_F(ProfileListRulesTest, ColumnZeroIconsAndHitAreas) {
  // The cell starts at y = 100, so a layout that ignored the cell's offset would fail the vertical
  // centre check.
  const QRect cell(0, 100, MinColumn0Width, 24);
  const TColumn0Layout full = Column0Layout(cell, 16, true, true);
  EXPECT_EQ(full.Switch.left(), 4);
  // QRect::right() is the last pixel inside the rectangle, so + 3 leaves a gap of two pixels. The
  // state icon follows the 16 pixel star with the same gap.
  EXPECT_EQ(full.Star.left(), full.Switch.right() + 3);
  EXPECT_EQ(full.State.left(), full.Star.left() + 16 + 2);
  EXPECT_LE(full.State.right(), cell.right()) << "the three icons fit the column";
  EXPECT_EQ(full.Switch.center().y(), cell.center().y());
  EXPECT_EQ(Column0HitTest(full, full.Switch.center()), TColumn0Hit::Switch);
  EXPECT_EQ(Column0HitTest(full, full.Star.center()), TColumn0Hit::Star);
  EXPECT_EQ(Column0HitTest(full, full.State.center()), TColumn0Hit::None);
  EXPECT_EQ(Column0HitTest(full, full.Switch.topLeft()), TColumn0Hit::None)
      << "four pixels in from the top";

  const TColumn0Layout noSwitch = Column0Layout(cell, 16, false, true);
  EXPECT_TRUE(noSwitch.Switch.isNull());
  EXPECT_EQ(Column0HitTest(noSwitch, noSwitch.Star.center()), TColumn0Hit::Star);
  const TColumn0Layout nothing = Column0Layout(cell, 0, false, false);
  EXPECT_TRUE(nothing.Star.isNull());
  EXPECT_TRUE(nothing.State.isNull());

  // The checks sit on both sides of each limit: 18 to 31 gives the small icon, 32 to 64 the big
  // one, and heights outside 18 to 64 none.
  EXPECT_EQ(StateIconSizeFor(17), TStateIconSize::None);
  EXPECT_EQ(StateIconSizeFor(18), TStateIconSize::Small);
  EXPECT_EQ(StateIconSizeFor(31), TStateIconSize::Small);
  EXPECT_EQ(StateIconSizeFor(32), TStateIconSize::Big);
  EXPECT_EQ(StateIconSizeFor(64), TStateIconSize::Big);
  EXPECT_EQ(StateIconSizeFor(65), TStateIconSize::None);
}

TEST_F(ProfileListRulesTest, RowHeights) {
  struct Case {
    int Height;
    bool Apply;
    int Stored;
  } cases[] = {{17, false, 24}, {18, true, 18},  {40, true, 40},
               {64, true, 64},  {65, false, 64}, {-3, false, 24}};
  for (const Case &c : cases) {
    // A height outside 18 to 64 is not applied, but a value to store still comes back: 24 for one
    // that is too small, including negative ones, and 64 for one that is too large.
    const TNodeHeightChange change = NodeHeightChange(c.Height);
    EXPECT_EQ(change.Apply, c.Apply) << c.Height;
    EXPECT_EQ(change.Stored, c.Stored) << c.Height;
  }
  TProfileData *p = AddProfile("Notes");
  EXPECT_EQ(RowHeightFor(*p, 20), 20);
  p->Description = "   ";
  EXPECT_EQ(RowHeightFor(*p, 20), 20) << "a blank description is none";
  p->Description = "daily photos";
  // With a real description the row takes the fixed description height instead of the 20 passed
  // in.
  EXPECT_EQ(RowHeightFor(*p, 20), DescriptionRowHeight);
}

TEST_F(ProfileListRulesTest, ProgressInTheList) {
  TProfileData *p = AddProfile("Big");
  TProfileData *other = AddProfile("Small");
  p->SetProfileState(psRunning);
  const TProfileListContext inList = Context(p, ptProgressInProfileList);
  // Zero is a real percentage and shows the bar; -1 means there is none yet.
  EXPECT_TRUE(ShowsListProgress(*p, inList, 0));
  EXPECT_FALSE(ShowsListProgress(*p, inList, -1));
  EXPECT_FALSE(ShowsListProgress(*other, inList, 40));
  EXPECT_FALSE(ShowsListProgress(*p, Context(p, ptProgressOnlyOnMainForm), 40));
  p->SetProfileState(psWaiting);
  EXPECT_TRUE(ShowsListProgress(*p, inList, 40));
  p->SetProfileState(psError);
  EXPECT_FALSE(ShowsListProgress(*p, inList, 40));

  EXPECT_EQ(ListProgressText("Big", 42), "Big (42%)");
  const QRect cell(10, 0, 202, 24);
  // The cell spans x = 10 to 211. One pixel of border on each side leaves 11 to 210, which is 200
  // pixels, so 50% covers 100 of them and ends at 110. At 0% the outline is still one pixel wide,
  // not empty.
  EXPECT_EQ(ListProgressOutline(cell, 50), QRect(QPoint(11, 1), QPoint(110, 22)));
  EXPECT_EQ(ListProgressOutline(cell, 100).right(), 210);
  EXPECT_EQ(ListProgressOutline(cell, 0).width(), 1);
}

// The running profile's name is painted by its bar once the run has a
// percentage; before that (the run prepares) the cell paints it as text, so
// the row is never nameless.
TEST_F(ProfileListRulesTest, TheRunningNameIsPaintedAsTextUntilTheBarPaintsIt) {
  TProfileData *p = AddProfile("Big");
  TProfileData *other = AddProfile("Small");
  struct Case {
    TProfileNodeState State;
    TProcessTypes Type;
    bool Silent;
    int Percent;
    const char *Painted;
  } cases[] = {
      {psPreparing, ptProgressInProfileList, false, -1, "Big"},
      {psRunning, ptProgressInProfileList, false, -1, "Big"},
      {psRunning, ptProgressInProfileList, false, 0, ""},
      {psRunning, ptProgressInProfileList, false, 57, ""},
      {psPaused, ptProgressInProfileList, false, 57, ""},
      {psRunning, ptProgressInProfileList, true, 57, "Big"},
      {psRunning, ptProgressOnlyOnMainForm, false, 57, "Big"},
      {psActive, ptProgressInProfileList, false, -1, "Big"},
  };
  for (const Case &c : cases) {
    p->SetProfileState(c.State);
    TProfileListContext context = Context(p, c.Type);
    context.SilentMode = c.Silent;
    // ProfileCellText alone would be empty for the current profile during in-list progress.
    // PaintedNameText fills in the name while Percent is -1 and yields to the bar from 0 on, also
    // when the run is paused.
    EXPECT_EQ(PaintedNameText(*p, context, c.Percent), c.Painted)
        << EnumToName(c.State).toStdString() << " " << EnumToName(c.Type).toStdString() << " "
        << c.Silent << " " << c.Percent;
  }
  // Another profile than the running one keeps its cell's text.
  other->SetProfileState(psPreparing);
  // The cell text of a preparing profile that is not current is already empty, and the fallback to
  // the name applies only to the current one, so nothing is painted here.
  EXPECT_EQ(PaintedNameText(*other, Context(p, ptProgressInProfileList), -1), "");
}

TEST_F(ProfileListRulesTest, Keys) {
  // Other stands for a further modifier besides Control. Either one blocks the plain keys, as does
  // Closing. Running and deleting accept several selected profiles, renaming needs exactly one,
  // and selecting all works with none selected.
  struct Case {
    int Key;
    bool Control, Other, Closing;
    int Selected;
    TListKeyAction Action;
  } cases[] = {
      {Qt::Key_A, true, false, false, 0, TListKeyAction::SelectAll},
      {Qt::Key_Return, false, false, false, 1, TListKeyAction::Run},
      {Qt::Key_Enter, false, false, false, 3, TListKeyAction::Run},
      {Qt::Key_Return, false, true, false, 1, TListKeyAction::None},
      {Qt::Key_Return, false, false, true, 1, TListKeyAction::None},
      {Qt::Key_Delete, false, false, false, 2, TListKeyAction::Delete},
      {Qt::Key_F2, false, false, false, 1, TListKeyAction::Rename},
      {Qt::Key_F2, false, false, false, 2, TListKeyAction::None},
      {Qt::Key_F2, false, false, false, 0, TListKeyAction::None},
      {Qt::Key_Delete, true, false, false, 1, TListKeyAction::None},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ListKeyAction(c.Key, c.Control, c.Other, c.Closing, c.Selected), c.Action)
        << c.Key << " " << c.Selected;
}

} // namespace
