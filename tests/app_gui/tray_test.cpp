// The tray: the pop-ups' placement over screen rectangles, the overlay and
// menu rules over real profile lists with a recording tray icon, the
// pop-ups' one-at-a-time rule and fades, and the progress pop-up fed by a
// real run of the main window's queue.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/progress_tray.h"
#include "app/gui/tray_icon.h"
#include "app/gui/tray_shell.h"
#include "app/profile_delete.h"
#include "app_gui/recording_tray.h"
#include "editor/profile_editor.h"
#include "editor/profile_settings_wizard.h"
#include "editor/quick_copy_form.h"
#include "engine/gui/progress_bar_message.h"
#include "engine/progress_handler.h"
#include "engine/run_helpers.h"
#include "engine/run_session.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "main_window_names.h"
#include "options/options_form.h"
#include "shared/clock.h"
#include "shared/hook_record.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/profile_tree_tray.h"
#include "store/program_settings.h"
#include "support/copy_profile.h"
#include "support/program_state.h"
#include "support/temp_tree.h"
#include "support/trash_home.h"
#include "support/typing_dialogue.h"
#include "support/wait_for.h"
#include "support/window_waits.h"
#include "ui/image_lists.h"
#include "ui/info_windows.h"
#include "ui/message_dialogue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace InfoWindowPlacement;

class TrayTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::IsolatedTrashHome();
    // The pop-up translates itself when first shown: in English.
    state_.emplace(tree_.folder("settings") + "/", tree_.folder("program") + "/");
    ProgramOptions.FEnableLowMemoryWarning = false;
    ProgramOptions.FHideTrayStatusOverlayIcon = false;
    FileProcessingOptions.FMoveFilesToBin = false;
    FileProcessingOptions.FShowProgress = true;
    DestroyProfileLists();
    CreateProfileLists();
    ProfileList().FileState = TProfilesFileState::Loaded;
    auto tray = std::make_unique<TRecordingTray>();
    tray_ = tray.get();
    TTrayIconUtils::Install(std::move(tray));
  }
  void TearDown() override {
    TTrayIconUtils::Install(nullptr);
    DestroyProfileLists();
    state_.reset();
  }

  TProfileData *AddProfile(const QString &Name) {
    return ProfileList().Add(
        testsupport::NewCopyProfile(Name, tree_.folder("src"), tree_.path("dst")));
  }
  // A profile run every hour, due in an hour.
  TProfileData *AddHourlyProfile(const QString &Name) {
    TProfileData *profile = AddProfile(Name);
    profile->SetIntervalMode(imEveryHours);
    profile->SetInterval(1);
    profile->SetNextRun(Clock::Now() + 1.0 / 24);
    return profile;
  }

  static QImage Plain() {
    return TDataModulImageLists::Instance().ProgramIcon(false).pixmap(32, 32).toImage();
  }

  TempTree tree_;
  TRecordingTray *tray_ = nullptr;
  std::optional<testsupport::TProgramStateScope> state_;
  const TRestoreScope<bool> dialogueShown_{MessageDialogueShown, false};
  const TSlotScope<ActiveRunSession, SetActiveRunSession> active_;
};

} // namespace

TEST(TrayPlacement, PopupsSitInTheCornerBesideThePanel) {
  const QSize size(376, 145);
  struct Case {
    const char *Name;
    QRect Monitor;
    QRect Work;
    TTaskbarEdge Edge;
    int Thickness;
    QPoint Position;
  };
  const Case cases[] = {
      {"bottom", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, TTaskbarEdge::Bottom, 40, {1544, 895}},
      {"top", {0, 0, 1920, 1080}, {0, 32, 1920, 1048}, TTaskbarEdge::Top, 32, {1544, 32}},
      // A panel at the left whose work area is 48 pixels narrower: the
      // left edge at 48, the bottom at the screen's bottom.
      {"left", {0, 0, 1920, 1080}, {48, 0, 1872, 1080}, TTaskbarEdge::Left, 48, {48, 935}},
      {"right", {0, 0, 1920, 1080}, {0, 0, 1860, 1080}, TTaskbarEdge::Right, 60, {1484, 935}},
      {"no panel", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, TTaskbarEdge::Bottom, 0, {1544, 935}},
      // The second screen right of the first and 200 pixels higher.
      {"second screen",
       {1920, -200, 1280, 1024},
       {1920, -200, 1280, 984},
       TTaskbarEdge::Bottom,
       40,
       {2824, 639}},
      {"second screen, left panel",
       {1920, -200, 1280, 1024},
       {1968, -200, 1232, 1024},
       TTaskbarEdge::Left,
       48,
       {1968, 679}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TaskbarEdge(c.Monitor, c.Work), c.Edge);
    EXPECT_EQ(TaskbarThickness(c.Monitor, c.Work), c.Thickness);
    const QPoint at = PopupPosition(c.Monitor, c.Edge, c.Thickness, size);
    EXPECT_EQ(at, c.Position);
    // Whatever the edge, the pop-up lies inside the work area.
    EXPECT_TRUE(c.Work.contains(QRect(at, size))) << at.x() << "," << at.y();
  }
}

TEST(TrayRules, TheOverlayChoiceFollowsStateUnchangedSetAndProfiles) {
  using C = TTrayIconUtils::TIconChoice;
  const TProfileNodeStateSet unknown = StateSet({psUnknown});
  struct Case {
    TProfileNodeState State;
    int Profiles;
    C Choice;
  };
  const Case cases[] = {
      {psActive, 3, C::Plain},     {psUnknown, 3, C::Unchanged}, {psError, 3, C::Overlay},
      {psRunning, 3, C::Overlay},  {psPaused, 0, C::Plain},      {psUnknown, 0, C::Plain},
      {psInactive, 1, C::Overlay},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TTrayIconUtils::OverlayChoice(c.State, unknown, c.Profiles), c.Choice)
        << static_cast<int>(c.State);
}

