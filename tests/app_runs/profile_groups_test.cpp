// The group rules on a plain list of tabs: loading (cut names, 50 tabs),
// adding without duplicates, renaming (subtitle only, profiles follow),
// deleting, moving tabs (stored order), drops on tabs, the markers and the
// filter; the import's silent add cleans what the settings file cannot hold.
#include "app/profile_groups.h"
#include "app/profile_list_model.h"
#include "runs_test_support.h"
#include "shared/ini_file.h"
#include "store/option_records.h"
#include "store/program_settings.h"
#include "store/settings_keys.h"

namespace {

// Stands in for the real tab bar with a plain list, so the group rules run without a window and a
// test can read or rearrange Tabs directly. Reading an index out of range gives a default tab;
// writing to one needs a valid index.
class TFakeTabBar : public IGroupTabBar {
public:
  struct Tab {
    QString Caption, SubTitle;
    bool Visible = true;
    int Image = -1;
  };
  QList<Tab> Tabs;
  int Active = -1;

  int TabCount() const override { return Tabs.size(); }
  QString TabCaption(int I) const override { return Tabs.value(I).Caption; }
  QString TabSubTitle(int I) const override { return Tabs.value(I).SubTitle; }
  bool TabVisible(int I) const override { return Tabs.value(I).Visible; }
  void SetTabVisible(int I, bool V) override { Tabs[I].Visible = V; }
  int TabIndex() const override { return Active; }
  // An index out of range is ignored and the active tab stays.
  void SetTabIndex(int I) override {
    if (I >= 0 && I < Tabs.size())
      Active = I;
  }
  void AddTab(const QString &Caption, const QString &SubTitle, bool Activate,
              TGroupTabKind) override {
    Tabs.append({Caption, SubTitle});
    // The first tab becomes active even when not asked for, so a bar with tabs has an active one.
    if (Activate || Active < 0)
      Active = Tabs.size() - 1;
  }
  void DeleteTab(int I) override {
    Tabs.removeAt(I);
    // The active index is pulled back when it would point past the end, and becomes -1 when no tab
    // is left. Otherwise it keeps its number, so after deleting a tab before it, it points to the
    // next one.
    if (Active >= Tabs.size())
      Active = Tabs.size() - 1;
  }
  void RemoveAllTabs() override {
    Tabs.clear();
    Active = -1;
  }
  void UpdateTab(int I, const QString &C, const QString &S) override {
    Tabs[I].Caption = C;
    Tabs[I].SubTitle = S;
  }
  void SetTabImageIndex(int I, int Image) override { Tabs[I].Image = Image; }
  int TabImageIndex(int I) const override { return Tabs.value(I).Image; }
  QStringList Captions() const {
    QStringList out;
    for (const Tab &t : Tabs)
      out << t.Caption;
    return out;
  }
};

class ProfileGroupsTest : public RunsTestBase {
protected:
  // Sets up the fixed tabs: 0 for all profiles, 1 for the favourites and 2 for the recycle bin.
  // The first group therefore has index 3 throughout these tests.
  ProfileGroupsTest() : Groups(Bar, GUIOptions) { Groups.SetUpGroupTabs(); }
  // Replaces the stored groups and gives each an empty subtitle. The bar does not change until
  // LoadGroups is called.
  void Store(const QStringList &Names) {
    GUIOptions.FProfileGroups = Names;
    GUIOptions.FProfileGroupData.clear();
    for (const QString &n : Names)
      GUIOptions.FProfileGroupData.insert(n, QString());
  }

