// The main window's layout offscreen: the status bar's counters, the bottom
// bar's slides (search, console, Escape, a second toggle while it slides),
// the details panel and its toggle, the tool bar's places, the status bar's
// visibility, the chosen icon pack on menus, tool buttons and side bar, and
// the placement the settings save writes for the main window.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/program_main.h"
#include "language/general_strings.h"
#include "language/text_records.h"
#include "main_window_names.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/profile_tree_columns.h"
#include "store/profile_tree_model.h"
#include "store/program_settings.h"
#include "store/test_seams.h"
#include "support/dialogue_test_support.h"
#include "support/program_state.h"
#include "support/text_contrast.h"
#include "support/user_profile.h"
#include "support/wait_for.h"
#include "support/window_waits.h"
#include "ui/colour_contrast.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"
#include "ui/themes.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

using testsupport::kWaitLimitMs;

class MainWindowLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.emplace(dir_.path() + "/", dir_.path() + "/");
  }
  void TearDown() override {
    state_.reset();
    SetIconPack(1);
  }
  // The main window's size and place as a settings save left them.
  static void StoreMainWindowPlace(int Width, int Height, int Left, int Top) {
    TMemIniFile file(SettingsFilePath());
    file.WriteInteger("form", "width", Width);
    file.WriteInteger("form", "height", Height);
    file.WriteInteger("form", "posx", Left);
    file.WriteInteger("form", "posy", Top);
    ASSERT_TRUE(file.UpdateFile());
  }
  template <typename T = QWidget> static T *Find(TKovraMainForm &W, const char *Name) {
    return MainWindowNamed<T>(W, Name);
  }
  static QImage Picture(const QIcon &Icon) { return Icon.pixmap(16, 16).toImage(); }

  QTemporaryDir dir_;
  std::optional<testsupport::TProgramStateScope> state_;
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

// The hidden bottom bar lies below the window's edge: Tab never reaches its
// edits there, where typing would go unseen (into the console, too). Shown,
// they are in Tab's round; Escape closes the bar and gives the focus back
// to the control that had it when the bar opened.
TEST_F(MainWindowLayoutTest, TheHiddenBottomBarIsOutOfTheKeyboardsWay) {
  TKovraMainForm window;
  window.resize(800, 600);
  window.show();
  ASSERT_TRUE(testsupport::WaitForActive(window));
  QWidget *list = Find(window, "VST");
  QSignalSpy slid(&window.Layout(), &TMainWindowLayout::BottomBarChanged);
  // The controls Tab reaches from the list, once round.
  const auto tabRound = [&window, list] {
    QStringList reached;
    list->setFocus(Qt::TabFocusReason);
    for (QWidget *focus = list; reached.size() < 50;) {
      QTest::keyClick(focus, Qt::Key_Tab);
      focus = window.focusWidget();
      if (!focus || focus == list || reached.contains(focus->objectName()))
        break;
      reached << focus->objectName();
    }
    return reached;
  };
  const QStringList hidden = tabRound();
  ASSERT_FALSE(hidden.isEmpty());
  EXPECT_FALSE(hidden.contains("Edit2")) << hidden.join(", ").toStdString();
  EXPECT_FALSE(hidden.contains("KvEdit1")) << hidden.join(", ").toStdString();

  const struct {
    const char *Command, *Edit;
  } bars[] = {{"FindProfile1", "Edit2"}, {"ShowConsole1", "KvEdit1"}};
  for (const auto &bar : bars) {
    SCOPED_TRACE(bar.Edit);
    QWidget *edit = Find(window, bar.Edit);
    list->setFocus(Qt::TabFocusReason);
    slid.clear();
    Find<QAction>(window, bar.Command)->trigger();
    ASSERT_TRUE(slid.wait(kWaitLimitMs));
    EXPECT_EQ(window.focusWidget(), edit);
    EXPECT_TRUE(tabRound().contains(bar.Edit));
    slid.clear();
    QTest::keyClick(edit, Qt::Key_Escape);
    ASSERT_TRUE(slid.wait(kWaitLimitMs));
    EXPECT_FALSE(window.Layout().BottomBarShown());
    EXPECT_EQ(window.focusWidget(), list);
    EXPECT_EQ(tabRound().join(", ").toStdString(), hidden.join(", ").toStdString());
  }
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
}