TEST_F(TrayTest, TheIconShowsTheFirstActiveProfileInAnOverlayState) {
  TProfileData *paused = AddProfile("Paused");
  TProfileData *running = AddProfile("Running");
  TProfileData *failed = AddProfile("Failed");
  TProfileData *binned = AddProfile("Binned");
  binned->SetProfileState(psStopped);
  binned->SetRecycleBin(true);
  failed->SetProfileState(psError);
  // Errors count while nothing runs.
  TTrayIconUtils::UpdateOverlay();
  EXPECT_EQ(TTrayIconUtils::ShownState(), psError);
  ASSERT_FALSE(tray_->Icons.isEmpty());
  EXPECT_NE(tray_->Icons.back(), Plain());

  // The paused profile comes before the running one in the list.
  running->SetProfileState(psRunning);
  paused->SetProfileState(psPaused);
  TTrayIconUtils::UpdateOverlay();
  EXPECT_EQ(TTrayIconUtils::ShownState(), psPaused);

  // While a run is in progress an error no longer counts.
  paused->SetProfileState(psActive);
  running->SetProfileState(psActive);
  {
    TRunSession session(*running);
    const TSlotScope<ActiveRunSession, SetActiveRunSession> active(&session);
    TTrayIconUtils::UpdateOverlay();
    EXPECT_EQ(TTrayIconUtils::ShownState(), psActive);
    EXPECT_EQ(tray_->Icons.back(), Plain());
  }

  // psUnknown leaves the icon as it is; psActive makes it plain.
  TTrayIconUtils::SetOverlayForState(psWaiting);
  const int shown = tray_->Icons.size();
  TTrayIconUtils::SetOverlayForState(psUnknown);
  EXPECT_EQ(tray_->Icons.size(), shown);
  EXPECT_EQ(TTrayIconUtils::ShownState(), psWaiting);
  TTrayIconUtils::SetOverlayForState(psActive);
  EXPECT_EQ(tray_->Icons.back(), Plain());

  // The option keeps the icon plain.
  ProgramOptions.FHideTrayStatusOverlayIcon = true;
  TTrayIconUtils::SetOverlayForState(psError);
  EXPECT_EQ(TTrayIconUtils::ShownState(), psActive);
}

TEST_F(TrayTest, OnlyQuickCopyProfilesKeepTheIconPlain) {
  AddProfile("Quick")->IsQuickCopyProfile = true;
  TTrayIconUtils::SetOverlayForState(psError);
  EXPECT_EQ(TTrayIconUtils::ShownState(), psActive);
  EXPECT_EQ(tray_->Icons.back(), Plain());
}

TEST_F(TrayTest, BalloonsLastTwentySeconds) {
  TTrayIconUtils::ShowBalloon("Title", "Text", TBalloonFlags::bfWarning);
  ASSERT_EQ(tray_->Messages.size(), 1);
  EXPECT_EQ(tray_->Messages[0].Title, "Title");
  EXPECT_EQ(tray_->Messages[0].Flags, TBalloonFlags::bfWarning);
  EXPECT_EQ(tray_->Messages[0].TimeoutMs, 20000);
}

TEST_F(TrayTest, TheTrayMenuHoldsASubmenuPerProfileNumberedByListPosition) {
  TProfileData *docs = AddProfile("  Docs  ");
  AddProfile("Binned")->SetRecycleBin(true);
  AddProfile("Quick")->IsQuickCopyProfile = true;
  AddProfile("Music & Films");
  const QList<TTrayProfileEntry> entries = TProfileUtilsSystemTrayAdd::Entries(ProfileList());
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0].Index, 0);
  EXPECT_EQ(entries[0].Caption, "Docs");
  EXPECT_EQ(entries[1].Index, 3);

  QMenu menu;
  QStringList ran;
  bool rebuilding = false;
  TProfileUtilsSystemTrayAdd::THandlers handlers;
  handlers.Run = [&](const QString &Name) { ran << Name; };
  handlers.ReadOnly = [] { return true; };
  handlers.Rebuilding = [&](bool On) { rebuilding = On; };
  TProfileUtilsSystemTrayAdd::Profiles(&menu, handlers);
  EXPECT_FALSE(rebuilding);
  ASSERT_EQ(menu.actions().size(), 2);
  auto *sub = menu.findChild<QMenu *>("trayProfile3");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(menu.findChild<QMenu *>("trayProfile1"), nullptr);
  auto *run = sub->findChild<QAction *>("trayProfile3run");
  auto *settings = sub->findChild<QAction *>("trayProfile3settings");
  ASSERT_TRUE(run && settings);
  EXPECT_FALSE(settings->isEnabled());
  run->trigger();
  EXPECT_TRUE(ran.isEmpty()) << "the command waits for the event loop";
  EXPECT_TRUE(testsupport::WaitUntil([&] { return !ran.isEmpty(); }));
  EXPECT_EQ(ran, QStringList{"Music & Films"});

  // A rebuild replaces the entries instead of adding a second set.
  docs->SetRecycleBin(true);
  TProfileUtilsSystemTrayAdd::Profiles(&menu, handlers);
  EXPECT_EQ(menu.actions().size(), 1);
  EXPECT_EQ(menu.findChild<QMenu *>("trayProfile0"), nullptr);
}

// Deleting a profile frees its entry in the tray menu while the menu lives;
// once the menu has gone with its window, a deletion finds no tray menu
// instead of the freed one.
TEST_F(TrayTest, DeletingAProfileAfterTheTrayMenuHasGoneReachesNoMenu) {
  TProfileData *docs = AddProfile("Docs");
  TProfileData *music = AddProfile("Music");
  {
    QMenu menu;
    TProfileUtilsSystemTrayAdd::Profiles(&menu, {});
    ASSERT_EQ(menu.actions().size(), 2);
    ASSERT_TRUE(TProfileUtilsDelete::DeleteProfiles(false, {music}, true, false));
    EXPECT_EQ(menu.findChild<QMenu *>("trayProfile1"), nullptr);
    EXPECT_EQ(menu.actions().size(), 1);
  }
  EXPECT_EQ(TrayProfileMenu(), nullptr);
  EXPECT_TRUE(TProfileUtilsDelete::DeleteProfiles(false, {docs}, true, false));
  EXPECT_EQ(ProfileList().Count(), 0);
}