  // Declared before Groups, which is constructed with it.
  TFakeTabBar Bar;
  TProfileGroups Groups;
  // Saves the options and sets the defaults before the constructor body runs, so no test inherits
  // another's groups.
  const TRestoreScope<TGUIOptions> Saved{GUIOptions, DefaultOptionRecords().GUI};
  const TRestoreScope<TProfileListOptions> SavedList{ProfileListOptions};
};

TEST_F(ProfileGroupsTest, LoadCutsLongNamesAndStopsAtFifty) {
  const QString longName = QString(120, 'x');
  TProfileData *p = AddProfile("P");
  p->Group = longName;
  QStringList names = {longName, "  ", "Home", "home"};
  // Of the 64 names the first 50 count: the long one, the blank one, Home, home and G0 to G45. The
  // limit is on entries read, so the blank and the duplicate use up places without giving a tab.
  for (int i = 0; i < 60; ++i)
    names << QStringLiteral("G%1").arg(i);
  Store(names);
  // The subtitle is stored under the uncut name and must still reach the tab with the cut one.
  GUIOptions.FProfileGroupData.insert(longName, "long one");
  Groups.LoadGroups();
  EXPECT_EQ(Bar.TabCount(), 3 + 1 + 1 + 46) << "first 50 entries, blank and duplicate skipped";
  EXPECT_EQ(Bar.TabCaption(3), QString(100, 'x'));
  EXPECT_EQ(Bar.TabSubTitle(3), "long one");
  EXPECT_EQ(p->Group, QString(100, 'x')) << "the profile follows the cut name";
  EXPECT_EQ(GUIOptions.FProfileGroups.front(), QString(100, 'x'));
  EXPECT_EQ(Bar.TabCaption(4), "Home");

  // Loading again replaces the user tabs.
  Groups.LoadGroups();
  // 51 again: the fixed tabs stay and the groups are not added a second time.
  EXPECT_EQ(Bar.TabCount(), 51);
}

TEST_F(ProfileGroupsTest, AddRefusesDuplicatesAndInvalidNames) {
  Store({"work"});
  Groups.LoadGroups();
  int shown = 0;
  // Plays the dialogue: it changes both texts through the references, and returning false means
  // cancelled.
  Groups.Hooks.EditGroup = [&](QString &Name, QString &SubTitle) {
    ++shown;
    EXPECT_TRUE(Name.isEmpty()) << "an add starts empty";
    Name = "  Work ";
    SubTitle = "daily";
    return true;
  };
  // With false as the last argument the hook is asked. "  Work " is trimmed and compared without
  // regard to case, so it meets "work" and is refused.
  EXPECT_EQ(Groups.AddGroup("", "", false), "");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Bar.TabCount(), 4) << "'Work' when 'work' exists adds nothing";

  Groups.Hooks.EditGroup = [](QString &Name, QString &SubTitle) {
    Name = "Home";
    SubTitle = " evenings ";
    return true;
  };
  EXPECT_EQ(Groups.AddGroup("", "", false), "Home");
  EXPECT_EQ(Bar.TabCaption(4), "Home");
  EXPECT_EQ(Bar.TabIndex(), 4) << "a new tab is activated";
  EXPECT_EQ(GUIOptions.FProfileGroups, QStringList({"work", "Home"}));
  // The subtitle is trimmed too.
  EXPECT_EQ(GUIOptions.FProfileGroupData.value("Home"), "evenings");

  Groups.Hooks.EditGroup = [](QString &Name, QString &) {
    Name = "A|B";
    return true;
  };
  EXPECT_EQ(Groups.AddGroup("", "", false), "") << "the dialogue refuses it; nothing is stored";
  Groups.Hooks.EditGroup = [](QString &, QString &) { return false; };
  EXPECT_EQ(Groups.AddGroup("", "", false), "") << "cancelled";
  EXPECT_EQ(Bar.TabCount(), 5);

  // The import adds silently and cleans the name.
  EXPECT_EQ(Groups.AddGroup("[A|B=C\nD", "x\ny", true), "A-B-C D");
  // In "[A|B=C\nD" the bracket goes, "|" and "=" become "-" and the line break becomes a space.
  // The subtitle is stored under this cleaned name.
  EXPECT_EQ(GUIOptions.FProfileGroupData.value("A-B-C D"), "x y");
  EXPECT_EQ(Bar.TabIndex(), 4) << "a silent add activates nothing";
  // Nothing is left of this name after cleaning, so no group is added.
  EXPECT_EQ(Groups.AddGroup(";;", "", true), "");
}

