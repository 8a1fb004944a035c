// The options table on plain values: every option page key is bound once,
// every load rule is undone by its save rule, values the controls cannot
// show survive an OK that did not touch them, and the enabled rules, the
// resets and the edit corrections of each page as tables.
#include "options/option_values_fixture.h"
#include "options/options_bindings.h"
#include "store/settings_fixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Moves option records through plain maps from control name to value, with no widgets involved.
// LoadOptionControls turns records into what the controls show, and SaveOptionControls writes a
// map back. Saving takes the current values and the ones first shown, so that an untouched control
// can leave its stored value alone; an empty second map makes the controls count as changed. Env
// describes the machine and mode the rules depend on: processor count, mail program and silent
// mode affect what is shown, stored, reset or enabled.
TOptionsEnvironment Env(int Processors = 8, bool Mail = true, bool Silent = false) {
  TOptionsEnvironment environment;
  environment.ProcessorCount = Processors;
  environment.MailProgramExists = Mail;
  environment.SilentMode = Silent;
  return environment;
}

// Names a row in failure messages. The section goes in front so that equal key names in different
// sections can be told apart.
QString KeyName(const TSettingKey &Row) {
  return IniSectionName(Row.Section) + QLatin1Char('/') + Row.Key;
}

} // namespace

TEST(OptionBindings, EveryOptionsPageKeyHasOneBindingOnItsPage) {
  // Rows are compared by address, so the bindings must point at the very rows SettingKeys returns.
  // A copy of a row would be reported below as having no control.
  QSet<const TSettingKey *> bound;
  QSet<QString> controls;
  for (const TOptionBinding &binding : OptionBindings()) {
    // A null key has to stop the test, because the lines below dereference it.
    ASSERT_NE(binding.Key, nullptr);
    EXPECT_FALSE(bound.contains(binding.Key)) << KeyName(*binding.Key).toStdString();
    bound.insert(binding.Key);
    EXPECT_EQ(binding.Page, binding.Key->Page) << KeyName(*binding.Key).toStdString();
    EXPECT_TRUE(binding.Key->Get && binding.Key->Set) << KeyName(*binding.Key).toStdString();
    // One binding may own several controls, as the time shift does with its three lists, but no
    // control may belong to two bindings, since both would then read the same value on saving.
    for (const QString &control : binding.Controls) {
      EXPECT_FALSE(controls.contains(control)) << control.toStdString() << " bound twice";
      controls.insert(control);
    }
  }
  // The opposite direction: a row that names a page must have been met above. Rows with the page
  // None are not shown and are exempt.
  for (const TSettingKey &row : SettingKeys()) {
    if (row.Page != TOptionsPage::None) {
      EXPECT_TRUE(bound.contains(&row)) << KeyName(row).toStdString() << " has no control";
    }
  }
}

TEST(OptionBindings, EverySaveRuleGivesBackWhatItsLoadShowed) {
  // A value other than the default for every key of the pages; every row is
  // saved as if its controls had been changed.
  const TOptionRecords records = NonDefaultOptionRecords();
  const TControlValues shown = LoadOptionControls(records, Env());
  // Starts from fresh records and not from a copy of the source, so a rule that stores nothing
  // leaves a difference the comparison can find.
  TOptionRecords saved;
  SaveOptionControls(shown, TControlValues(), saved, Env());
  for (const TOptionBinding &binding : OptionBindings()) {
    EXPECT_EQ(binding.Key->Get(saved), binding.Key->Get(records))
        << KeyName(*binding.Key).toStdString();
    // Guards the test itself. If a key's value equalled its default, the check above could pass
    // even though the key was never saved.
    EXPECT_NE(binding.Key->Get(records), binding.Key->Default())
        << KeyName(*binding.Key).toStdString() << " is not tested with a value of its own";
  }
}

