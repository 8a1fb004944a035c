// The introduction tour: its step rules as a table over the tour's state,
// the step table's controls and texts, the single-step tours, and one whole
// tour driven through the program's real windows offscreen (the
// introduction, the main window, the profile wizard, the log viewer).
#include "app/gui/intro_tour.h"
#include "app/gui/intro_window.h"
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/shell_windows.h"
#include "controls/kv_tabs.h"
#include "editor/profile_editor.h"
#include "editor/profile_settings_wizard.h"
#include "language/general_strings.h"
#include "language/profile_settings_strings.h"
#include "language/text_records.h"
#include "main_window_names.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "support/program_state.h"
#include "support/wait_for.h"
#include "support/window_waits.h"
#include "viewers/log_viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

struct TStepCall {
  bool Animating;
  TIntro_Steps Tour;
  int Step;
  int StepCount;
  bool Force;
  bool Shown;
  const char *Why;
};

} // namespace

TEST(IntroTourRules, StepsShowOnceUnlessForcedAndOnlyInTheirTour) {
  const TStepCall calls[] = {
      {false, isCreateProfile, 0, 12, false, true, "a tour starts at step 0"},
      {true, isCreateProfile, 0, 12, false, false, "step 0 again while animating"},
      {true, isCreateProfile, 0, 12, true, false, "step 0 while animating, even forced"},
      {true, isCreateProfile, 1, 12, false, true, "the next step"},
      {true, isCreateProfile, 1, 12, false, false, "a step shown already"},
      {true, isCreateProfile, 3, 12, false, true, "a later step"},
      {true, isCreateProfile, 5, 12, false, true, "a later step"},
      {true, isCreateProfile, 3, 12, true, true, "Force shows a step again"},
      {true, isCreateProfile, 5, 12, false, true, "and allows the later steps again"},
      {true, isChangeView, 1, 0, false, false, "another tour's step"},
      {false, isCreateProfile, 4, 12, false, false, "a later step without the arrow"},
      {true, isCreateProfile, 13, 12, false, false, "beyond the tour"},
  };
  TIntro_Steps current = isNone;
  QList<bool> shown;
  for (const TStepCall &c : calls)
    EXPECT_EQ(IntroStepAllowed(current, shown, c.Animating, c.Tour, c.Step, c.StepCount, c.Force),
              c.Shown)
        << c.Why << " (step " << c.Step << ")";
  EXPECT_EQ(current, isCreateProfile);
  EXPECT_EQ(shown.size(), 13);

  // Step counts: 0 counts as 1, a negative one ends the call.
  EXPECT_TRUE(IntroStepAllowed(current, shown, false, isChangeView, 0, 0, false));
  EXPECT_EQ(current, isChangeView);
  EXPECT_EQ(shown, (QList<bool>{true, false}));
  EXPECT_FALSE(IntroStepAllowed(current, shown, false, isOpenLog, 0, -1, false));
}

TEST(IntroTourRules, TheStepTablePointsAtTheControlsWithTheirTexts) {
  SwitchTextLanguage(int(TLanguageList::EN));
  struct Row {
    TIntro_Steps Tour;
    int Step;
    const char *Control;
    const char *Text;
    TAnimationDirection Direction;
  };
  using enum TAnimationDirection;
  const Row rows[] = {
      {isCreateProfile, 0, "NewProfile1", "Create a new profile", adRightToLeft},
      {isCreateProfile, 1, "RadioButton1", "Click on \"Express setup\"", adLeftToRight},
      {isCreateProfile, 6, "Button2", "Click on \"Forward\"", adLeftToRight},
      {isCreateProfile, 3, "Button4", "Select a source directory", adLeftToRight},
      {isCreateProfile, 5, "Button5", "Select a destination directory", adLeftToRight},
      {isCreateProfile, 7, "ComboBox1", "Choose a processing interval", adRightToLeft},
      {isCreateProfile, 9, "ComboBox2", "Choose a copy mode", adRightToLeft},
      {isCreateProfile, 11, "Edit8", "Choose a profile name", adRightToLeft},
      {isCreateProfile, 12, "Button10", "Save the profile", adLeftToRight},
      {isChangeView, 0, "IconSize3", "Here you can change the profile view", adRightToLeft},
      {isOpenLog, 0, "ViewLog1", "Here you can view all saved reports", adLeftToRight},
      {isProfileGroups, 0, "KvTabs1",
       "For a better overview, you can organize your profiles in profile groups\n\n"
       "(click to close)",
       adLeftToRight},
      {isProfileSearch, 0, "Edit2",
       "If you are looking for a specific profile, you will find it with this search\n\n"
       "(click to close)",
       adRightToLeft},
      {isUpdates, 3, "Help1",
       "Stay up-to-date, contact the developer for help and find some information\n\n"
       "(click to close)",
       adLeftToRight},
  };
  for (const Row &r : rows) {
    const TIntroStepTarget target = IntroStepTarget(r.Tour, r.Step);
    EXPECT_EQ(target.Control, QLatin1String(r.Control)) << r.Step;
    EXPECT_EQ(target.Text, QString::fromUtf8(r.Text)) << r.Step;
    EXPECT_EQ(target.Direction, r.Direction) << r.Step;
  }
  // The single-step tours have nothing to point at after their step.
  for (TIntro_Steps tour : {isChangeView, isOpenLog, isProfileGroups, isProfileSearch})
    EXPECT_TRUE(IntroStepTarget(tour, 1).Control.isEmpty());
}

