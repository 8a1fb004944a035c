// Entry of the mail sender: a QApplication (the start-up may ask, and the
// settings window is its own), then the program body.
#include "sendmail/gui/send_mail_main_form.h"
#include "sendmail/sendmail_program.h"
#include "startup/gui/startup_gui.h"
#include "startup/unattended.h"

#include <QApplication>

int main(int argc, char **argv) {
  // Report mode runs wherever the main program runs, also without a display.
  ChooseOffscreenPlatformWithoutDisplay();
  QApplication app(argc, argv);
  InstallStartUpGui();
  return SendMailProgramMain(RunSendMailMainForm);
}
