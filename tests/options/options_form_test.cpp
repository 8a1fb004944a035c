// The options window as real widgets offscreen over a real "settings.dat"
// in a temporary settings folder: the round trip of every option through
// the controls and the file, OK without a change, the previews and their
// rollback, the language during a run, the close question, the resets, the
// mail sender, the start with the desktop session and the captions.
#include "language/gui/test_seams.h"
#include "options/option_values_fixture.h"
#include "options/options_form.h"
#include "options/options_hooks.h"
#include "options/options_page_parts.h"
#include "store/settings_fixture.h"

#include "controls/kv_html_label.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "language/options_form_strings.h"
#include "language/text_records.h"
#include "shared/format_presets.h"
#include "shared/ini_file.h"
#include "store/autostart.h"
#include "support/dialogue_test_support.h"
#include "support/focus_frame.h"
#include "support/text_contrast.h"
#include "support/wait_for.h"
#include "support/window_waits.h"
#include "ui/icon_packs.h"
#include "ui/themes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Notes what the options window asks of the main window, so a test can check calls that would
// otherwise show in another window. Running and Silent go the other way: a test sets them and the
// window reads them.
class TFakeMainWindow : public TOptionsMainWindow {
public:
  QWidget *Window() override { return nullptr; }
  bool ProfileRunning() const override { return Running; }
  bool SilentMode() const override { return Silent; }
  void SetGroupTabWidth(int Width) override { TabWidth = Width; }
  void SetGroupTabBarHeight(int Height) override { BarHeight = Height; }
  void SetGroupTabSpacing(int Spacing) override { TabSpacing = Spacing; }
  // A list rather than a count, because the order matters: a language change has to switch
  // redrawing off before it switches it on again.
  void SetRedraw(bool On) override { Redraws << On; }
  void RepaintProfileList() override { ++ListRepaints; }
  void LanguageApplied() override { ++LanguagesApplied; }
  void ProgressTypeChanged(TProcessTypes Old, TProcessTypes New) override {
    ProgressChanges << qMakePair(Old, New);
  }
  void RestartUpdateChecker() override { ++CheckerRestarts; }

  bool Running = false;
  bool Silent = false;
  // The starting values mean "not called yet", so a test that finds them knows that no preview
  // arrived.
  int TabWidth = -1;
  int BarHeight = -1;
  // Not -1 as above, because -1 is a real tab spacing, the one stored when the file names none.
  int TabSpacing = -99;
  QList<bool> Redraws;
  int ListRepaints = 0;
  int LanguagesApplied = 0;
  QList<QPair<TProcessTypes, TProcessTypes>> ProgressChanges;
  int CheckerRestarts = 0;
};

// Notes the icon packs and themes the window applies, in order. The last entry is the look in
// force, which is how the tests tell a preview from its rollback.
class TFakeLook : public TOptionsLook {
public:
  void SetIconPack(int Pack) override { Packs << Pack; }
  TOptionsIconPackInfo IconPackInfo(int Pack) override {
    TOptionsIconPackInfo info;
    // The pack's number is part of the text, so a label shows which pack it describes: pack 4
    // reads "Pack 4".
    info.Description = QStringLiteral("Pack %1").arg(Pack);
    info.Creator = QStringLiteral("Maker");
    // Pack 7 has no address; any other pack gets one that ends in its own number.
    info.URL = Pack == 7 ? QString() : QStringLiteral("https://icons.test/%1").arg(Pack);
    info.Copyright = QStringLiteral("Copyright Maker");
    return info;
  }
  QIcon OptionsPageIcon(const QString &Name) override {
    PageIcons << Name;
    // As large as the packs' page pictures, so the page list is as tall.
    QPixmap picture(32, 32);
    picture.fill(Qt::darkGreen);
    return QIcon(picture);
  }
  QIcon WindowIcon() override { return QIcon(); }
  void ApplyTheme(bool Dark, bool Force) override { Themes << qMakePair(Dark, Force); }

  QList<int> Packs;
  QStringList PageIcons;
  QList<QPair<bool, bool>> Themes;
};

// Runs the window against the two fakes and an environment the test sets. A test normally loads a
// file, opens the window, works its controls by name, and then compares the records, the file and
// what the fakes noted.
class OptionsFormTest : public SettingsTest {
protected:
  // The base class goes first, since the program folder is made below the path it provides. The
  // hooks then point at members of this fixture.
  void SetUp() override {
    SettingsTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(Path("program")));
    OptionsHooks().MainWindow = &main_;
    OptionsHooks().Look = &look_;
    ClearTranslatedForms();
    // Language 1 is English. Both the text tables and the current language number are set, because
    // the tests compare English captions as well as the number.
    SwitchTextLanguage(1);
    SetCurrentLanguage(1);
  }
  // The window is closed and destroyed while the hooks still point at the fakes, since closing can
  // roll previews back through them. The language is put back after that, when no window is left
  // to follow it.
  void TearDown() override {
    // A window left with changes closes without its question.
    GUIOptions.MessageDialogVisibilityStates.OptionsDlg = false;
    if (form_)
      form_->close();
    form_.reset();
    SwitchTextLanguage(1);
    SetCurrentLanguage(1);
    ClearTranslatedForms();
    SettingsTest::TearDown();
  }

  // A settings file as the main program leaves it, loaded.
  void LoadFile(const QByteArray &Bytes) {
    // The bytes go to disk as given, comments and line ends included, so a test can later compare
    // the whole file with them.
    WriteSettings(Bytes);
    LoadAllSettings();
  }

  // Builds the window at the first call and shows the same object again at later ones, so a second
  // Open in a test also checks what is left over from the first showing. A test that needs a newly
  // built window calls form_.reset() before it.
  TFormOptions &Open(int Page = 0) {
    if (!form_) {
      form_ = std::make_unique<TFormOptions>();
      // The lambda hands out a copy of environment_ as it is at the moment of asking, so a test
      // changes the member before Open to have the window see it.
      form_->EnvironmentSource = [this] { return environment_; };
    }
    // Set before ShowOptions, because the showing starts on this page and closing the window sets
    // the index back to 0.
    form_->iStartPageIndex = Page;
    form_->ShowOptions();
    return *form_;
  }

  // Looks a control up by object name and class, so a control of another class under the same name
  // counts as missing. The name is written to the failure before the pointer is returned.
  template <class T> T *Control(const char *Name) {
    T *control = form_->findChild<T *>(QLatin1String(Name));
    EXPECT_NE(control, nullptr) << Name;
    return control;
  }
  // Picks an entry by the value stored with it, not by its position or its translated text. A
  // value the list does not hold gives index -1, which clears the choice.
  void Choose(const char *Combo, int Value) {
    auto *combo = Control<QComboBox>(Combo);
    combo->setCurrentIndex(combo->findData(Value));
  }
  void Ok() { Control<QPushButton>("Button1")->click(); }

  TFakeMainWindow main_;
  TFakeLook look_;
  TOptionsEnvironment environment_;
  std::unique_ptr<TFormOptions> form_;
  // Answers the message dialogues: a handler given to Next deals with the next one. Seen counts
  // through the whole test, so after two answered questions it is 2.
  TDialogueAnswerer answers_;
  // Initialised with the fixture, before SetUp changes the hooks. As the last member it is
  // destroyed first, while the fakes the hooks point at still exist, so it has to stay at the end.
  const TRestoreScope<TOptionsHooks> hooks_{OptionsHooks()};
};

// Joins section and key with a slash, to name the failing option when a loop over all bindings
// reports a difference.
QString KeyName(const TSettingKey &Row) {
  return IniSectionName(Row.Section) + QLatin1Char('/') + Row.Key;
}

} // namespace