// "Toggle details sidebar" in the View menu, its tool button and its side
// image: the view with every column has no sidebar, so the command goes to
// the list view with the sidebar (unfolding a folded one) and back.
TEST_F(MainWindowLayoutTest, TheDetailsSidebarCommandShowsAndHidesTheSidebar) {
  CreateProfileLists();
  auto profile = testsupport::NewUserProfile();
  profile->SetProfileName("Docs");
  TProfileData *docs = ProfileList().Add(std::move(profile));
  GUIOptions.FShowProfileDetails = false;
  TKovraMainForm window;
  window.Profiles().ProfileListChanged();
  window.show();
  window.Profiles().SetView(lvDetails, ViewFlagForce);
  window.Profiles().View()->SelectProfiles({docs});
  QWidget *panel = Find(window, "Panel1");
  QTreeView *list = window.Profiles().View();
  auto *details = Find<QTreeWidget>(window, "VSTProfileDetails");
  TMainWindowLayout &layout = window.Layout();
  layout.ShowHideDetailsPanel();
  QSignalSpy slid(&layout, &TMainWindowLayout::DetailsPanelChanged);
  const auto checked = [&window](const char *Name) {
    return Find<QAction>(window, Name)->isChecked();
  };
  EXPECT_FALSE(panel->isVisible()) << "the view with every column has no sidebar";
  EXPECT_FALSE(list->isColumnHidden(plcGroup));

  // Shown: the list view, its folded sidebar unfolded, the profile's rows.
  Find<QAction>(window, "IconSize3")->trigger();
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_EQ(window.Profiles().CurrentView(), lvListWithDetails);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(layout.DetailsPanelVisible());
  EXPECT_EQ(panel->width(), layout.ExpandedWidth());
  EXPECT_TRUE(list->isColumnHidden(plcGroup));
  EXPECT_TRUE(checked("IconSize3"));
  EXPECT_TRUE(checked("ToolButton3"));
  for (int i = 0; i < 100 && details->topLevelItemCount() == 0; ++i)
    QCoreApplication::processEvents();
  ASSERT_GT(details->topLevelItemCount(), 0);
  EXPECT_EQ(details->topLevelItem(0)->text(2), "Docs");
  // Every option name shows whole: its cell holds the text and the margins
  // an item view leaves around it.
  const int margins =
      2 * (details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 1);
  for (int i = 0; i < details->topLevelItemCount(); ++i) {
    const QModelIndex name = details->model()->index(i, 1);
    EXPECT_GE(details->visualRect(name).width(),
              details->fontMetrics().horizontalAdvance(name.data().toString()) + margins)
        << name.data().toString().toStdString();
  }

  // Hidden: back to every column.
  Find<QAction>(window, "ToolButton3")->trigger();
  EXPECT_EQ(window.Profiles().CurrentView(), lvDetails);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(list->isColumnHidden(plcGroup));
  EXPECT_FALSE(checked("IconSize3"));
  EXPECT_FALSE(checked("ToolButton3"));

  // The side bar's image shows it again, as it was left: unfolded.
  Find<QToolButton>(window, "Image6")->click();
  EXPECT_EQ(window.Profiles().CurrentView(), lvListWithDetails);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->width(), layout.ExpandedWidth());
  // Folded to its arrow, the sidebar is unfolded by the command.
  Find<QToolButton>(window, "Image5")->click();
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_FALSE(layout.DetailsPanelVisible());
  Find<QAction>(window, "IconSize3")->trigger();
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  EXPECT_EQ(window.Profiles().CurrentView(), lvListWithDetails);
  EXPECT_TRUE(layout.DetailsPanelVisible());
  EXPECT_TRUE(checked("ToolButton3"));
  window.Profiles().View()->SelectProfiles({});
  DestroyProfileLists();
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