// The steps that point at the wizard's Forward button name that button, by
// its caption in each language.
TEST(IntroTourRules, TheForwardStepsNameTheWizardsForwardButtonInEveryLanguage) {
  for (const TLanguageList language : {TLanguageList::DE, TLanguageList::EN, TLanguageList::FR,
                                       TLanguageList::IT, TLanguageList::RO}) {
    SwitchTextLanguage(int(language));
    const QString forward = ProfileSettingsStrings()->Button2;
    ASSERT_FALSE(forward.isEmpty());
    for (int step : {2, 4, 6, 8, 10}) {
      const TIntroStepTarget target = IntroStepTarget(isCreateProfile, step);
      EXPECT_EQ(target.Control, "Button2");
      EXPECT_TRUE(target.Text.contains(u'"' + forward + u'"'))
          << int(language) << ": " << target.Text.toStdString();
      EXPECT_FALSE(target.Text.contains(GeneralStrings()->SetupCustom)) << int(language);
    }
  }
  SwitchTextLanguage(int(TLanguageList::EN));
}

// The arrow window stands beside its control, never over it: on the asked
// side, on the other one when the screen ends, below (pointing up) or above
// (pointing down) when neither side has room, taller there by the arrow's
// swing and its middle under or over the control's, and always on the
// screen.
TEST(IntroTourRules, TheArrowStandsBesideItsControlAndOnTheScreen) {
  using enum TAnimationDirection;
  const QRect screen(0, 0, 1366, 768);
  const QSize window(176, 90);
  struct Case {
    const char *Name;
    QRect Control;
    TAnimationDirection Asked;
    QPoint At;
    TAnimationDirection Shown;
  };
  const Case cases[] = {
      {"left, as asked", {400, 300, 80, 24}, adLeftToRight, {222, 291}, adLeftToRight},
      {"right, as asked", {400, 300, 80, 24}, adRightToLeft, {482, 291}, adRightToLeft},
      {"no room on the left", {100, 300, 80, 24}, adLeftToRight, {182, 291}, adRightToLeft},
      {"no room on the right", {1200, 300, 100, 24}, adRightToLeft, {1022, 291}, adLeftToRight},
      {"at the screen's top", {400, 0, 80, 10}, adLeftToRight, {222, 0}, adLeftToRight},
      {"as wide as the screen: below",
       {0, 100, 1366, 30},
       adLeftToRight,
       {594, 132},
       adBottomToTop},
      {"wide and at the bottom: above",
       {0, 700, 1366, 30},
       adRightToLeft,
       {594, 578},
       adTopToBottom},
      {"on a second screen", {1700, 300, 80, 24}, adLeftToRight, {1522, 291}, adLeftToRight},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const QRect available = c.Control.left() >= 1366 ? QRect(1366, 0, 1280, 1024) : screen;
    const TIntroArrowPlacement placed = IntroArrowPlacement(c.Control, window, c.Asked, available);
    EXPECT_EQ(placed.Window.topLeft(), c.At);
    const bool vertical = c.Shown == adBottomToTop || c.Shown == adTopToBottom;
    EXPECT_EQ(placed.Window.size(), vertical ? window + QSize(0, 30) : window);
    EXPECT_EQ(placed.Direction, c.Shown);
    EXPECT_FALSE(placed.Window.intersects(c.Control));
    EXPECT_TRUE(available.contains(placed.Window));
  }

  // A button in a row of buttons: the arrow leaves its neighbours free,
  // below the row pointing up at the button's middle (not beside it at the
  // next buttons); with the row's both sides and below taken, above
  // pointing down; with every place taken, the one that covers the least
  // (the first of equals).
  const QRect forward(400, 300, 80, 24);
  const QList<QRect> row = {{310, 300, 80, 24}, {490, 300, 80, 24}};
  const TIntroArrowPlacement below =
      IntroArrowPlacement(forward, window, adLeftToRight, screen, row);
  EXPECT_EQ(below.Window.topLeft(), QPoint(351, 326));
  EXPECT_EQ(below.Direction, adBottomToTop);
  EXPECT_LE(std::abs(below.Window.center().x() - forward.center().x()), 1);
  const QList<QRect> boxedIn = row + QList<QRect>{{400, 340, 80, 24}};
  const TIntroArrowPlacement above =
      IntroArrowPlacement(forward, window, adLeftToRight, screen, boxedIn);
  EXPECT_EQ(above.Window.topLeft(), QPoint(351, 178));
  EXPECT_EQ(above.Direction, adTopToBottom);
  const QList<QRect> everywhere = boxedIn + QList<QRect>{{400, 260, 80, 24}, {560, 290, 100, 4}};
  EXPECT_EQ(
      IntroArrowPlacement(forward, window, adLeftToRight, screen, everywhere).Window.topLeft(),
      QPoint(222, 291));
}

