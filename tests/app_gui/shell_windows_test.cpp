// The new-drive window's countdown (ticks called directly) and choices, the
// clean-up window's lines, and their captions in two languages.
#include "app/device_change_notifier.h"
#include "app/gui/clean_up_window.h"
#include "app/gui/intro_arrows.h"
#include "app/gui/intro_window.h"
#include "app/gui/main_window.h"
#include "app/gui/new_drive_window.h"
#include "app/gui/shell_windows.h"
#include "app/gui/splash_window.h"
#include "controls/kv_html_label.h"
#include "engine/io_cleaner.h"
#include "engine/progress_handler.h"
#include "language/general_strings.h"
#include "language/gui/test_seams.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "language/small_window_strings.h"
#include "language/text_records.h"
#include "platform/test_seams.h"
#include "platform/volumes.h"
#include "shared/hook_record.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "support/program_state.h"
#include "support/test_scopes.h"
#include "support/typing_dialogue.h"
#include "support/window_waits.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The windows translate themselves into the configured language when first
// shown: English in these tests, the option restored afterwards.
struct EnglishWindows {
  EnglishWindows() : saved(GeneralOptions.FLanguage) {
    GeneralOptions.FLanguage = TLanguageList::EN;
  }
  ~EnglishWindows() { GeneralOptions.FLanguage = saved; }
  TLanguageList saved;
};

class NewDriveTest : public ::testing::Test {
protected:
  void SetUp() override {
    GeneralOptions.FIgnoreNewDrives = true;
    GeneralOptions.FLanguage = TLanguageList::EN;
    GeneralOptions.FDrivesToIgnore.clear();
  }

  QString Countdown() const { return form_.findChild<QLabel *>("Label7")->text(); }
  QRadioButton *Radio(const char *Name) { return form_.findChild<QRadioButton *>(Name); }

  const TRestoreScope<TGeneralOptions> saved_{GeneralOptions};
  TFormNewDriveInfo form_;
};

} // namespace

TEST_F(NewDriveTest, TheCountdownEndsAsNoAfterTheTextForZero) {
  QList<TNewDriveProfileRequest> wizard;
  form_.OpenWizard = [&](const TNewDriveProfileRequest &R) { wizard << R; };
  form_.Offer("/media/stick", "STICK");
  EXPECT_TRUE(form_.isVisible());
  EXPECT_TRUE(form_.CountdownRunning());
  const auto texts = GeneralStrings();
  EXPECT_EQ(Countdown(), texts->ThisWindowsClosesAutoIn + " 10 " + texts->Seconds);
  Radio("RadioButton3")->setChecked(true);
  for (int i = 0; i < 8; ++i)
    form_.Tick();
  EXPECT_EQ(Countdown(), texts->ThisWindowsClosesAutoIn + " 2 " + texts->Seconds);
  form_.Tick();
  EXPECT_EQ(Countdown(), texts->ThisWindowsClosesAutoIn + " 1 " + texts->Second);
  form_.Tick();
  EXPECT_EQ(Countdown(), texts->ThisWindowsClosesAutoIn + " 0 " + texts->Seconds);
  // "No" applied the drive choice and closed.
  EXPECT_FALSE(form_.isVisible());
  EXPECT_TRUE(wizard.isEmpty());
  EXPECT_EQ(GeneralOptions.FDrivesToIgnore, QStringList{"/media/stick"});
  EXPECT_FALSE(NewDriveNoticeWanted("/media/stick", false));
  EXPECT_TRUE(NewDriveNoticeWanted("/media/other", false));
  EXPECT_FALSE(NewDriveNoticeWanted("/media/other", true));
  // Closing resets the window for the next drive.
  EXPECT_EQ(form_.findChild<QLabel *>("Label4")->text(), "-");
  EXPECT_FALSE(Radio("RadioButton3")->isChecked());
}

TEST_F(NewDriveTest, MovingTheMouseStopsTheCountdownAndClearsItsText) {
  form_.Offer("/media/stick", "STICK");
  QWidget *radio = Radio("RadioButton1");
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), radio->mapToGlobal(QPointF(5, 5)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(radio, &move);
  EXPECT_FALSE(form_.CountdownRunning());
  EXPECT_TRUE(Countdown().isEmpty());
  form_.close();
}

