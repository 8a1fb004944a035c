// The apply steps and the window-layout save through recording fakes of the
// hooks that the main program installs.
#include "settings_fixture.h"

#include "shared/ini_file.h"

namespace {

// Installs fakes in the settings hooks and checks what the apply and save calls do with them. The
// window and service fakes append each hook call to a list, so a test can compare order, number
// and arguments. A test fills the hooks it needs, loads a small settings file, calls the core or
// save functions, then looks at the lists and at the file read back from disk. The fakes are
// locals of the test body and the hooks hold bare pointers to them, so they must outlive the calls
// under test.
class RecordingWindow : public TMainWindowSettingsTarget, public TMainWindowLayoutSource {
public:
  QStringList Calls;
  // Starts as true so that a save goes on to the form positions and the list layout; a test sets
  // it to false to play a window that has not been painted yet.
  bool FirstPaint = true;

  void ApplySettingsToMainWindow() override { Calls << "apply"; }
  void TranslateMainWindow() override { Calls << "translate"; }
  void ApplyGUISettings() override { Calls << "gui"; }
  bool FirstPaintDone() const override { return FirstPaint; }
  void SaveFormPositions(TMemIniFile &IniF) override {
    Calls << "forms";
    // Written into the ini object the save hands over, so finding 800 in the file later shows that
    // this object is the one stored.
    IniF.WriteInteger("form", "width", 800);
  }
  void CaptureProfileListLayout(TGUIOptions &Options) override {
    Calls << "capture";
    // These values differ from the defaults on purpose: the sorted column is 3 instead of 1, and
    // the last-run column, index 2, moves to position 1.
    Options.ProfileListSortedColumn = 3;
    Options.ProfileListSortedColumnDirection = sdDescending;
    Options.ProfileListColumnWidths = {99, 20, 10, 10, 10, 20, 20, 10};
    Options.ProfileListColumnPositions = {0, 2, 1, 3, 4, 5, 6, 7};
    Options.FProfilesSected = {4, 1};
  }
};

// One object serves three hooks. It keeps lists rather than flags, so a second start or clean-up
// would show up as an extra entry.
class RecordingServices : public TRunLogCleanUp,
                          public TUpdateCheckerStarter,
                          public TSettingsSaveStatus {
public:
  QList<int> CleanUps;
  QList<TUpdateCheckerStart> Starts;
  QList<TSettingsSaveStep> Saves;
  void DeleteRunLogsOlderThan(int Days) override { CleanUps << Days; }
  void StartUpdateChecker(const TUpdateCheckerStart &Start) override { Starts << Start; }
  void SettingsSaving(TSettingsSaveStep Step) override { Saves << Step; }
};

} // namespace

TEST_F(SettingsTest, FirstApplyTranslatesStartsCheckerAndCleansLogs) {
  RecordingWindow window;
  RecordingServices services;
  SettingsHooks() = {&window, &window, &services, &services, &services};
  LoadSettingsLines("savelogsfordays=14\r\nautoupdaterenabled=1\r\nautoupdatercheckinterval=3\r\n"
                    "silentupdate=1\r\nformatsettingsdefault=dtfISO\r\n");
  // The fixture's SetUp resets the first-apply state, so this call counts as the first: it
  // translates, cleans the logs and starts the checker. The calls after it add just "apply" or
  // "gui".
  TSettingsCore::ApplySettings();
  TSettingsCore::ApplySettings();
  TSettingsCore::Apply();
  TSettingsCore::ApplyGUISettings();
  EXPECT_EQ(window.Calls, QStringList({"translate", "apply", "apply", "apply", "gui"}));
  EXPECT_EQ(services.CleanUps, QList<int>({14}));
  ASSERT_EQ(services.Starts.size(), 1);
  // The file gives the interval in days and the checker gets seconds: 3 days become 259200.
  EXPECT_EQ(services.Starts[0].IntervalSeconds, 3 * 86400);
  EXPECT_TRUE(services.Starts[0].Silent);
  // An exact match works because the fixture holds the clock at a fixed time.
  EXPECT_DOUBLE_EQ(services.Starts[0].NextCheck, Clock::Now());
}

TEST_F(SettingsTest, FirstApplyKeepsLogsForZeroDaysAndNoCheckerWhenOff) {
  RecordingServices services;
  SettingsHooks().RunLogCleanUp = &services;
  SettingsHooks().UpdateChecker = &services;
  // Zero days means keeping the logs, not deleting them all. The updater key is left out, so its
  // default decides that no checker starts.
  LoadSettingsLines("savelogsfordays=0\r\n");
  TSettingsCore::ApplySettings();
  EXPECT_TRUE(services.CleanUps.isEmpty());
  EXPECT_TRUE(services.Starts.isEmpty());
}