namespace {

class IntroTourTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.emplace(dir_.path() + "/settings/", dir_.path() + "/");
    ProgramOptions.FMsgBoxShowCountdown = false;
    ASSERT_TRUE(QDir().mkpath(StartUpState().SettingsFolder));
    DestroyProfileLists();
    TProfileUtilsLoad::LoadAllProfiles();
  }
  void TearDown() override {
    DestroyProfileLists();
    state_.reset();
  }

  QTemporaryDir dir_;
  std::optional<testsupport::TProgramStateScope> state_;
};

// The arrow stands beside the control it points at, as a tool window of
// that control's window (no window kept above all others), and, where
// NeighboursFree, leaves the buttons and fields around it free.
void ExpectBesideItsControl(TIntroTour &Tour, bool NeighboursFree = true) {
  TFormIntroArrows &arrows = Tour.Arrows();
  QWidget *control = Tour.PointedControl();
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(arrows.isVisible());
  const QRect target = arrows.TargetRect();
  EXPECT_FALSE(arrows.geometry().intersects(target))
      << control->objectName().toStdString() << ": the arrow at " << arrows.x() << "," << arrows.y()
      << " covers its control at " << target.x() << "," << target.y();
  // Nor the buttons and fields around it.
  for (QWidget *other : control->window()->findChildren<QWidget *>()) {
    if (!NeighboursFree)
      break;
    const bool field = qobject_cast<QAbstractButton *>(other) || qobject_cast<QLineEdit *>(other) ||
                       qobject_cast<QComboBox *>(other);
    if (!field || !other->isVisible() || other == control || other->isAncestorOf(control) ||
        control->isAncestorOf(other))
      continue;
    EXPECT_FALSE(arrows.geometry().intersects(QRect(other->mapToGlobal(QPoint()), other->size())))
        << control->objectName().toStdString() << ": the arrow covers "
        << other->objectName().toStdString() << " " << other->metaObject()->className();
  }
  // Nor the names of a page list (the express setup's arrow once lay on
  // one).
  for (const QListWidget *list : control->window()->findChildren<QListWidget *>()) {
    if (!NeighboursFree || !list->isVisible() || list == control)
      continue;
    for (int i = 0; i < list->count(); ++i) {
      const QRect item = list->visualItemRect(list->item(i)).intersected(list->viewport()->rect());
      if (!item.isEmpty()) {
        EXPECT_FALSE(arrows.geometry().intersects(
            QRect(list->viewport()->mapToGlobal(item.topLeft()), item.size())))
            << control->objectName().toStdString() << ": the arrow covers the entry "
            << list->item(i)->text().toStdString();
      }
    }
  }
  // Nor the group tabs (the profile view's arrow once lay on "Favourites").
  auto *tabs = control->window()->findChild<TKvTabs *>(QStringLiteral("KvTabs1"));
  for (int i = 0;
       NeighboursFree && tabs && tabs != control && tabs->isVisible() && i < tabs->TabCount();
       ++i) {
    const QRect tab = tabs->TabBounds(i).intersected(tabs->rect());
    EXPECT_FALSE(arrows.geometry().intersects(QRect(tabs->mapToGlobal(tab.topLeft()), tab.size())))
        << control->objectName().toStdString() << ": the arrow covers tab " << i;
  }
  // Its tip points at the control: level with it beside it, under or over
  // it below or above it, and near it (never at the space beside another
  // control). A control whose middle the screen does not show (a window
  // larger than the test's screen) is pointed at from the screen's edge.
  const QPoint tip = arrows.TipAtRest();
  const TAnimationDirection side = arrows.ShownDirection();
  const bool vertical =
      side == TAnimationDirection::adBottomToTop || side == TAnimationDirection::adTopToBottom;
  const QScreen *screen = control->screen();
  if (screen && screen->availableGeometry().contains(target.center())) {
    if (vertical)
      EXPECT_TRUE(tip.x() >= target.left() && tip.x() <= target.right())
          << control->objectName().toStdString() << ": the tip at " << tip.x() << " beside "
          << target.left() << ".." << target.right();
    else
      EXPECT_TRUE(tip.y() >= target.top() && tip.y() <= target.bottom())
          << control->objectName().toStdString() << ": the tip at " << tip.y() << " beside "
          << target.top() << ".." << target.bottom();
    EXPECT_TRUE(target.adjusted(-45, -45, 45, 45).contains(tip))
        << control->objectName().toStdString() << ": the tip at " << tip.x() << "," << tip.y()
        << " far from its control";
  }
  // And it stays below the window's top edge, beside what it points at.
  EXPECT_GE(arrows.geometry().bottom(), control->window()->geometry().top())
      << control->objectName().toStdString() << ": the arrow lies above its window";
  EXPECT_FALSE(arrows.windowFlags() & Qt::WindowStaysOnTopHint);
  ASSERT_NE(arrows.windowHandle(), nullptr);
  EXPECT_EQ(arrows.windowHandle()->transientParent(), control->window()->windowHandle());
}

