// The windows of the start-up (the main program's splash among them) and of
// the mail sender, the updater and the help viewer, checked like the main
// program's (window_names_test.cpp).
#include "app/gui/splash_window.h"
#include "help/gui/help_form.h"
#include "sendmail/gui/send_mail_main_form.h"
#include "shared_names.h"
#include "startup/gui/simple_message_dialog.h"
#include "startup/gui/startup_gui.h"
#include "updater/gui/updater_main_form.h"
#include "updater/updater_sequence.h"
#include "window_names_fixture.h"

#include <memory>

TEST_F(WindowNamesTest, NoTwoControlsOfAWindowOfTheOtherProgramsShareAName) {
  TUpdaterSequence sequence(dir_.path() + "/program/", dir_.path() + "/settings.dat", false, false);
  const std::vector<std::pair<const char *, std::function<QWidget *()>>> windows = {
      {"start-up splash", [] { return new TStartUpSplashWindow; }},
      {"main program's splash", [] { return new TFormSplashScreen; }},
      {"start-up message", [] { return new TSimpleMessageDialog(TSimpleMessage{}); }},
      {"mail settings", [] { return new TSendMailMainForm; }},
      {"updater", [&sequence] { return new TFormMain(sequence); }},
      {"help viewer",
       [this] { return new TForm1(dir_.path() + "/program/", QStringLiteral("#loadHelpPage=")); }},
  };
  for (const auto &[title, build] : windows) {
    const std::unique_ptr<QWidget> window(build());
    EXPECT_EQ(SharedNames(*window).join(", ").toStdString(), "") << title;
  }
}
