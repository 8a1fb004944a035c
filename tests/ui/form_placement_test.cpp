// Window placement from "settings.dat" under the offscreen platform: stored
// sizes and positions, the fall-backs for missing, tiny and off-screen
// values, the once-per-run rule and the save of the four keys.
#include "ui/form_placement.h"
#include "shared/ini_file.h"
#include "shared/startup_state.h"
#include "store/program_settings.h"
#include "support/temp_tree.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FormPlacementTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = StartUpState();
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
  }
  void TearDown() override { StartUpState() = saved_; }

  void Store(const QStringList &Lines) {
    tree_.file("settings/settings.dat",
               ("[previewform]\r\n" + Lines.join("\r\n") + "\r\n").toUtf8());
  }
  static QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }

  TempTree tree_;
  TStartUpState saved_;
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

} // namespace
