// The main window's layout offscreen: the status bar's counters, the bottom
// bar's slides (search, console, Escape, a second toggle while it slides),
// the details panel and its toggle, the tool bar's places, the status bar's
// visibility, the chosen icon pack on menus, tool buttons and side bar, and
// the placement the settings save writes for the main window.
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "language/general_strings.h"
#include "language/text_records.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "store/profile_tree_model.h"
#include "store/program_settings.h"
#include "support/wait_for.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"
#include "ui/themes.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using testsupport::kWaitLimitMs;

class MainWindowLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_ = StartUpState();
    savedGui_ = GUIOptions;
    StartUpState().SettingsFolder = dir_.path() + "/";
    StartUpState().ProgramFolder = dir_.path() + "/";
    StartUpState().ReadOnlyMode = false;
    ProgramExiting = false;
    StartUpPhase = false;
  }
  void TearDown() override {
    StartUpState() = saved_;
    GUIOptions = savedGui_;
    ProgramExiting = false;
    SetIconPack(1);
    SwitchTextLanguage(1);
  }
  template <typename T = QWidget> static T *Find(TKovraMainForm &W, const char *Name) {
    return W.findChild<T *>(QLatin1String(Name));
  }
  static QImage Picture(const QIcon &Icon) { return Icon.pixmap(16, 16).toImage(); }

  QTemporaryDir dir_;
  TStartUpState saved_;
  TGUIOptions savedGui_;
};

TEST_F(MainWindowLayoutTest, CounterTexts) {
  const struct {
    int Visible, Active;
    const char *Text;
  } counts[] = {{1, 1, " 1/1 profile"}, {3, 5, " 3/5 profiles"}, {0, 0, " 0/0 profiles"}};
  for (const auto &c : counts)
    EXPECT_EQ(TStatusBarUtils::ProfileCountText(c.Visible, c.Active), c.Text);
  EXPECT_EQ(TStatusBarUtils::SelectedCountText(2), "2 profiles selected");
  EXPECT_EQ(TStatusBarUtils::SelectedCountText(1), "1 profile selected");
  EXPECT_EQ(TStatusBarUtils::SelectedCountText(400), "250 profiles selected");
  EXPECT_EQ(TStatusBarUtils::RunningText("Docs"), "Docs running");
  ASSERT_TRUE(SwitchTextLanguage(0));
  EXPECT_EQ(TStatusBarUtils::SelectedCountText(1),
            "1 " + GeneralStrings()->Profile + " " + GeneralStrings()->Selected);
}

TEST_F(MainWindowLayoutTest, CountersReadTheVisibleAndSelectedNodes) {
  CreateProfileLists();
  for (const char *name : {"A", "B", "C", "D", "E"}) {
    auto profile = std::make_unique<TProfileData>();
    profile->SetProfileName(name);
    ProfileList().Add(std::move(profile));
  }
  TProfileTreeModel model;
  model.Refresh();
  QItemSelectionModel selection(&model);
  InstallProfileTree(&model, &selection);
  TKovraMainForm window;
  auto *panel0 = Find<QLabel>(window, "StatusPanel0");
  auto *panel1 = Find<QLabel>(window, "StatusPanel1");
  // The search hid two profiles, one of them selected.
  model.SetNodeFiltered(model.Node(1), true);
  model.SetNodeFiltered(model.Node(3), true);
  for (const int row : {0, 1, 2})
    selection.select(model.Node(row), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  window.Layout().RefreshCounters(QString());
  EXPECT_EQ(panel0->text(), " 3/5 profiles");
  EXPECT_EQ(panel1->text(), "2 profiles selected") << "the hidden selected node is not counted";
  window.Layout().RefreshCounters("C");
  EXPECT_EQ(panel1->text(), "C running");
  InstallProfileTree(nullptr, nullptr);
  DestroyProfileLists();
}

TEST_F(MainWindowLayoutTest, TheBottomBarSlidesInWithSearchOrConsole) {
  TKovraMainForm window;
  window.resize(800, 600);
  window.show();
  TMainWindowLayout &layout = window.Layout();
  QWidget *bar = Find(window, "Panel4");
  QSignalSpy slid(&layout, &TMainWindowLayout::BottomBarChanged);
  EXPECT_FALSE(layout.BottomBarShown());
  EXPECT_EQ(bar->y(), layout.HiddenTop());

  Find<QAction>(window, "FindProfile1")->trigger();
  EXPECT_TRUE(layout.BottomBarBusy());
  // A second toggle while the bar slides changes nothing.
  layout.Toggle(TMainWindowLayout::BottomBarSearch, true);
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_EQ(slid.count(), 1);
  EXPECT_TRUE(layout.BottomBarShown());
  EXPECT_EQ(layout.BottomBarKind(), TMainWindowLayout::BottomBarSearch);
  EXPECT_EQ(bar->y(), layout.ShownTop());
  EXPECT_TRUE(Find(window, "Panel5")->isVisible());
  EXPECT_FALSE(Find(window, "Panel9")->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Find(window, "Edit2"));

  // The console's entry hides the search bar first.
  Find<QAction>(window, "ShowConsole1")->trigger();
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_TRUE(window.ConsoleRowShown());
  EXPECT_TRUE(Find(window, "Panel9")->isVisible());
  EXPECT_FALSE(Find(window, "Panel5")->isVisible());

  // Escape in the console slides the bar out.
  slid.clear();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Find(window, "KvEdit1"), &escape);
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_FALSE(layout.BottomBarShown());
  EXPECT_EQ(bar->y(), layout.HiddenTop());

  // Escape in the search box too; a resize keeps the bar at its place.
  Find<QAction>(window, "FindProfile1")->trigger();
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  window.resize(900, 700);
  EXPECT_EQ(bar->y(), layout.ShownTop());
  EXPECT_EQ(bar->width(), window.centralWidget()->width());
  QApplication::sendEvent(Find(window, "Edit2"), &escape);
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_FALSE(layout.BottomBarShown());
}