TEST(OptionBindings, ListsHoldValuesNotItemIndexes) {
  TOptionRecords records = DefaultOptionRecords();
  records.FileProcessing.FProgressType = ptProgressInSystemTray;
  records.FileProcessing.FShowProgress = true;
  records.General.FLogType = elLogNothing;
  records.Theme.FIconSet = tiltCustom;
  // The map holds the member's own number, and its position in the list has to be looked up
  // through OptionListValues. ptProgressInSystemTray is found at index 3 and tiltCustom at index
  // 6, so storing an index in place of a member would select another entry.
  const TControlValues values = LoadOptionControls(records, Env());
  // The progress list has no item for "no progress": its fourth item stands
  // for the fourth member after it.
  EXPECT_EQ(values.value("ComboBox6").toInt(), int(ptProgressInSystemTray));
  EXPECT_EQ(OptionListValues("ComboBox6").indexOf(int(ptProgressInSystemTray)), 3);
  EXPECT_EQ(values.value("ComboBox4").toInt(), int(elLogNothing));
  EXPECT_EQ(values.value("ComboBox12").toInt(), int(tiltCustom));
  EXPECT_EQ(OptionListValues("ComboBox12").indexOf(int(tiltCustom)), 6);
  // A list without values could not translate a selection into a member, so none of the named
  // lists may be empty.
  for (const QString &list : OptionValueLists())
    EXPECT_FALSE(OptionListValues(list).isEmpty()) << list.toStdString();
}

TEST(OptionBindings, UntouchedControlsKeepWhatTheyCannotShow) {
  // 60 hours of time shift (the hours list ends at 48), the widest stored
  // tab width, and the tab bar's own spacing (-1, no slider position).
  TOptionRecords records = DefaultOptionRecords();
  // This is 216061 seconds, or 60 hours, 1 minute and 1 second. The hours are cut to 48 for
  // display, while the minute and the second are shown as they are.
  records.TimeShift.FTimeZoneCorrectionSeconds = 60 * 3600 + 61;
  records.ProfileList.FProfileGroupWidth = 300;
  records.ProfileList.FProfileGroupSpaceBetweenTabs = -1;
  const TControlValues shown = LoadOptionControls(records, Env());
  EXPECT_EQ(shown.value("ComboBox9").toInt(), 48);
  // The slider ends at 260, so the stored 300 is cut for display only.
  EXPECT_EQ(shown.value("TrackBar2").toInt(), 260);
  EXPECT_EQ(shown.value("TrackBar4").toInt(), 0);

  TOptionRecords saved = records;
  // Passing the same map twice means nothing was touched, so 60 hours, 300 and -1 must survive
  // although the controls show 48, 260 and 0.
  SaveOptionControls(shown, shown, saved, Env());
  EXPECT_EQ(saved.TimeShift.FTimeZoneCorrectionSeconds, 60 * 3600 + 61);
  EXPECT_EQ(saved.ProfileList.FProfileGroupWidth, 300);
  EXPECT_EQ(saved.ProfileList.FProfileGroupSpaceBetweenTabs, -1);

  // Once the user moves them, they store what they show.
  TControlValues changed = shown;
  // Only the minutes are moved, but the three time lists form one value. The hours are therefore
  // stored as shown: 48 hours, 5 minutes and 1 second make 173101 seconds, and the hidden 60 hours
  // are lost.
  changed["ComboBox10"] = 5;
  changed["TrackBar4"] = 3;
  SaveOptionControls(changed, shown, saved, Env());
  EXPECT_EQ(saved.TimeShift.FTimeZoneCorrectionSeconds, 48 * 3600 + 5 * 60 + 1);
  EXPECT_EQ(saved.ProfileList.FProfileGroupSpaceBetweenTabs, 3);
  // The width slider was not moved in this round either, so its value outlives a save that changes
  // its neighbour.
  EXPECT_EQ(saved.ProfileList.FProfileGroupWidth, 300);
}

TEST(OptionBindings, TimeShiftSplitsWithoutWrappingTheHours) {
  const struct {
    int Seconds, Hours, Minutes, Secs;
  } cases[] = {{0, 0, 0, 0},        {5400, 1, 30, 0},          {3600, 1, 0, 0}, {108000, 30, 0, 0},
               {86399, 23, 59, 59}, {48 * 3600 + 7, 48, 0, 7}, {-5, 0, 0, 0}};
  // 108000 seconds must come out as 30 hours and not as 6, which a clock time would give after a
  // full day. A negative shift such as -5 gives zero in each part.
  for (const auto &c : cases) {
    const TTimeShiftParts parts = SplitTimeShift(c.Seconds);
    EXPECT_EQ(parts.Hours, c.Hours) << c.Seconds;
    EXPECT_EQ(parts.Minutes, c.Minutes) << c.Seconds;
    EXPECT_EQ(parts.Seconds, c.Secs) << c.Seconds;
  }
  TOptionRecords records = DefaultOptionRecords();
  records.TimeShift.FTimeZoneCorrectionSeconds = 3600;
  // The page argument limits loading to the controls of that page.
  const TControlValues values = LoadOptionControls(records, Env(), TOptionsPage::SummerWinterTime);
  EXPECT_EQ(values.value("ComboBox9").toInt(), 1);
  // A part that is zero has no valid value, so the list shows no selection instead of a 0. With
  // 3600 seconds only the hours list gets one, the 1.
  EXPECT_FALSE(values.value("ComboBox10").isValid());
  EXPECT_FALSE(values.value("ComboBox11").isValid());
}

