// Window placement from "settings.dat" on two offscreen screens: stored
// sizes and positions, the fall-backs for missing, tiny and off-screen
// values, a main window on the second screen, the once-per-run rule, the
// save of the four keys for every remembered window, and the close
// confirmation.
#include "shared/gui/dialogue.h"
#include "shared/gui/screen_placement.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/placement_rules.h"
#include "shared/startup_state.h"
#include "store/program_settings.h"
#include "support/dialogue_test_support.h"
#include "support/temp_tree.h"
#include "ui/form_placement.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FormPlacementTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
  }

  void Store(const QStringList &Lines) {
    tree_.file("settings/settings.dat",
               ("[previewform]\r\n" + Lines.join("\r\n") + "\r\n").toUtf8());
  }
  static QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }

  TempTree tree_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
  const TSlotScope<ProgramMainWindow, SetProgramMainWindow> mainWindow_;
};

struct PlacementCase {
  const char *Name;
  QStringList Stored;
  // Expected size and position; -1 means "centred on the screen".
  int Width, Height, Left, Top;
};

TEST_F(FormPlacementTest, StoredValuesAndTheirFallBacks) {
  const QRect screen = Screen();
  ASSERT_GT(screen.width(), 500);
  ASSERT_GT(screen.height(), 400);
  const int fitW = qMin(DefaultFormWidth, screen.width());
  const int fitH = qMin(DefaultFormHeight, screen.height());
  const std::vector<PlacementCase> cases = {
      {"stored", {"width=500", "height=400", "posx=10", "posy=20"}, 500, 400, 10, 20},
      {"nothing stored", {}, fitW, fitH, -1, -1},
      // Too small to be usable: the default, even where it is wider than the
      // screen (the shrink comes first).
      {"tiny width",
       {"width=120", "height=90", "posx=0", "posy=0"},
       DefaultFormWidth,
       DefaultFormHeight,
       0,
       0},
      {"larger than the screen",
       {"width=5000", "height=4000", "posx=0", "posy=0"},
       screen.width(),
       screen.height(),
       0,
       0},
      {"only posx", {"width=500", "height=400", "posx=10"}, 500, 400, -1, -1},
      {"unreadable posy", {"width=500", "height=400", "posx=10", "posy=abc"}, 500, 400, 10, -1},
      {"off every screen", {"width=500", "height=400", "posx=9000", "posy=9000"}, 500, 400, -1, -1},
  };
  for (const PlacementCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Store(c.Stored);
    QWidget form;
    RestoreFormSizeAndPosition(&form, TIniSections::previewform);
    EXPECT_EQ(form.width(), c.Width);
    EXPECT_EQ(form.height(), c.Height);
    const int left = c.Left >= 0 ? c.Left : screen.left() + (screen.width() - c.Width) / 2;
    const int top = c.Top >= 0 ? c.Top : screen.top() + (screen.height() - c.Height) / 2;
    EXPECT_EQ(form.x(), left);
    EXPECT_EQ(form.y(), top);
  }
}

TEST_F(FormPlacementTest, AFormIsPlacedOncePerRun) {
  Store({"width=500", "height=400", "posx=10", "posy=20"});
  QWidget form;
  RestoreFormSizeAndPosition(&form, TIniSections::previewform);
  form.setGeometry(30, 40, 300, 200);
  RestoreFormSizeAndPosition(&form, TIniSections::previewform);
  EXPECT_EQ(form.geometry(), QRect(30, 40, 300, 200));
  // Another form is placed as stored.
  QWidget other;
  RestoreFormSizeAndPosition(&other, TIniSections::previewform);
  EXPECT_EQ(other.geometry(), QRect(10, 20, 500, 400));
}