TEST(TrayProgressText, ALongTextIsCutTo112CharactersAndDots) {
  const QString from = QStringLiteral("From ");
  const QString to = QStringLiteral(" to ");
  for (const int total : {115, 116, 200}) {
    // "From " + source + " to " + "d": the source fills the rest.
    const QString source(total - from.size() - to.size() - 1, QLatin1Char('s'));
    const QString text = ProgressTrayText(source, QStringLiteral("d"));
    if (total <= 115) {
      EXPECT_EQ(text.size(), total);
      EXPECT_TRUE(text.endsWith(" to d"));
    } else {
      EXPECT_EQ(text.size(), 115);
      EXPECT_EQ(text.left(112), (from + source + to).left(112));
      EXPECT_TRUE(text.endsWith("..."));
    }
  }
}

TEST_F(TrayTest, OnePopupAtATimeEachFadingIn51Steps) {
  QWidget first;
  QWidget second;
  for (QWidget *w : {&first, &second}) {
    TInfoWindowUtils::MakePopupWindow(w, true);
    w->resize(376, 145);
  }
  bool firstBusy = false;
  bool secondBusy = false;
  QSignalSpy shown(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Shown);
  QSignalSpy hidden(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Hidden);

  TInfoWindowUtils::ShowHideInfoWindow(&first, true, firstBusy);
  EXPECT_TRUE(firstBusy);
  ASSERT_TRUE(shown.wait(testsupport::kWaitLimitMs));
  EXPECT_FALSE(firstBusy);
  EXPECT_EQ(shown.at(0).at(1).toInt(), 51);
  EXPECT_DOUBLE_EQ(first.windowOpacity(), 1.0);
  // Placed beside the panel of the primary screen.
  const QScreen *screen = QGuiApplication::primaryScreen();
  const QRect monitor = screen->geometry();
  const QRect work = screen->availableGeometry();
  EXPECT_EQ(first.pos(), PopupPosition(monitor, TaskbarEdge(monitor, work),
                                       TaskbarThickness(monitor, work), first.size()));

  // The second waits while the first is the open pop-up.
  CurrentInfoWindow = &first;
  TInfoWindowUtils::ShowHideInfoWindow(&second, true, secondBusy);
  EXPECT_FALSE(second.isVisible());
  CurrentInfoWindow = nullptr;
  TInfoWindowUtils::ShowHideInfoWindow(&first, false, firstBusy);
  ASSERT_TRUE(hidden.wait(testsupport::kWaitLimitMs));
  EXPECT_EQ(hidden.at(0).at(1).toInt(), 51);
  EXPECT_FALSE(first.isVisible());
  ASSERT_TRUE(shown.wait(testsupport::kWaitLimitMs));
  EXPECT_EQ(shown.at(1).at(0).value<QWidget *>(), &second);
  EXPECT_TRUE(second.isVisible());

  // A request while the message dialogue is shown is dropped.
  MessageDialogueShown = true;
  TInfoWindowUtils::ShowHideInfoWindow(&second, false, secondBusy);
  EXPECT_FALSE(secondBusy);
  MessageDialogueShown = false;
  TInfoWindowUtils::ShowHideInfoWindow(&second, false, secondBusy);
  ASSERT_TRUE(hidden.wait(testsupport::kWaitLimitMs));
}

// A pop-up (a run's progress, an update notice) never takes the focus from
// a modal window the user works in: it comes once that window has closed,
// and not at all when it was hidden again meanwhile.
TEST_F(TrayTest, APopupWaitsForTheModalWindowTheUserWorksIn) {
  QWidget popup;
  TInfoWindowUtils::MakePopupWindow(&popup, true);
  popup.resize(376, 145);
  bool busy = false;
  QSignalSpy shown(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Shown);
  testsupport::TTypingDialogue wizard;

  ASSERT_TRUE(wizard.Open());
  TInfoWindowUtils::ShowHideInfoWindow(&popup, true, busy);
  TInfoWindowUtils::ShowHideInfoWindow(&popup, false, busy);
  wizard.Dialog.reject();
  // What waited for the wizard's close has run.
  QCoreApplication::processEvents();
  EXPECT_FALSE(popup.isVisible()) << "a pop-up hidden while it waited came all the same";
  ASSERT_TRUE(wizard.Open());
  TInfoWindowUtils::ShowHideInfoWindow(&popup, true, busy);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_FALSE(busy);
  QTest::keyClicks(wizard.Edit, "abc");
  EXPECT_EQ(wizard.Edit->text(), "abc") << "the keys went to the pop-up";
  wizard.Dialog.reject();
  ASSERT_TRUE(shown.wait(testsupport::kWaitLimitMs));
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(shown.size(), 1);
  TInfoWindowUtils::ShowHideInfoWindow(&popup, false, busy);
  QSignalSpy hidden(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Hidden);
  ASSERT_TRUE(hidden.wait(testsupport::kWaitLimitMs));
}

