// The windows of the start-up (the main program's splash among them) and of
// the mail sender, the updater and the help viewer (see window_lists.h).
#include "app/gui/splash_window.h"
#include "help/gui/help_form.h"
#include "sendmail/gui/send_mail_main_form.h"
#include "startup/gui/simple_message_dialog.h"
#include "startup/gui/startup_gui.h"
#include "updater/gui/updater_main_form.h"
#include "updater/updater_sequence.h"
#include "window_lists.h"

#include <memory>

std::vector<TWindowCase> OtherProgramWindows(const QString &Folder) {
  auto sequence = std::make_shared<TUpdaterSequence>(Folder + "/program/", Folder + "/settings.dat",
                                                     false, TMainProgramStart::Never);
  return {
      {"start-up splash", [] { return new TStartUpSplashWindow; }},
      {"main program's splash", [] { return new TFormSplashScreen; }},
      {"start-up message", [] { return new TSimpleMessageDialog(TSimpleMessage{}); }},
      {"mail settings", [] { return new TSendMailMainForm; }},
      {"updater", [sequence] { return new TFormMain(*sequence); }},
      {"help viewer",
       [Folder] { return new TForm1(Folder + "/program/", QStringLiteral("#loadHelpPage=")); }},
  };
}