QString Pointed(const TIntroTour &Tour) {
  QWidget *control = Tour.PointedControl();
  if (!control)
    return QString();
  // A tool bar's button stands for its action.
  if (auto *button = qobject_cast<QToolButton *>(control); button && button->defaultAction())
    return button->defaultAction()->objectName();
  return control->objectName();
}

} // namespace

// On a first start the introduction opens in front of the main window that
// was shown just before it: active, and a dialogue of that window (window
// managers keep such a dialogue above its window).
TEST_F(IntroTourTest, TheFirstStartsIntroductionOpensInFrontOfTheMainWindow) {
  StartUpState().FirstStart = true;
  TKovraMainForm window;
  TShellWindows shell(window);
  window.show();
  window.raise();
  window.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(window));
  shell.ShowIntroductionAtFirstStart();
  TFormIntro &intro = shell.IntroWindow();
  EXPECT_TRUE(testsupport::WaitUntil([&intro] { return QApplication::activeWindow() == &intro; }));
  ASSERT_NE(intro.windowHandle(), nullptr);
  EXPECT_EQ(intro.windowHandle()->transientParent(), window.windowHandle());
  EXPECT_FALSE(intro.isModal()) << "the main window stays usable";
  intro.close();
}

TEST_F(IntroTourTest, ASingleStepTourStopsAtItsLaterStep) {
  TKovraMainForm window;
  window.show();
  TShellWindows shell(window);
  TIntroTour &tour = shell.Tour();
  ASSERT_EQ(IntroTour(), &tour);
  tour.ShowIntroStep(isChangeView, &window, 0, 0, false);
  EXPECT_TRUE(tour.Animating());
  EXPECT_EQ(Pointed(tour), "IconSize3");
  tour.ShowIntroStep(isChangeView, &window, 1, 0, false);
  EXPECT_FALSE(tour.Animating());
  EXPECT_FALSE(tour.Arrows().isVisible());
  EXPECT_EQ(tour.CurrentTour(), isChangeView);
  tour.StopIntroAnimation(true);
  EXPECT_EQ(tour.CurrentTour(), isNone);
}