TEST_F(NewDriveTest, EscapeClosesWithoutApplyingTheDriveChoice) {
  form_.Offer("/media/stick", "STICK");
  Radio("RadioButton3")->setChecked(true);
  QTest::keyClick(&form_, Qt::Key_Escape);
  EXPECT_FALSE(form_.isVisible());
  EXPECT_TRUE(GeneralOptions.FDrivesToIgnore.isEmpty());
  EXPECT_TRUE(GeneralOptions.FIgnoreNewDrives);
}

TEST_F(NewDriveTest, YesOpensTheWizardForTheDriveWithTheChosenAutoRun) {
  struct Case {
    const char *Radio;
    TRemovableMediaAutoRunTypes AutoRun;
  };
  for (const Case &c : {Case{"RadioButton1", arWhenSourceConnected},
                        Case{"RadioButton2", arWhenDestConnected}, Case{nullptr, arDisabled}}) {
    QList<TNewDriveProfileRequest> wizard;
    form_.OpenWizard = [&](const TNewDriveProfileRequest &R) { wizard << R; };
    form_.Offer("/media/stick", "STICK");
    if (c.Radio)
      Radio(c.Radio)->setChecked(true);
    form_.findChild<QPushButton *>("Button1")->click();
    ASSERT_EQ(wizard.size(), 1);
    EXPECT_EQ(wizard[0].Source, "/media/stick");
    EXPECT_EQ(wizard[0].ProfileName, "STICK (/media/stick)");
    EXPECT_EQ(wizard[0].AutoRun, c.AutoRun);
    EXPECT_FALSE(form_.isVisible());
  }
  EXPECT_TRUE(GeneralOptions.FDrivesToIgnore.isEmpty());
}

TEST_F(NewDriveTest, TheCheckBoxStopsTheCountdownClearsTheRadiosAndEndsTheNotices) {
  form_.Offer("/media/stick", "STICK");
  Radio("RadioButton2")->setChecked(true);
  form_.findChild<QCheckBox *>("CheckBox3")->click();
  EXPECT_FALSE(form_.CountdownRunning());
  EXPECT_FALSE(Radio("RadioButton2")->isChecked());
  form_.findChild<QPushButton *>("Button2")->click();
  EXPECT_FALSE(GeneralOptions.FIgnoreNewDrives);
  EXPECT_FALSE(NewDriveNoticeWanted("/media/other", false));
}

// The tip under the choices speaks the window's language.
// Italian keeps the English tip, as its text table gives it.
TEST_F(NewDriveTest, TheTipIsInTheWindowsLanguageExceptItalian) {
  const struct {
    TLanguageList Language;
    const char *Start;
  } rows[] = {{TLanguageList::DE, "<b>Tipp:</b> "},
              {TLanguageList::FR, "<b>Astuce :</b> "},
              {TLanguageList::IT, "<b>Tip:</b> these settings"},
              {TLanguageList::RO, "<b>Sfat:</b> "},
              {TLanguageList::EN, "<b>Tip:</b> "}};
  for (const auto &row : rows) {
    SCOPED_TRACE(int(row.Language));
    GeneralOptions.FLanguage = row.Language;
    SwitchTextLanguage(int(row.Language));
    TFormNewDriveInfo form;
    form.Offer("/media/stick", "STICK");
    const auto *tip = form.findChild<TKvHTMLLabel *>("KvHTMLLabel1");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Caption().startsWith(row.Start)) << tip->Caption().toStdString();
    form.close();
  }
}

// The three drive choices are one choice: radio buttons to a screen reader
// too (not check boxes), each excluding the others, and all cleared again
// by the check box.
TEST_F(NewDriveTest, RadioButtonsExcludeEachOther) {
  for (const char *name : {"RadioButton1", "RadioButton2", "RadioButton3"})
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Radio(name))->role(), QAccessible::RadioButton)
        << name;
  Radio("RadioButton1")->setChecked(true);
  Radio("RadioButton2")->setChecked(true);
  EXPECT_FALSE(Radio("RadioButton1")->isChecked());
  EXPECT_TRUE(Radio("RadioButton2")->isChecked());
  form_.findChild<QCheckBox *>("CheckBox3")->click();
  for (const char *name : {"RadioButton1", "RadioButton2", "RadioButton3"})
    EXPECT_FALSE(Radio(name)->isChecked()) << name;
  Radio("RadioButton3")->click();
  EXPECT_TRUE(Radio("RadioButton3")->isChecked());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Radio("RadioButton3"))->role(),
            QAccessible::RadioButton);
}

