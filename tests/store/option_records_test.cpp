// The list helpers, setters and machine helpers of the option records.
#include "settings_fixture.h"

using OptionRecordsTest = SettingsTest;

// The second "Work" and the lower-case "work" must stay: the search compares exactly and stops at
// the first hit. A name that is not in the list changes nothing.
TEST_F(OptionRecordsTest, GroupRenameChangesOnlyTheFirstExactMatch) {
  TGUIOptions gui;
  gui.FProfileGroups = {"Work", "Home", "Work", "work"};
  gui.ProfileGroupRenameItem("Work", "Office");
  EXPECT_EQ(gui.FProfileGroups, QStringList({"Office", "Home", "Work", "work"}));
  gui.ProfileGroupRenameItem("Missing", "X");
  EXPECT_EQ(gui.FProfileGroups, QStringList({"Office", "Home", "Work", "work"}));
}

TEST_F(OptionRecordsTest, GroupDeleteIgnoresIndexesOutsideTheList) {
  TGUIOptions gui;
  gui.FProfileGroups = {"A", "B", "C"};
  // Three entries make 0 to 2 the valid indexes, so -1 and 3 are the nearest values on either
  // side.
  gui.ProfileGroupDeleteItem(-1);
  gui.ProfileGroupDeleteItem(3);
  EXPECT_EQ(gui.FProfileGroups, QStringList({"A", "B", "C"}));
  gui.ProfileGroupDeleteItem(1);
  EXPECT_EQ(gui.FProfileGroups, QStringList({"A", "C"}));
  gui.ProfileGroupAddItem("D");
  EXPECT_EQ(gui.FProfileGroups, QStringList({"A", "C", "D"}));
}

TEST_F(OptionRecordsTest, DrivesToIgnoreDeleteOutsideIsNoOp) {
  TGeneralOptions general;
  general.DrivesToIgnoreAddItem("/media/a");
  general.DrivesToIgnoreAddItem("/media/b");
  general.DrivesToIgnoreDeleteItem(-1);
  // With two entries, 2 is the first index past the end.
  general.DrivesToIgnoreDeleteItem(2);
  EXPECT_EQ(general.FDrivesToIgnore.size(), 2);
  general.DrivesToIgnoreDeleteItem(0);
  EXPECT_EQ(general.FDrivesToIgnore, QStringList({"/media/b"}));
  general.SetDrivesToIgnore({});
  EXPECT_TRUE(general.FDrivesToIgnore.isEmpty());
}

TEST_F(OptionRecordsTest, SettersApplyTheirRanges) {
  TGUIOptions gui;
  // A view type outside the range is refused with false, and the field then holds lvDetails.
  EXPECT_FALSE(gui.SetProfileListViewType(2));
  EXPECT_EQ(gui.FProfileListViewType, lvDetails);
  EXPECT_TRUE(gui.SetProfileListViewType(0));
  EXPECT_EQ(gui.FProfileListViewType, lvListWithDetails);
  gui.SetDetailsDialogueWidth(-1);
  EXPECT_EQ(gui.FDetailsDialogueWidth, 465);

  TProgramOptions program;
  // This setter writes two fields, which must stay equal. A value above 1440 is not cut to the
  // limit but becomes 0, in both.
  program.SetWaitAfterStart(90);
  EXPECT_EQ(program.FWaitAfterStart, 90);
  EXPECT_EQ(program.FWaitAfterStartCopy, 90);
  program.SetWaitAfterStart(1441);
  EXPECT_EQ(program.FWaitAfterStart, 0);
  EXPECT_EQ(program.FWaitAfterStartCopy, 0);
  // The upper limit itself is still accepted, while a negative value gives 0.
  program.SetDelayProgramStart(1440);
  EXPECT_EQ(program.FDelayProgramStart, 1440);
  program.SetDelayProgramStart(-1);
  EXPECT_EQ(program.FDelayProgramStart, 0);
  program.SetMsgBoxCountdown(-3);
  EXPECT_EQ(program.FMsgBoxCountdown, 30);

  TThemeOptions theme;
  theme.SetIconSet(tiltNone);
  EXPECT_EQ(theme.FIconSet, tiltColor);
  // A valid set other than the default is stored first, so the next call shows that an unknown
  // number really changes the field to tiltColor and does not just leave it.
  theme.SetIconSet(tiltCustom);
  EXPECT_EQ(theme.FIconSet, tiltCustom);
  theme.SetIconSet(99);
  EXPECT_EQ(theme.FIconSet, tiltColor);

  TFileProcessingOptions files;
  files.SetTempDir(5);
  EXPECT_EQ(files.FTempDir, tdtWinTemp);
  files.SetProgressType(-1);
  EXPECT_EQ(files.FProgressType, ptProgressInProfileList);

  TUpdateOptions update;
  // A time in the past is raised to the present, a later one is kept. The comparison needs a clock
  // that stands still between the calls.
  update.SetAutoUpdaterNextCheck(Clock::Now() - 1);
  EXPECT_DOUBLE_EQ(update.FAutoUpdaterNextCheck, Clock::Now());
  update.SetAutoUpdaterNextCheck(Clock::Now() + 2);
  EXPECT_DOUBLE_EQ(update.FAutoUpdaterNextCheck, Clock::Now() + 2);
}