// Checks three ways in turn: file to controls, controls to records, and controls through OK to the
// file. The loops run over the bindings table, so an option added there is compared as well.
TEST_F(OptionsFormTest, EveryOptionTravelsThroughItsControlsAndTheFile) {
  // A file holding a value other than the default for every key the pages
  // show, as the program would have written it.
  const TOptionRecords wanted = NonDefaultOptionRecords();
  {
    // The inner block ends the life of the ini object before the settings are loaded from the same
    // file.
    ASSERT_TRUE(QDir().mkpath(Path("settings")));
    TMemIniFile ini(SettingsFilePath());
    WriteSettingKeys(ini, wanted, TSettingSave::Program);
    ASSERT_TRUE(ini.UpdateFile());
  }
  LoadAllSettings();
  TFormOptions &form = Open();

  // The controls show the file's values.
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "12");
  EXPECT_EQ(Control<QComboBox>("ComboBox7")->currentData().toInt(), int(tdtProgramFolder));
  // The three lists share one time shift: 1 hour, 30 minutes and 7 seconds, which is 3600 + 1800 +
  // 7 = 5407 seconds.
  EXPECT_EQ(Control<QComboBox>("ComboBox9")->currentText(), "1");
  EXPECT_EQ(Control<QComboBox>("ComboBox10")->currentText(), "30");
  EXPECT_EQ(Control<QComboBox>("ComboBox11")->currentText(), "7");
  EXPECT_EQ(Control<QSlider>("TrackBar2")->value(), 160);
  EXPECT_EQ(Control<QListWidget>("CheckListBox1")->count(), 2);

  // Every control is written back: the form's values as if all were new.
  TOptionRecords saved;
  // The second argument holds the values to compare with. Being empty it matches nothing, so all
  // controls are written; with the values first shown, an untouched control would be left out.
  SaveOptionControls(form.ReadControls(), TControlValues(), saved, environment_);
  for (const TOptionBinding &binding : OptionBindings())
    EXPECT_EQ(binding.Key->Get(saved), binding.Key->Get(wanted))
        << KeyName(*binding.Key).toStdString();

  // And through OK into the file: a change and its undo make OK save.
  auto *box = Control<QCheckBox>("CheckBox3");
  // The two clicks end at the value the file already has, yet the window counts as changed: it
  // notes that an edit happened and does not compare values at the end.
  box->setChecked(!box->isChecked());
  box->setChecked(!box->isChecked());
  EXPECT_TRUE(form.SettingsChanged());
  Ok();
  EXPECT_TRUE(form.Saved());
  // Back to the defaults before loading, so a value that did not reach the file cannot pass by
  // still being in memory from before.
  OptionRecords = DefaultOptionRecords();
  LoadAllSettings();
  for (const TOptionBinding &binding : OptionBindings())
    EXPECT_EQ(binding.Key->Get(OptionRecords), binding.Key->Get(wanted))
        << KeyName(*binding.Key).toStdString();
}

// Without an edit OK must not write at all. Loading and saving the same settings would already
// alter this file.
TEST_F(OptionsFormTest, OkWithoutAChangeLeavesTheFileByteForByte) {
  // Holds what a rewrite could change: a comment, an unknown key, a width of 380 that loading
  // limits to 300, and a time shift longer than its list can show.
  const QByteArray file =
      "; written by hand\r\n[settings]\r\nlanguage=1\r\nprofilegroupwidth=380\r\n"
      "timezonecorrectionseconds=216000\r\nunknown=keep\r\n"
      "[mail]\r\nnotenabled=1\r\nnotsmtp=x\r\n";
  LoadFile(file);
  // Checks that loading alone left the file as it was, so that a later difference can be put down
  // to OK.
  ASSERT_EQ(ReadSettings(), file);
  Open();
  Ok();
  EXPECT_EQ(ReadSettings(), file);
  EXPECT_FALSE(QFileInfo::exists(TAutostart::EntryFileName()));
  // Only the theme is applied again, without force.
  EXPECT_EQ(look_.Themes, (QList<QPair<bool, bool>>{{false, false}}));
  EXPECT_TRUE(look_.Packs.isEmpty());
  // A save restarts the update checker once, so 0 also shows that nothing was saved.
  EXPECT_EQ(main_.CheckerRestarts, 0);
}

// A save writes back only the controls that were touched. For the others the record's value goes
// to the file, even where the control shows something else.
TEST_F(OptionsFormTest, AChangeKeepsWhatTheUntouchedControlsCannotShow) {
  // 216000 seconds are 60 hours, more than the hour list offers, so it shows 48. Writing that list
  // back would turn 60 hours into 48.
  LoadFile("[settings]\r\nlanguage=1\r\ntimezonecorrectionseconds=216000\r\n"
           "profilegroupwidth=380\r\n");
  // The limit is applied on loading, not by the slider: 380 is already 300 in the record, and that
  // is the number the save writes.
  ASSERT_EQ(ProfileListOptions.FProfileGroupWidth, 300);
  Open();
  EXPECT_EQ(Control<QComboBox>("ComboBox9")->currentText(), "48");
  Control<QCheckBox>("CheckBox4")->setChecked(true);
  Ok();
  TMemIniFile ini(SettingsFilePath(), true);
  EXPECT_EQ(ini.ReadString("settings", "timezonecorrectionseconds", ""), "216000");
  EXPECT_EQ(ini.ReadString("settings", "profilegroupwidth", ""), "300");
  // The loaded file has no such key. The save adds it with its default, -1.
  EXPECT_EQ(ini.ReadString("settings", "profilegroupspacebetweentabs", ""), "-1");
  EXPECT_EQ(ini.ReadString("settings", "startminimised", ""), "1");
}

// Previews act on the main window, the look and the language at once, but not on the records or
// the file. Cancel therefore has to apply the stored values again, one kind of preview after the
// other.
TEST_F(OptionsFormTest, CancelTakesEveryPreviewBack) {
  LoadFile("[settings]\r\nlanguage=1\r\niconset=tiltColor\r\ndarktheme=0\r\n"
           "profilegroupwidth=150\r\nprofilegroupheight=40\r\nprofilegroupspacebetweentabs=5\r\n");
  // Taken before the window opens, to show at the end that neither the previews nor the rollback
  // wrote to the file.
  const QByteArray before = ReadSettings();
  TFormOptions &form = Open();
  ASSERT_EQ(form.windowTitle(), "Options");

  Choose("ComboBox12", tiltVanuGrey);
  EXPECT_EQ(look_.Packs.last(), int(tiltVanuGrey));
  EXPECT_EQ(Control<QLabel>("Label52")->text(), "Pack 4");
  // The caption is built from the pack's maker and address, with the address both as the target
  // and in brackets after the name.
  EXPECT_EQ(Control<TKvHTMLLabel>("KvHTMLLabel5")->Caption(),
            "<a:https://icons.test/4>Maker (https://icons.test/4)</a>");
  Control<QCheckBox>("CheckBox37")->setChecked(true);
  EXPECT_EQ(look_.Themes.last(), qMakePair(true, false));
  // The sliders do not hold the final sizes. Position 200 gives a tab width of 240, position 20 a
  // height of 50, which Label54 shows, and position 30 a spacing of 30.
  Control<QSlider>("TrackBar2")->setValue(200);
  Control<QSlider>("TrackBar3")->setValue(20);
  Control<QSlider>("TrackBar4")->setValue(30);
  EXPECT_EQ(main_.TabWidth, 240);
  // The tab bar gets 4 more than the chosen height: 50 gives 54 here, and the stored 40 gives 44
  // after Cancel.
  EXPECT_EQ(main_.BarHeight, 54);
  EXPECT_EQ(main_.TabSpacing, 30);
  EXPECT_EQ(Control<QLabel>("Label54")->text(), "50 px");
  // With no profile running the language is applied at the choice, to this window and the main
  // window, without waiting for OK.
  Choose("ComboBox2", int(TLanguageList::DE));
  EXPECT_EQ(CurrentLanguage(), 0);
  EXPECT_EQ(form.windowTitle(), "Optionen");
  EXPECT_EQ(main_.LanguagesApplied, 1);
  // Redrawing is off while the texts change and on again afterwards. Ending on true matters, or
  // the main window would stay frozen.
  EXPECT_EQ(main_.Redraws, (QList<bool>{false, true}));
  // The lists keep their choices across the translation.
  EXPECT_EQ(Control<QComboBox>("ComboBox12")->currentData().toInt(), int(tiltVanuGrey));

  // The answer has to be ready before the click, because the question is asked and answered inside
  // it; Seen is checked directly after.
  answers_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  Control<QPushButton>("Button2")->click();
  EXPECT_EQ(answers_.Seen, 1);
  EXPECT_FALSE(form.isVisible());

  EXPECT_EQ(look_.Packs.last(), int(tiltColor));
  EXPECT_EQ(look_.Themes.last(), qMakePair(false, false));
  // The stored width, not the last slider position. The same goes for the two values below it.
  EXPECT_EQ(main_.TabWidth, 150);
  EXPECT_EQ(main_.BarHeight, 44);
  EXPECT_EQ(main_.TabSpacing, 5);
  EXPECT_EQ(CurrentLanguage(), 1);
  EXPECT_EQ(form.windowTitle(), "Options");
  // The records were not touched by the previews, so there is nothing to undo in them.
  EXPECT_EQ(GeneralOptions.FLanguage, TLanguageList::EN);
  EXPECT_EQ(ThemeOptions.FIconSet, tiltColor);
  EXPECT_EQ(ReadSettings(), before);
}

