// The options window in the main program's composition: the Options
// commands open it, a language chosen in it translates the open main window,
// its icon-pack and theme previews act on the program's packs and themes and
// Cancel takes them back, and a language chosen during a run waits for the
// end of the run queue.
#include "app/gui/main_window.h"
#include "app/gui/main_window_options.h"
#include "app/gui/program_main.h"
#include "controls/color_value.h"
#include "controls/kv_html_label.h"
#include "controls/kv_tabs.h"
#include "language/gui/test_seams.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "language/text_records.h"
#include "main_window_names.h"
#include "options/options_form.h"
#include "options/options_hooks.h"
#include "shared/diff_variables.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/program_settings.h"
#include "support/dialogue_test_support.h"
#include "support/program_state.h"
#include "ui/icon_packs.h"
#include "ui/themes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace {

class MainWindowOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.emplace(dir_.path() + "/", dir_.path() + "/");
    OptionRecords = DefaultOptionRecords();
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[settings]\r\nlanguage=1\r\n");
    file.close();
    LoadAllSettings();
    ClearTranslatedForms();
    SetCurrentLanguage(1);
    // The main window joins the form translation as the program makes it.
    RegisterCaptionProcedure(QString(DiffVariables::MainFormClassName), [](int, QWidget *Form) {
      if (auto *main = qobject_cast<TKovraMainForm *>(Form))
        main->ApplyCaptions();
    });
  }
  void TearDown() override {
    GUIOptions.MessageDialogVisibilityStates.OptionsDlg = false;
    state_.reset();
    SetCurrentLanguage(1);
    ClearTranslatedForms();
  }

  QTemporaryDir dir_;
  std::optional<testsupport::TProgramStateScope> state_;
};

} // namespace

TEST_F(MainWindowOptionsTest, TheOptionsCommandOpensItAndItsLanguageTranslatesTheMainWindow) {
  TKovraMainForm window;
  const THookScopes installed = InstallOptionsWindow(window);
  EXPECT_EQ(window.findChild<QMenu *>("File1")->title(), "&File");
  window.findChild<QAction *>("Options1")->trigger();
  TFormOptions *options = TFormOptions::Existing();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  EXPECT_EQ(options->parentWidget(), &window);

  auto *languages = options->findChild<QComboBox *>("ComboBox2");
  languages->setCurrentIndex(languages->findData(int(TLanguageList::DE)));
  options->findChild<QPushButton *>("Button1")->click();
  EXPECT_FALSE(options->isVisible());
  EXPECT_EQ(window.findChild<QMenu *>("File1")->title(), "&Datei");
  EXPECT_EQ(TMemIniFile(SettingsFilePath(), true).ReadString("settings", "language", ""), "0");

  // The tray's command opens the same window.
  MainWindowNamed<QAction>(window, "Options2")->trigger();
  EXPECT_EQ(TFormOptions::Existing(), options);
  EXPECT_TRUE(options->isVisible());
  options->findChild<QPushButton *>("Button2")->click();
}

// Centred on a main window at the screen's left edge that is narrower than
// the options, the options still open on the screen from its left edge,
// their page names in view (this offscreen screen is a little narrower than
// the options can shrink, so their right edge may pass it).
TEST_F(MainWindowOptionsTest, TheOptionsOpenOnTheScreenBesideANarrowWindowAtItsEdge) {
  InstallProgramStartUpGui();
  TKovraMainForm window;
  const THookScopes installed = InstallOptionsWindow(window);
  window.show();
  window.resize(window.minimumSizeHint().width(), 400);
  window.move(0, 60);
  window.findChild<QAction *>("Options1")->trigger();
  TFormOptions *options = TFormOptions::Existing();
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(options->isVisible());
  const QRect frame = options->frameGeometry();
  ASSERT_GT(frame.width(), window.frameGeometry().width());
  const QRect area = window.screen()->availableGeometry();
  EXPECT_EQ(frame.left(), area.left());
  EXPECT_GE(frame.top(), area.top());
  EXPECT_LE(frame.bottom(), area.bottom());
  const auto *pages = options->findChild<QListWidget *>("ListBox1");
  ASSERT_NE(pages, nullptr);
  EXPECT_TRUE(area.contains(QRect(pages->mapToGlobal(QPoint(0, 0)), pages->size())));
  options->findChild<QPushButton *>("Button2")->click();
}