TEST_F(OptionRecordsTest, LanguageUsesTheLowByteAndTheLocaleForAutomatic) {
  struct Case {
    int Stored;
    QString Locale;
    TLanguageList Expected;
  };
  // -1 means automatic and takes the language part of the locale, with English for "ja_JP" and for
  // an empty locale. Other numbers are reduced to their low byte and ignore the locale: 256
  // becomes 0, German, and 258 becomes 2, French.
  const Case cases[] = {
      {-1, "de_DE", TLanguageList::DE},  {-1, "fr_CA", TLanguageList::FR},
      {-1, "ja_JP", TLanguageList::EN},  {-1, "", TLanguageList::EN},
      {256, "fr_FR", TLanguageList::DE}, {5, "de_DE", TLanguageList::EN},
      {1, "de_DE", TLanguageList::EN},   {4, "en_GB", TLanguageList::RO},
      {6, "it_IT", TLanguageList::IT},   {258, "en_GB", TLanguageList::FR},
  };
  for (const Case &c : cases) {
    machine_->Language = c.Locale;
    TGeneralOptions general;
    general.SetLanguage(c.Stored);
    EXPECT_EQ(general.FLanguage, c.Expected) << c.Stored << " " << c.Locale.toStdString();
  }
}

TEST_F(OptionRecordsTest, MachineHelpers) {
  machine_->Processors = 0;
  EXPECT_EQ(GetProcessorCount(), 1);
  // Only the low 16 bits count, so 65539 gives 3. A count of 0 is raised to 1, which lets callers
  // divide by the result.
  machine_->Processors = 65536 + 3;
  EXPECT_EQ(GetProcessorCount(), 3);
  machine_->Processors = 12;
  EXPECT_EQ(GetProcessorCount(), 12);

  EXPECT_EQ(ArchitectureName(TArchitectureList::x64), "x64");
  // The code must be in upper case. In other cases the second argument comes back, which is why
  // the last check uses a different fallback.
  EXPECT_EQ(LanguageFromCode("IT", TLanguageList::EN), TLanguageList::IT);
  EXPECT_EQ(LanguageFromCode("it", TLanguageList::EN), TLanguageList::EN);
  EXPECT_EQ(LanguageFromCode("XX", TLanguageList::DE), TLanguageList::DE);
}

TEST(SystemMachineInfo, AnswersPlausibly) {
  // This asks the real machine, so a lower bound is as much as can be expected.
  const TSystemMachineInfo info;
  EXPECT_GE(info.LogicalProcessorCount(), 1);
}

