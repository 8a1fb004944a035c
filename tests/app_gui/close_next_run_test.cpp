// The next runs the program computes again at each start (a manual
// profile's in the far future, a scheduled one's past a time missed) are no
// change of its own: the close that File -> Exit's question lets go writes
// the profile file, and the profiles keep the next runs the file holds.
#include "main_program_fixture.h"
#include "main_window_names.h"
#include "support/ini_sections.h"

#include <QAction>

namespace {

using CloseNextRunTest = TMainProgramFixture;

} // namespace

TEST_F(CloseNextRunTest, TheCloseQuestionsYesKeepsTheNextRunsTheFileHolds) {
  AddProfile(QStringLiteral("[Manual]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E831}\r\n"
                            "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n"
                            "nextrun=2024-03-01T10:00:00.000Z\r\n")
                 .arg(Path("src"), Path("dst")));
  AddProfile(QStringLiteral("[Hourly]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E832}\r\n"
                            "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n"
                            "intervalmode=imEveryHours\r\ninterval=5\r\n"
                            "nextrun=2024-03-01T10:00:00.000Z\r\n")
                 .arg(Path("src"), Path("dst2")));
  StartProgram();
  // As the start does: the manual profile's next run goes far ahead.
  window_->RunOnStartEnd().RunAtStart({});
  ProgramOptions.FConfirmExit = true;
  int asked = 0;
  window_->Dialogs.ConfirmClose = [&asked](bool &) {
    ++asked;
    return 0; // Yes
  };
  MainWindowNamed<QAction>(*window_, "CloseProgram")->trigger();
  ASSERT_EQ(asked, 1);
  ASSERT_TRUE(window_->Closed());
  const auto saved = testsupport::IniSections(StartUpState().SettingsFolder + "profiles.dat");
  EXPECT_EQ(saved["Manual"]["nextrun"], "2024-03-01T10:00:00.000Z");
  EXPECT_EQ(saved["Hourly"]["nextrun"], "2024-03-01T10:00:00.000Z");
}