TEST_F(MainWindowLayoutTest, TheDetailsPanelFoldsToItsToggle) {
  TKovraMainForm window;
  window.show();
  TMainWindowLayout &layout = window.Layout();
  QWidget *panel = Find(window, "Panel1");
  QWidget *tree = Find(window, "VSTProfileDetails");
  auto *toggle = Find<QToolButton>(window, "Image5");
  TImageCollection &general = TDataModulImageLists::Instance().ImageList2();

  GUIOptions.FShowProfileDetails = true;
  layout.ShowHideDetailsPanel();
  const int expanded = window.width() * 40 / 100;
  EXPECT_EQ(layout.ExpandedWidth(), expanded);
  EXPECT_EQ(panel->width(), expanded);
  EXPECT_TRUE(tree->isVisible());
  EXPECT_EQ(Picture(toggle->icon()), Picture(general.Icon(16)));
  EXPECT_EQ(Find(window, "Panel8")->y(),
            panel->height() / 2 - Find(window, "Panel8")->height() / 3);

  GUIOptions.FShowProfileDetails = false;
  layout.ShowHideDetailsPanel();
  EXPECT_EQ(panel->width(), Find(window, "Panel8")->width() + 5);
  EXPECT_FALSE(tree->isVisible());
  EXPECT_EQ(Picture(toggle->icon()), Picture(general.Icon(15)));

  // Two clicks while the panel slides change it once.
  QSignalSpy slid(&layout, &TMainWindowLayout::DetailsPanelChanged);
  toggle->click();
  toggle->click();
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_EQ(slid.count(), 1);
  EXPECT_TRUE(layout.DetailsPanelVisible());
  EXPECT_TRUE(GUIOptions.FShowProfileDetails);
  EXPECT_EQ(panel->width(), expanded);
  EXPECT_TRUE(tree->isEnabled());
  // The view menu's entry and the tool button fold it again.
  Find<QAction>(window, "IconSize3")->trigger();
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_FALSE(GUIOptions.FShowProfileDetails);
  EXPECT_EQ(panel->width(), layout.CollapsedWidth());
}

TEST_F(MainWindowLayoutTest, ToolBarPlacesAndStatusBar) {
  TKovraMainForm window;
  window.show();
  const struct {
    const char *Item;
    TToolBarPosition Position;
    bool Top, Left;
  } places[] = {{"ToolBarPositionLeft", tbpLeft, false, true},
                {"ToolBarPositionNone", tbpNone, false, false},
                {"ToolBarPositionTop", tbpTop, true, false}};
  for (const auto &place : places) {
    SCOPED_TRACE(place.Item);
    Find<QAction>(window, place.Item)->trigger();
    EXPECT_EQ(GUIOptions.FToolBarPosition, place.Position);
    EXPECT_EQ(Find(window, "ToolBar1")->isVisible(), place.Top);
    EXPECT_EQ(Find(window, "Panel7")->isVisible(), place.Left);
    for (const auto &other : places)
      EXPECT_EQ(Find<QAction>(window, other.Item)->isChecked(), other.Item == place.Item);
  }

  GUIOptions.FShowStatusBar = true;
  window.Layout().ShowHideStatusBar(false);
  EXPECT_TRUE(window.statusBar()->isVisible());
  EXPECT_TRUE(Find<QAction>(window, "StatusBarVisible")->isChecked());
  Find<QAction>(window, "StatusBarVisible")->trigger();
  EXPECT_FALSE(GUIOptions.FShowStatusBar);
  EXPECT_FALSE(window.statusBar()->isVisible());
  EXPECT_FALSE(Find<QAction>(window, "StatusBarVisible")->isChecked());
}