TEST_F(SettingsTest, GuiSaveWritesLayoutAfterFirstPaintAndDropsVanishedSubtitles) {
  RecordingWindow window;
  RecordingServices services;
  SettingsHooks().Layout = &window;
  SettingsHooks().SaveStatus = &services;
  WriteSettings("[settings]\r\nprofilegroups=A|B\r\nlastselectedprofiles=9\r\n"
                "[profilegroupsubs]\r\nA=first\r\nB=second\r\n");
  LoadAllSettings();
  // The index counts from zero, so 1 removes B. Its subtitle lives in a separate map and is
  // removed by its own call.
  GUIOptions.ProfileGroupDeleteItem(1);
  GUIOptions.FProfileGroupData.remove("B");

  // Before the first paint the save must leave the layout alone: no column section appears and the
  // old selection "9" stays, while the group changes are still written.
  window.FirstPaint = false;
  ASSERT_TRUE(TSettingsSave::GUISettings());
  EXPECT_EQ(window.Calls, QStringList());
  {
    TMemIniFile saved(SettingsFilePath(), true);
    EXPECT_EQ(saved.ReadString("settings", "profilegroups", ""), "A");
    // B's subtitle was already in the file, so the save has to delete the old line, not just skip
    // writing it.
    EXPECT_EQ(saved.ReadSection("profilegroupsubs"), QStringList({"A"}));
    EXPECT_EQ(saved.ReadString("settings", "lastselectedprofiles", ""), "9");
    EXPECT_FALSE(saved.SectionExists("profilelistcolums"));
  }

  window.FirstPaint = true;
  ASSERT_TRUE(TSettingsSave::GUISettings());
  EXPECT_EQ(window.Calls, QStringList({"forms", "capture"}));
  TMemIniFile saved(SettingsFilePath(), true);
  EXPECT_EQ(saved.ReadString("form", "width", ""), "800");
  EXPECT_EQ(saved.ReadString("profilelistcolums", "colsorted", ""), "3");
  EXPECT_EQ(saved.ReadString("profilelistcolums", "colsorteddirection", ""), "sdDescending");
  // The capture gave this column a width of 99, yet no key is written for it.
  EXPECT_FALSE(saved.ValueExists("profilelistcolums", "colfavourite"));
  EXPECT_EQ(saved.ReadString("profilelistcolums", "colprofilename", ""), "20");
  EXPECT_EQ(saved.ReadString("profilelistcolumspositions", "collastrun", ""), "1");
  EXPECT_EQ(saved.ReadString("settings", "lastselectedprofiles", ""), "4|1");
  // Both saves report their step, including the one before the first paint.
  EXPECT_EQ(services.Saves, QList<TSettingsSaveStep>(
                                {TSettingsSaveStep::GUISettings, TSettingsSaveStep::GUISettings}));

  // Back to defaults first, so the values checked below can come only from the file and not from
  // memory.
  OptionRecords = DefaultOptionRecords();
  LoadAllSettings();
  EXPECT_EQ(GUIOptions.ProfileListColumnPositions[plcLastRun], 1);
  // With no key stored, the width comes back as 0 and not as the captured 99.
  EXPECT_EQ(GUIOptions.ProfileListColumnWidths[plcFavourite], 0);
  EXPECT_EQ(GUIOptions.ProfileListSortedColumnDirection, sdDescending);
}

TEST_F(SettingsTest, ColumnDefaults) {
  LoadSettingsLines("");
  const TProfileListColumns &w = GUIOptions.ProfileListColumnWidths;
  EXPECT_EQ(QList<int>({w[plcProfileName], w[plcLastRun], w[plcNextRun], w[plcCopyMode],
                        w[plcSource], w[plcDestination], w[plcGroup]}),
            QList<int>({15, 12, 12, 12, 17, 17, 8}));
  const TProfileListColumns &p = GUIOptions.ProfileListColumnPositions;
  EXPECT_EQ(QList<int>({p[plcFavourite], p[plcProfileName], p[plcGroup]}), QList<int>({0, 1, 7}));
  EXPECT_EQ(GUIOptions.ProfileListSortedColumn, 1);
  EXPECT_EQ(GUIOptions.FDetailsDialogueWidth, 465);
  EXPECT_TRUE(GUIOptions.MessageDialogVisibilityStates.OptionsDlg);
}

// The save must let the window convert a copy of the options. If the result went back into the
// records, the first save would turn 300 into 30 and the second would write 3.
TEST_F(SettingsTest, RepeatedGuiSavesKeepThePixelWidthsInMemory) {
  // A capture that converts the widths it is given (pixels at 1000 px) into
  // percent, as the main window's header does.
  class PercentWindow : public RecordingWindow {
  public:
    void CaptureProfileListLayout(TGUIOptions &Options) override {
      Options.ProfileListColumnWidths[plcProfileName] =
          Options.ProfileListColumnWidths[plcProfileName] / 10;
    }
  } window;
  SettingsHooks().Layout = &window;
  LoadAllSettings();
  // Set after the load, which would otherwise overwrite it.
  GUIOptions.ProfileListColumnWidths[plcProfileName] = 300;

  ASSERT_TRUE(TSettingsSave::GUISettings());
  ASSERT_TRUE(TSettingsSave::GUISettings());
  EXPECT_EQ(GUIOptions.ProfileListColumnWidths[plcProfileName], 300);
  TMemIniFile saved(SettingsFilePath(), true);
  EXPECT_EQ(saved.ReadString("profilelistcolums", "colprofilename", ""), "30");
}
