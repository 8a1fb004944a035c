// Entry of the settings converter. A QApplication, because the start-up may
// have to ask (first start, unwritable settings folder); the converter itself
// shows no window and reads no arguments.
#include "settingsconverter/gui/converter_services.h"
#include "shared/process_utils.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"
#include "startup/usage_answer.h"

#include <QApplication>

int main(int argc, char **argv) {
  if (const int answered = AnswerUsageOrVersion(argc, argv, &TStartUpStrings::ConverterUsage);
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
    status = ConverterProgramMain(ConverterServices());
  }
  // A start that completed an installation cut short, which replaced this
  // program's file, goes on as the new file.
  return RunProcessSuccessor(status);
}
