// Entry of the settings converter. A QApplication, because the start-up may
// have to ask (first start, unwritable settings folder); the converter itself
// shows no window and reads no arguments.
#include "settingsconverter/gui/converter_services.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"

#include <QApplication>

int main(int argc, char **argv) {
  // Without a display to reach, the offscreen platform (else Qt aborts).
  ChooseOffscreenPlatformWithoutDisplay();
  QApplication app(argc, argv);
  if (!StartQtHelperThreads())
    QuitWithoutThread();
  return ConverterProgramMain(ConverterServices());
}