TEST_F(ProfileGroupsTest, RenameChangesProfilesOnlyWhenTheNameChanges) {
  Store({"Work", "Home"});
  GUIOptions.FProfileGroupData["Work"] = "old";
  Groups.LoadGroups();
  TProfileData *a = AddProfile("A");
  // Written differently from the group on purpose: profiles belong to a group without regard to
  // case.
  a->Group = "WORK";
  TProfileData *b = AddProfile("B");
  b->Group = "Home";
  // RenameGroup works on the active tab, which is Work here.
  Bar.SetTabIndex(3);
  int repaints = 0;
  Groups.Hooks.RepaintList = [&] { ++repaints; };
  Groups.Hooks.EditGroup = [](QString &Name, QString &SubTitle) {
    EXPECT_EQ(Name, "Work");
    EXPECT_EQ(SubTitle, "old");
    return true;
  };
  EXPECT_EQ(Groups.RenameGroup("", "", false), "") << "nothing changed";

  Groups.Hooks.EditGroup = [](QString &, QString &SubTitle) {
    SubTitle = "new";
    return true;
  };
  // A changed subtitle is enough for the group's name to be returned; the call before, with
  // nothing changed, gave an empty text.
  EXPECT_EQ(Groups.RenameGroup("", "", false), "Work");
  EXPECT_EQ(a->Group, "WORK") << "a subtitle-only rename keeps the profiles' groups";
  EXPECT_EQ(Bar.TabSubTitle(3), "new");
  EXPECT_EQ(repaints, 0);

  Groups.Hooks.EditGroup = [](QString &Name, QString &) {
    Name = "Office";
    return true;
  };
  EXPECT_EQ(Groups.RenameGroup("", "", false), "Office");
  // The profile moved along although it had "WORK". Had case mattered, it would have been left in
  // a group that no longer exists.
  EXPECT_EQ(a->Group, "Office");
  EXPECT_EQ(b->Group, "Home");
  EXPECT_EQ(GUIOptions.FProfileGroups, QStringList({"Office", "Home"}));
  // The subtitle moves to the new name's key and the old key goes.
  EXPECT_FALSE(GUIOptions.FProfileGroupData.contains("Work"));
  EXPECT_EQ(GUIOptions.FProfileGroupData.value("Office"), "new");
  EXPECT_EQ(repaints, 1);

  Groups.Hooks.EditGroup = [](QString &Name, QString &) {
    // The active tab is now Office, so "home" meets the other group, Home, and is refused despite
    // the different case.
    Name = "home";
    return true;
  };
  EXPECT_EQ(Groups.RenameGroup("", "", false), "") << "another group's name";
  Bar.SetTabIndex(1);
  EXPECT_EQ(Groups.RenameGroup("", "", false), "") << "a fixed tab is never renamed";
}

TEST_F(ProfileGroupsTest, DeleteAndMove) {
  Store({"A", "B", "C"});
  Groups.LoadGroups();
  TProfileData *p = AddProfile("P");
  // In lower case, so the deletion below must find the profile of group "B" without regard to
  // case.
  p->Group = "b";
  bool answer = false;
  QString asked;
  Groups.Hooks.ConfirmDelete = [&](const QString &Name) {
    asked = Name;
    return answer;
  };
  Bar.SetTabIndex(3);
  // The group is chosen by the index passed, B at 4, and not by the active tab, which is A at 3.
  EXPECT_FALSE(Groups.DeleteGroup(4)) << "declined";
  EXPECT_EQ(asked, "B");
  EXPECT_EQ(p->Group, "b");
  answer = true;
  EXPECT_FALSE(Groups.DeleteGroup(1)) << "fixed tabs are never deleted";
  EXPECT_TRUE(Groups.DeleteGroup(4)) << "closing B while A is active";
  // The profile outlives its group and is left without one.
  EXPECT_EQ(p->Group, "");
  EXPECT_EQ(GUIOptions.FProfileGroups, QStringList({"A", "C"}));
  Bar.DeleteTab(4);

  // The bar moved C in front of A: the stored order follows.
  Store({"A", "B", "C"});
  Groups.LoadGroups();
  // The bar changes first and TabMoved is told afterwards, so the new order can be read from the
  // tabs: C at 3, A at 4, B at 5.
  Bar.Tabs.move(5, 3);
  Groups.TabMoved(5, 3);
  EXPECT_EQ(GUIOptions.FProfileGroups, QStringList({"C", "A", "B"}));
  EXPECT_EQ(GUIOptions.FProfileGroupIndex, 3);
  EXPECT_EQ(Groups.GroupNameByTabIndex(4), "A");
  Groups.TabMoved(-1, 6);
  EXPECT_EQ(GUIOptions.FProfileGroups, QStringList({"C", "A", "B"}))
      << "an added tab moves nothing";
}

