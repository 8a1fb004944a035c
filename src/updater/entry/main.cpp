// Entry of the updater: a QApplication (the start-up may ask, and the
// window is its own), then the program body with its services.
#include "startup/unattended.h"
#include "updater/gui/updater_services.h"

#include <QApplication>

int main(int argc, char **argv) {
  // Without a display to reach, the offscreen platform (else Qt aborts).
  ChooseOffscreenPlatformWithoutDisplay();
  QApplication app(argc, argv);
  return UpdaterProgramMain(UpdaterServices());
}
