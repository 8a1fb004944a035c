// The main window's Log, Statistics and Contact commands open the viewers,
// connected the way the program connects them at start-up.
#include "app/gui/main_window.h"
#include "app/gui/viewer_commands.h"
#include "main_window_names.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"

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
  const TStartUpState saved = StartUpState();
  const TOptionRecords savedOptions = OptionRecords;
  StartUpState().SettingsFolder = dir.path() + "/";
  StartUpState().ProgramFolder = dir.path() + "/";
  StartUpState().ReadOnlyMode = false;
  GeneralOptions.FLanguage = TLanguageList::EN;
  ProgramExiting = false;
  StartUpPhase = false;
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
  OptionRecords = savedOptions;
  StartUpState() = saved;
}