// The counterpart of the Cancel test: the look chosen last stays in force, and OK adds the file
// and the records to it.
TEST_F(OptionsFormTest, OkKeepsThePreviewsAndStoresThem) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  Open();
  Choose("ComboBox12", tiltMaterialFilled);
  Control<QCheckBox>("CheckBox37")->setChecked(true);
  Choose("ComboBox2", int(TLanguageList::IT));
  Ok();
  EXPECT_EQ(look_.Packs.last(), int(tiltMaterialFilled));
  EXPECT_EQ(look_.Themes.last(), qMakePair(true, false));
  EXPECT_EQ(CurrentLanguage(), int(TLanguageList::IT));
  TMemIniFile ini(SettingsFilePath(), true);
  // The icon pack is stored by its name, the language by its number: Italian is 3.
  EXPECT_EQ(ini.ReadString("settings", "iconset", ""), "tiltMaterialFilled");
  EXPECT_EQ(ini.ReadString("settings", "darktheme", ""), "1");
  EXPECT_EQ(ini.ReadString("settings", "language", ""), "3");
  // One save means one restart, however many options it changed.
  EXPECT_EQ(main_.CheckerRestarts, 1);
}

// While a profile runs, a new language may be chosen and saved but not applied. The window keeps
// bLangChanged until ApplyPendingLanguage is called after the run.
TEST_F(OptionsFormTest, ALanguageChosenDuringARunIsAppliedAfterIt) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  // Set before the window opens, so that filling the language list already happens under the
  // conditions of a run.
  main_.Running = true;
  // Opening the window during the run asks nothing: filling its language
  // list is no choice.
  answers_.NoneExpected();
  TFormOptions &form = Open();
  QCoreApplication::processEvents();
  answers_.Next([](TFormMessageDialogTemplate &Dialogue) {
    EXPECT_TRUE(Dialogue.MessageText().contains("There is currently a profile running"));
    Dialogue.DefaultButton()->click();
  });
  Choose("ComboBox2", int(TLanguageList::FR));
  EXPECT_EQ(answers_.Seen, 1);
  EXPECT_EQ(CurrentLanguage(), 1);
  EXPECT_TRUE(form.bLangChanged);
  Ok();
  // From here until the run ends the two differ on purpose: the record holds French, while the
  // language in force is still English.
  EXPECT_EQ(GeneralOptions.FLanguage, TLanguageList::FR);
  EXPECT_EQ(CurrentLanguage(), 1);
  EXPECT_EQ(main_.LanguagesApplied, 0);

  // The run has to be over before the pending language is applied.
  main_.Running = false;
  form.ApplyPendingLanguage();
  EXPECT_EQ(CurrentLanguage(), int(TLanguageList::FR));
  // "Options" is the title in French as well, so it cannot show the change. The Cancel button's
  // "Annuler" does.
  EXPECT_EQ(form.windowTitle(), "Options");
  EXPECT_EQ(Control<QPushButton>("Button2")->text(), "Annuler");
  EXPECT_EQ(main_.LanguagesApplied, 1);
  EXPECT_FALSE(form.bLangChanged);
  // The flag was cleared by the first call, so a second one must not translate the main window
  // again.
  form.ApplyPendingLanguage();
  EXPECT_EQ(main_.LanguagesApplied, 1);
}

// Goes through three showings of one window: unchanged, changed with the question asked, and
// changed after the question was switched off.
TEST_F(OptionsFormTest, TheCloseQuestionCanBeSwitchedOff) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open();
  // Unchanged: no question.
  answers_.NoneExpected();
  Control<QPushButton>("Button2")->click();
  EXPECT_FALSE(form.isVisible());
  // Lets posted events run, so that a question opened late would still meet NoneExpected.
  QCoreApplication::processEvents();

  Open();
  Control<QCheckBox>("CheckBox5")->setChecked(true);
  // Cancel in the question means staying: the window remains open with its change, which the
  // second question then needs.
  answers_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbCancel)->click(); });
  // Escape has to take the same way out as the Cancel button and the window's close, question
  // included.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
  answers_.Next([](TFormMessageDialogTemplate &Dialogue) {
    // The tick counts together with Yes: the window closes, and the question's own flag is
    // cleared.
    Dialogue.DontShowAgainCheckBox()->setChecked(true);
    Dialogue.Button(mbYes)->click();
  });
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(answers_.Seen, 2);
  EXPECT_FALSE(GUIOptions.MessageDialogVisibilityStates.OptionsDlg);
  // Yes to closing drops the edit; the record keeps the old value.
  EXPECT_FALSE(ProgramOptions.FHideSysIcon);

  Open();
  // A real change again, so the silence that follows comes from the flag and not from an unchanged
  // window.
  Control<QCheckBox>("CheckBox5")->setChecked(true);
  answers_.NoneExpected();
  Control<QPushButton>("Button2")->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(answers_.Seen, 2);
}

// One link resets the page in view and works on the controls alone. The records and the file
// follow at OK like after any other edit.
TEST_F(OptionsFormTest, ResetLinksChangeTheControlsAndOkStoresThem) {
  LoadFile("[settings]\r\nlanguage=1\r\nsavelogsfordays=30\r\neventloggingtype=elLogNothing\r\n"
           "ignoredrives=/media/a\r\nshownewdrivesnotification=0\r\nstartminimised=1\r\n");
  TFormOptions &form = Open(0);
  EXPECT_EQ(Control<QLabel>("KvLabel1")->text(), "Reset \"General\" settings to default");
  // With nothing being logged, the number of days to keep logs has no use, so its field is
  // disabled. The reset brings logging back and with it the field.
  EXPECT_FALSE(Control<QLineEdit>("Edit1")->isEnabled());
  QTest::mouseClick(Control<QLabel>("KvLabel1"), Qt::LeftButton);
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "7");
  EXPECT_TRUE(Control<QLineEdit>("Edit1")->isEnabled());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox8")->isChecked());
  // The ignored drives are the user's own list, and the reset leaves them in place, here and in
  // the file after OK.
  EXPECT_EQ(Control<QListWidget>("CheckListBox1")->count(), 1);
  EXPECT_EQ(Control<QComboBox>("ComboBox2")->currentData().toInt(), 1);
  // Another page is left alone; the records change only at OK.
  EXPECT_TRUE(Control<QCheckBox>("CheckBox4")->isChecked());
  EXPECT_EQ(GeneralOptions.FLogsSaveTime, 30);
  EXPECT_TRUE(form.SettingsChanged());

  // Choosing a row in the page list turns the tab page and renames the reset link, which then acts
  // on the new page.
  Control<QListWidget>("ListBox1")->setCurrentRow(1);
  EXPECT_EQ(Control<QTabWidget>("PageControl1")->currentIndex(), 1);
  EXPECT_EQ(Control<QLabel>("KvLabel1")->text(), "Reset \"Program options\" settings to default");
  QTest::mouseClick(Control<QLabel>("KvLabel1"), Qt::LeftButton);
  EXPECT_FALSE(Control<QCheckBox>("CheckBox4")->isChecked());
  Ok();
  TMemIniFile ini(SettingsFilePath(), true);
  EXPECT_EQ(ini.ReadString("settings", "savelogsfordays", ""), "7");
  EXPECT_EQ(ini.ReadString("settings", "eventloggingtype", ""), "elLogEverything");
  // Survives both resets and the save, as the list showed earlier.
  EXPECT_EQ(ini.ReadString("settings", "ignoredrives", ""), "/media/a");
  EXPECT_EQ(ini.ReadString("settings", "startminimised", ""), "0");
}