// The whole tour with the main window as a new user has it: its side bar
// shown, the tool bar hidden. The tour points at the side bar's pictures
// and leaves the bars as they were.
TEST_F(IntroTourTest, TheWholeTourThroughTheProgramsWindows) {
  const TToolBarPosition savedPosition = GUIOptions.FToolBarPosition;
  GUIOptions.FToolBarPosition = tbpLeft;
  struct TRestore {
    TToolBarPosition Position;
    ~TRestore() { GUIOptions.FToolBarPosition = Position; }
  } restore{savedPosition};
  TKovraMainForm window;
  TMainProgramServices services(window);
  TShellWindows shell(window);
  window.show();
  TIntroTour &tour = shell.Tour();
  QLabel *arrowText = tour.Arrows().findChild<QLabel *>(QStringLiteral("Label1"));

  // The introduction's close button on its last page, the box ticked.
  TFormIntro &intro = shell.IntroWindow();
  intro.show();
  for (int i = 0; i < TFormIntro::PageCount; ++i)
    intro.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
  ASSERT_TRUE(intro.findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->isChecked());
  intro.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
  ASSERT_TRUE(tour.Animating());
  EXPECT_EQ(tour.CurrentTour(), isCreateProfile);
  EXPECT_EQ(Pointed(tour), "Image1");
  EXPECT_EQ(GUIOptions.FToolBarPosition, tbpLeft) << "the tour moved the tool bar";
  EXPECT_FALSE(MainWindowNamed<QWidget>(window, "ToolBar1")->isVisible());
  EXPECT_EQ(arrowText->text(), "Create a new profile");
  ExpectBesideItsControl(tour);

  // "New profile" opens the wizard without waiting; the tour goes on there.
  MainWindowNamed<QAction>(window, "NewProfile3")->trigger();
  TFormProfileSettings *wizard = ExistingProfileSettingsForm();
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(wizard->isVisible());
  EXPECT_EQ(Pointed(tour), "RadioButton1");
  auto *express = wizard->findChild<QRadioButton *>(QStringLiteral("RadioButton1"));
  EXPECT_FALSE(express->isChecked());
  EXPECT_FALSE(wizard->findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->isChecked());
  ExpectBesideItsControl(tour);
  express->click();
  EXPECT_EQ(Pointed(tour), "Button2");
  EXPECT_EQ(arrowText->text(), "Click on \"Forward\"");
  ExpectBesideItsControl(tour);
  auto *forward = wizard->findChild<QPushButton *>(QStringLiteral("Button2"));
  forward->click();
  EXPECT_EQ(Pointed(tour), "Button4");
  EXPECT_EQ(arrowText->text(), "Select a source directory");
  ExpectBesideItsControl(tour);
  // The folder browser cancelled: the tour stays at its step.
  bool browserShown = false;
  QTimer::singleShot(0, wizard, [&browserShown] {
    if (QWidget *browser = QApplication::activeModalWidget()) {
      browserShown = true;
      browser->close();
    }
  });
  wizard->findChild<QPushButton *>(QStringLiteral("Button4"))->click();
  EXPECT_TRUE(browserShown);
  EXPECT_TRUE(tour.Animating());
  EXPECT_EQ(Pointed(tour), "Button4");
  // The user leaves the step's page through the page list: the arrow waits
  // out of sight and comes back beside its control with the control's page.
  auto *pageList = wizard->findChild<QListWidget *>(QStringLiteral("ListBox1"));
  const int sourcePage = pageList->currentRow();
  pageList->setCurrentRow(0);
  ASSERT_TRUE(testsupport::WaitUntil([&tour] { return !tour.Arrows().isVisible(); }));
  EXPECT_TRUE(tour.Animating());
  pageList->setCurrentRow(sourcePage);
  ASSERT_TRUE(testsupport::WaitUntil([&tour] { return tour.Arrows().isVisible(); }));
  EXPECT_EQ(Pointed(tour), "Button4");
  ExpectBesideItsControl(tour);
  forward->click();
  EXPECT_EQ(Pointed(tour), "Button5");
  // Back shows the earlier step again, and Forward the later one again.
  wizard->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
  EXPECT_EQ(Pointed(tour), "Button4");
  forward->click();
  EXPECT_EQ(Pointed(tour), "Button5");

  // The wizard's close takes the tour to the view command.
  GUIOptions.MessageDialogVisibilityStates.ProfileSettingsDlg = false;
  wizard->close();
  EXPECT_EQ(tour.CurrentTour(), isChangeView);
  EXPECT_EQ(Pointed(tour), "Image6");
  ExpectBesideItsControl(tour);
  MainWindowNamed<QAction>(window, "ToolButton3")->trigger();
  EXPECT_EQ(tour.CurrentTour(), isOpenLog);
  EXPECT_EQ(Pointed(tour), "Image9");
  ExpectBesideItsControl(tour);

  // The log viewer pauses the tour until it closes.
  MainWindowNamed<QAction>(window, "ViewLog2")->trigger();
  ASSERT_NE(FormLog(), nullptr);
  EXPECT_TRUE(FormLog()->isVisible());
  EXPECT_FALSE(tour.Animating());
  FormLog()->close();
  EXPECT_EQ(tour.CurrentTour(), isProfileGroups);
  EXPECT_EQ(Pointed(tour), "KvTabs1");
  ExpectBesideItsControl(tour);

  // Clicks on the arrow: the search (its bar shown), then the help menu.
  QTest::mouseClick(arrowText, Qt::LeftButton);
  EXPECT_EQ(tour.CurrentTour(), isProfileSearch);
  EXPECT_EQ(Pointed(tour), "Edit2");
  EXPECT_TRUE(window.findChild<QWidget *>(QStringLiteral("Edit2"))->isVisible());
  ExpectBesideItsControl(tour);
  QTest::mouseClick(arrowText, Qt::LeftButton);
  EXPECT_EQ(tour.CurrentTour(), isUpdates);
  EXPECT_TRUE(tour.Animating());
  EXPECT_EQ(QApplication::activePopupWidget(), window.findChild<QMenu *>(QStringLiteral("Help1")));
  EXPECT_TRUE(arrowText->text().startsWith("Stay up-to-date"));
  // Beside the open menu, pointing at its entries, inside the window.
  ExpectBesideItsControl(tour, false);
  QMenu *help = window.findChild<QMenu *>(QStringLiteral("Help1"));
  const QRect arrow = tour.Arrows().geometry();
  EXPECT_FALSE(arrow.intersects(help->geometry())) << "the open help menu stays in view";
  EXPECT_TRUE(arrow.right() < help->geometry().left() || arrow.left() > help->geometry().right());
  EXPECT_GE(arrow.top(), window.geometry().top());
  EXPECT_LE(arrow.top(), help->geometry().bottom());
  // The last click closes the arrow and the menu.
  emit tour.Arrows().Clicked();
  EXPECT_FALSE(tour.Animating());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(GUIOptions.FToolBarPosition, tbpLeft);
  EXPECT_FALSE(MainWindowNamed<QWidget>(window, "ToolBar1")->isVisible());
  EXPECT_TRUE(MainWindowNamed<QWidget>(window, "Panel7")->isVisible());
}

