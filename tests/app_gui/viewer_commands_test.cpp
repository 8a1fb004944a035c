// The main window's Log, Statistics and Contact commands open the viewers,
// connected the way the program connects them at start-up; the log viewer
// opens where the user left it in the program's last run.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/viewer_commands.h"
#include "main_window_names.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "store/test_seams.h"
#include "support/dialogue_test_support.h"
#include "support/event_loop_reset.h"
#include "support/program_state.h"
#include "support/wait_for.h"
#include "support/window_waits.h"
#include "viewers/log_viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QWidget *TopLevel(const QString &Name) {
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->objectName() == Name)
      return window;
  return nullptr;
}

} // namespace

TEST(ViewerCommands, TheMainWindowsCommandsOpenTheViewers) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  testsupport::TProgramStateScope state(dir.path() + "/", dir.path() + "/");
  {
    TKovraMainForm window;
    ConnectViewerCommands(&window);
    const struct {
      const char *Command;
      const char *Window;
    } commands[] = {{"ViewLog1", "FormLog"},
                    {"ViewLog3", "FormLog"},
                    {"Statistic1", "FormStatistics"},
                    {"Contact1", "FormContact"}};
    for (const auto &command : commands) {
      if (QWidget *open = TopLevel(command.Window))
        open->close();
      auto *action = MainWindowNamed<QAction>(window, command.Command);
      ASSERT_NE(action, nullptr) << command.Command;
      action->trigger();
      QWidget *opened = TopLevel(command.Window);
      ASSERT_NE(opened, nullptr) << command.Command;
      EXPECT_TRUE(opened->isVisible()) << command.Command;
      opened->close();
    }
    if (auto *side = window.findChild<QAbstractButton *>("Image9")) {
      side->click();
      EXPECT_TRUE(TopLevel("FormLog")->isVisible());
      TopLevel("FormLog")->close();
    }
  }
}

// The user moves and resizes the log viewer and closes the program (the
// viewer still open): the settings save writes its place and size, and the
// next start opens it there. Both runs are the program's own composition:
// the settings and profiles loaded and applied, the main window and its
// services, the Log command of its menu and the Exit command.
TEST(ViewerCommands, TheLogViewerOpensWhereTheUserLeftIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  testsupport::TProgramStateScope state(dir.path() + "/", dir.path() + "/");
  const auto run = [](const std::function<void(TFormLog &)> &Use) {
    {
      TKovraMainForm window;
      TMainProgramServices services(window);
      ResetSettingsFirstApply();
      TSettingsCore::LoadSettings();
      // The last run ended well; nothing asks before the program closes.
      DifferentOptions.FCorrectShutdown = true;
      ProgramOptions.FConfirmExit = false;
      TProfileUtilsLoad::LoadAllProfiles();
      TSettingsCore::ApplySettings();
      TDialogueAnswerer guard;
      guard.NoneExpected();
      window.show();
      ASSERT_TRUE(testsupport::WaitUntil([&window] { return window.MainFormInitDone; }));
      MainWindowNamed<QAction>(window, "ViewLog1")->trigger();
      TFormLog *log = FormLog();
      ASSERT_NE(log, nullptr);
      ASSERT_TRUE(testsupport::WaitForExposed(*log));
      Use(*log);
      MainWindowNamed<QAction>(window, "ExitProgram1")->trigger();
      EXPECT_TRUE(ProgramExiting);
    }
    // The next start is a new process: a new viewer, nothing placed yet,
    // and no end of the last run's loop.
    testsupport::ClearKeptExit();
    delete FormLog();
    ProgramExiting = false;
    DestroyProfileLists();
  };

  QRect left;
  QPoint frame;
  run([&left, &frame](TFormLog &Log) {
    // Smaller and further in: still whole on the screen.
    Log.move(Log.pos() + QPoint(17, 13));
    Log.resize(Log.size() - QSize(41, 29));
    left = Log.geometry();
    frame = Log.pos();
  });
  // The frame's place and the window's own size.
  const TMemIniFile file(StartUpState().SettingsFolder + "settings.dat", true);
  EXPECT_EQ(file.ReadString("logform", "posx", ""), QString::number(frame.x()));
  EXPECT_EQ(file.ReadString("logform", "posy", ""), QString::number(frame.y()));
  EXPECT_EQ(file.ReadString("logform", "width", ""), QString::number(left.width()));
  EXPECT_EQ(file.ReadString("logform", "height", ""), QString::number(left.height()));

  QRect opened;
  run([&opened](TFormLog &Log) { opened = Log.geometry(); });
  EXPECT_EQ(opened, left);
}