// In silent mode the progress options are disabled, and a reset of all pages must pass them by
// while it changes the rest.
TEST_F(OptionsFormTest, ResetAllInSilentModeLeavesTheProgressGroup) {
  LoadFile("[settings]\r\nlanguage=1\r\nshowprogress=0\r\nprogresstype=ptNoProgress\r\n"
           "movefilestobin=0\r\n");
  // Goes in before Open, because the window takes its environment when it is shown.
  environment_.SilentMode = true;
  Open(5);
  EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isEnabled());
  EXPECT_FALSE(Control<TKvHTMLLabel>("KvHTMLLabel3")->isHidden());
  answers_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  QTest::mouseClick(Control<QLabel>("KvLabel2"), Qt::LeftButton);
  // An option outside the progress group, stored as 0, shows that the reset did run.
  EXPECT_TRUE(Control<QCheckBox>("CheckBox7")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isChecked());
  // No entry is chosen for the stored ptNoProgress, and the reset must not pick the default one
  // either.
  EXPECT_EQ(Control<QComboBox>("ComboBox6")->currentIndex(), -1);
}

// Resetting every page changes pages out of sight: the link asks first (No
// is the default and changes nothing); Yes resets every page, the one shown
// at once, and OK stores the defaults.
TEST_F(OptionsFormTest, ResetAllAsksFirstAndThePageShownFollows) {
  LoadFile("[settings]\r\nlanguage=1\r\nsavelogsfordays=30\r\nstartminimised=1\r\n"
           "movefilestobin=0\r\n");
  Open(0);
  // The pointer is kept over both questions on purpose: the same field, still on screen, has to
  // show the new value.
  auto *days = Control<QLineEdit>("Edit1");
  EXPECT_EQ(days->text(), "30");
  QString asked;
  answers_.Next([&asked](TFormMessageDialogTemplate &Dialogue) {
    asked = Dialogue.MessageText();
    // Pressing Enter by habit must not reset everything, so No has to be the default button.
    EXPECT_EQ(Dialogue.DefaultButton(), Dialogue.Button(mbNo));
    Dialogue.Button(mbNo)->click();
  });
  QTest::mouseClick(Control<QLabel>("KvLabel2"), Qt::LeftButton);
  EXPECT_EQ(asked, FormOptionsStrings()->ResetAllQuestion);
  EXPECT_EQ(days->text(), "30");

  answers_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  QTest::mouseClick(Control<QLabel>("KvLabel2"), Qt::LeftButton);
  EXPECT_EQ(answers_.Seen, 2);
  EXPECT_EQ(days->text(), "7") << "the page shown changed at once";
  EXPECT_TRUE(days->isVisible());
  // This box is on another page than the one shown, so its change proves that the reset reaches
  // beyond the page in view.
  EXPECT_FALSE(Control<QCheckBox>("CheckBox4")->isChecked());
  Ok();
  TMemIniFile ini(SettingsFilePath(), true);
  EXPECT_EQ(ini.ReadString("settings", "savelogsfordays", ""), "7");
  EXPECT_EQ(ini.ReadString("settings", "startminimised", ""), "0");
  EXPECT_EQ(ini.ReadString("settings", "movefilestobin", ""), "1");
}

// Deleting drives acts on the record at once and is no preview, so Cancel does not bring them
// back.
TEST_F(OptionsFormTest, DeletedDrivesStayDeletedAfterCancel) {
  LoadFile("[settings]\r\nlanguage=1\r\nignoredrives=/media/a|/media/b|/media/c\r\n");
  TFormOptions &form = Open();
  auto *drives = Control<QListWidget>("CheckListBox1");
  auto *button = Control<QPushButton>("Button3");
  // The button works on ticked rows, so it is enabled only while there is one: not at the start,
  // and not after the deletion.
  EXPECT_FALSE(button->isEnabled());
  // Rows 0 and 2 with one between them: once row 0 is gone, the third drive has moved to row 1, so
  // a deletion by the old row numbers would miss it.
  drives->item(0)->setCheckState(Qt::Checked);
  drives->item(2)->setCheckState(Qt::Checked);
  EXPECT_TRUE(button->isEnabled());
  button->click();
  ASSERT_EQ(drives->count(), 1);
  EXPECT_EQ(drives->item(0)->text(), "/media/b");
  EXPECT_FALSE(button->isEnabled());
  // No OK has been pressed yet; the record changed with the click.
  EXPECT_EQ(GeneralOptions.FDrivesToIgnore, QStringList({"/media/b"}));
  answers_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  form.reject();
  EXPECT_EQ(GeneralOptions.FDrivesToIgnore, QStringList({"/media/b"}));
}

// With no drive ignored the list has no row to show the focus on: reached
// with Tab it shows the style's focus frame, and loses it when Tab moves on.
TEST_F(OptionsFormTest, TheEmptyDriveListShowsThatItHasTheKeyboardFocus) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open();
  // Tab moves the focus only in an active window, hence the wait before the keys are sent.
  form.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(form));
  auto *drives = Control<QListWidget>("CheckListBox1");
  // Both checks guard the test itself: with a row in the list, or with the list out of sight, the
  // result would say nothing about the empty view.
  ASSERT_EQ(drives->count(), 0);
  ASSERT_TRUE(drives->isVisible());
  EXPECT_TRUE(testsupport::TabShowsTheFocusOnAnEmptyView(*drives, form));
}

// The rules for typed numbers come first, then lists that keep their value through a translation,
// and at the end what OK makes of both.
TEST_F(OptionsFormTest, EditsAndListsFollowTheirRules) {
  LoadFile("[settings]\r\nlanguage=1\r\nusemultithreading=1\r\nautoupdaterenabled=1\r\n");
  Open(4);
  auto *threads = Control<QLineEdit>("Edit7");
  ASSERT_TRUE(threads->isEnabled());
  // 26 is outside the range of this field. Setting the text does not correct it; the Enter key
  // does, and puts 1 in its place.
  threads->setText("26");
  QTest::keyClick(threads, Qt::Key_Enter);
  EXPECT_EQ(threads->text(), "1");
  auto *interval = Control<QLineEdit>("Edit9");
  // Clearing the field is corrected at once: it falls back to 7 and does not stay empty.
  interval->selectAll();
  QTest::keyClick(interval, Qt::Key_Backspace);
  EXPECT_EQ(interval->text(), "7");
  QTest::keyClicks(interval, "x");
  EXPECT_EQ(interval->text(), "7") << "digits only";

  // A list holds its value in every language.
  Choose("ComboBox7", tdtProgramFolder);
  // No form is named here, and the open window is translated all the same.
  TranslateForm(int(TLanguageList::DE), nullptr, false);
  // The window puts its choices back once the translation has finished.
  QCoreApplication::processEvents();
  // The lists are filled again in the new language. Two and four entries show that the old ones
  // were removed first and not added to.
  EXPECT_EQ(Control<QComboBox>("ComboBox7")->count(), 2);
  EXPECT_EQ(Control<QComboBox>("ComboBox6")->count(), 4);
  EXPECT_EQ(Control<QComboBox>("ComboBox7")->currentData().toInt(), int(tdtProgramFolder));
  EXPECT_EQ(Control<QComboBox>("ComboBox7")->currentText(),
            "Unterverzeichnis im Kovra Rizero-Verzeichnis");
  Ok();
  TMemIniFile ini(SettingsFilePath(), true);
  EXPECT_EQ(ini.ReadString("settings", "tempdir", ""), "tdtProgramFolder");
  // The corrected number is stored, not the 26 that was typed.
  EXPECT_EQ(ini.ReadString("settings", "mtmaxthreadnr", ""), "1");
}