TEST(OptionBindings, BlankAndEmptyFieldsStoreTheirFallbacks) {
  // Read picks the stored field a row checks. The lambdas capture nothing, which lets them convert
  // to a plain function pointer.
  const struct {
    const char *Control;
    int Processors;
    QString Text;
    int (*Read)(const TOptionRecords &);
    int Expected;
  } cases[] = {
      {"Edit1", 8, "", [](const TOptionRecords &R) { return R.General.FLogsSaveTime; }, 0},
      {"Edit10", 8, "", [](const TOptionRecords &R) { return R.Program.FMsgBoxCountdown; }, 30},
      {"Edit11", 8, "", [](const TOptionRecords &R) { return R.Program.FDelayProgramStart; }, 0},
      {"Edit11", 8, "1441", [](const TOptionRecords &R) { return R.Program.FDelayProgramStart; },
       0},
      {"Edit12", 8, "1440", [](const TOptionRecords &R) { return R.Program.FWaitAfterStart; },
       1440},
      {"Edit7", 8, "", [](const TOptionRecords &R) { return R.Performance.FMaxThreadNumber; }, 8},
      {"Edit7", 32, "", [](const TOptionRecords &R) { return R.Performance.FMaxThreadNumber; }, 25},
      {"Edit7", 8, "26", [](const TOptionRecords &R) { return R.Performance.FMaxThreadNumber; }, 1},
      {"Edit8", 8, "", [](const TOptionRecords &R) { return R.Performance.FMinCopyVolume; }, 250},
      {"Edit9", 8, "", [](const TOptionRecords &R) { return R.Update.FAutoUpdaterCheckInterval; },
       7},
  };
  for (const auto &c : cases) {
    TOptionRecords records = DefaultOptionRecords();
    // Loaded with the same environment and used as the baseline, so the one edit replaced below is
    // the only change the save can see.
    const TControlValues shown = LoadOptionControls(records, Env(c.Processors));
    TControlValues values = shown;
    values[c.Control] = c.Text;
    // An empty Edit7 falls back to the processor count, limited to 25: 8 processors give 8, and 32
    // give 25. A typed 26 is out of range and becomes 1, not 25. In the delay fields 1440 is still
    // accepted, while 1441 falls back to 0.
    SaveOptionControls(values, shown, records, Env(c.Processors));
    EXPECT_EQ(c.Read(records), c.Expected) << c.Control << " \"" << c.Text.toStdString() << "\"";
  }
}

TEST(OptionBindings, EditsCorrectThemselvesWhenLeftOrWhileTyping) {
  // Left is the text after the focus has gone. A number out of range is replaced at once, so "26"
  // in Edit7 becomes "1", but an empty field stays empty because its fallback is chosen only on
  // saving. Edit1 accepts 0.
  const struct {
    const char *Control;
    const char *Text;
    const char *Left;
  } leaving[] = {{"Edit7", "0", "1"}, {"Edit7", "26", "1"},  {"Edit7", "25", "25"},
                 {"Edit7", "", ""},   {"Edit8", "0", "250"}, {"Edit8", "", ""},
                 {"Edit8", "7", "7"}, {"Edit1", "0", "0"}};
  for (const auto &c : leaving)
    EXPECT_EQ(OptionEditCorrectedOnLeave(c.Control, c.Text), QString(c.Left))
        << c.Control << " \"" << c.Text << "\"";
  // Edit9 does not wait until it is left: clearing it brings back "7" while typing. Edit1 has no
  // such rule and may stay empty.
  EXPECT_EQ(OptionEditCorrectedWhileTyping("Edit9", ""), "7");
  EXPECT_EQ(OptionEditCorrectedWhileTyping("Edit9", "3"), "3");
  EXPECT_EQ(OptionEditCorrectedWhileTyping("Edit1", ""), "");
}