TEST_F(FormPlacementTest, TheSaveWritesTheFourKeysOnlyWhenAskedAndWritable) {
  QWidget form;
  form.setGeometry(11, 22, 333, 244);
  TFormsUtils::SaveFormPosition(&form, TIniSections::previewform, nullptr, false);
  EXPECT_FALSE(tree_.exists("settings/settings.dat"));

  StartUpState().ReadOnlyMode = true;
  TFormsUtils::SaveFormPosition(&form, TIniSections::previewform, nullptr, true);
  EXPECT_FALSE(tree_.exists("settings/settings.dat"));

  StartUpState().ReadOnlyMode = false;
  TFormsUtils::SaveFormPosition(&form, TIniSections::previewform, nullptr, true);
  TMemIniFile file(SettingsFilePath(), true);
  EXPECT_EQ(file.ReadString("previewform", "width", ""), "333");
  EXPECT_EQ(file.ReadString("previewform", "height", ""), "244");
  EXPECT_EQ(file.ReadString("previewform", "posx", ""), "11");
  EXPECT_EQ(file.ReadString("previewform", "posy", ""), "22");

  // What was saved brings the next form back to the same place.
  QWidget next;
  RestoreFormSizeAndPosition(&next, TIniSections::previewform);
  EXPECT_EQ(next.geometry(), QRect(11, 22, 333, 244));
}

TEST_F(FormPlacementTest, ASecondScreenKeepsItsOrigin) {
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  const QRect b = QGuiApplication::screens()[1]->geometry();
  ASSERT_EQ(b, QRect(1920, -200, 1280, 1024));
  QWidget main;
  main.setGeometry(2100, 0, 900, 700);
  SetProgramMainWindow(&main);
  const struct {
    const char *Case;
    QStringList Stored;
    QRect Expected;
  } cases[] = {
      {"nothing stored: centred on the main window's screen",
       {"width=500", "height=400"},
       {1920 + 390, -200 + 312, 500, 400}},
      {"stored on B",
       {"width=500", "height=400", "posx=2000", "posy=-150"},
       {2000, -150, 500, 400}},
      {"larger than B", {"width=5000", "height=4000"}, b},
      {"tiny", {"width=100", "height=50"}, {1920 + 115, -200 + 187, 1050, 650}},
      {"on a screen that is gone",
       {"width=500", "height=400", "posx=3300", "posy=0"},
       {710, 340, 500, 400}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Case);
    Store(c.Stored);
    QWidget form;
    RestoreFormSizeAndPosition(&form, TIniSections::previewform);
    EXPECT_EQ(form.geometry(), c.Expected);
  }
  // A window of the main window follows it without the installed one.
  SetProgramMainWindow(nullptr);
  Store({"width=500", "height=400"});
  QWidget child(&main, Qt::Window);
  RestoreFormSizeAndPosition(&child, TIniSections::previewform);
  EXPECT_EQ(child.geometry(), QRect(1920 + 390, -200 + 312, 500, 400));
  QWidget alone;
  RestoreFormSizeAndPosition(&alone, TIniSections::previewform);
  EXPECT_EQ(alone.geometry(), QRect(710, 340, 500, 400)) << "no main window: the first screen";
}

TEST_F(FormPlacementTest, TheHelpersActOnTheWindowsScreen) {
  QWidget form;
  form.setGeometry(2000, -900, 1280, 300);
  TFormsUtils::CenterFormIfOffScreen(&form);
  EXPECT_EQ(form.pos(), QPoint(320, 390)) << "above B, where no screen is: centred on A";
  form.move(3000, 500);
  TFormsUtils::CenterFormIfOffScreen(&form);
  EXPECT_EQ(form.pos(), QPoint(3000, 500)) << "partly on B: it stays";
}

// Every window opens wholly inside the work area of its screen once it has
// placed itself: a place saved on a larger screen, a window larger than its
// screen, and a dialogue centred on a window at a screen's edge that is
// narrower than the dialogue. Both screens count with their origins.
TEST_F(FormPlacementTest, EveryWindowOpensWhollyInsideItsScreensWorkArea) {
  KeepWindowsInWorkArea();
  ASSERT_EQ(WorkAreas(), QList<QRect>({QRect(0, 0, 1920, 1080), QRect(1920, -200, 1280, 1024)}));
  // Places the frame at Frame and shows the window.
  const auto open = [](QWidget &Window, const QRect &Frame) {
    Window.winId();
    Window.resize(Frame.size() - (Window.frameGeometry().size() - Window.size()));
    Window.move(Frame.topLeft());
    Window.show();
  };
  const struct {
    const char *Case;
    QRect Frame;
    QRect Expected;
  } cases[] = {
      {"inside A", {100, 100, 800, 600}, {100, 100, 800, 600}},
      {"saved on a larger screen, below A's edge", {1000, 600, 1050, 650}, {870, 430, 1050, 650}},
      {"past B's right and bottom", {2800, 500, 600, 400}, {2600, 424, 600, 400}},
      {"above B", {2200, -400, 600, 400}, {2200, -200, 600, 400}},
      {"larger than B", {2000, -100, 1500, 1200}, {1920, -200, 1280, 1024}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Case);
    QWidget window;
    open(window, c.Frame);
    EXPECT_EQ(window.frameGeometry(), c.Expected);
  }

  QWidget main;
  open(main, {1920, 100, 400, 500});
  TDialogue dialogue(&main);
  dialogue.resize(700, 400);
  dialogue.move(main.frameGeometry().center() - dialogue.frameGeometry().center() + dialogue.pos());
  ASSERT_LT(dialogue.x(), 1920);
  dialogue.show();
  EXPECT_EQ(dialogue.frameGeometry().left(), 1920) << "the dialogue's left part is off B";
  EXPECT_TRUE(QRect(1920, -200, 1280, 1024).contains(dialogue.frameGeometry()));
}