namespace {

// The main program's new-drive offer over the fixture system's drives
// (mountinfo, udev label links).
class NewDriveOfferTest : public ::testing::Test {
protected:
  void SetUp() override {
    GeneralOptions.FIgnoreNewDrives = true;
    GeneralOptions.FDrivesToIgnore.clear();
    GeneralOptions.FLanguage = TLanguageList::EN;
    StartUpState().Silent = false;
    DestroyProfileLists();
    CreateProfileLists();
  }
  void TearDown() override { DestroyProfileLists(); }
  static platform::VolumeSources Fixture() {
    const QString root = QStringLiteral(KOVRA_FIXTURES_DIR "/volumes");
    platform::VolumeSources sources;
    sources.MountInfoPath = root + QStringLiteral("/mountinfo");
    sources.SysRoot = root + QStringLiteral("/sys");
    sources.DevRoot = root + QStringLiteral("/dev");
    return sources;
  }

  platform::ScopedVolumeSources sources_{Fixture()};
  const TRestoreScope<TGeneralOptions> savedOptions_{GeneralOptions};
  const TRestoreScope<TStartUpState> savedState_{StartUpState()};
  const testsupport::TFlagScope<TRunFlag> exiting_{ProgramExiting, false};
};

} // namespace

// A drive reported without a name is named by its label read again, else by
// its kind in the language applied. The row before it says "Mount point:".
TEST_F(NewDriveOfferTest, ADriveWithoutANameGetsItsLabelOrItsKind) {
  TKovraMainForm window;
  TShellWindows shell(window);
  TFormNewDriveInfo &offer = shell.NewDriveWindow();
  struct Case {
    const char *MountPoint;
    const char *Reported;
    const char *Shown;
  };
  const Case cases[] = {
      {"/kvfix/usb stick", "", "USB STICK"},
      {"/kvfix/backup", "  ", "Local disk"},
      {"/kvfix/cdrom", "", "CD-ROM drive"},
      {"/kvfix/card", "CARD", "CARD"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.MountPoint);
    emit window.DriveNotifier().OnDeviceMounted(c.MountPoint, c.Reported);
    ASSERT_TRUE(offer.isVisible());
    EXPECT_EQ(offer.findChild<QLabel *>("Label4")->text(), c.MountPoint);
    EXPECT_EQ(offer.findChild<QLabel *>("Label6")->text(), c.Shown);
    EXPECT_EQ(offer.findChild<QLabel *>("Label3")->text(), "Mount point:");
    QTest::keyClick(&offer, Qt::Key_Escape);
    ASSERT_FALSE(offer.isVisible());
  }
}

