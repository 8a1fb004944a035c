// The rules of the main window's openers: the editor's mode and modality,
// the minimised balloon and the profile launcher.
#include "app/main_form_actions.h"

#include "shared/hook_record.h"

#include <gtest/gtest.h>

namespace {

// Checks the decisions behind the openers without showing a window. EditorRequest turns a mode
// number, an on-screen flag and the running profile's name into a mode and a modality;
// OpenProfileEditor hands that modality to an installed handler and passes its answer on only when
// the editor is not modal.
TEST(MainFormActionsTest, EditorRequest) {
  EXPECT_EQ(EditorRequest("A", 3, false, "").Mode, EditorModeRename);
  EXPECT_EQ(EditorRequest("A", 9, false, "").Mode, EditorModeNew);
  EXPECT_EQ(EditorRequest("A", -1, false, "").Mode, EditorModeNew);
  EXPECT_TRUE(EditorRequest("A", 1, false, "B").Modal);
  EXPECT_FALSE(EditorRequest("A", 1, false, "A").Modal) << "the running profile";
  EXPECT_FALSE(EditorRequest("A", 1, true, "").Modal) << "the editor is on screen";

  // Begins with no handlers and puts the earlier ones back at the end, since the one installed
  // below refers to a local list.
  const TRestoreScope windows(MainWindowWindows(), TMainWindowWindows());
  EXPECT_EQ(OpenProfileEditor("A", 1, ""), 0) << "no editor installed";
  QList<bool> modal;
  MainWindowWindows().ProfileEditor = [&](const QString &, quint8, bool Modal) {
    modal << Modal;
    return 7;
  };
  EXPECT_EQ(OpenProfileEditor("A", 1, ""), 0) << "a modal editor answers 0";
  EXPECT_EQ(OpenProfileEditor("A", 1, "A"), 7) << "the set-up's result";
  // Two entries for three calls: the first call had no handler to reach.
  EXPECT_EQ(modal, QList<bool>({true, false}));
}

TEST(MainFormActionsTest, BalloonAndLauncher) {
  // The one wanted case; each line below changes a single argument of it.
  EXPECT_TRUE(TrayBalloonWanted(true, false, true, false, false));
  EXPECT_FALSE(TrayBalloonWanted(false, false, true, false, false));
  EXPECT_FALSE(TrayBalloonWanted(true, true, true, false, false)) << "once per program run";
  EXPECT_FALSE(TrayBalloonWanted(true, false, false, false, false)) << "balloons off";
  EXPECT_FALSE(TrayBalloonWanted(true, false, true, true, false)) << "a profile runs";
  EXPECT_FALSE(TrayBalloonWanted(true, false, true, false, true)) << "progress in the tray";

  EXPECT_EQ(ProfileLauncherArguments("My \"x\""), QStringList({"-runprofile", "My \"x\""}));
}

} // namespace