// A window that a small screen made smaller than it was meant to be (it
// fills that screen's work area) stores the size it was meant to have, so
// the next start on a larger screen opens it as large as before, and on an
// axis where the screen forced it, the position it was meant to have (the
// stored one, or none: a window that opened centred opens centred again,
// not at the place the small screen gave it); a size the user chose is
// stored as it is, with its position.
TEST_F(FormPlacementTest, ASizeTheScreenForcedIsNotStored) {
  const QRect b = QGuiApplication::screens()[1]->geometry();
  struct TStored {
    QSize Size;
    QString Left, Top;
    bool operator==(const TStored &) const = default;
  };
  const auto storedAfterSave = [](QWidget &Form) {
    TMemIniFile file(QString(), false);
    TFormsUtils::SaveFormPosition(&Form, TIniSections::previewform, &file, true);
    return TStored{QSize(file.ReadInteger("previewform", "width", -1),
                         file.ReadInteger("previewform", "height", -1)),
                   file.ReadString("previewform", "posx", "missing"),
                   file.ReadString("previewform", "posy", "missing")};
  };
  Store({"width=1500", "height=1200", "posx=2000", "posy=-100"});
  {
    QWidget form;
    RestoreFormSizeAndPosition(&form, TIniSections::previewform);
    ASSERT_EQ(form.size(), b.size()) << "fitted to the smaller screen";
    EXPECT_EQ(storedAfterSave(form), (TStored{QSize(1500, 1200), "2000", "-100"}));
    // The user makes it smaller and moves it: that is stored.
    form.resize(900, 700);
    form.move(2100, 0);
    EXPECT_EQ(storedAfterSave(form), (TStored{QSize(900, 700), "2100", "0"}));
  }
  // Meant to be smaller than the screen: stored as it is.
  Store({"width=600", "height=400", "posx=2000", "posy=-100"});
  {
    QWidget form;
    RestoreFormSizeAndPosition(&form, TIniSections::previewform);
    EXPECT_EQ(storedAfterSave(form), (TStored{QSize(600, 400), "2000", "-100"}));
  }
  // Nothing stored but a size taller than the first screen: opened centred,
  // the height forced. The width and its place are the window's own; the
  // top stays "centred" (an empty key).
  const QRect a = QGuiApplication::screens()[0]->geometry();
  Store({"width=1500", "height=1200"});
  QWidget form;
  RestoreFormSizeAndPosition(&form, TIniSections::previewform);
  ASSERT_EQ(form.size(), QSize(1500, a.height()));
  const TStored stored = storedAfterSave(form);
  EXPECT_EQ(stored, (TStored{QSize(1500, 1200), QString::number(form.x()), ""}));
  // Read back where the screen is large enough, it is centred on that axis
  // again.
  Store({"width=1500", "height=1200", "posx=" + stored.Left, "posy="});
  const QRect larger(0, 0, 1920, 1600);
  const QRect placed = PlacementRules::PlaceRestoredWindow(
      {larger}, std::nullopt, QSize(1500, 1200), true, stored.Left.toInt(), std::nullopt);
  EXPECT_EQ(placed, QRect(QPoint(form.x(), (1600 - 1200) / 2), QSize(1500, 1200)));
  QWidget again;
  RestoreFormSizeAndPosition(&again, TIniSections::previewform);
  EXPECT_EQ(again.geometry(), form.geometry()) << "the same screens: the same place";
}