// "Yes" names the new profile after the volume, or the kind of a volume
// without a label, and its mount point; a name that is the mount point
// itself gives way to the mount point's folder, so the name does not hold
// the mount point twice.
TEST_F(NewDriveOfferTest, YesNamesTheProfileByTheVolumeBesideItsMountPoint) {
  TKovraMainForm window;
  TShellWindows shell(window);
  TFormNewDriveInfo &offer = shell.NewDriveWindow();
  QList<TNewDriveProfileRequest> wizard;
  offer.OpenWizard = [&](const TNewDriveProfileRequest &R) { wizard << R; };
  struct Case {
    const char *MountPoint;
    const char *Reported;
    const char *ProfileName;
  };
  const Case cases[] = {
      {"/kvfix/usb stick", "", "USB STICK (/kvfix/usb stick)"},
      {"/kvfix/backup", "  ", "Local disk (/kvfix/backup)"},
      {"/kvfix/card", "CARD", "CARD (/kvfix/card)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.MountPoint);
    wizard.clear();
    emit window.DriveNotifier().OnDeviceMounted(c.MountPoint, c.Reported);
    ASSERT_TRUE(offer.isVisible());
    offer.findChild<QPushButton *>("Button1")->click();
    ASSERT_EQ(wizard.size(), 1);
    EXPECT_EQ(wizard[0].Source, c.MountPoint);
    EXPECT_EQ(wizard[0].ProfileName, c.ProfileName);
  }
  // The name rule's edges: a trailing "/" on either side, and a volume
  // mounted at the root, which has no folder name.
  EXPECT_EQ(NewDriveProfileName("/media/x/", "/media/x"), "x (/media/x)");
  EXPECT_EQ(NewDriveProfileName("/media/x", "DATA"), "DATA (/media/x)");
  EXPECT_EQ(NewDriveProfileName("/", "/"), "/");
}

// The offer never takes the focus from a modal window the user works in
// (the profile wizard, a question): it waits until that window has closed,
// and an Escape meant for the wizard closes the wizard alone. Then it opens
// centred on the screen with its title bar, in front of the main window,
// its countdown from the start, and answers.
TEST_F(NewDriveOfferTest, TheOfferWaitsForTheModalDialogueTheUserWorksIn) {
  TKovraMainForm window;
  TShellWindows shell(window);
  window.show();
  ASSERT_TRUE(testsupport::WaitForExposed(window));
  TFormNewDriveInfo &offer = shell.NewDriveWindow();

  testsupport::TTypingDialogue wizard(&window);
  ASSERT_TRUE(wizard.Open());
  emit window.DriveNotifier().OnDeviceMounted("/kvfix/usb stick", "STICK");
  EXPECT_FALSE(offer.isVisible());
  EXPECT_TRUE(offer.Offered());
  // A second drive meanwhile is not offered over the first.
  emit window.DriveNotifier().OnDeviceMounted("/kvfix/card", "CARD");
  QTest::keyClicks(wizard.Edit, "Docs");
  EXPECT_EQ(wizard.Edit->text(), "Docs");
  EXPECT_EQ(QApplication::focusWidget(), wizard.Edit);
  QTest::keyClick(wizard.Edit, Qt::Key_Escape);
  EXPECT_FALSE(wizard.Dialog.isVisible());

  ASSERT_TRUE(testsupport::WaitUntil([&offer] { return offer.isVisible(); }));
  EXPECT_EQ(offer.findChild<QLabel *>("Label4")->text(), "/kvfix/usb stick");
  EXPECT_TRUE(offer.CountdownRunning());
  EXPECT_EQ(offer.CountDown(), TFormNewDriveInfo::CountdownSeconds);
  ASSERT_NE(offer.windowHandle(), nullptr);
  EXPECT_EQ(offer.windowHandle()->transientParent(), window.windowHandle());
  EXPECT_TRUE(offer.windowFlags() & Qt::WindowTitleHint);
  EXPECT_FALSE(offer.windowFlags() & Qt::FramelessWindowHint);
  // Centred on the screen (within its frame's margins), not in a corner.
  const QRect screen = window.screen()->availableGeometry();
  const QPoint off = offer.frameGeometry().center() - screen.center();
  EXPECT_LE(std::abs(off.x()), 10) << offer.frameGeometry().x();
  EXPECT_LE(std::abs(off.y()), 10) << offer.frameGeometry().y();
  QPushButton *no = offer.findChild<QPushButton *>("Button2");
  QTest::mouseClick(offer.windowHandle(), Qt::LeftButton, {},
                    no->mapTo(&offer, no->rect().center()));
  EXPECT_FALSE(offer.isVisible());
  EXPECT_FALSE(offer.Offered());

  // Without a modal window the offer opens at once.
  emit window.DriveNotifier().OnDeviceMounted("/kvfix/card", "CARD");
  EXPECT_TRUE(offer.isVisible());
  offer.close();
}

TEST(CleanUpWindow, LinesOfTheCloseAppearWhileTheProgramCloses) {
  EnglishWindows english;
  const TRestoreScope saved(ProgramOptions);
  const TRestoreScope silent(StartUpState().Silent);
  ProgramOptions.FUseIOCleaner = true;
  StartUpState().Silent = false;
  TFormCleanUp form;
  bool closing = false;
  const TRestoreScope hooks(CleanUpIOHooks());
  CleanUpIOHooks().ShowStatus = [&](const QString &Line) { form.AddLine(Line); };
  CleanUpIOHooks().ProgramClosing = [&] { return closing; };
  TCleanUpIOUtils::AddStatus("Saving profiles", 2);
  EXPECT_FALSE(form.isVisible());
  closing = true;
  TCleanUpIOUtils::AddStatus("Saving profiles", 2);
  TCleanUpIOUtils::AddStatus("Hidden kind", 5);
  TCleanUpIOUtils::AddStatus("Saving program settings", 2);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.Lines(), (QStringList{"» Saving profiles", "» Saving program settings"}));
  EXPECT_EQ(form.windowTitle(), "Cleanup");
  EXPECT_EQ(form.findChild<QLabel *>("Label1")->text(), "Kovra Rizero is cleaning up ...");
}