// The program being there is told to the window through the environment, but the link starts a
// real file. The second half therefore needs both: the flag, and a script at the sender's path.
TEST_F(OptionsFormTest, TheMailPageStartsTheMailSenderOfTheProgramFolder) {
  LoadFile("[settings]\r\nlanguage=1\r\n[mail]\r\nnotenabled=1\r\n");
  // Without the mail sender the option is off, and OK stores it off.
  environment_.MailProgramExists = false;
  Open(8);
  // The file says 1, but without the program the box is shown off and cannot be ticked.
  EXPECT_FALSE(Control<QCheckBox>("CheckBox10")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox10")->isEnabled());
  EXPECT_TRUE(Control<TKvHTMLLabel>("KvHTMLLabel6")->isHidden());
  EXPECT_TRUE(Control<TKvHTMLLabel>("KvHTMLLabel7")
                  ->Caption()
                  .contains("kovra-send-mail is not "
                            "installed"));
  // An edit of some other option, needed because OK without a change would not write the file.
  Control<QCheckBox>("CheckBox9")->setChecked(false);
  Ok();
  EXPECT_EQ(TMemIniFile(SettingsFilePath(), true).ReadString("mail", "notenabled", ""), "0");

  // With it, the link starts it without arguments, once the switch just
  // ticked is stored where the mail sender reads it. The stand-in notes its
  // arguments and the switch as "settings.dat" holds it when it starts.
  const QString marker = Path("started");
  const QString program = MailSenderProgramPath();
  QFile script(program);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // The script writes to a ".tmp" file and renames it when done, so the marker appears with its
  // full content. "$#" gives the number of arguments, and grep copies the switch as stored at that
  // moment.
  script.write("#!/bin/sh\n{ echo \"$#\"; grep '^notenabled=' '" + SettingsFilePath().toUtf8() +
               "'; } > '" + marker.toUtf8() + ".tmp' && mv '" + marker.toUtf8() + ".tmp' '" +
               marker.toUtf8() + "'\n");
  // Closing writes out what is still buffered, so the script is whole before it is made executable
  // and started.
  script.close();
  ASSERT_TRUE(script.setPermissions(script.permissions() | QFile::ExeOwner));
  // Asks the program's own check, apart from the flag the window gets, so a wrong path fails here
  // and not in the wait below.
  ASSERT_TRUE(MailSenderExists());
  environment_.MailProgramExists = true;
  Open(8);
  auto *link = Control<TKvHTMLLabel>("KvHTMLLabel6");
  // The file now holds 0 from the first half, so the box is off and the link with it.
  EXPECT_FALSE(link->isEnabled());
  Control<QCheckBox>("CheckBox10")->setChecked(true);
  EXPECT_TRUE(link->isEnabled());
  // Sends the label's signal directly; the mouse handling of the label is not part of this test.
  emit link->Clicked();
  // The script runs as a process of its own and ends at its own time, so the test waits for the
  // marker.
  ASSERT_TRUE(testsupport::WaitForFile(marker));
  QFile started(marker);
  ASSERT_TRUE(started.open(QIODevice::ReadOnly));
  // "0" is the argument count. "notenabled=1" shows that the tick was stored before the program
  // started, although OK was not pressed.
  EXPECT_EQ(started.readAll().trimmed(), "0\nnotenabled=1");
  EXPECT_TRUE(EmailNotificationOptions.FNotificationsEnabled);
  // The stored switch is no unsaved change: Cancel closes without asking
  // and keeps what the link stored.
  EXPECT_FALSE(form_->SettingsChanged());
  answers_.NoneExpected();
  Control<QPushButton>("Button2")->click();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(TMemIniFile(SettingsFilePath(), true).ReadString("mail", "notenabled", ""), "1");
}

// Compares the colour really drawn with the enabled state, since a label can be disabled and still
// be painted as a link.
TEST_F(OptionsFormTest, TheMailLinkLooksLikeALinkExactlyWhileItWorks) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  environment_.MailProgramExists = true;
  Open(8);
  auto *link = Control<TKvHTMLLabel>("KvHTMLLabel6");
  auto *box = Control<QCheckBox>("CheckBox10");
  // Samples the widget anew at each call, so the result belongs to the state at that moment.
  const auto drawnIn = [&link] { return testsupport::SampleTextColours(link).Text; };
  // Adds up the differences of red, green and blue and accepts less than 60, as drawn text seldom
  // has the exact colour. Differences of 10, 10 and 30 make 50 and pass; 20 in each channel make
  // 60 and do not.
  const auto near = [](const QColor &A, const QColor &B) {
    return std::abs(A.red() - B.red()) + std::abs(A.green() - B.green()) +
               std::abs(A.blue() - B.blue()) <
           60;
  };
  const QColor linkColour = ColorToQColor(TKvHTMLLabel::LinkColor);
  const QColor disabledColour = link->palette().color(QPalette::Disabled, QPalette::WindowText);
  // If the two colours were near each other, each check below would pass for either state.
  ASSERT_FALSE(near(linkColour, disabledColour));
  // Goes through both states twice, so a colour that is right the first time but not restored on
  // the way back is found.
  const struct {
    bool Ticked;
    bool Enabled;
  } steps[] = {{false, false}, {true, true}, {false, false}, {true, true}};
  for (const auto &step : steps) {
    box->setChecked(step.Ticked);
    EXPECT_EQ(link->isEnabled(), step.Enabled);
    const QColor drawn = drawnIn();
    EXPECT_TRUE(near(drawn, step.Enabled ? linkColour : disabledColour))
        << step.Ticked << ": " << drawn.name().toStdString();
  }
  // A hover leaves the look of the state it ends in.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
  // sendEvent delivers at once, so enter, move and leave are handled in this order before the box
  // is changed.
  QApplication::sendEvent(link, &enter);
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(link, &move);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(link, &leave);
  // Disabled right after the hover: a colour remembered from the hover must not return over the
  // disabled one.
  box->setChecked(false);
  EXPECT_TRUE(near(drawnIn(), disabledColour)) << drawnIn().name().toStdString();
}

// Measures the drawn text against its background, once per theme, on the pages where the links can
// be seen.
TEST_F(OptionsFormTest, LinksAndNotesReadOnTheirBackgroundsInBothThemes) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  environment_.MailProgramExists = true;
  // The choices made below count as changes, and without this the reject at the end of each round
  // would ask about them.
  GUIOptions.MessageDialogVisibilityStates.OptionsDlg = false;
  // Dark runs first, so the loop ends with the light theme in force.
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    ASSERT_TRUE(ApplyStoredTheme(dark, true));
    // Drops the window of the round before, so that the next one is built completely under the new
    // theme.
    form_.reset();
    TFormOptions &form = Open(3);
    ASSERT_TRUE(testsupport::WaitForExposed(form));
    // The pack's author link on the theme page, the two reset links and the
    // mail settings link.
    Choose("ComboBox12", 2);
    // Ticked so that the mail link is enabled; otherwise the sample would show its disabled
    // colour.
    Control<QCheckBox>("CheckBox10")->setChecked(true);
    const struct {
      const char *Name;
      int Page;
    } links[] = {{"KvHTMLLabel5", 3}, {"KvLabel1", 8}, {"KvLabel2", 8}, {"KvHTMLLabel6", 8}};
    for (const auto &[name, page] : links) {
      // A control on a page in the background is not visible and cannot be sampled, so its page is
      // brought to the front first.
      Control<QListWidget>("ListBox1")->setCurrentRow(page);
      auto *widget = Control<QWidget>(name);
      ASSERT_TRUE(widget->isVisible()) << name;
      const testsupport::TSampledColours sampled = testsupport::SampleTextColours(widget);
      EXPECT_GE(sampled.Contrast, ReadableContrast)
          << name << ": " << sampled.Text.name().toStdString() << " on "
          << sampled.Background.name().toStdString();
    }
    form.reject();
  }
}

// The button deletes logs regardless of the 7 days that logs are kept, and only after a Yes.
TEST_F(OptionsFormTest, DeleteAllLogsAsksAboutAllLogsAndDeletesEveryDay) {
  LoadFile("[settings]\r\nlanguage=1\r\nsavelogsfordays=7\r\n");
  ASSERT_TRUE(QDir().mkpath(Path("settings/logs")));
  // One log far older than 7 days and one of today: a deletion that went by age would leave the
  // second.
  const QStringList days{Path("settings/logs/log-20200101.log"),
                         Path("settings/logs/log-") + QDate::currentDate().toString("yyyyMMdd") +
                             ".log"};
  for (const QString &day : days) {
    QFile file(day);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!-- START LOG -->\r\n");
  }
  // The button is enabled by this flag, not by the files above. Those are needed for the deletion
  // itself.
  environment_.RunLogsExist = true;
  Open(0);
  auto *button = Control<QPushButton>("Button4");
  ASSERT_TRUE(button->isEnabled());
  QString asked;
  answers_.Next([&](TFormMessageDialogTemplate &Dialogue) {
    asked = Dialogue.MessageText();
    EXPECT_EQ(Dialogue.DefaultButton(), Dialogue.Button(mbNo));
    Dialogue.Button(mbNo)->click();
  });
  button->click();
  EXPECT_EQ(asked, FormOptionsStrings()->DeleteAllLogs);
  for (const QString &day : days)
    EXPECT_TRUE(QFile::exists(day)) << day.toStdString();
  // Still enabled after No, since there are logs left to delete.
  EXPECT_TRUE(button->isEnabled());

  answers_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  button->click();
  EXPECT_EQ(answers_.Seen, 2);
  for (const QString &day : days)
    EXPECT_FALSE(QFile::exists(day)) << "today's log goes too: " << day.toStdString();
  EXPECT_FALSE(button->isEnabled());
}