TEST(OptionBindings, ProgressTypeFollowsShowProgress) {
  TOptionRecords records = DefaultOptionRecords();
  records.FileProcessing.FShowProgress = true;
  records.FileProcessing.FProgressType = ptProgressWithDetails;
  const TControlValues shown = LoadOptionControls(records, Env());
  TControlValues values = shown;
  // The list still holds ptProgressWithDetails, but the cleared check box wins and ptNoProgress is
  // stored. The two fields must agree, so one save sets both.
  values["CheckBox2"] = false;
  TOptionRecords saved = records;
  SaveOptionControls(values, shown, saved, Env());
  EXPECT_EQ(saved.FileProcessing.FProgressType, ptNoProgress);
  EXPECT_FALSE(saved.FileProcessing.FShowProgress);

  values["CheckBox2"] = true;
  values["ComboBox6"] = int(ptProgressOnlyOnMainForm);
  // Goes back to the original records, so that the ptNoProgress stored above cannot affect the
  // second case.
  saved = records;
  SaveOptionControls(values, shown, saved, Env());
  EXPECT_EQ(saved.FileProcessing.FProgressType, ptProgressOnlyOnMainForm);
  EXPECT_TRUE(saved.FileProcessing.FShowProgress);
}

TEST(OptionBindings, MailSwitchIsOffWhileTheMailSenderIsMissing) {
  TOptionRecords records = DefaultOptionRecords();
  records.Mail.FNotificationsEnabled = true;
  // The stored switch is on, but without a mail program the check box shows it as off.
  const TControlValues shown = LoadOptionControls(records, Env(8, false));
  EXPECT_FALSE(shown.value("CheckBox10").toBool());
  // Stored as shown although untouched.
  SaveOptionControls(shown, shown, records, Env(8, false));
  EXPECT_FALSE(records.Mail.FNotificationsEnabled);

  // The counterpart with a mail program present: the same untouched save must leave the switch on,
  // so the loss above comes from the missing program alone.
  records.Mail.FNotificationsEnabled = true;
  SaveOptionControls(LoadOptionControls(records, Env()), LoadOptionControls(records, Env()),
                     records, Env());
  EXPECT_TRUE(records.Mail.FNotificationsEnabled);
}

TEST(OptionBindings, SingleCoreShowsMultithreadingOff) {
  TOptionRecords records = DefaultOptionRecords();
  records.Performance.FUseMultithreading = true;
  // The stored switch is on in both lines. Only the processor count differs, and two are enough
  // for the stored value to show.
  EXPECT_FALSE(LoadOptionControls(records, Env(1)).value("CheckBox12").toBool());
  EXPECT_TRUE(LoadOptionControls(records, Env(2)).value("CheckBox12").toBool());
}

TEST(OptionBindings, ThirtyTwoBitSystemsNeitherShowNorStoreTheArchitecture) {
  TOptionsEnvironment environment = Env();
  environment.Is64BitSystem = false;
  TOptionRecords records = DefaultOptionRecords();
  records.Update.FAppArchitectureIndex = 1;
  const TControlValues shown = LoadOptionControls(records, environment);
  // The control has no entry at all, which is different from an entry with an invalid value.
  EXPECT_FALSE(shown.contains("ComboBox5"));
  TControlValues values = shown;
  values["ComboBox5"] = 0;
  // The value was put in by hand and the empty baseline marks it as changed. Even so the save must
  // pass over it, so the stored index stays 1 and does not become 0.
  SaveOptionControls(values, TControlValues(), records, environment);
  EXPECT_EQ(records.Update.FAppArchitectureIndex, 1);
  // A reset must leave the control out as well, or it would bring in a value that loading never
  // shows.
  EXPECT_FALSE(
      ResetOptionControls(records, TOptionsPage::Update, environment).contains("ComboBox5"));
}