// The tables of the new-drive, clean-up and tray progress windows in German
// and English: a language change reaches every existing window, and the
// new-drive window's countdown text is emptied by its table.
TEST(SmallWindowCaptions, ALanguageChangeReachesEveryExistingWindow) {
  EnglishWindows english;
  constexpr int DE = 0, EN = 1;
  ClearTranslatedForms();
  TFormNewDriveInfo newDrive;
  TFormCleanUp cleanUp;
  newDrive.Offer("/media/stick", "STICK");
  ASSERT_FALSE(newDrive.findChild<QLabel *>("Label7")->text().isEmpty());
  TranslateForm(DE, nullptr, false);
  EXPECT_EQ(newDrive.windowTitle(), "Neues Laufwerk erkannt");
  EXPECT_TRUE(newDrive.findChild<QLabel *>("Label7")->text().isEmpty());
  EXPECT_TRUE(newDrive.findChild<QLabel *>("KvHTMLLabel1") == nullptr);
  EXPECT_EQ(cleanUp.windowTitle(), "Aufräumarbeiten");
  EXPECT_EQ(cleanUp.findChild<QLabel *>("Label1")->text(), "Kovra Rizero räumt gerade auf ...");
  EXPECT_EQ(ProgressTrayStrings()->ShowProgram, "Kovra Rizero anzeigen");
  TranslateForm(EN, nullptr, false);
  EXPECT_EQ(newDrive.windowTitle(), "New drive detected");
  EXPECT_EQ(ProgressTrayStrings()->ShowProgram, "Show Kovra Rizero");
  newDrive.close();
  ClearTranslatedForms();
}

namespace {

struct IntroFixture {
  EnglishWindows english;
  IntroFixture() {
    main.resize(600, 400);
    // The controls the pictures show, by the main window's names.
    auto *side = new QWidget(&main);
    side->setGeometry(0, 0, 40, 360);
    for (int i = 0; i < 3; ++i) {
      auto *button = new QToolButton(side);
      button->setObjectName(QStringLiteral("Image%1").arg(i + 1));
      button->setGeometry(4, 4 + 40 * i, 32, 32);
    }
    auto *list = new QTreeWidget(&main);
    list->setObjectName(QStringLiteral("VST"));
    list->setGeometry(40, 0, 560, 360);
    auto *bar = new QWidget(&main);
    bar->setGeometry(0, 360, 600, 40);
    auto *search = new QLineEdit(bar);
    search->setObjectName(QStringLiteral("Panel5"));
    search->setGeometry(0, 0, 600, 40);
    search->setText(QStringLiteral("Keyword"));
    TIntroHooks hooks;
    hooks.MainWindow = [this]() -> QWidget * { return &main; };
    hooks.RunIdle = [this] { return idle; };
    hooks.SearchBarShown = [this] { return searchShown; };
    hooks.ShowSearchBar = [this](bool Show) {
      searchShown = Show;
      searchSwitches << Show;
    };
    hooks.StartTour = [this] { ++tours; };
    form = std::make_unique<TFormIntro>(std::move(hooks));
  }
  QPushButton *Button(const char *Name) { return form->findChild<QPushButton *>(Name); }
  void GoToLastPage() {
    for (int i = 0; i < TFormIntro::PageCount; ++i)
      Button("Button1")->click();
  }