// The picture table names the main window's controls: every name is a
// control of the window, shown with the row's picture (a name of no control
// would leave its command without a picture and go unnoticed).
TEST_F(MainWindowLayoutTest, EveryControlOfThePictureTableShowsItsPicture) {
  TKovraMainForm window;
  SetIconPack(4);
  for (const TMainWindowPicture &row : MainWindowPictures()) {
    const QString picture = QString::fromUtf8(row.Picture.data(), qsizetype(row.Picture.size()));
    const QImage expected = Picture(IconPackSelection().Main->Icon(picture));
    for (std::string_view name : row.Controls) {
      if (name.empty())
        continue;
      const QString control = QString::fromUtf8(name.data(), qsizetype(name.size()));
      QObject *object = window.findChild<QObject *>(control);
      ASSERT_NE(object, nullptr) << control.toStdString();
      QIcon icon;
      if (auto *action = qobject_cast<QAction *>(object))
        icon = action->icon();
      else if (auto *button = qobject_cast<QToolButton *>(object))
        icon = button->icon();
      EXPECT_EQ(Picture(icon), expected) << control.toStdString();
    }
  }
}

TEST_F(MainWindowLayoutTest, TheMainWindowOpensWhereItWasAndIsSavedThere) {
  StoreMainWindowPlace(700, 500, 2000, 30);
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

// A place and size saved on a larger screen (1050 x 650, low on it) open
// wholly on this one, shrunk to its width, the status bar in view, as the
// program composes its windows.
TEST_F(MainWindowLayoutTest, AWindowSavedOnALargerScreenOpensWhollyOnThisOne) {
  InstallProgramStartUpGui();
  GUIOptions.FShowStatusBar = true;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_LT(area.width(), 1050);
  StoreMainWindowPlace(1050, 650, 300, area.bottom() - 300);
  TKovraMainForm window;
  TMainProgramServices services(window);
  window.show();
  EXPECT_TRUE(area.contains(window.frameGeometry()))
      << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
      << window.frameGeometry().width() << "x" << window.frameGeometry().height();
  EXPECT_EQ(window.frameGeometry().width(), area.width());
  EXPECT_EQ(window.height(), 650);
  const QStatusBar *status = window.statusBar();
  ASSERT_TRUE(status->isVisible());
  EXPECT_TRUE(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
}

// The widths of the list's columns, in pixels, hidden ones as 0 and the
// last one shown as -1: the header stretches it over what the others leave.
QList<int> ColumnWidths(TKovraMainForm &Window) {
  QList<int> widths;
  const QHeaderView *header = Window.Profiles().View()->header();
  int last = -1;
  for (int position = 0; position < header->count(); ++position)
    if (!header->isSectionHidden(header->logicalIndex(position)))
      last = header->logicalIndex(position);
  for (int column = 0; column < header->count(); ++column)
    widths << (header->isSectionHidden(column) ? 0
               : column == last                ? -1
                                               : header->sectionSize(column));
  return widths;
}

// A start and close of the program's own composition: the settings loaded
// and applied, the window shown until its first paint has run, Act (when
// given) doing what the user does then, and the settings save of the close.
// Returns the file's window and column sections; Widths (when given) gets
// the columns' widths after the start and at the close.
QString StartAndClose(const QString &SettingsFile,
                      const std::function<void(TKovraMainForm &)> &Act = {},
                      std::pair<QList<int>, QList<int>> *Widths = nullptr) {
  QString sections;
  {
    TKovraMainForm window;
    TMainProgramServices services(window);
    ResetSettingsFirstApply();
    TSettingsCore::LoadSettings();
    TProfileUtilsLoad::LoadAllProfiles();
    TSettingsCore::ApplySettings();
    TDialogueAnswerer guard;
    guard.NoneExpected();
    window.show();
    // The offscreen platform exposes and paints the window from its queue;
    // each round hands over what the last one posted.
    for (int round = 0; round < 100 && !window.MainFormInitDone; ++round)
      QCoreApplication::processEvents();
    EXPECT_TRUE(window.MainFormInitDone);
    if (Widths)
      Widths->first = ColumnWidths(window);
    if (Act)
      Act(window);
    if (Widths)
      Widths->second = ColumnWidths(window);
    // The close's saves.
    EXPECT_TRUE(TSettingsCore::Save());
    EXPECT_TRUE(TSettingsCore::SaveGUI());
    DestroyProfileLists();
  }
  const TMemIniFile file(SettingsFile, true);
  for (const char *section : {"form", "profilelistcolums", "profilelistcolumspositions"})
    for (const QString &key : file.ReadSection(QLatin1String(section)))
      sections += QStringLiteral("%1.%2=%3\n")
                      .arg(QLatin1String(section), key,
                           file.ReadString(QLatin1String(section), key, QString()));
  return sections;
}

// The list's widths are percent of its width and the window's place is its
// frame's: both come back as they were saved, in either list view, so
// starts without a change leave the file as it was.
TEST_F(MainWindowLayoutTest, StartsWithoutAChangeLeaveTheWindowAndColumnSectionsAsTheyWere) {
  {
    QFile profiles(SettingsFilePath().replace("settings.dat", "profiles.dat"));
    ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
    profiles.write("[Docs]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8C1}\r\n");
  }
  for (const int view : {int(lvDetails), int(lvListWithDetails)}) {
    SCOPED_TRACE(view);
    {
      TMemIniFile file(SettingsFilePath());
      file.WriteInteger("settings", "correctshutdown", 1);
      file.WriteInteger("settings", "profilelistview", view);
      file.WriteInteger("settings", "showprofiledetails", 1);
      file.WriteInteger("form", "width", 700);
      file.WriteInteger("form", "height", 500);
      file.WriteInteger("form", "posx", 40);
      file.WriteInteger("form", "posy", 50);
      const std::pair<const char *, int> widths[] = {
          {"colprofilename", 20}, {"collastrun", 12}, {"colnextrun", 12}, {"colmode", 9},
          {"colsource", 15},      {"coldest", 15},    {"colgroup", 10}};
      for (const auto &[key, percent] : widths)
        file.WriteInteger("profilelistcolums", key, percent);
      ASSERT_TRUE(file.UpdateFile());
    }
    const QString first = StartAndClose(SettingsFilePath());
    EXPECT_TRUE(first.contains("form.posx=40\nform.posy=50\n")) << first.toStdString();
    EXPECT_TRUE(first.contains("form.width=700\nform.height=500\n")) << first.toStdString();
    for (const char *width :
         {"colprofilename=20", "collastrun=12", "colnextrun=12", "colmode=9", "colsource=15"})
      EXPECT_TRUE(first.contains(QLatin1String(width))) << width << "\n" << first.toStdString();
    // The last column fills what the others leave; from then on nothing moves.
    const QString second = StartAndClose(SettingsFilePath());
    EXPECT_EQ(second, first);
    EXPECT_EQ(StartAndClose(SettingsFilePath()), second);
  }
}

// The user widens one column (as a drag of its divider does); each restart
// opens every column as wide as the close before left it, the widened one
// and those after it too, in either list view, with a list longer than the
// window. The file holds whole percent of the list's width: the drag takes
// the nearest width it can hold.
TEST_F(MainWindowLayoutTest, ARestartKeepsEveryColumnWidth) {
  {
    QFile profiles(SettingsFilePath().replace("settings.dat", "profiles.dat"));
    ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
    for (int i = 0; i < 60; ++i)
      profiles.write(QStringLiteral("[Docs %1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E%2}\r\n")
                         .arg(i)
                         .arg(i, 3, 10, QLatin1Char('0'))
                         .toUtf8());
  }
  for (const int view : {int(lvDetails), int(lvListWithDetails)}) {
    for (const int widened : {int(plcProfileName), int(plcLastRun), int(plcSource)}) {
      SCOPED_TRACE(QStringLiteral("view %1, column %2").arg(view).arg(widened).toStdString());
      {
        QFile::remove(SettingsFilePath());
        TMemIniFile file(SettingsFilePath());
        file.WriteInteger("settings", "correctshutdown", 1);
        file.WriteInteger("settings", "profilelistview", view);
        file.WriteInteger("settings", "showprofiledetails", 1);
        file.WriteInteger("form", "width", 1050);
        file.WriteInteger("form", "height", 650);
        ASSERT_TRUE(file.UpdateFile());
      }
      struct Start {
        const char *Name;
        std::function<void(TKovraMainForm &)> Act;
      };
      const Start starts[] = {
          {"the start that widens a column",
           [widened](TKovraMainForm &Window) {
             QHeaderView *header = Window.Profiles().View()->header();
             header->resizeSection(widened, header->sectionSize(widened) + 37);
           }},
          {"the first restart", {}},
          {"the second restart", {}},
      };
      QList<int> closed;
      for (const Start &start : starts) {
        SCOPED_TRACE(start.Name);
        std::pair<QList<int>, QList<int>> widths;
        StartAndClose(SettingsFilePath(), start.Act, &widths);
        if (!closed.isEmpty()) {
          EXPECT_EQ(widths.first, closed);
        }
        closed = widths.second;
      }
    }
  }
}

TEST_F(MainWindowLayoutTest, TheStoredThemeIsAppliedWithItsColours) {
  TKovraMainForm window;
  // The themes reach the window's parts through the program's services.
  TMainProgramServices services(window);
  ASSERT_TRUE(ApplyStoredTheme(true, true));
  EXPECT_EQ(ActiveThemeName(), "Carbon");
  EXPECT_EQ(Find(window, "Panel1")->palette().color(QPalette::Window), QColor(0x33, 0x33, 0x33));
  EXPECT_FALSE(ApplyStoredTheme(true, false));
  ASSERT_TRUE(ApplyStoredTheme(false, false));
  EXPECT_EQ(ActiveThemeName(), "Windows");
  EXPECT_EQ(Find(window, "Panel1")->palette().color(QPalette::Window), QColor(Qt::white));
}

// The search row's label fixes its words' colour (black) and the side bar's
// toggle picture is drawn in one slate: each reads on its panel under the
// dark theme as under the light one.
TEST_F(MainWindowLayoutTest, TheSearchLabelAndTheSidebarPictureReadInBothThemes) {
  TKovraMainForm window;
  window.resize(800, 600);
  window.show();
  ASSERT_TRUE(testsupport::WaitForExposed(window));
  QSignalSpy slid(&window.Layout(), &TMainWindowLayout::BottomBarChanged);
  Find<QAction>(window, "FindProfile1")->trigger();
  ASSERT_TRUE(slid.wait(kWaitLimitMs));
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    ASSERT_TRUE(ApplyStoredTheme(dark, true));
    for (const char *name : {"KvHTMLLabel1", "Image6"}) {
      QWidget *widget = Find(window, name);
      ASSERT_TRUE(widget->isVisible()) << name;
      const testsupport::TSampledColours sampled = testsupport::SampleTextColours(widget);
      EXPECT_GE(sampled.Contrast, ReadableContrast)
          << name << ": " << sampled.Text.name().toStdString() << " on "
          << sampled.Background.name().toStdString();
    }
  }
}

} // namespace