TEST(OptionBindings, ResetsPerPage) {
  // No page key starts at its default, so a default found in a result below was put there by the
  // reset.
  TOptionRecords records = NonDefaultOptionRecords();

  // General keeps the language and the ignored drives.
  TControlValues general = ResetOptionControls(records, TOptionsPage::General, Env());
  EXPECT_FALSE(general.contains("ComboBox2"));
  EXPECT_FALSE(general.contains("CheckListBox1"));
  EXPECT_EQ(general.value("Edit1").toString(), "7");
  EXPECT_EQ(general.value("ComboBox4").toInt(), int(elLogEverything));
  EXPECT_TRUE(general.value("CheckBox8").toBool());
  EXPECT_FALSE(general.contains("CheckBox3")) << "another page";

  const TControlValues list = ResetOptionControls(records, TOptionsPage::ProfileList, Env());
  EXPECT_EQ(list.value("TrackBar2").toInt(), 90);
  EXPECT_EQ(list.value("TrackBar3").toInt(), 0);
  EXPECT_EQ(list.value("TrackBar4").toInt(), 0);

  // The thread count goes back to the processor count, at least 2.
  {
    testsupport::TFakeMachineScope machine(1);
    // The processor count is set on the fake machine and in Env alike, so both sources agree. One
    // processor gives "2" through the lower limit, and six give "6".
    EXPECT_EQ(ResetOptionControls(records, TOptionsPage::Performance, Env(1)).value("Edit7"), "2");
    machine.Machine().Processors = 6;
    EXPECT_EQ(ResetOptionControls(records, TOptionsPage::Performance, Env(6)).value("Edit7"), "6");
  }

  const TControlValues update = ResetOptionControls(records, TOptionsPage::Update, Env());
  EXPECT_EQ(update.value("ComboBox5").toInt(), 1);
  EXPECT_EQ(update.value("ComboBox8").toInt(), int(ucStable));
  EXPECT_EQ(update.value("Edit9").toString(), "7");

  const TControlValues shift = ResetOptionControls(records, TOptionsPage::SummerWinterTime, Env());
  EXPECT_EQ(shift.value("ComboBox1").toInt(), int(tzcmEqual));
  // After the reset the hours list has no valid value, in the same way as a zero part on loading.
  EXPECT_FALSE(shift.value("ComboBox9").isValid());

  // Everything, in silent mode: the progress group keeps what it shows.
  const TControlValues all = ResetOptionControls(records, std::nullopt, Env(8, true, true));
  for (const char *kept : {"CheckBox2", "ComboBox6", "CheckBox24", "ComboBox2", "CheckListBox1"})
    EXPECT_FALSE(all.contains(kept)) << kept;
  for (const char *reset : {"CheckBox7", "ComboBox7", "CheckBox26", "CheckBox37", "ComboBox12",
                            "RadioButton4", "CheckBox10"})
    EXPECT_TRUE(all.contains(reset)) << reset;
  EXPECT_TRUE(all.value("RadioButton4").toBool());
  EXPECT_EQ(all.value("ComboBox12").toInt(), int(tiltColor));
  // The same reset outside silent mode does include the progress list, which shows that silent
  // mode is what held it back above.
  EXPECT_TRUE(ResetOptionControls(records, std::nullopt, Env()).contains("ComboBox6"));
}