  QWidget main;
  bool idle = true;
  bool searchShown = false;
  QList<bool> searchSwitches;
  int tours = 0;
  std::unique_ptr<TFormIntro> form;
};

// Enter from the first page to the last, each press on the focused button.
void GoToLastPageByKeys(IntroFixture &F) {
  for (int i = 0; i < TFormIntro::PageCount - 1; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(F.form->Pages()->currentIndex(), TFormIntro::PageCount - 1);
}

} // namespace

TEST(IntroWindow, PagesButtonsAndFootnoteFollowThePage) {
  IntroFixture f;
  f.form->show();
  const QStringList sheets = {"TabSheet1", "TabSheet4", "TabSheet3", "TabSheet2",
                              "TabSheet5", "TabSheet7", "TabSheet6"};
  ASSERT_EQ(f.form->Pages()->count(), sheets.size());
  for (int i = 0; i < sheets.size(); ++i)
    EXPECT_EQ(f.form->Pages()->widget(i)->objectName(), sheets[i]);
  EXPECT_FALSE(f.Button("Button3")->isEnabled());
  EXPECT_TRUE(f.Button("Button1")->isEnabled());
  EXPECT_FALSE(f.form->findChild<QLabel *>("Label9")->isVisible());
  f.GoToLastPage();
  EXPECT_EQ(f.form->Pages()->currentIndex(), 6);
  EXPECT_FALSE(f.Button("Button1")->isEnabled());
  EXPECT_TRUE(f.Button("Button3")->isEnabled());
  EXPECT_FALSE(f.form->findChild<QLabel *>("Label9")->isVisible());
  // The footnote explains the asterisk where a page's text carries one.
  f.Button("Button3")->click();
  EXPECT_EQ(f.form->Pages()->currentIndex(), IntroUpdatesPage);
  EXPECT_TRUE(f.form->findChild<QLabel *>("Label9")->isVisible());
  EXPECT_TRUE(f.form->findChild<QLabel *>("Label15")->text().contains('*'));
  EXPECT_TRUE(f.form->findChild<QLabel *>("Label9")->text().startsWith('*'));
  // The buttons stay where they are on every page, footnote or not.
  const auto buttonPlaces = [&f] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QRect> places;
    for (const char *name : {"Button3", "Button1", "Button2"})
      places << f.Button(name)->geometry();
    return places;
  };
  const QList<QRect> withNote = buttonPlaces();
  for (int page = 0; page < TFormIntro::PageCount; ++page) {
    f.form->Pages()->setCurrentIndex(page);
    EXPECT_EQ(buttonPlaces(), withNote) << "page " << page;
  }
  // The three pictures come from the main window's controls as they lie:
  // the side bar's buttons whole (made smaller to fit), the left part of the
  // list and of the search bar in the window's own pixels.
  EXPECT_TRUE(f.form->ImagesDrawn());
  const auto picture = [&f](const char *Image) {
    return f.form->findChild<QLabel *>(Image)->pixmap();
  };
  EXPECT_EQ(picture("Image3").deviceIndependentSize().toSize(), QSize(29, 102));
  EXPECT_EQ(picture("Image2").deviceIndependentSize().toSize(), QSize(200, 46));
  auto *search = f.main.findChild<QWidget *>("Panel5");
  EXPECT_EQ(picture("Image4").toImage(), search->grab(QRect(0, 0, 200, 40)).toImage());
  EXPECT_EQ(f.form->findChild<QLabel *>("Image4")->size(), QSize(200, 40));
  f.form->close();
}

