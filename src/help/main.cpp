// Entry of the help viewer: a QApplication, then the program body with its
// services.
#include "help/gui/help_services.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"

#include <QApplication>

int main(int argc, char **argv) {
  // Without a display to reach, the offscreen platform (else Qt aborts).
  ChooseOffscreenPlatformWithoutDisplay();
  QApplication app(argc, argv);
  if (!StartQtHelperThreads())
    QuitWithoutThread();
  return HelpProgramMain(HelpServices());
}