// The wizard's row of buttons: the arrows at Forward and at Save point at
// those buttons from below (both sides hold other buttons), not at the
// space beside them.
TEST_F(IntroTourTest, TheArrowsAtTheWizardsButtonsPointAtThem) {
  TKovraMainForm window;
  TMainProgramServices services(window);
  TShellWindows shell(window);
  window.show();
  TIntroTour &tour = shell.Tour();
  tour.StartTour();
  ASSERT_TRUE(tour.Animating());
  MainWindowNamed<QAction>(window, "NewProfile3")->trigger();
  TFormProfileSettings *wizard = ExistingProfileSettingsForm();
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(testsupport::WaitForExposed(*wizard));
  wizard->findChild<QRadioButton *>(QStringLiteral("RadioButton1"))->click();
  ASSERT_EQ(Pointed(tour), "Button2");
  EXPECT_EQ(tour.PointedControl(), wizard->findChild<QPushButton *>(QStringLiteral("Button2")));
  ExpectBesideItsControl(tour);
  tour.ShowIntroStep(isCreateProfile, wizard, 12, IntroCreateProfileSteps, true);
  ASSERT_EQ(Pointed(tour), "Button10");
  EXPECT_EQ(tour.Arrows().findChild<QLabel *>(QStringLiteral("Label1"))->text(),
            "Save the profile");
  ExpectBesideItsControl(tour);
  tour.StopIntroAnimation(true);
  GUIOptions.MessageDialogVisibilityStates.ProfileSettingsDlg = false;
  wizard->close();
}