TEST_F(FormPlacementTest, TheSettingsSaveWritesEveryRememberedWindow) {
  const struct {
    TIniSections Section;
    const char *Name;
    bool SetUp;
  } windows[] = {{TIniSections::form, "form", true},
                 {TIniSections::logform, "logform", true},
                 {TIniSections::previewform, "previewform", true},
                 {TIniSections::includeexcludeform, "includeexcludeform", false},
                 {TIniSections::detailsform, "detailsform", true}};
  std::vector<std::unique_ptr<QWidget>> forms;
  int offset = 0;
  for (const auto &window : windows) {
    forms.push_back(std::make_unique<QWidget>());
    forms.back()->setGeometry(1930 + offset, -100, 400 + offset, 300);
    const bool setUp = window.SetUp;
    RememberFormPlacement(forms.back().get(), window.Section, [setUp] { return setUp; });
    offset += 10;
  }
  // A destroyed window is not written.
  {
    QWidget gone;
    RememberFormPlacement(&gone, TIniSections::logform, {});
  }
  TMemIniFile file(QString(), false);
  SaveRememberedFormPlacements(file);
  offset = 0;
  for (const auto &window : windows) {
    SCOPED_TRACE(window.Name);
    if (window.SetUp && window.Section != TIniSections::logform) {
      EXPECT_EQ(file.ReadString(window.Name, "posx", ""), QString::number(1930 + offset));
      EXPECT_EQ(file.ReadString(window.Name, "posy", ""), "-100");
      EXPECT_EQ(file.ReadString(window.Name, "width", ""), QString::number(400 + offset));
      EXPECT_EQ(file.ReadString(window.Name, "height", ""), "300");
    } else {
      EXPECT_FALSE(file.SectionExists(window.Name));
    }
    offset += 10;
  }
}

// A dialogue kept and opened again: Qt would centre it anew at every
// opening; it opens where it was when it was last hidden instead.
TEST_F(FormPlacementTest, AWindowOpenedAgainOpensWhereItWasHidden) {
  QWidget main;
  main.setGeometry(100, 100, 800, 600);
  main.show();
  QDialog dialogue(&main);
  dialogue.resize(300, 200);
  KeepPlaceBetweenOpenings(&dialogue);
  KeepPlaceBetweenOpenings(&dialogue);
  dialogue.show();
  const QPoint first = dialogue.frameGeometry().topLeft();
  dialogue.hide();
  dialogue.show();
  EXPECT_EQ(dialogue.frameGeometry().topLeft(), first) << "not moved: the same place";
  // The user drags it elsewhere; a drag leaves no mark that Qt would keep.
  dialogue.move(first + QPoint(170, 60));
  dialogue.setAttribute(Qt::WA_Moved, false);
  dialogue.hide();
  dialogue.show();
  EXPECT_EQ(dialogue.frameGeometry().topLeft(), first + QPoint(170, 60));
  EXPECT_EQ(dialogue.findChildren<QObject *>("KeepPlaceBetweenOpenings").size(), 1);
}

TEST_F(FormPlacementTest, TheCloseConfirmation) {
  const TRestoreScope hooks(MessageDialogueHooks());
  MessageDialogueHooks().ManualTicks = true;
  TDialogueAnswerer answer;
  answer.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.DefaultButton(), Form.Button(mbCancel));
    EXPECT_EQ(Form.Button(mbNo), nullptr);
    Form.Button(mbYes)->click();
  });
  bool show = true;
  EXPECT_TRUE(TFormsUtils::ConfirmCloseDialogueWithState(show));
  answer.Next([](TFormMessageDialogTemplate &Form) { Form.Button(mbCancel)->click(); });
  EXPECT_FALSE(TFormsUtils::ConfirmCloseDialogueWithState(show));
  EXPECT_TRUE(show);
  answer.Next([](TFormMessageDialogTemplate &Form) {
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbYes)->click();
  });
  EXPECT_TRUE(TFormsUtils::ConfirmCloseDialogueWithState(show));
  EXPECT_FALSE(show);
  // Suppressed: the window closes without a question.
  answer.NoneExpected();
  EXPECT_TRUE(TFormsUtils::ConfirmCloseDialogueWithState(show));
  EXPECT_EQ(answer.Seen, 3);
}

} // namespace