// The hint names both folders, the settings folder first (a user of an
// installed program cannot write the program folder).
TEST_F(OptionsFormTest, TheUserDefinedIconPackSaysWhereItsPicturesGo) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  Open(3);
  auto *hint = Control<TKvHTMLLabel>("KvHTMLLabel8");
  // The hint belongs to the user's own pack and stays hidden with any other pack chosen here.
  EXPECT_TRUE(hint->isHidden());
  // The order carries meaning: pictures in the first folder win over those in the second, and the
  // hint names them in that order.
  const QStringList folders = CustomIconPackFolders();
  ASSERT_EQ(folders.size(), 2);
  const QString own = QDir::toNativeSeparators(folders[0]);
  const QString beside = QDir::toNativeSeparators(folders[1]);
  EXPECT_TRUE(own.startsWith(QDir::toNativeSeparators(StartUpState().SettingsFolder)));
  EXPECT_TRUE(beside.startsWith(QDir::toNativeSeparators(StartUpState().ProgramFolder)));
  // Taken while the hint is hidden, as the width to hold once its long text appears.
  const int width = form_->width();
  Choose("ComboBox12", int(tiltCustom));
  EXPECT_FALSE(hint->isHidden());
  // A long path wraps inside the page; the window keeps its width.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(form_->width(), width);
  EXPECT_LE(hint->width(), Control<QWidget>("TabSheet7")->width());
  // Without the folders the hint names them; once one exists it is a link.
  EXPECT_EQ(hint->Caption(),
            "Put your own pictures into the folder " + own + ", or into " + beside +
                " beside the program: one PNG file per picture, named like the picture it "
                "replaces, in the subfolder Main, program-settings, profile-settings or "
                "tray-windows. A picture in the first folder is used before one in the second.");
  // Only the first folder is created, so the hint must turn that one into a link and keep the
  // second as plain text.
  ASSERT_TRUE(QDir().mkpath(folders[0]));
  // Away and back again, because the hint is looked at after a new choice; choosing the entry
  // already chosen would change nothing.
  Choose("ComboBox12", int(tiltColor));
  EXPECT_TRUE(hint->isHidden());
  Choose("ComboBox12", int(tiltCustom));
  EXPECT_TRUE(hint->Caption().contains("<a:" + own + ">" + own + "</a>, or into " + beside + " "))
      << hint->Caption().toStdString();
  // In every language.
  TranslateForm(int(TLanguageList::DE), form_.get(), false);
  EXPECT_TRUE(hint->Caption().startsWith("Legen Sie Ihre eigenen Bilder"))
      << hint->Caption().toStdString();
  EXPECT_TRUE(hint->Caption().contains(own));
  EXPECT_TRUE(hint->Caption().contains(beside));
}

// The entry follows the box at OK in both directions: ticked it is written, cleared it is removed.
TEST_F(OptionsFormTest, StartWithTheSessionWritesTheAutostartEntry) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  Open(1);
  Control<QCheckBox>("CheckBox3")->setChecked(true);
  Ok();
  ASSERT_TRUE(QFileInfo::exists(TAutostart::EntryFileName()));
  QFile entry(TAutostart::EntryFileName());
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  EXPECT_TRUE(entry.readAll().contains("Exec="));
  entry.close();

  // The same window shown again. Its box starts from the stored value, so clearing it is a real
  // change.
  Open(1);
  Control<QCheckBox>("CheckBox3")->setChecked(false);
  Ok();
  EXPECT_FALSE(QFileInfo::exists(TAutostart::EntryFileName()));
}

// The main window must hear of changes it shows itself: the progress type with its old and new
// value, and the date format by a repaint of its list.
TEST_F(OptionsFormTest, ProgressTypeAndFormatChangesReachTheMainWindow) {
  LoadFile("[settings]\r\nlanguage=1\r\nprogresstype=ptProgressInProfileList\r\n");
  Open(5);
  Choose("ComboBox6", ptProgressWithDetails);
  // This box goes with the detailed progress and appears as soon as that type is chosen, before
  // OK.
  EXPECT_FALSE(Control<QCheckBox>("CheckBox24")->isHidden());
  Control<QListWidget>("ListBox1")->setCurrentRow(6);
  Control<QRadioButton>("RadioButton1")->click();
  Ok();
  // Exactly one pair, the stored type first and the chosen one second.
  EXPECT_EQ(main_.ProgressChanges, (QList<QPair<TProcessTypes, TProcessTypes>>{
                                       {ptProgressInProfileList, ptProgressWithDetails}}));
  EXPECT_EQ(main_.ListRepaints, 1);
  EXPECT_EQ(DateTimeOptions.FFormatSettingsDefault, dtfISO);
}

// A menu entry's Tag is its place in OptionsHelpEntries, so the order of the names here, of the
// tags and of that table has to stay the same.
TEST_F(OptionsFormTest, HelpEntriesOpenTheirPages) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  Open();
  auto *help = Control<QToolButton>("Button6");
  ASSERT_NE(help->menu(), nullptr);
  const char *entries[] = {"HelpOpen",
                           "HelpOpenGeneral",
                           "HelpOpenProgramOptions",
                           "HelpOpenPerformance",
                           "HelpOpenFileProcessing",
                           "HelpDateTime",
                           "HelpOpenUpdate",
                           "HelpResetDialogues"};
  for (int tag = 0; tag < int(std::size(entries)); ++tag) {
    auto *entry = Control<QAction>(entries[tag]);
    EXPECT_EQ(entry->property("Tag").toInt(), tag);
  }
  EXPECT_EQ(Control<QAction>("HelpOpenGeneral")->text(), "Help \"General\"");
  // Place 6 in the names above is "HelpOpenUpdate", and the table's entry 6 leads to the update
  // settings.
  EXPECT_EQ(QString(OptionsHelpEntries[6].HelpPage), "settings_update");
}

TEST_F(OptionsFormTest, TheLogLevelNoteAndTheFormatSamplesKeepTheirOwnTexts) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open();
  // The note above the log level list is the General page's only "Label35";
  // the twelve format samples are "Label31" to "Label43" without it.
  const QList<QLabel *> notes = form.findChildren<QLabel *>("Label35");
  // Asks for all labels of that name, since a search for one would return the first and hide a
  // second.
  ASSERT_EQ(notes.size(), 1);
  EXPECT_EQ(notes.first()->text(),
            "Information about the amount of data to be logged while a profile is running.");
  EXPECT_TRUE(Control<QWidget>("TabSheet1")->isAncestorOf(notes.first()));
  int samples = 0;
  // 31 to 43 are 13 numbers; without 35 there are 12 samples.
  for (int number = 31; number <= 43; ++number)
    if (number != 35) {
      // The temporary byte array lives until the end of this statement, which is long enough for
      // the lookup by name.
      auto *sample = Control<QLabel>(QStringLiteral("Label%1").arg(number).toLatin1().constData());
      EXPECT_TRUE(Control<QWidget>("TabSheet8")->isAncestorOf(sample)) << number;
      EXPECT_FALSE(sample->text().isEmpty()) << number;
      ++samples;
    }
  EXPECT_EQ(samples, 12);
  // The EU preset's date, number and size.
  EXPECT_EQ(Control<QLabel>("Label36")->text(), TFormatSettingsUtilsShared::GetNumberEU());
  EXPECT_EQ(Control<QLabel>("Label37")->text(), TFormatSettingsUtilsShared::GetFileSizeEU());
}

// A screen reader reads each field of the time shift by its own caption in
// every language, also while its value is 0 and the list shows nothing:
// "Hours:" is not "Hours: Minutes:". The sentence fields keep their sentence.
TEST_F(OptionsFormTest, TheTimeShiftFieldsReadTheirOwnCaptions) {
  // The parameter hides the member function of the same name, hence the this-> in front of the
  // call.
  const auto name = [this](const char *Control) {
    QAccessibleInterface *iface =
        QAccessible::queryAccessibleInterface(this->Control<QWidget>(Control));
    // Without an accessible interface the name is empty, so the comparison fails with the field's
    // name and nothing is read through a null pointer.
    return iface ? iface->text(QAccessible::Name).toStdString() : std::string();
  };
  for (int language = 0; language < 5; ++language) {
    SCOPED_TRACE(language);
    // Language and texts are switched before the window is built, so its accessible names come
    // from the building and not from a later translation.
    ASSERT_TRUE(SwitchTextLanguage(language));
    SetCurrentLanguage(language);
    form_.reset();
    Open();
    // Pairs each list with the number of its unit word for UnitLabel, which gives the word in the
    // language of this round.
    const std::pair<const char *, int> fields[] = {
        {"ComboBox9", 6}, {"ComboBox10", 4}, {"ComboBox11", 2}};
    for (const auto &[field, word] : fields) {
      Control<QComboBox>(field)->setCurrentIndex(0);
      EXPECT_EQ(name(field), OptionsParts::UnitLabel(word).simplified().toStdString()) << field;
    }
    const auto t = FormOptionsStrings();
    // The field sits inside a sentence, so its name is both halves. simplified() removes the extra
    // space where a language leaves one half empty.
    EXPECT_EQ(name("Edit12"), (t->Label6 + " " + t->Label6After).simplified().toStdString());
  }
}