TEST(OptionBindings, EnabledAndVisibleRulesPerPage) {
  // What names the row in failure messages. Values needs only the controls the rule reads, and a
  // row that depends on the environment alone leaves it empty.
  struct TCase {
    const char *What;
    TControlValues Values;
    TOptionsEnvironment Environment;
    const char *Control;
    bool Enabled;
    bool Visible;
  };
  // Lets a row be written with plain names, which are converted to the string keys of the map on
  // insertion.
  const auto values = [](std::initializer_list<std::pair<const char *, QVariant>> List) {
    TControlValues result;
    for (const auto &[name, value] : List)
      result.insert(name, value);
    return result;
  };
  TOptionsEnvironment readOnly = Env();
  readOnly.ReadOnlyMode = true;
  // Logs exist in this environment, so a disabled Button4 can only be due to read-only mode.
  // Without them the button would be disabled anyway and the row would prove nothing.
  readOnly.RunLogsExist = true;
  TOptionsEnvironment logs = Env();
  logs.RunLogsExist = true;
  TOptionsEnvironment bits32 = Env();
  bits32.Is64BitSystem = false;
  // Enabled and visible are separate answers. With progress on, CheckBox24 is enabled but hidden
  // when the list holds ptProgressInSystemTray; with progress off and ptProgressWithDetails
  // chosen, it is visible but disabled. Silent mode and a single processor overrule a ticked box:
  // the controls that depend on it stay disabled, and so does the box itself.
  const TCase cases[] = {
      // General
      {"log nothing", values({{"ComboBox4", int(elLogNothing)}}), Env(), "Edit1", false, true},
      {"log errors", values({{"ComboBox4", 0}}), Env(), "Edit1", true, true},
      {"logs to delete", {}, logs, "Button4", true, true},
      {"no logs", {}, Env(), "Button4", false, true},
      {"read-only logs", {}, readOnly, "Button4", false, true},
      {"read-only drives", {}, readOnly, "CheckBox8", false, true},
      // Program options
      {"countdown off", values({{"CheckBox22", false}}), Env(), "Edit10", false, true},
      {"countdown on", values({{"CheckBox22", true}}), Env(), "Edit10", true, true},
      {"never elevated", {}, Env(), "CheckBox25", false, true},
      // Profile list
      {"favourites off", values({{"CheckBox11", false}}), Env(), "CheckBox14", false, true},
      {"favourites on", values({{"CheckBox11", true}}), Env(), "CheckBox14", true, true},
      // Performance
      {"single core", values({{"CheckBox12", true}}), Env(1), "CheckBox12", false, true},
      {"single core note", {}, Env(1), "KvHTMLLabel2", true, true},
      {"multi core note", {}, Env(4), "KvHTMLLabel2", true, false},
      {"single core threads", values({{"CheckBox12", true}}), Env(1), "Edit7", false, true},
      {"threads off", values({{"CheckBox12", false}}), Env(4), "Edit8", false, true},
      {"threads on", values({{"CheckBox12", true}}), Env(4), "Edit7", true, true},
      // File processing
      {"no progress", values({{"CheckBox2", false}}), Env(), "ComboBox6", false, true},
      {"progress", values({{"CheckBox2", true}}), Env(), "ComboBox6", true, true},
      {"details mode", values({{"CheckBox2", true}, {"ComboBox6", int(ptProgressWithDetails)}}),
       Env(), "CheckBox24", true, true},
      {"other mode", values({{"CheckBox2", true}, {"ComboBox6", int(ptProgressInSystemTray)}}),
       Env(), "CheckBox24", true, false},
      {"other mode label", values({{"ComboBox6", int(ptProgressInSystemTray)}}), Env(), "Label28",
       true, true},
      {"details without progress",
       values({{"CheckBox2", false}, {"ComboBox6", int(ptProgressWithDetails)}}), Env(),
       "CheckBox24", false, true},
      {"silent", values({{"CheckBox2", true}}), Env(8, true, true), "ComboBox6", false, true},
      {"silent box", values({{"CheckBox2", true}}), Env(8, true, true), "CheckBox2", false, true},
      {"silent note", {}, Env(8, true, true), "KvHTMLLabel3", true, true},
      {"not silent note", {}, Env(), "KvHTMLLabel3", true, false},
      // Log by e-mail
      {"mail missing", {}, Env(8, false), "CheckBox10", false, true},
      {"mail missing link", {}, Env(8, false), "KvHTMLLabel6", false, false},
      {"mail missing error", {}, Env(8, false), "KvHTMLLabel7", true, true},
      {"mail off", values({{"CheckBox10", false}}), Env(), "KvHTMLLabel6", false, true},
      {"mail on", values({{"CheckBox10", true}}), Env(), "KvHTMLLabel6", true, true},
      {"mail error hidden", {}, Env(), "KvHTMLLabel7", true, false},
      // Update
      {"checks off", values({{"CheckBox17", false}}), Env(), "Edit9", false, true},
      {"checks off confirm", values({{"CheckBox17", false}}), Env(), "CheckBox21", false, true},
      {"checks on", values({{"CheckBox17", true}}), Env(), "CheckBox21", true, true},
      {"32-bit list", {}, bits32, "ComboBox5", true, false},
      {"32-bit text", {}, bits32, "Label2", true, false},
      {"64-bit list", {}, Env(), "ComboBox5", true, true},
  };
  for (const TCase &c : cases) {
    const auto states = OptionControlStates(c.Values, c.Environment);
    // A missing control has to stop the test here, because value would return a default state for
    // it, and that could match the expected one by chance.
    ASSERT_TRUE(states.contains(c.Control)) << c.What;
    EXPECT_EQ(states.value(c.Control).Enabled, c.Enabled) << c.What;
    EXPECT_EQ(states.value(c.Control).Visible, c.Visible) << c.What;
  }
}