// Where the user keeps the tool bar at the top, the tour points at its
// buttons and the bar stays there; where the user hid both bars, the tour
// shows the tool bar for its steps at the tool bar's commands and hides it
// again afterwards, and the stored position never changes.
TEST_F(IntroTourTest, TheTourLeavesTheBarsWhereTheUserPutThem) {
  const TToolBarPosition savedPosition = GUIOptions.FToolBarPosition;
  struct TRestore {
    TToolBarPosition Position;
    ~TRestore() { GUIOptions.FToolBarPosition = Position; }
  } restore{savedPosition};
  for (const TToolBarPosition position : {tbpTop, tbpNone}) {
    SCOPED_TRACE(int(position));
    GUIOptions.FToolBarPosition = position;
    TKovraMainForm window;
    window.Layout().ApplyGUISettings();
    TShellWindows shell(window);
    window.show();
    TIntroTour &tour = shell.Tour();
    auto *toolBar = MainWindowNamed<QWidget>(window, "ToolBar1");
    tour.StartTour();
    EXPECT_EQ(Pointed(tour), "NewProfile1");
    EXPECT_TRUE(toolBar->isVisible());
    tour.StopIntroAnimation(false);
    tour.ShowIntroStep(isChangeView, &window, 0, 0, false);
    EXPECT_EQ(Pointed(tour), "IconSize3");
    if (position == tbpTop)
      ExpectBesideItsControl(tour, false);
    tour.StopIntroAnimation(false);
    tour.ShowIntroStep(isProfileGroups, &window, 0, 0, false);
    EXPECT_EQ(Pointed(tour), "KvTabs1");
    EXPECT_EQ(toolBar->isVisible(), position == tbpTop);
    tour.StopIntroAnimation(true);
    EXPECT_EQ(GUIOptions.FToolBarPosition, position);
    EXPECT_EQ(toolBar->isVisible(), position == tbpTop);
    EXPECT_FALSE(MainWindowNamed<QWidget>(window, "Panel7")->isVisible());
  }
}

// Opened from the menu, the introduction shows the controls its pages speak
// of as the window lays them out: the side bar's add, delete and edit
// buttons whole, the left part of the profile list and of the search bar,
// which is shown for the picture only.
// Opened from the menu or on a first start.
class IntroPicturesTest : public IntroTourTest, public ::testing::WithParamInterface<bool> {};

TEST_P(IntroPicturesTest, TheIntroductionsPicturesShowTheControlsItsPagesName) {
  const bool firstStart = GetParam();
  StartUpState().FirstStart = firstStart;
  TKovraMainForm window;
  TShellWindows shell(window);
  window.show();
  ASSERT_TRUE(testsupport::WaitForExposed(window));
  if (firstStart)
    shell.ShowIntroductionAtFirstStart();
  else
    MainWindowNamed<QAction>(window, "ShowFirstStartDialog1")->trigger();
  TFormIntro &intro = shell.IntroWindow();
  ASSERT_TRUE(intro.isVisible());
  const auto picture = [&intro](const char *Image) {
    return intro.findChild<QLabel *>(QLatin1String(Image))->pixmap();
  };
  auto *search = MainWindowNamed<QWidget>(window, "Panel5");
  EXPECT_FALSE(window.Layout().BottomBarShown()) << "hidden again after the picture";

  // The side bar's three buttons, made smaller only where they do not fit.
  QRect buttons;
  for (const char *name : {"Image1", "Image2", "Image3"})
    buttons |= MainWindowNamed<QWidget>(window, name)->geometry();
  const QSize box(200, 102);
  const QSize whole = buttons.size();
  EXPECT_EQ(picture("Image3").deviceIndependentSize().toSize(),
            whole.width() <= box.width() && whole.height() <= box.height()
                ? whole
                : whole.scaled(box, Qt::KeepAspectRatio));
  EXPECT_EQ(picture("Image2").deviceIndependentSize().toSize(), QSize(200, 46));

  // The search bar as the user opens it: the same pixels.
  intro.close();
  window.Layout().Toggle(TMainWindowLayout::BottomBarSearch, false);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  ASSERT_TRUE(search->isVisible());
  const QRect left(QPoint(0, 0), search->size().boundedTo(QSize(200, 214)));
  EXPECT_EQ(picture("Image4").toImage(),
            search->parentWidget()->grab(left.translated(search->pos())).toImage());
}

INSTANTIATE_TEST_SUITE_P(OpenedFrom, IntroPicturesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &Info) {
                           return Info.param ? "FirstStart" : "Menu";
                         });
