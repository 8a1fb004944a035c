// Entry of the help viewer: a QApplication, then the program body with its
// services.
#include "help/gui/help_services.h"
#include "shared/process_utils.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"
#include "startup/usage_answer.h"

#include <QApplication>

int main(int argc, char **argv) {
  if (const int answered = AnswerUsageOrVersion(argc, argv, &TStartUpStrings::HelpUsage);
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
    status = HelpProgramMain(HelpServices());
  }
  // A start that completed an installation cut short, which replaced this
  // program's file, goes on as the new file.
  return RunProcessSuccessor(status);
}