TEST_F(MainWindowLayoutTest, MenusToolButtonsAndSideBarShowTheChosenPack) {
  TKovraMainForm window;
  auto pictureOf = [](int Pack, const char *Name) {
    return Picture(TDataModulIconPacks::Instance()
                       .Collection(Pack, PictureNames::puMain)
                       ->Icon(QLatin1String(Name)));
  };
  EXPECT_EQ(Picture(Find<QAction>(window, "DeleteProfile1")->icon()), pictureOf(1, "trash"))
      << "a new window shows the pack in force";
  SetIconPack(4);
  for (const auto &[control, picture] :
       {std::pair{"DeleteProfile1", "trash"}, std::pair{"DeleteProfile3", "trash"},
        std::pair{"StartCopy1", "next"}, std::pair{"ToolButton5", "stop_squared"},
        std::pair{"ShowConsole1", "console"}, std::pair{"About2", "about"}}) {
    EXPECT_EQ(Picture(Find<QAction>(window, control)->icon()), pictureOf(4, picture)) << control;
  }
  EXPECT_EQ(Picture(Find<QToolButton>(window, "Image2")->icon()), pictureOf(4, "trash"));
  EXPECT_EQ(Picture(Find<QToolButton>(window, "Image12")->icon()),
            pictureOf(4, "stop_multiple_squared"));
  EXPECT_NE(pictureOf(4, "trash"), pictureOf(1, "trash"));
  // The window and tray carry the program icon.
  EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(MainWindowLayoutTest, TheMainWindowOpensWhereItWasAndIsSavedThere) {
  {
    TMemIniFile file(SettingsFilePath());
    file.WriteString("form", "width", "700");
    file.WriteString("form", "height", "500");
    file.WriteString("form", "posx", "2000");
    file.WriteString("form", "posy", "30");
    ASSERT_TRUE(file.UpdateFile());
  }
  TKovraMainForm window;
  window.show();
  // Offscreen has one screen here: the stored place lies off it.
  const QRect screen = window.screen()->geometry();
  ASSERT_FALSE(screen.intersects(QRect(2000, 30, 700, 500)));
  EXPECT_EQ(window.size(), QSize(700, 500));
  const QSize frame = window.frameGeometry().size();
  EXPECT_EQ(window.pos(), QPoint(screen.left() + (screen.width() - frame.width()) / 2,
                                 screen.top() + (screen.height() - frame.height()) / 2));

  window.move(40, 50);
  window.resize(640, 480);
  TMainWindowPlacements placements(window, [] { return true; });
  int extra = 0;
  placements.Extra = [&extra](TMemIniFile &) { ++extra; };
  TMemIniFile saved(QString(), false);
  placements.SaveFormPositions(saved);
  EXPECT_EQ(saved.ReadString("form", "posx", ""), "40");
  EXPECT_EQ(saved.ReadString("form", "posy", ""), "50");
  EXPECT_EQ(saved.ReadString("form", "width", ""), "640");
  EXPECT_EQ(saved.ReadString("form", "height", ""), "480");
  EXPECT_EQ(extra, 1);
  EXPECT_TRUE(placements.FirstPaintDone());
}

TEST_F(MainWindowLayoutTest, TheStoredThemeIsAppliedWithItsColours) {
  TKovraMainForm window;
  ASSERT_TRUE(ApplyStoredTheme(true, true));
  EXPECT_EQ(ActiveThemeName(), "Carbon");
  EXPECT_EQ(Find(window, "Panel1")->palette().color(QPalette::Window), QColor(0x33, 0x33, 0x33));
  EXPECT_FALSE(ApplyStoredTheme(true, false));
  ASSERT_TRUE(ApplyStoredTheme(false, false));
  EXPECT_EQ(ActiveThemeName(), "Windows");
  EXPECT_EQ(Find(window, "Panel1")->palette().color(QPalette::Window), QColor(Qt::white));
}

} // namespace