// The window fills its own lists and help menu in the language applied:
// the five languages with the one in force chosen, the pages by their
// names, the icon packs with the user's own last, and a help entry per page
// named after it.
// The options table names the window's controls: every name it binds, reads,
// gives values to or gives a state to is a control of this window, and each
// list holds one item per value the table gives it.
TEST_F(OptionsFormTest, EveryControlTheTableNamesIsAControlOfTheWindow) {
  TFormOptions &form = Open();
  // Reports a name that has no object and hands the object on for further checks. A menu action is
  // no widget, so the window check is passed over for it.
  const auto control = [&form](const QString &Name) {
    QObject *object = form.findChild<QObject *>(Name);
    EXPECT_NE(object, nullptr) << Name.toStdString();
    if (auto *widget = qobject_cast<QWidget *>(object)) {
      EXPECT_EQ(widget->window(), &form) << Name.toStdString();
    }
    return object;
  };
  for (const TOptionBinding &binding : OptionBindings())
    for (const QStringList *names : {&binding.Controls, &binding.Reads})
      for (const QString &name : *names)
        control(name);
  for (const QString &name : OptionValueLists()) {
    auto *combo = qobject_cast<QComboBox *>(control(name));
    ASSERT_NE(combo, nullptr) << name.toStdString();
    // Compares the count with the table's values: a value missing from the list could not be
    // chosen, and an item too many would have no value.
    EXPECT_EQ(combo->count(), OptionListValues(name).size()) << name.toStdString();
  }
  // Two environments that differ in each condition set here, so states given in one case alone are
  // covered too. One processor stands against four.
  for (const bool flag : {false, true}) {
    TOptionsEnvironment environment;
    environment.ProcessorCount = flag ? 1 : 4;
    environment.MailProgramExists = flag;
    environment.Is64BitSystem = flag;
    environment.SilentMode = flag;
    environment.ReadOnlyMode = flag;
    environment.RunLogsExist = flag;
    const auto states = OptionControlStates(form.ReadControls(), environment);
    for (auto it = states.cbegin(); it != states.cend(); ++it)
      EXPECT_NE(qobject_cast<QWidget *>(control(it.key())), nullptr) << it.key().toStdString();
  }
}

TEST_F(OptionsFormTest, TheWindowFillsItsListsAndHelpMenuInTheLanguageApplied) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open();
  // Translates the window directly, without a choice in its list, and the list has to follow by
  // itself.
  TranslateForm(int(TLanguageList::FR), &form, false);
  auto *languages = Control<QComboBox>("ComboBox2");
  ASSERT_EQ(languages->count(), 5);
  // French, although the file says language 1: the entry chosen is the language in force, not the
  // stored one.
  EXPECT_EQ(languages->currentIndex(), int(TLanguageList::FR));
  EXPECT_EQ(languages->itemText(1), GeneralTables()->LanguageNames[1]);
  auto *pages = Control<QTabWidget>("PageControl1");
  auto *pageList = Control<QListWidget>("ListBox1");
  ASSERT_EQ(pageList->count(), OptionsPageCount);
  // The page list takes its names from the tabs, so both must agree row by row.
  for (int i = 0; i < OptionsPageCount; ++i)
    EXPECT_EQ(pageList->item(i)->text(), pages->tabText(i)) << i;
  auto *icons = Control<QComboBox>("ComboBox12");
  ASSERT_EQ(icons->count(), 7);
  // Seven packs, so index 6 is the last, the place of the user's own pictures.
  EXPECT_EQ(icons->itemText(6), GeneralStrings()->CustomIconPack);
  EXPECT_EQ(Control<QComboBox>("ComboBox4")->itemText(0), GeneralStrings()->LogTypes[0]);
  EXPECT_EQ(ControlCaption(Control<QAction>("HelpOpenGeneral")),
            GeneralStrings()->Help + " \"" + pages->tabText(0) + "\"");
  EXPECT_EQ(ControlCaption(Control<QAction>("HelpOpen")), GeneralStrings()->OpenHelp);
  EXPECT_EQ(Control<QToolButton>("Button6")->text(), GeneralStrings()->Help);
}

// A page's title box reads the page's own name in every language; the icon
// sets' box, on the theme page, has its own words.
TEST_F(OptionsFormTest, PageTitleBoxesAreTranslated) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open();
  // Reads captions of boxes, tab pages, buttons and labels alike, so one lambda serves all names.
  const auto text = [&](const char *Name) {
    return ControlCaption(form.findChild<QObject *>(QLatin1String(Name)));
  };
  const std::pair<TLanguageList, const char *> iconSets[] = {
      {TLanguageList::DE, "Symbolsätze"},
      {TLanguageList::EN, "Icon sets"},
      {TLanguageList::FR, "Jeux d'icônes"},
      {TLanguageList::IT, "Set di icone"},
      {TLanguageList::RO, "Seturi de pictograme"}};
  for (const auto &[language, icons] : iconSets) {
    SCOPED_TRACE(int(language));
    TranslateForm(int(language), &form, false);
    // Compared with the tab's caption and not with a fixed text, so a renamed page needs no change
    // here.
    EXPECT_EQ(text("GroupBox17"), text("TabSheet11"));
    EXPECT_EQ(text("GroupBox15"), text("TabSheet9"));
    EXPECT_EQ(text("GroupBox12"), QString::fromUtf8(icons));
  }
  TranslateForm(int(TLanguageList::DE), &form, false);
  EXPECT_EQ(text("GroupBox17"), "Profilliste");
  EXPECT_EQ(text("GroupBox15"), "Dialoge zurücksetzen");
  // The system's own format is named for what it is.
  EXPECT_EQ(text("RadioButton4"), "System");
  // Back to English for the texts below, and to show that the name "System" is the same in both
  // languages.
  TranslateForm(int(TLanguageList::EN), &form, false);
  EXPECT_EQ(text("RadioButton4"), "System");
  EXPECT_EQ(text("Label44After"), "minute(s) after logging in");
  EXPECT_EQ(text("CheckBox7"), "Move deleted files to the trash");
  EXPECT_FALSE(Control<QCheckBox>("CheckBox25")->isEnabled());
}