// Plain http is accepted for the loopback hosts shown, with or without a port.
TEST(UpdateUrl, OnlyHttpsOrLoopbackHttp) {
  EXPECT_TRUE(IsAcceptableUpdateUrl("https://updates.example.org/"));
  EXPECT_TRUE(IsAcceptableUpdateUrl("http://127.0.0.1:8080/"));
  EXPECT_TRUE(IsAcceptableUpdateUrl("http://localhost/x"));
  EXPECT_TRUE(IsAcceptableUpdateUrl("http://[::1]:9000/"));
  EXPECT_FALSE(IsAcceptableUpdateUrl("http://updates.example.org/"));
  // The host merely begins with the loopback address, so a comparison of the first characters
  // would wrongly accept it.
  EXPECT_FALSE(IsAcceptableUpdateUrl("http://127.0.0.1.example.org/"));
  EXPECT_FALSE(IsAcceptableUpdateUrl("ftp://127.0.0.1/"));
  EXPECT_FALSE(IsAcceptableUpdateUrl("not a url"));
  EXPECT_TRUE(DefaultUpdateUrl().startsWith("https://"));
}

TEST_F(OptionRecordsTest, NamesFromOutsideAreMadeStorable) {
  // "|" and "=" become "-" and a line break becomes a blank. Blanks, "[" and ";" are stripped from
  // the front, so ";;[a" gives "a", but a ";" further inside stays.
  const struct {
    const char *Name, *Clean;
  } cases[] = {{"Work", "Work"}, {"A|B", "A-B"}, {"A=B", "A-B"}, {"Line\nbreak", "Line break"},
               {"  [x] ", "x]"}, {";;[a", "a"},  {"; ", ""},     {"a;b", "a;b"}};
  for (const auto &c : cases) {
    const QString clean = TGUIOptions::CleanProfileGroupName(QString::fromUtf8(c.Name));
    EXPECT_EQ(clean, QString::fromUtf8(c.Clean)) << c.Name;
    // Cleaning can leave nothing, as with "; ", so a caller has to deal with an empty name; what
    // is not empty must pass the validity check.
    EXPECT_TRUE(clean.isEmpty() || TGUIOptions::IsValidProfileGroupName(clean)) << c.Name;
  }
  // CR and LF become one blank each, hence the two blanks between the words.
  EXPECT_EQ(TGUIOptions::CleanProfileGroupSubTitle(" two\r\nlines "), "two  lines");
}

TEST_F(OptionRecordsTest, GroupNamesTheFileCannotHoldAreRefused) {
  for (const char *name :
       {"", "A|B", "A=B", "Line\nbreak", "Tab\there", " lead", "trail ", ";comment", "[x]"})
    EXPECT_FALSE(TGUIOptions::IsValidProfileGroupName(QString::fromUtf8(name))) << name;

  // Every accepted name comes back unchanged, subtitle included.
  const QStringList valid = {"Work",        "Two words", "Café", "Работа",
                             "a.b-c_d (1)", "x:y/z",     "a;b",  "x[y]"};
  for (const QString &name : valid)
    EXPECT_TRUE(TGUIOptions::IsValidProfileGroupName(name)) << name.toStdString();
  // Loaded before the groups are added, so the added names go into a complete set of options and
  // not into one that loading would replace.
  LoadAllSettings();
  for (const QString &name : valid) {
    GUIOptions.ProfileGroupAddItem(name);
    GUIOptions.FProfileGroupData.insert(name, "sub [" + name + "]");
  }
  ASSERT_TRUE(TSettingsSave::GUISettings());
  // The records are put back to their defaults, so the names and subtitles compared below must
  // come from the saved file and not from memory.
  OptionRecords = DefaultOptionRecords();
  LoadAllSettings();
  EXPECT_EQ(GUIOptions.FProfileGroups, valid);
  for (const QString &name : valid)
    EXPECT_EQ(GUIOptions.FProfileGroupData.value(name), "sub [" + name + "]") << name.toStdString();
}
