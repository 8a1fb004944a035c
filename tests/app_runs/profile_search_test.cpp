// The profile search: which texts match, that each request starts from the
// whole tab, that a hidden bar only re-applies the tab's filter, and that
// the stored options are emptied.
#include "app/profile_groups.h"
#include "app/profile_list_model.h"
#include "app/profile_search.h"
#include "runs_test_support.h"
#include "store/option_records.h"
#include "store/settings_keys.h"

namespace {

class ProfileSearchTest : public RunsTestBase {
protected:
  ProfileSearchTest() : Search(Model, Options) {
    Search.BottomBarShown = [this] { return BarShown; };
    Search.ActiveTab = [this] { return Tab; };
    Search.ActiveGroupName = [this] { return Group; };
    Search.SelectionChanged = [this] { ++Changes; };
    Search.ShowAssociatedProfiles = [this](int T) {
      ++Filters;
      TProfileGroups::ShowAssociatedProfiles(Model, T, Group);
    };
  }
  QStringList Visible() {
    QStringList names;
    for (int row = 0; row < Model.NodeCount(); ++row)
      if (Model.IsNodeVisible(Model.Node(row)))
        names << Model.NodeData(Model.Node(row))->ProfileName();
    return names;
  }

  TProfileListModel Model;
  TGUIOptions Options = DefaultOptionRecords().GUI;
  TProfileSearch Search;
  bool BarShown = true;
  int Tab = 0;
  QString Group;
  int Changes = 0;
  int Filters = 0;
};

TEST_F(ProfileSearchTest, MatchesEachTextWithoutCase) {
  TProfileData *p = AddProfile("Holiday Photos", imEveryDays, 1);
  p->CopyMode = TCopyModes::_Synchronise;
  EXPECT_TRUE(ProfileMatchesSearch(*p, "photos"));
  EXPECT_TRUE(ProfileMatchesSearch(*p, "NEVER")) << "never run";
  EXPECT_TRUE(ProfileMatchesSearch(*p, "synch"));
  EXPECT_TRUE(ProfileMatchesSearch(*p, "dst-holiday"));
  EXPECT_TRUE(ProfileMatchesSearch(*p, "src-holiday"));
  EXPECT_FALSE(ProfileMatchesSearch(*p, "manually"));
  p->SetIntervalMode(imManual);
  EXPECT_TRUE(ProfileMatchesSearch(*p, "manually"));
  p->SetLastRun(DateTimeValue::EncodeDate(2024, 1, 2));
  EXPECT_FALSE(ProfileMatchesSearch(*p, "never"));
  EXPECT_FALSE(ProfileMatchesSearch(*p, ""));
  // A binned profile answers to its stored name (its GUID), not the shown
  // one (its folders no longer carry the name either).
  p->SetSourceDirectory(Dir.filePath("src-binned"));
  p->SetDestinationDirectory(Dir.filePath("dst-binned"));
  p->SetRecycleBin(true);
  EXPECT_FALSE(ProfileMatchesSearch(*p, "photos"));
  EXPECT_TRUE(ProfileMatchesSearch(*p, p->GUID.mid(1, 8)));
}

TEST_F(ProfileSearchTest, EachRequestStartsFromTheWholeTab) {
  AddProfile("Alpha");
  AddProfile("Beta");
  AddProfile("Gamma")->Group = "Work";
  Model.Refresh();
  Options.FSearchOptions = 3;
  Search.Search("a");
  EXPECT_EQ(Visible(), QStringList({"Alpha", "Beta", "Gamma"}));
  Search.Search("alp");
  EXPECT_EQ(Visible(), QStringList({"Alpha"}));
  EXPECT_EQ(Options.FSearchOptions, 0) << "the stored options are emptied";
  Search.Search("BET");
  EXPECT_EQ(Visible(), QStringList({"Beta"}));
  Search.Search("");
  EXPECT_EQ(Visible(), QStringList({"Alpha", "Beta", "Gamma"})) << "an empty box shows the tab";
  EXPECT_EQ(Search.LastSearchText(), "");

  Tab = 3;
  Group = "work";
  Search.Search("a");
  EXPECT_EQ(Visible(), QStringList({"Gamma"})) << "within the active tab";
  // A text no name, GUID or folder holds: the folders lie in a temporary
  // folder with random letters in its name, so a letter could match.
  Search.Search("#");
  EXPECT_EQ(Visible(), QStringList());

  const int filters = Filters, changes = Changes;
  BarShown = false;
  Tab = 0;
  Group.clear();
  Search.Search("beta");
  EXPECT_EQ(Filters, filters) << "a hidden bar searches nothing";
  EXPECT_EQ(Changes, changes);
  EXPECT_EQ(Search.LastSearchText(), "beta");
}

} // namespace