TEST_F(ProfileGroupsTest, DropsMarkersAndFilter) {
  Store({"Work"});
  Groups.LoadGroups();
  TProfileData *a = AddProfile("A");
  a->Group = "Home";
  TProfileData *b = AddProfile("B");
  TProfileData *binned = AddProfile("C");
  binned->SetRecycleBin(true);

  // The drop succeeds as a whole even though one of the three, the binned profile, is passed over.
  EXPECT_TRUE(Groups.DropProfilesOnTab(3, {a, b, binned}));
  EXPECT_EQ(a->Group, "Work");
  EXPECT_EQ(binned->Group, "") << "the recycle bin stays as it is";
  EXPECT_TRUE(Groups.DropProfilesOnTab(1, {a}));
  EXPECT_TRUE(a->Favorite);
  EXPECT_EQ(a->Group, "Work") << "a favourite keeps its group";
  EXPECT_FALSE(Groups.DropProfilesOnTab(2, {a, b})) << "the bin tab takes nothing";
  EXPECT_TRUE(Groups.DropProfilesOnTab(0, {a}));
  // Tab 0 takes the profile out of its group. It remains a favourite, as the count for tab 1 shows
  // below.
  EXPECT_EQ(a->Group, "");

  // This count includes the binned profile, while the filter for tab 0 at the end shows just A and
  // B.
  EXPECT_EQ(Groups.GroupProfileCount(0), 3);
  EXPECT_EQ(Groups.GroupProfileCount(1), 1);
  EXPECT_EQ(Groups.GroupProfileCount(2), 1);
  EXPECT_EQ(Groups.GroupProfileCount(3), 1);

  b->SetProfileState(psError);
  Groups.CheckAllGroupsHaveProfilesWithError();
  // The marker's image is the state's number less one, and -1 means no marker. B is in Work, so
  // tabs 0 and 3 are marked; it is no favourite, so tab 1 is not.
  EXPECT_EQ(Bar.TabImageIndex(0), int(psError) - 1);
  EXPECT_EQ(Bar.TabImageIndex(3), int(psError) - 1);
  EXPECT_EQ(Bar.TabImageIndex(1), -1);
  b->SetProfileState(psActive);
  Groups.CheckAllGroupsHaveProfilesWithError();
  EXPECT_EQ(Bar.TabImageIndex(3), -1);
  // A state that gives no marker.
  EXPECT_EQ(GroupMarkerImageIndex(psScheduled), -1);

  TProfileListModel model;
  model.Refresh();
  auto visible = [&] {
    QStringList names;
    // The filter hides nodes without removing them, so every row is visited and asked whether it
    // is visible.
    for (int row = 0; row < model.NodeCount(); ++row)
      if (model.IsNodeVisible(model.Node(row)))
        names << model.NodeData(model.Node(row))->ProfileName();
    return names;
  };
  TProfileGroups::ShowAssociatedProfiles(model, 3, "work");
  EXPECT_EQ(visible(), QStringList({"B"}));
  TProfileGroups::ShowAssociatedProfiles(model, 2, "");
  // In the bin the profile goes by its GUID.
  EXPECT_EQ(visible(), QStringList({binned->GUID}));
  TProfileGroups::ShowAssociatedProfiles(model, 0, "");
  EXPECT_EQ(visible(), QStringList({"A", "B"}));
}

TEST_F(ProfileGroupsTest, FixedTabsAndStoredTab) {
  ProfileListOptions.FFavouritesEnabled = true;
  // Favourites are enabled but their tab is not to be shown, so the tab has to be hidden on this
  // option alone.
  ProfileListOptions.FFavouritesShowTab = false;
  ProfileListOptions.FRecycleBinEnabled = true;
  Store({"Work"});
  Groups.LoadGroups();
  GUIOptions.FProfileGroupIndex = 1;
  // Must come before SelectStoredTab, which falls back to tab 0 when the stored tab is hidden.
  Groups.ApplyFixedTabs();
  Groups.SelectStoredTab();
  EXPECT_FALSE(Bar.TabVisible(1));
  EXPECT_TRUE(Bar.TabVisible(2));
  EXPECT_EQ(Bar.TabIndex(), 0) << "a hidden stored tab gives tab 0";
  GUIOptions.FProfileGroupIndex = 3;
  Groups.SelectStoredTab();
  EXPECT_EQ(Bar.TabIndex(), 3);
  // Stores the active tab's index for the next start.
  Groups.TabClicked();
  EXPECT_EQ(GUIOptions.FProfileGroupIndex, 3);
}

TEST_F(ProfileGroupsTest, SubtitlesInTheSettingsFile) {
  const QString file = StartUpState().SettingsFolder + "settings.dat";
  {
    TMemIniFile ini(file);
    ini.WriteString("profilegroupsubs", "Gone", "old");
    // On disk Work has a subtitle, in memory it has none, so the save has to remove this key as
    // well as that of the unknown group.
    ini.WriteString("profilegroupsubs", "Work", "daily");
    ini.UpdateFile();
  }
  Store({"Work", "Home"});
  GUIOptions.FProfileGroupData["Home"] = "evenings";
  ASSERT_TRUE(TSettingsSave::GUISettings());
  {
    TMemIniFile ini(file);
    EXPECT_EQ(ini.ReadSection("profilegroupsubs"), QStringList({"Home"}))
        << "keys of no group go, empty subtitles are not written";
    EXPECT_EQ(ini.ReadString("profilegroupsubs", "Home", ""), "evenings");
    // A key that belongs to no group. The first save would have removed it; the second runs
    // without groups and has to leave the whole section alone.
    ini.WriteString("profilegroupsubs", "Kept", "x");
    ini.UpdateFile();
  }
  Store({});
  ASSERT_TRUE(TSettingsSave::GUISettings());
  TMemIniFile ini(file);
  EXPECT_EQ(ini.ReadSection("profilegroupsubs"), QStringList({"Home", "Kept"}))
      << "without groups the section stays";
}

} // namespace