// A run of the main window's queue while the window is minimised: the run's
// tray watcher moves the progress to the pop-up, whose own buttons resume
// the run (paused at its start) and whose bar reaches 100; the run's end
// hides the pop-up again.
TEST_F(TrayTest, ARunShowsItsProgressInTheTrayPopup) {
  for (int i = 0; i < 4; ++i)
    tree_.sizedFile(QStringLiteral("src/file%1.bin").arg(i), 128 * 1024);
  AddProfile("Docs");
  FileProcessingOptions.FProgressType = ptProgressInSystemTray;
  TKovraMainForm window;
  auto fake = std::make_unique<TRecordingTray>();
  TTrayShell shell(window, std::move(fake));
  TFormProgressTray &popup = shell.ProgressTray();
  window.show();
  window.showMinimized();

  // Paused as the run's display is prepared, before its copy starts.
  struct TPauseAtStart : TProgressView {
    void PrepareRun(TProcessTypes, const TProgressRunInfo &) override {
      RunHelpers::SetPauseRequested(true);
    }
  } pause;
  ProgressHandler().AddView(&pause);

  auto *bar = popup.findChild<QProgressBar *>("ProgressBar1");
  int highest = 0;
  QObject::connect(bar, &QProgressBar::valueChanged,
                   [&](int V) { highest = std::max(highest, V); });
  bool resumed = false;
  bool hiddenAfterRun = false;
  bool finished = false;
  QEventLoop loop;
  QObject::connect(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Shown, &loop,
                   [&](QWidget *Form) {
                     if (Form != &popup || resumed)
                       return;
                     resumed = true;
                     popup.findChild<QToolButton *>("ToolButton2")->click();
                   });
  QObject::connect(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Hidden, &loop,
                   [&](QWidget *Form) {
                     hiddenAfterRun = Form == &popup;
                     if (finished)
                       loop.quit();
                   });
  QObject::connect(&window.RunQueue(), &TRunQueue::QueueFinished, &loop, [&] {
    finished = true;
    if (hiddenAfterRun || !popup.isVisible())
      loop.quit();
  });
  // The timer only guards a hang.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  ASSERT_TRUE(window.RunQueue().profileStartCopy({"Docs"}, false, true));
  loop.exec();
  ProgressHandler().RemoveView(&pause);
  RunHelpers::SetPauseRequested(false);

  EXPECT_TRUE(resumed);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(tree_.exists("dst/file3.bin"));
  EXPECT_EQ(highest, 100);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_FALSE(popup.TrayWindowActive());
}

// The pop-up's run buttons follow the run's controls whoever uses them:
// paused from the main window, resumed, paused again and stopped with the
// pop-up's own buttons; the pause button shows resume while paused, the bar
// its paused and error states, and after the run everything is plain again.
TEST_F(TrayTest, ThePopupsRunButtonsFollowPauseResumeAndStop) {
  for (int i = 0; i < 4; ++i)
    tree_.sizedFile(QStringLiteral("src/file%1.bin").arg(i), 128 * 1024);
  AddProfile("Docs");
  FileProcessingOptions.FProgressType = ptProgressInSystemTray;
  TKovraMainForm window;
  TTrayShell shell(window, std::make_unique<TRecordingTray>());
  TFormProgressTray &popup = shell.ProgressTray();
  auto *pause = popup.findChild<QToolButton *>("ToolButton2");
  auto *stop = popup.findChild<QToolButton *>("ToolButton5");
  auto *bar = popup.findChild<QProgressBar *>("ProgressBar1");
  ASSERT_TRUE(pause && stop && bar);
  struct Reading {
    QString Pause;
    bool PauseEnabled;
    QString PauseHint;
    QString Stop;
    bool StopEnabled;
    TProgressBarState Bar;
  };
  const auto read = [&] {
    return Reading{
        pause->property("imageName").toString(), pause->isEnabled(), pause->toolTip(),
        stop->property("imageName").toString(),  stop->isEnabled(),  ProgressBarState(*bar)};
  };
  const auto texts = GeneralStrings();
  QList<Reading> readings;
  struct TAtStart : TProgressView {
    std::function<void()> Act;
    void PrepareRun(TProcessTypes, const TProgressRunInfo &) override {
      if (auto act = std::exchange(Act, nullptr))
        act();
    }
  } atStart;
  atStart.Act = [&] {
    window.PauseResumeCopy();
    readings << read();
    // The rest from the pop-up, once the run's start is through.
    QTimer::singleShot(0, &popup, [&] {
      pause->click();
      readings << read();
      pause->click();
      readings << read();
      stop->click();
      readings << read();
    });
  };
  ProgressHandler().AddView(&atStart);
  QEventLoop loop;
  QObject::connect(&window.RunQueue(), &TRunQueue::QueueFinished, &loop, &QEventLoop::quit);
  // The timer only guards a hang.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  ASSERT_TRUE(window.RunQueue().profileStartCopy({"Docs"}, false, true));
  loop.exec();
  ProgressHandler().RemoveView(&atStart);
  RunHelpers::SetPauseRequested(false);
  readings << read();

  const Reading expected[] = {
      {"start", true, texts->ResumeHint, "stop_squared", true, TProgressBarState::Paused},
      {"pause_squared", true, texts->PauseHint, "stop_squared", true, TProgressBarState::Normal},
      {"start", true, texts->ResumeHint, "stop_squared", true, TProgressBarState::Paused},
      {"pause_squared_Disabled", false, texts->PauseHint, "stop_squared_Disabled", false,
       TProgressBarState::Error},
      {"pause_squared_Disabled", false, texts->PauseHint, "stop_squared", true,
       TProgressBarState::Normal},
  };
  const char *steps[] = {"paused", "resumed", "paused again", "stopped", "after the run"};
  ASSERT_EQ(readings.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(steps[i]);
    EXPECT_EQ(readings[i].Pause, expected[i].Pause);
    EXPECT_EQ(readings[i].PauseEnabled, expected[i].PauseEnabled);
    EXPECT_EQ(readings[i].PauseHint, expected[i].PauseHint);
    EXPECT_EQ(readings[i].Stop, expected[i].Stop);
    EXPECT_EQ(readings[i].StopEnabled, expected[i].StopEnabled);
    EXPECT_EQ(readings[i].Bar, expected[i].Bar);
  }
}

// The pop-up's captions: the button names the product, the close image says
// "Close", and the run buttons take the main window's current hints.
TEST_F(TrayTest, ThePopupsCaptionsFollowTheMainWindow) {
  TKovraMainForm window;
  TTrayShell shell(window, std::make_unique<TRecordingTray>());
  TFormProgressTray &popup = shell.ProgressTray();
  auto *pause = window.findChild<QAction *>("ToolButton2");
  ASSERT_NE(pause, nullptr);
  pause->setToolTip("Pause the copy");
  TranslateForm(1, nullptr, false);
  EXPECT_EQ(popup.findChild<QPushButton *>("Button1")->text(), "Show Kovra Rizero");
  EXPECT_EQ(popup.findChild<QLabel *>("InfoWindowCloseImage")->toolTip(), "Close");
  EXPECT_EQ(popup.findChild<QLabel *>("Label1")->text(), "Kovra Rizero");
  EXPECT_EQ(popup.findChild<QToolButton *>("ToolButton2")->toolTip(),
            window.findChild<QAction *>("ToolButton2")->toolTip());
}