// The close button on the last page starts the tour its box asks for, and
// so do the keys that stand for it there: Escape, and Enter, which has no
// page to go forward to. The close box and an earlier page never start it.
TEST(IntroWindow, TheCloseButtonOrItsKeysOnTheLastPageStartTheTour) {
  IntroFixture f;
  // The close box on the last page.
  f.form->show();
  f.GoToLastPage();
  f.form->close();
  // The close button, Escape and Enter on an earlier page.
  f.form->show();
  f.Button("Button2")->click();
  f.form->show();
  QTest::keyClick(f.form.get(), Qt::Key_Escape);
  EXPECT_FALSE(f.form->isVisible());
  f.form->show();
  f.form->activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(*f.form));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(f.form->isVisible()) << "Enter goes forward";
  EXPECT_EQ(f.form->Pages()->currentIndex(), 1);
  f.form->close();
  EXPECT_EQ(f.tours, 0);
  // The close button on the last page with the box ticked.
  f.form->show();
  f.GoToLastPage();
  f.Button("Button2")->click();
  EXPECT_EQ(f.tours, 1);
  // Escape there.
  f.form->show();
  f.GoToLastPage();
  QTest::keyClick(f.form.get(), Qt::Key_Escape);
  EXPECT_FALSE(f.form->isVisible());
  EXPECT_EQ(f.tours, 2);
  // Enter there, with the focus where the last Forward left it.
  f.form->show();
  f.form->activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(*f.form));
  f.Button("Button1")->setFocus();
  GoToLastPageByKeys(f);
  EXPECT_TRUE(f.Button("Button2")->isDefault());
  EXPECT_FALSE(f.Button("Button1")->isDefault());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(f.form->isVisible());
  EXPECT_EQ(f.tours, 3);
  // Unticked, none of them starts it.
  f.form->show();
  f.GoToLastPage();
  f.form->findChild<QCheckBox *>("CheckBox2")->setChecked(false);
  QTest::keyClick(f.form.get(), Qt::Key_Escape);
  EXPECT_EQ(f.tours, 3);
  // A run in progress: the box is disabled and unticked.
  f.idle = false;
  f.form->show();
  f.GoToLastPage();
  auto *box = f.form->findChild<QCheckBox *>("CheckBox2");
  EXPECT_FALSE(box->isEnabled());
  EXPECT_FALSE(box->isChecked());
  f.Button("Button2")->click();
  EXPECT_EQ(f.tours, 3);
}

TEST(IntroWindow, FromTheMenuTheSearchBarIsShownOnlyForThePictures) {
  IntroFixture f;
  f.form->bSenderIsMainForm = true;
  f.form->show();
  EXPECT_EQ(f.searchSwitches, (QList<bool>{true, false}));
  EXPECT_FALSE(f.searchShown);
  f.form->close();
  // A first start leaves the bar alone.
  f.searchSwitches.clear();
  f.form->bIsFirstStart = true;
  f.form->show();
  EXPECT_TRUE(f.searchSwitches.isEmpty());
  f.form->close();
}

TEST(IntroWindow, CaptionsInTwoLanguagesWithHeadlinesFromTheirTabs) {
  constexpr int EN = 1, FR = 2;
  ClearTranslatedForms();
  IntroFixture f;
  f.form->show();
  EXPECT_EQ(f.form->windowTitle(), "Kovra Rizero introduction");
  auto *box = f.form->findChild<QCheckBox *>("CheckBox2");
  EXPECT_EQ(box->text(),
            "When closing this dialogue show the graphical Kovra Rizero Quick Start Guide");
  EXPECT_TRUE(f.form->findChild<QLabel *>("Label16")->text().contains("www.kovra-rizero.example"));
  TranslateForm(FR, nullptr, false);
  EXPECT_EQ(f.form->windowTitle(), "Introduction de Kovra Rizero");
  EXPECT_EQ(f.form->findChild<QLabel *>("Label10")->text(), f.form->Pages()->tabText(5));
  EXPECT_EQ(f.form->findChild<QLabel *>("Label8")->text(), f.form->Pages()->tabText(6));
  EXPECT_EQ(f.form->Pages()->tabText(6), "Conclusion");
  EXPECT_EQ(f.form->Pages()->tabText(5), "Mises à jour");
  TranslateForm(EN, nullptr, false);
  EXPECT_EQ(f.form->findChild<QLabel *>("Label10")->text(), "Updates");
  f.form->close();
  ClearTranslatedForms();
}

// The English pages read as English: none of the slips they once carried.
TEST(IntroWindow, TheEnglishPagesCarryNoSlips) {
  ClearTranslatedForms();
  IntroFixture f;
  f.form->show();
  const QStringList slips = {"this profiles", "dsplaying", "(lupe)",  "  ",
                             "a animated",    "is easier", "profil ", "data.The"};
  int pagesRead = 0;
  for (const auto *label : f.form->findChildren<QLabel *>()) {
    const QString text = label->text();
    if (text.size() > 200)
      ++pagesRead;
    for (const QString &slip : slips)
      EXPECT_FALSE(text.contains(slip)) << label->objectName().toStdString() << ": \""
                                        << slip.toStdString() << "\" in " << text.toStdString();
  }
  EXPECT_GE(pagesRead, 5);
  f.form->close();
  ClearTranslatedForms();
}

