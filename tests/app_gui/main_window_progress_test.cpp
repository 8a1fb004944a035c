// The main window as the view of a run's progress, offscreen: a real profile
// run through the window's own queue shows its bar and run panels, the bar
// reaches 100 and everything is hidden again at the end; the taskbar overlay
// is drawn onto the window icon and follows the option that hides it.
#include "app/gui/main_window.h"
#include "app/gui/main_window_progress.h"
#include "engine/taskbar_utils.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "support/copy_profile.h"
#include "support/temp_tree.h"
#include "support/trash_home.h"
#include "ui/image_lists.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct BarReading {
  int Value = 0;
  int Maximum = 0;
  bool Visible = false;
};

class MainWindowProgressTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::IsolatedTrashHome();
    saved_ = StartUpState();
    savedProgram_ = ProgramOptions;
    savedFile_ = FileProcessingOptions;
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ProgramFolder = tree_.folder("program") + "/";
    StartUpState().ReadOnlyMode = false;
    StartUpState().Silent = false;
    ProgramExiting = false;
    StartUpPhase = false;
    ProgramOptions.FEnableLowMemoryWarning = false;
    ProgramOptions.FHideTaskbarOverlayIcon = false;
    FileProcessingOptions.FMoveFilesToBin = false;
    FileProcessingOptions.FShowProgress = true;
    FileProcessingOptions.FProgressType = ptProgressOnlyOnMainForm;
    DestroyProfileLists();
    CreateProfileLists();
    ProfileList().FileState = TProfilesFileState::Loaded;
  }
  void TearDown() override {
    DestroyProfileLists();
    StartUpState() = saved_;
    ProgramOptions = savedProgram_;
    FileProcessingOptions = savedFile_;
    ProgramExiting = false;
  }

  TProfileData *AddProfile(const QString &Name) {
    return ProfileList().Add(
        testsupport::NewCopyProfile(Name, tree_.folder("src"), tree_.path("dst")));
  }

  static QImage IconImage(const QWidget &Window) {
    return Window.windowIcon().pixmap(32, 32).toImage();
  }

  TempTree tree_;
  TStartUpState saved_;
  TProgramOptions savedProgram_;
  TFileProcessingOptions savedFile_;
};

} // namespace

TEST_F(MainWindowProgressTest, ARunShowsTheBarUpToHundredAndHidesItAtTheEnd) {
  for (int i = 0; i < 4; ++i)
    tree_.sizedFile(QStringLiteral("src/file%1.bin").arg(i), 128 * 1024);
  AddProfile("Docs");
  TKovraMainForm window;
  window.show();
  auto *bar = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
  auto *panel3 = window.findChild<QWidget *>(QStringLiteral("Panel3"));
  auto *panel22 = window.findChild<QWidget *>(QStringLiteral("Panel22"));
  ASSERT_TRUE(bar && panel3 && panel22);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(panel3->isVisible());

  QList<BarReading> readings;
  bool panelsShown = false;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int Value) {
    readings.append({Value, bar->maximum(), bar->isVisible()});
    panelsShown = panelsShown || (panel3->isVisible() && panel22->isVisible());
  });
  QEventLoop loop;
  QObject::connect(&window.RunQueue(), &TRunQueue::QueueFinished, &loop, &QEventLoop::quit);
  // The timer only guards a hang.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  ASSERT_TRUE(window.RunQueue().profileStartCopy({"Docs"}, false, true));
  loop.exec();

  EXPECT_TRUE(tree_.exists("dst/file3.bin"));
  QList<int> values;
  for (const BarReading &r : readings)
    if (r.Maximum == 100 && r.Value > 0 && r.Visible)
      values.append(r.Value);
  ASSERT_FALSE(values.isEmpty());
  EXPECT_EQ(values.back(), 100);
  for (int i = 1; i < values.size(); ++i)
    EXPECT_GE(values[i], values[i - 1]);
  EXPECT_TRUE(panelsShown);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(panel3->isVisible());
  EXPECT_FALSE(panel22->isVisible());
  EXPECT_TRUE(bar->toolTip().isEmpty());
}

TEST_F(MainWindowProgressTest, TheOverlayIsDrawnOnTheWindowIconUnlessTheOptionHidesIt) {
  AddProfile("Docs");
  TKovraMainForm window;
  TTaskBarUtils::SetOverlayIcon(psActive, true);
  const QImage plain = IconImage(window);
  ASSERT_FALSE(plain.isNull());

  TTaskBarUtils::SetOverlayIcon(psError, false);
  EXPECT_EQ(window.ProgressView().OverlayState(), psError);
  const QImage error = IconImage(window);
  EXPECT_NE(error, plain);
  // The badge is the state's overlay picture, in the icon's lower right.
  const QImage badge = TDataModulImageLists::Instance()
                           .ProfileNodeIconsTrayOverlay()
                           .Picture("psError")
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(error.convertToFormat(QImage::Format_ARGB32).pixel(22, 15), badge.pixel(22, 15));
  EXPECT_EQ(error.pixel(2, 2), plain.pixel(2, 2));

  // A profile entering a run state shows it, through the profile's setter.
  ProfileList().FindProfile("Docs")->SetProfileState(psRunning);
  EXPECT_EQ(window.ProgressView().OverlayState(), psRunning);
  EXPECT_NE(IconImage(window), error);

  ProgramOptions.FHideTaskbarOverlayIcon = true;
  ProfileList().FindProfile("Docs")->SetProfileState(psPaused);
  EXPECT_EQ(window.ProgressView().OverlayState(), psRunning);
  TTaskBarUtils::Reset();
  EXPECT_EQ(window.ProgressView().OverlayState(), psActive);
  EXPECT_EQ(IconImage(window), plain);
}