// The progress pop-up keeps its own state: busy while it fades, shown while
// it is open. Its close image marks it closed by the user for the run's tray
// watcher, which reads and clears that through the pop-up's tray-host side;
// a new run of the tray kind clears it as well.
TEST_F(TrayTest, TheProgressPopupKeepsItsShownAndClosedByUserState) {
  TKovraMainForm window;
  TTrayShell shell(window, std::make_unique<TRecordingTray>());
  TFormProgressTray &popup = shell.ProgressTray();
  QSignalSpy shown(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Shown);
  QSignalSpy hidden(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Hidden);
  EXPECT_FALSE(popup.State().Shown);

  popup.MoveProgressToTray(true);
  EXPECT_TRUE(popup.State().Busy);
  ASSERT_TRUE(shown.wait(testsupport::kWaitLimitMs));
  EXPECT_FALSE(popup.State().Busy);
  EXPECT_TRUE(popup.State().Shown);
  EXPECT_FALSE(popup.TrayWindowClosedByUser());

  auto *close = popup.findChild<QLabel *>("InfoWindowCloseImage");
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_TRUE(popup.TrayWindowClosedByUser());
  ASSERT_TRUE(hidden.wait(testsupport::kWaitLimitMs));
  EXPECT_FALSE(popup.State().Shown);
  EXPECT_TRUE(popup.State().ClosedByUser);
  popup.ClearTrayWindowClosedByUser();
  EXPECT_FALSE(popup.TrayWindowClosedByUser());

  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_TRUE(popup.TrayWindowClosedByUser());
  popup.PrepareRun(ptProgressInSystemTray, TProgressRunInfo());
  EXPECT_FALSE(popup.TrayWindowClosedByUser());
}

// "Hide the system tray icon" holds from the start and follows the options
// window's OK. While the icon is hidden, hiding the window to the tray
// minimises it instead, and a window hidden in the tray comes back when its
// icon goes (here the options were opened from the tray's menu).
TEST_F(TrayTest, HidingTheIconHoldsFromTheStartAndFollowsTheOptions) {
  struct TRestore {
    TGUIOptions Saved = GUIOptions;
    ~TRestore() {
      GUIOptions = Saved;
      GUIOptions.MessageDialogVisibilityStates.OptionsDlg = false;
    }
  } restore;
  TKovraMainForm window;
  TMainProgramServices services(window);
  auto fake = std::make_unique<TRecordingTray>();
  TRecordingTray *tray = fake.get();
  TTrayShell shell(window, std::move(fake));
  ProgramOptions.FHideSysIcon = true;
  TSettingsCore::ApplySettings();
  EXPECT_FALSE(tray->Visible);
  window.show();
  window.programShowHide(false, false);
  EXPECT_FALSE(window.HiddenInTray());
  EXPECT_TRUE(window.isMinimized());
  window.showNormal();

  const auto answerOptions = [&window](const char *Command, bool Hide) {
    MainWindowNamed<QAction>(window, Command)->trigger();
    TFormOptions *options = TFormOptions::Existing();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());
    auto *box = options->findChild<QCheckBox *>("CheckBox5");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->isChecked(), !Hide) << "the box shows the option in force";
    box->setChecked(Hide);
    options->findChild<QPushButton *>("Button1")->click();
    EXPECT_FALSE(options->isVisible());
  };
  answerOptions("Options1", false);
  EXPECT_FALSE(ProgramOptions.FHideSysIcon);
  EXPECT_TRUE(tray->Visible);
  window.programShowHide(false, false);
  ASSERT_TRUE(window.HiddenInTray());
  EXPECT_FALSE(window.isVisible());

  answerOptions("Options2", true);
  EXPECT_FALSE(tray->Visible);
  EXPECT_TRUE(testsupport::WaitUntil([&window] {
    return !window.HiddenInTray() && window.isVisible();
  })) << "the window stays hidden with no icon to bring it back";
}

// Without a tray icon (no tray on the desktop, or the icon hidden) the
// tray's exit submenu (log off, shut down, restart) is reached from the
// File menu, before "Exit program", and "Minimise to system tray" is left
// out: nothing would lead back to a window hidden there. While the icon
// shows, the submenu stays the tray's and the command is offered.
TEST_F(TrayTest, WithoutATrayIconTheFileMenuLeadsToTheTraysExitCommands) {
  TTrayIconUtils::Install(nullptr);
  TKovraMainForm window;
  TMainProgramServices services(window);
  window.show();
  auto *file = window.findChild<QMenu *>("File1");
  auto *exitMenu = window.findChild<QMenu *>("ExitAppAnd");
  auto *trayMenu = window.findChild<QMenu *>("PopupMenu3");
  ASSERT_TRUE(file && exitMenu && trayMenu);
  QAction *entry = MainWindowNamed<QAction>(window, "ExitAppAnd2");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(file->actions().contains(entry));
  ASSERT_NE(entry->menu(), nullptr);
  // The tray's entry of the submenu keeps its caption (a screen reader
  // reads it), the File menu's caption.
  QAction *trayEntry = nullptr;
  for (QAction *action : trayMenu->actions())
    if (action->menu() == exitMenu)
      trayEntry = action;
  ASSERT_NE(trayEntry, nullptr);
  EXPECT_EQ(trayEntry->text(), "Exit program and ...");
  EXPECT_EQ(exitMenu->title(), "Exit program and ...");
  QAction *minimise = MainWindowNamed<QAction>(window, "MinimizeToTray");
  const QList<QAction *> items = file->actions();
  EXPECT_EQ(items.indexOf(entry) + 1,
            items.indexOf(MainWindowNamed<QAction>(window, "CloseProgram")));
  // What the File menu offers as it opens: the exit submenu, the command.
  const auto offered = [&] {
    file->popup(window.mapToGlobal(QPoint(10, 10)));
    const std::pair<bool, bool> shown{entry->isVisible() && file->isVisible(),
                                      minimise->isVisible() && file->isVisible()};
    file->hide();
    return shown;
  };
  using TOffer = std::pair<bool, bool>;
  EXPECT_EQ(offered(), TOffer(true, false)) << "no tray on the desktop";
  EXPECT_EQ(entry->text(), trayEntry->text());
  for (const QMenu *menu : {exitMenu, entry->menu()}) {
    QStringList commands;
    for (const QAction *action : menu->actions())
      commands << action->objectName();
    EXPECT_EQ(commands, QStringList({"WindowsLogout1", "WindowsShutdown1", "WindowsRestart1"}));
  }

  auto fake = std::make_unique<TRecordingTray>();
  TRecordingTray *tray = fake.get();
  TTrayShell shell(window, std::move(fake));
  ProgramOptions.FHideSysIcon = false;
  TSettingsCore::ApplySettings();
  EXPECT_EQ(offered(), TOffer(false, true)) << "the tray icon shows";
  tray->TrayAvailable = false;
  EXPECT_EQ(offered(), TOffer(true, false)) << "the desktop's tray went";
  tray->TrayAvailable = true;
  ProgramOptions.FHideSysIcon = true;
  TSettingsCore::ApplySettings();
  ASSERT_FALSE(tray->Visible);
  EXPECT_EQ(offered(), TOffer(true, false)) << "the tray icon is hidden";
}