TEST(SplashWindow, BuildLineGaugeAndNoCloseWhileStarting) {
  EnglishWindows english;
  EXPECT_EQ(SplashBuildLine("7", true, ""), "Build 7 - 64bit");
  EXPECT_EQ(SplashBuildLine("7", false, ""), "Build 7");
  EXPECT_EQ(SplashBuildLine("7", true, "Dawn"), "Build 7 - 64bit - Dawn");

  TFormSplashScreen splash;
  EXPECT_EQ(splash.size(), QSize(430, 190));
  splash.show();
  ProgressHandler().HandleSplashGauge(40);
  EXPECT_EQ(splash.findChild<QProgressBar *>("Gauge1")->value(), 40);
  const testsupport::TFlagScope starting(StartUpPhase, true);
  EXPECT_FALSE(splash.close());
  EXPECT_TRUE(splash.isVisible());
  splash.CancelLoading();
  EXPECT_TRUE(splash.close());
}

// The start-up loads the profiles while the splash window shows: its gauge
// follows the main window's loader to the end.
TEST(SplashWindow, TheGaugeFollowsTheProfilesLoadedAtTheStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  testsupport::TProgramStateScope state(dir.path() + "/", dir.path() + "/");
  QByteArray text;
  for (int i = 1; i <= 4; ++i)
    text += QStringLiteral("[Profile %1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E00%1}\r\n")
                .arg(i)
                .toUtf8();
  QFile profiles(dir.path() + "/profiles.dat");
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly | QIODevice::Truncate));
  profiles.write(text);
  profiles.close();
  DestroyProfileLists();
  TFormSplashScreen splash;
  auto *gauge = splash.findChild<QProgressBar *>("Gauge1");
  ASSERT_NE(gauge, nullptr);
  gauge->setValue(0);
  std::vector<int> values;
  QObject::connect(gauge, &QProgressBar::valueChanged,
                   [&values](int Value) { values.push_back(Value); });
  TKovraMainForm window;
  TProfileUtilsLoad::LoadAllProfiles();
  EXPECT_EQ(values, (std::vector<int>{25, 50, 75, 100}));
  DestroyProfileLists();
}

TEST(IntroArrows, TheArrowRestsOnceThenSwingsTenToTwoEachWay) {
  TArrowMotion motion;
  QList<int> moves;
  for (int i = 0; i < 16; ++i)
    moves << motion.Tick();
  EXPECT_EQ(moves, (QList<int>{0, -10, -8, -6, -4, -2, 10, 8, 6, 4, 2, -10, -8, -6, -4, -2}));
}

TEST(IntroArrows, StepsAndTheWindowsState) {
  EnglishWindows english;
  TFormIntroArrows arrows;
  EXPECT_EQ(arrows.getPreviousStep(), 0);
  EXPECT_EQ(arrows.getNextStep(), 1);
  EXPECT_EQ(arrows.getPreviousStep(), 0);
  QWidget target;
  target.resize(300, 200);
  target.show();
  arrows.StartAnimation(&target, "Click here to create a profile",
                        TAnimationDirection::adRightToLeft, QRect(20, 30, 60, 20));
  EXPECT_TRUE(arrows.isVisible());
  EXPECT_TRUE(arrows.bAnimating);
  EXPECT_TRUE(arrows.findChild<QLabel *>("Image2")->isVisible());
  EXPECT_FALSE(arrows.findChild<QLabel *>("Image1")->isVisible());
  EXPECT_EQ(arrows.findChild<QLabel *>("Label1")->text(), "Click here to create a profile");
  QSignalSpy clicked(&arrows, &TFormIntroArrows::Clicked);
  QTest::mouseClick(arrows.findChild<QLabel *>("Label1"), Qt::LeftButton);
  EXPECT_EQ(clicked.size(), 1);
  arrows.StopAnimation();
  EXPECT_FALSE(arrows.isVisible());
  EXPECT_FALSE(arrows.bAnimating);
}
