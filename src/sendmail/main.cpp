// Entry of the mail sender: a QApplication (the start-up may ask, and the
// settings window is its own), then the program body with its services.
#include "sendmail/gui/sendmail_services.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"

#include <QApplication>

int main(int argc, char **argv) {
  // Report mode runs wherever the main program runs, also without a display.
  ChooseOffscreenPlatformWithoutDisplay();
  QApplication app(argc, argv);
  if (!StartQtHelperThreads())
    QuitWithoutThread();
  return SendMailProgramMain(SendMailServices());
}