// Without a tray icon every other way to the tray minimises the window to
// the task bar instead of hiding it: minimise on close (the close box), and
// the command when it comes anyway (a tray host that went while the menu
// was open).
TEST_F(TrayTest, WithoutATrayIconTheWindowIsMinimisedNotHidden) {
  const TRestoreScope restore(ProgramOptions);
  TKovraMainForm window;
  TMainProgramServices services(window);
  auto fake = std::make_unique<TRecordingTray>();
  TRecordingTray *tray = fake.get();
  TTrayShell shell(window, std::move(fake));
  ProgramOptions.FHideSysIcon = true;
  ProgramOptions.FMinimizeToTrayOnClose = true;
  ProgramOptions.FConfirmExit = false;
  TSettingsCore::ApplySettings();
  ASSERT_FALSE(tray->Visible);
  const auto expectMinimised = [&window](const char *How) {
    EXPECT_TRUE(window.isMinimized()) << How;
    EXPECT_TRUE(window.isVisible()) << How;
    EXPECT_FALSE(window.HiddenInTray()) << How;
    EXPECT_FALSE(ProgramExiting) << How;
    window.showNormal();
  };
  window.show();
  window.close();
  expectMinimised("minimise on close");

  ProgramOptions.FHideSysIcon = false;
  TSettingsCore::ApplySettings();
  ASSERT_TRUE(tray->Visible);
  tray->TrayAvailable = false;
  MainWindowNamed<QAction>(window, "MinimizeToTray")->trigger();
  expectMinimised("the tray host went");
  tray->TrayAvailable = true;
  MainWindowNamed<QAction>(window, "MinimizeToTray")->trigger();
  EXPECT_TRUE(window.HiddenInTray());
  EXPECT_FALSE(window.isVisible());
  window.programShowHide(false, false);
  EXPECT_TRUE(window.isVisible());
}

// A quick copy whose source does not exist tells the user why, as a run of
// any profile that cannot start does (a balloon of the tray icon), not only
// by the icon's error overlay; its profile goes afterwards as always.
TEST_F(TrayTest, AQuickCopyThatCannotStartTellsTheUserWhy) {
  FileProcessingOptions.FShowBalloonHints = true;
  TKovraMainForm window;
  TMainProgramServices services(window);
  auto fake = std::make_unique<TRecordingTray>();
  TRecordingTray *tray = fake.get();
  TTrayShell shell(window, std::move(fake));
  window.show();
  window.ShowQuickCopy({}, false);
  TFormQuickCopy *form = window.QuickCopyForm();
  ASSERT_NE(form, nullptr);
  form->findChild<QLineEdit *>("Edit1")->setText(tree_.path("gone"));
  form->findChild<QLineEdit *>("Edit2")->setText(tree_.path("dst"));
  QEventLoop loop;
  QObject::connect(&window.RunQueue(), &TRunQueue::QueueFinished, &loop, &QEventLoop::quit);
  // The timer only guards a hang.
  QTimer::singleShot(testsupport::kWaitLimitMs, &loop, &QEventLoop::quit);
  form->findChild<QPushButton *>("Button1")->click();
  if (!window.RunQueue().QueueIdle())
    loop.exec();
  ASSERT_TRUE(window.RunQueue().QueueIdle());
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(tray->Messages.size(), 1);
  EXPECT_EQ(tray->Messages[0].Flags, TBalloonFlags::bfError);
  // The message is about the source: the quick copy is named by it, never
  // by its profile's GUID.
  const QString balloon = tray->Messages[0].Text;
  EXPECT_TRUE(balloon.startsWith("Profile \"Quick copy of " + tree_.path("gone")))
      << balloon.toStdString();
  EXPECT_TRUE(balloon.contains("because the source directory does not exist"))
      << balloon.toStdString();
  EXPECT_EQ(ProfileList().Count(), 0);
  EXPECT_FALSE(tree_.exists("dst"));

  // A quick copy that runs: "Quick copy" in the status bar while it runs,
  // the source in the system log's lines, no GUID anywhere.
  tree_.file("src2/a.txt", "a");
  window.ShowQuickCopy({}, false);
  form->findChild<QLineEdit *>("Edit1")->setText(tree_.path("src2"));
  form->findChild<QLineEdit *>("Edit2")->setText(tree_.path("dst2"));
  QStringList statusTexts;
  auto *status = window.findChild<QLabel *>("StatusPanel1");
  ASSERT_NE(status, nullptr);
  // What the status bar says, each time the loop is idle during the run.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &window, [&] {
    if (!statusTexts.contains(status->text()))
      statusTexts << status->text();
  });
  watch.start(0);
  QEventLoop second;
  QObject::connect(&window.RunQueue(), &TRunQueue::QueueFinished, &second, &QEventLoop::quit);
  QTimer::singleShot(testsupport::kWaitLimitMs, &second, &QEventLoop::quit);
  form->findChild<QPushButton *>("Button1")->click();
  if (!window.RunQueue().QueueIdle())
    second.exec();
  watch.stop();
  ASSERT_TRUE(window.RunQueue().QueueIdle());
  EXPECT_TRUE(tree_.exists("dst2/a.txt"));
  EXPECT_TRUE(statusTexts.filter("Quick copy").size() >= 1)
      << statusTexts.join(" | ").toStdString();
  QFile log(tree_.path("settings/logs/system/system.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString lines = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(lines.contains("Profile run \"Quick copy of " + tree_.path("src2")))
      << lines.toStdString();
  EXPECT_FALSE(lines.contains("QuickCopy #")) << lines.toStdString();
  for (const QString &text : statusTexts)
    EXPECT_FALSE(text.contains("QuickCopy #")) << text.toStdString();
}