// Walks one window through the languages without building it anew, so a text left over from the
// language before would be found.
TEST_F(OptionsFormTest, CaptionsOfEveryLanguage) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open();
  const auto text = [&](const char *Name) {
    return ControlCaption(form.findChild<QObject *>(QLatin1String(Name)));
  };
  // Each language shows its flag.
  for (int i = 0; i < 5; ++i)
    EXPECT_FALSE(Control<QComboBox>("ComboBox2")->itemIcon(i).isNull()) << i;
  TranslateForm(int(TLanguageList::DE), &form, false);
  EXPECT_EQ(text("TabSheet1"), "Allgemein");
  EXPECT_EQ(text("Label29"), "Tage:");
  // English is applied twice in a row: a caption that is put together from parts must come out the
  // same and not grow with each translation.
  TranslateForm(int(TLanguageList::EN), &form, false);
  TranslateForm(int(TLanguageList::EN), &form, false);
  // The credit names its translators once; the update page quotes the
  // check box as it now reads.
  EXPECT_EQ(Control<TKvHTMLLabel>("KvHTMLLabel4")->Caption(),
            "Translated by: the Kovra Rizero team");
  EXPECT_TRUE(text("Label23").endsWith("the option \"Confirm download of the updates\"."));
  EXPECT_EQ(text("Label29"), "Days:");
  EXPECT_EQ(text("Label47"), "Hours:");
  EXPECT_EQ(Control<TKvHTMLLabel>("KvHTMLLabel1")->Caption(),
            "<b><fc:223>Advice:</fc></b> This option only applies to automated profiles");
  EXPECT_EQ(Control<TKvHTMLLabel>("KvHTMLLabel7")->Caption(),
            "<b><fc:$000000DF>Error:</fc></b> kovra-send-mail is not installed. Please update "
            "Kovra Rizero.");
  EXPECT_EQ(Control<QListWidget>("ListBox1")->count(), OptionsPageCount);
  EXPECT_EQ(Control<QListWidget>("ListBox1")->item(7)->text(), "Summer/winter time");
  EXPECT_EQ(Control<QComboBox>("ComboBox2")->count(), 5);
  EXPECT_EQ(Control<QComboBox>("ComboBox12")->count(), 7);

  TranslateForm(int(TLanguageList::FR), &form, false);
  EXPECT_EQ(text("Label29"), "Jours :");
  EXPECT_EQ(text("Label49"), "Secondes :");
  EXPECT_EQ(Control<QComboBox>("ComboBox7")->itemText(1),
            "Sous-répertoire dans le répertoire de Kovra Rizero");
  TranslateForm(int(TLanguageList::IT), &form, false);
  // The Italian texts have this one entry in English.
  EXPECT_EQ(Control<QComboBox>("ComboBox7")->itemText(0), "System temporary folder");
  EXPECT_TRUE(text("CheckBox27").contains("\"Confirm Restart\""));
  EXPECT_EQ(text("GroupBox15"), "Ripristina finestre di dialogo");
  TranslateForm(int(TLanguageList::RO), &form, false);
  EXPECT_EQ(Control<QComboBox>("ComboBox7")->itemText(1), "Subdirector în directorul Kovra Rizero");
  EXPECT_TRUE(Control<TKvHTMLLabel>("KvHTMLLabel4")->Caption().contains("<a:"));

  // The number fields sit between the words before and after them.
  for (const auto &[before, edit, after] : {std::tuple{"Label44", "Edit11", "Label44After"},
                                            {"Label6", "Edit12", "Label6After"},
                                            {"CheckBox22", "Edit10", "CheckBox22After"},
                                            {"Label16", "Edit8", "Label16After"},
                                            {"CheckBox17", "Edit9", "CheckBox17After"}}) {
    // The three must share one parent, because the search below goes through the layouts of that
    // parent.
    auto *b = Control<QWidget>(before);
    auto *e = Control<QWidget>(edit);
    auto *a = Control<QWidget>(after);
    ASSERT_EQ(b->parentWidget(), e->parentWidget());
    QLayout *layout = b->parentWidget()->layout();
    bool found = false;
    // Looks through the nested layouts for the row that holds the field. indexOf gives -1 for the
    // others, and 0 would mean that nothing stands before the field.
    for (QLayout *row : layout->findChildren<QLayout *>()) {
      const int at = row->indexOf(e);
      if (at > 0) {
        EXPECT_EQ(row->itemAt(at - 1)->widget(), b) << edit;
        EXPECT_EQ(row->itemAt(at + 1)->widget(), a) << edit;
        found = true;
      }
    }
    // Without this a field found in no row would pass, as the checks above would not have run.
    EXPECT_TRUE(found) << edit;
  }
}

// Covers the start page, which is valid for one showing, and the call at the close, which comes
// for OK and for Escape alike.
TEST_F(OptionsFormTest, AWindowThatAsksForAStartPageGetsItsTurnBackAtTheClose) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open(9);
  int closed = 0;
  form.OnClosed = [&closed] { ++closed; };
  EXPECT_EQ(Control<QTabWidget>("PageControl1")->currentIndex(), 9);
  EXPECT_EQ(Control<QListWidget>("ListBox1")->currentRow(), 9);
  EXPECT_EQ(Control<QLabel>("KvLabel1")->text(), "Reset \"Update\" settings to default");
  Ok();
  EXPECT_EQ(closed, 1);
  // Reset by the close itself. The next showing goes through ShowOptions and not through Open,
  // which would set the page to 0 on its own.
  EXPECT_EQ(form.iStartPageIndex, 0);

  // The next showing starts on the first page again.
  form.ShowOptions();
  EXPECT_EQ(Control<QTabWidget>("PageControl1")->currentIndex(), 0);
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_EQ(closed, 2);
}

// The window widens for longer names and narrows again with shorter ones, unless the user has
// chosen the width.
TEST_F(OptionsFormTest, EveryPageNameShowsWholeAndTheWidthFollowsTheLanguage) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open();
  ASSERT_TRUE(testsupport::WaitForExposed(form));
  auto *pages = Control<QListWidget>("ListBox1");
  // Carries out pending layout requests, since sizes read right after a change of text would still
  // be the old ones.
  const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
  // Each name as wide as the list draws it, and every page in view.
  const auto everyNameShows = [&](const char *Language) {
    SCOPED_TRACE(Language);
    settle();
    EXPECT_FALSE(pages->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(pages->verticalScrollBar()->isVisible());
    // Set up like the view's own drawing, with font, icon size, text and icon, so the delegate
    // gives the width a row really needs.
    QStyleOptionViewItem option;
    option.initFrom(pages);
    option.font = pages->font();
    option.decorationSize = pages->iconSize();
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    for (int i = 0; i < pages->count(); ++i) {
      option.text = pages->item(i)->text();
      // The delegate's wish is set against the rectangle the row has in the list; a smaller one
      // would cut the name off.
      const QSize needed = pages->itemDelegate()->sizeHint(option, pages->model()->index(i, 0));
      const QRect shown = pages->visualItemRect(pages->item(i));
      EXPECT_GE(shown.width(), needed.width()) << option.text.toStdString();
      EXPECT_TRUE(pages->viewport()->rect().contains(shown)) << option.text.toStdString();
    }
    EXPECT_GE(form.width(), form.minimumSizeHint().width());
  };
  everyNameShows("English");
  const int englishWidth = form.width();
  Choose("ComboBox2", int(TLanguageList::IT));
  EXPECT_EQ(pages->item(10)->text(), "Ripristina finestre di dialogo");
  everyNameShows("Italian");
  // Every page shown once, as a user looks through them: the window grows
  // where an Italian page needs more room.
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentRow(page);
    settle();
  }
  // Back to the first page, so the widths compared below do not depend on the page in view.
  pages->setCurrentRow(0);
  const int italianWidth = form.width();
  EXPECT_GT(italianWidth, englishWidth);
  Choose("ComboBox2", int(TLanguageList::EN));
  everyNameShows("English again");
  // The extra width came from the Italian texts and not from the user, so it has to go with them.
  EXPECT_EQ(form.width(), englishWidth) << "Italian made it " << italianWidth;

  // A width the user chose stays.
  form.resize(englishWidth + 150, form.height());
  settle();
  Choose("ComboBox2", int(TLanguageList::IT));
  Choose("ComboBox2", int(TLanguageList::EN));
  settle();
  // The resize above counts as the user's choice: a change to Italian and back must keep the 150
  // added pixels.
  EXPECT_EQ(form.width(), englishWidth + 150);
}

// A window only as wide as a longer language needed does not keep that
// width for the next showing: opened again in German and switched back to
// English, it is as wide as it was in English.
TEST_F(OptionsFormTest, AShorterLanguageAfterReopeningGivesTheWidthBack) {
  LoadFile("[settings]\r\nlanguage=1\r\n");
  TFormOptions &form = Open();
  ASSERT_TRUE(testsupport::WaitForExposed(form));
  const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
  settle();
  const int englishWidth = form.width();
  Choose("ComboBox2", int(TLanguageList::DE));
  settle();
  const int germanWidth = form.width();
  // The test needs German to be wider. If it were not, the last check would hold without anything
  // being given back.
  ASSERT_GT(germanWidth, englishWidth);
  // OK stores German, so the next showing starts in it and its first width is already the wider
  // one.
  Ok();
  ASSERT_EQ(GeneralOptions.FLanguage, TLanguageList::DE);

  // Shows the same window object again; the width it had in English must not be lost between the
  // two showings.
  Open();
  settle();
  // Reopening keeps the width German needs, neither wider nor narrower than before.
  EXPECT_EQ(form.width(), germanWidth);
  Choose("ComboBox2", int(TLanguageList::EN));
  settle();
  EXPECT_EQ(form.width(), englishWidth) << "German made it " << germanWidth;
}
