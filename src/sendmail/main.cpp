// Entry of the mail sender: a QApplication (the start-up may ask, and the
// settings window is its own), then the program body with its services.
#include "sendmail/gui/sendmail_services.h"
#include "shared/process_utils.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"
#include "startup/usage_answer.h"

#include <QApplication>

int main(int argc, char **argv) {
  if (const int answered = AnswerUsageOrVersion(argc, argv, &TStartUpStrings::SendMailUsage);
      answered >= 0)
    return answered;
  // Too few descriptors would end the toolkit's start by a signal.
  if (!DescriptorsForStart())
    return 1;
  // Report mode runs wherever the main program runs, also without a display.
  ChooseOffscreenPlatformWithoutDisplay();
  int status = 0;
  {
    QApplication app(argc, argv);
    if (!StartQtHelperThreads())
      QuitWithoutThread();
    status = SendMailProgramMain(SendMailServices());
  }
  // A start that completed an installation cut short, which replaced this
  // program's file, goes on as the new file.
  return RunProcessSuccessor(status);
}