// The tray's hint is the program's title and, on a line of its own, the
// main window's next-run label; it follows the label and the title.
TEST_F(TrayTest, TheHintShowsTheNextRunUnderTheTitleAndFollowsIt) {
  TProfileData *docs = AddHourlyProfile("Docs");
  TKovraMainForm window;
  TMainProgramServices services(window);
  auto fake = std::make_unique<TRecordingTray>();
  TRecordingTray *tray = fake.get();
  TTrayShell shell(window, std::move(fake));
  window.SetProgramCaptions();
  ASSERT_TRUE(window.Watches().AddProfileWatch(docs));
  window.Profiles().ProfileListChanged();
  const QString label = window.findChild<QLabel *>("Label5")->text();
  ASSERT_TRUE(label.startsWith("Next scheduled run")) << label.toStdString();
  EXPECT_EQ(tray->ToolTip, "Kovra Rizero\n" + label);

  // Silent mode names itself in the title; the label stays under it.
  StartUpState().Silent = true;
  window.SetProgramCaptions();
  EXPECT_EQ(tray->ToolTip, window.windowTitle() + "\n" + label);
  EXPECT_NE(window.windowTitle(), "Kovra Rizero");
  StartUpState().Silent = false;
  window.SetProgramCaptions();

  // Switched off, the profile runs no more: the hint is the title alone.
  window.Profiles().ToggleActive(docs);
  EXPECT_TRUE(window.findChild<QLabel *>("Label5")->text().isEmpty());
  EXPECT_EQ(tray->ToolTip, "Kovra Rizero");
}

// The label is measured against the window's width, which the window has
// before its status bar is laid out: a name that fits is shown whole in a
// window not yet shown, one that does not is cut to the width; once shown,
// the label follows the window's width both ways, and the tray's hint
// follows the label.
TEST_F(TrayTest, TheNextRunLabelFitsTheWindowBeforeAndAfterItIsLaidOut) {
  const QString name = QString("Backup of the photo archive ").repeated(2).trimmed();
  TProfileData *photos = AddHourlyProfile(name);
  // The label lies in the status bar, which follows the window's width
  // only where it is shown (the option's default; a test before may have
  // left it off).
  GUIOptions.FShowStatusBar = true;
  TKovraMainForm window;
  TMainProgramServices services(window);
  auto fake = std::make_unique<TRecordingTray>();
  TRecordingTray *tray = fake.get();
  TTrayShell shell(window, std::move(fake));
  window.SetProgramCaptions();
  auto *label = window.findChild<QLabel *>("Label5");
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(window.Watches().AddProfileWatch(photos));
  const QString whole = NextRunLabel(ChooseNextRun(window.Watches().NextRunSnapshot()), {});
  const int wide = label->fontMetrics().horizontalAdvance(whole) + 120;
  const int narrow = wide - 240;
  // The offscreen screen is 800 pixels wide: both widths fit on it.
  ASSERT_LT(wide, 790);

  window.resize(wide, 500);
  window.Profiles().ProfileListChanged();
  EXPECT_EQ(label->text().toStdString(), whole.toStdString());
  EXPECT_EQ(tray->ToolTip.toStdString(), ("Kovra Rizero\n" + whole).toStdString());

  window.resize(narrow, 500);
  window.Profiles().ProfileListChanged();
  const QString cut = label->text();
  EXPECT_TRUE(cut.contains("\"Backup of the")) << cut.toStdString();
  EXPECT_TRUE(cut.contains(" ...\" - ")) << cut.toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(cut), narrow);
  EXPECT_EQ(tray->ToolTip.toStdString(), ("Kovra Rizero\n" + cut).toStdString());

  window.show();
  ASSERT_TRUE(testsupport::WaitForExposed(window));
  window.resize(wide, 500);
  EXPECT_TRUE(testsupport::WaitUntil([&] { return label->text() == whole; }))
      << label->text().toStdString();
  EXPECT_EQ(tray->ToolTip.toStdString(), ("Kovra Rizero\n" + whole).toStdString());
  // Laid out, the status bar's other parts take their room beside it.
  window.resize(narrow, 500);
  const auto cutToFit = [&] {
    return label->text().contains(" ...\" - ") &&
           label->fontMetrics().horizontalAdvance(label->text()) <= narrow;
  };
  EXPECT_TRUE(testsupport::WaitUntil(cutToFit)) << label->text().toStdString();
  EXPECT_EQ(tray->ToolTip.toStdString(), ("Kovra Rizero\n" + label->text()).toStdString());
  window.hide();
}

