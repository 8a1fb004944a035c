// Entry of the updater: a QApplication (the start-up may ask, and the
// window is its own), then the program body with its services; at its end
// the updater goes on as the main program when its course says so.
#include "shared/process_utils.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"
#include "startup/usage_answer.h"
#include "updater/gui/updater_services.h"

#include <QApplication>

int main(int argc, char **argv) {
  if (const int answered = AnswerUsageOrVersion(argc, argv, &TStartUpStrings::UpdaterUsage);
      answered >= 0)
    return answered;
  // Too few descriptors would end the toolkit's start by a signal.
  if (!DescriptorsForStart())
    return 1;
  // Without a display to reach, the offscreen platform (else Qt aborts).
  ChooseOffscreenPlatformWithoutDisplay();
  int status = 0;
  {
    QApplication app(argc, argv);
    if (!StartQtHelperThreads())
      QuitWithoutThread();
    status = UpdaterProgramMain(UpdaterServices());
  }
  return RunProcessSuccessor(status);
}