TEST_F(MainWindowOptionsTest, ALanguageWaitingForTheRunIsAppliedWhenTheQueueHasFinished) {
  TKovraMainForm window;
  const THookScopes installed = InstallOptionsWindow(window);
  window.findChild<QAction *>("Options1")->trigger();
  TFormOptions *options = TFormOptions::Existing();
  ASSERT_NE(options, nullptr);
  // As left by a choice during a run: chosen and stored, not yet applied.
  auto *languages = options->findChild<QComboBox *>("ComboBox2");
  languages->blockSignals(true);
  languages->setCurrentIndex(languages->findData(int(TLanguageList::IT)));
  languages->blockSignals(false);
  options->bLangChanged = true;
  EXPECT_EQ(CurrentLanguage(), 1);
  emit window.RunQueue().QueueFinished();
  EXPECT_EQ(CurrentLanguage(), int(TLanguageList::IT));
  EXPECT_EQ(window.findChild<QMenu *>("EditMenu1")->title(), "&Modifica");
  EXPECT_FALSE(options->bLangChanged);
  options->findChild<QPushButton *>("Button2")->click();
}

TEST_F(MainWindowOptionsTest, ThePreviewsActOnTheProgramsIconPacksAndThemes) {
  TKovraMainForm window;
  const THookScopes installed = InstallOptionsWindow(window);
  ASSERT_NE(OptionsHooks().Look, nullptr);
  SetIconPack(int(tiltColor));
  ApplyLightTheme(true);
  window.findChild<QAction *>("Options1")->trigger();
  TFormOptions *options = TFormOptions::Existing();
  ASSERT_NE(options, nullptr);
  auto *navigation = options->findChild<QListWidget *>("ListBox1");
  ASSERT_EQ(navigation->count(), 11);
  for (int i = 0; i < navigation->count(); ++i)
    EXPECT_FALSE(navigation->item(i)->icon().isNull()) << i;
  EXPECT_FALSE(options->windowIcon().isNull());
  // The notes take the theme's label colours.
  auto *note = options->findChild<TKvHTMLLabel *>("KvHTMLLabel1");
  EXPECT_EQ(note->palette().color(note->backgroundRole()),
            ColorToQColor(ThemeLabelBackgroundColor, note->palette()));

  auto *packs = options->findChild<QComboBox *>("ComboBox12");
  packs->setCurrentIndex(packs->findData(int(tiltVanuRed)));
  EXPECT_EQ(IconPackSelection().Options,
            TDataModulIconPacks::Instance().Collection(int(tiltVanuRed), PictureNames::puOptions));
  EXPECT_FALSE(options->findChild<QLabel *>("Label52")->text().isEmpty());
  options->findChild<QCheckBox *>("CheckBox37")->setChecked(true);
  EXPECT_EQ(ActiveThemeName(), DarkThemeName);
  // The translation credit is no note: on the dark theme it is drawn in
  // its page's colours, without a box of the note colour of its own.
  auto *credit = options->findChild<TKvHTMLLabel *>("KvHTMLLabel4");
  QWidget *box = credit->parentWidget();
  EXPECT_EQ(credit->palette().color(credit->foregroundRole()),
            box->palette().color(QPalette::WindowText));
  EXPECT_EQ(credit->palette().color(credit->backgroundRole()),
            box->palette().color(QPalette::Window));
  auto *tabs = window.findChild<TKvTabs *>("KvTabs1");
  ASSERT_NE(tabs, nullptr);
  options->findChild<QSlider *>("TrackBar2")->setValue(100);
  options->findChild<QSlider *>("TrackBar3")->setValue(10);
  EXPECT_EQ(tabs->OptTabWidthNormal, 140);
  EXPECT_EQ(tabs->OptTabHeight, 39);

  TDialogueAnswerer answers;
  answers.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  options->findChild<QPushButton *>("Button2")->click();
  EXPECT_EQ(answers.Seen, 1);
  EXPECT_FALSE(options->isVisible());
  EXPECT_EQ(IconPackSelection().Options,
            TDataModulIconPacks::Instance().Collection(int(tiltColor), PictureNames::puOptions));
  EXPECT_EQ(ActiveThemeName(), LightThemeName);
  EXPECT_EQ(ThemeOptions.FIconSet, tiltColor);
  EXPECT_EQ(tabs->OptTabWidthNormal, ProfileListOptions.FProfileGroupWidth);
  EXPECT_EQ(tabs->OptTabHeight, ProfileListOptions.FProfileGroupHeight - 1);
}