// The start holds the tray's profile menus until the main window has
// painted: built then, and rebuilt after a rename and a removal, they hold
// exactly one submenu per listed profile, each with its two commands for
// that profile. A menu opened while they are held builds them.
TEST_F(TrayTest, TheTrayMenusBuiltAfterTheFirstPaintHoldEachListedProfileOnce) {
  tree_.file("settings/profiles.dat",
             "[Docs]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E811}\r\n"
             "[Music]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E812}\r\n"
             "[Photos]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E813}\r\n");
  DestroyProfileLists();
  // Each submenu as "caption: its commands", in menu order.
  const auto entries = [](const QMenu &Menu) {
    QStringList found;
    for (QAction *action : Menu.actions()) {
      QMenu *sub = action->menu();
      if (!sub)
        continue;
      QStringList commands;
      for (QAction *command : sub->actions())
        commands << command->objectName().mid(sub->objectName().size()) + "=" +
                        QString::number(command->data().toInt());
      found << StripHotKey(sub->title()) + ": " + commands.join(' ');
    }
    return found;
  };

  TKovraMainForm window;
  TMainProgramServices services(window);
  TTrayShell shell(window, std::make_unique<TRecordingTray>());
  shell.HoldProfileMenus();
  TProfileUtilsLoad::LoadAllProfiles();
  shell.RebuildProfileMenus();
  auto *menu = window.findChild<QMenu *>("ProfilesTrayMenu1");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(ProfileList().Count(), 3);
  EXPECT_TRUE(menu->actions().isEmpty()) << "built before the first paint";

  window.show();
  shell.BuildProfileMenusAfterPaint();
  ASSERT_TRUE(testsupport::WaitUntil([&] { return !menu->actions().isEmpty(); }));
  EXPECT_TRUE(window.FirstPaintDone);
  EXPECT_EQ(entries(*menu), QStringList({"Docs: run=0 settings=0", "Music: run=1 settings=1",
                                         "Photos: run=2 settings=2"}));

  ProfileList().FindProfile("Music")->SetProfileName("Songs");
  window.Profiles().ProfileListChanged();
  EXPECT_EQ(entries(*menu), QStringList({"Docs: run=0 settings=0", "Songs: run=1 settings=1",
                                         "Photos: run=2 settings=2"}));

  ASSERT_TRUE(
      TProfileUtilsDelete::DeleteProfiles(false, {ProfileList().FindProfile("Docs")}, true, false));
  EXPECT_EQ(entries(*menu), QStringList({"Songs: run=0 settings=0", "Photos: run=1 settings=1"}));

  // Held again (as at a start), a menu about to show is built first.
  shell.HoldProfileMenus();
  AddProfile("Films");
  window.Profiles().ProfileListChanged();
  EXPECT_EQ(entries(*menu).size(), 2);
  emit menu->aboutToShow();
  EXPECT_EQ(entries(*menu), QStringList({"Songs: run=0 settings=0", "Photos: run=1 settings=1",
                                         "Films: run=2 settings=2"}));
}

// Recycling and restoring profiles in the main window rebuild the tray's
// profile menus: a binned profile has no entry there.
TEST_F(TrayTest, TheTrayMenuFollowsRecyclingAndRestoring) {
  const TRestoreScope restore(ProfileListOptions);
  ProfileListOptions.FRecycleBinEnabled = true;
  TProfileData *docs = AddProfile("Docs");
  AddProfile("Music");
  TKovraMainForm window;
  TMainProgramServices services(window);
  TTrayShell shell(window, std::make_unique<TRecordingTray>());
  window.Profiles().ProfileListChanged();
  auto *menu = window.findChild<QMenu *>("ProfilesTrayMenu1");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().size(), 2);
  ASSERT_TRUE(TProfileUtilsDelete::DeleteProfiles(true, {docs}, true, false));
  EXPECT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->findChild<QMenu *>("trayProfile0"), nullptr);
  ASSERT_TRUE(TProfileUtilsDelete::RestoreSelectedProfiles({docs}, true));
  EXPECT_EQ(menu->actions().size(), 2);
}

// "Properties" in a profile's tray submenu opens the editor, whose save
// rebuilds the tray menu's entries, the clicked one included: the editor
// opens once the submenu has handled the click, so the rebuild frees no
// submenu that Qt is still using.
TEST_F(TrayTest, SavingTheProfileThatTheTrayMenuOpenedRebuildsTheMenuAfterTheClick) {
  AddProfile("Docs");
  AddProfile("Music");
  TKovraMainForm window;
  TMainProgramServices services(window);
  TTrayShell shell(window, std::make_unique<TRecordingTray>());
  QStringList edited;
  bool closed = false;
  shell.EditProfile = [&](const QString &Name) {
    edited << Name;
    // The user renames the profile and saves it.
    QTimer::singleShot(0, &window, [] {
      TFormProfileSettings *form = ExistingProfileSettingsForm();
      ASSERT_TRUE(form && form->isVisible());
      form->Forward();
      form->findChild<QLineEdit *>(QStringLiteral("Edit8"))->setText(QStringLiteral("Songs"));
      form->SaveClicked();
    });
    profileEdit(Name);
    closed = true;
  };
  window.Profiles().ProfileListChanged();
  auto *menu = window.findChild<QMenu *>("ProfilesTrayMenu1");
  ASSERT_NE(menu, nullptr);
  auto *sub = menu->findChild<QMenu *>("trayProfile1");
  ASSERT_NE(sub, nullptr);
  QAction *settings = sub->findChild<QAction *>("trayProfile1settings");
  ASSERT_NE(settings, nullptr);
  sub->popup(QPoint(100, 100));
  ASSERT_TRUE(testsupport::WaitForExposed(*sub));
  const QPoint at = sub->actionGeometry(settings).center();
  QTest::mouseMove(sub, at);
  QTest::mouseClick(sub, Qt::LeftButton, {}, at);
  EXPECT_TRUE(edited.isEmpty()) << "the editor opened inside the submenu's click";
  ASSERT_TRUE(testsupport::WaitUntil([&] { return closed; }));
  EXPECT_EQ(edited, QStringList{"Music"});
  ASSERT_NE(ProfileList().FindProfile(QStringLiteral("Songs")), nullptr);
  QStringList captions;
  for (QAction *entry : menu->actions())
    captions << entry->text();
  EXPECT_EQ(captions, QStringList({"Docs", "Songs"}));
}
