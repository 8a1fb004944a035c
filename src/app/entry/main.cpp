// Entry of the main program "kovra".
#include "app/gui/program_main.h"
#include "shared/process_utils.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"
#include "startup/usage_answer.h"

int main(int argc, char **argv) {
  if (const int answered = AnswerUsageOrVersion(argc, argv, &TStartUpStrings::MainUsage);
      answered >= 0)
    return answered;
  // Too few descriptors would end the toolkit's start by a signal.
  if (!DescriptorsForStart())
    return 1;
  // Also a start that only hands its command line over needs a platform.
  ChooseOffscreenPlatformWithoutDisplay();
  int status = 0;
  {
    TKovraApplication app(argc, argv);
    if (!StartQtHelperThreads())
      QuitWithoutThread();
    QStringList parameters = QCoreApplication::arguments();
    parameters.removeFirst();
    status = ProgramMain(parameters);
  }
  // A start that handed over to the updater goes on as the updater, which
  // goes on as the program again: whoever waits for this process gets the
  // status of the program's real end.
  return RunProcessSuccessor(status);
}
