// Entry of the updater: a QApplication (the start-up may ask, and the
// window is its own), then the program body.
#include "startup/gui/startup_gui.h"
#include "updater/gui/updater_main_form.h"
#include "updater/updater_program.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  InstallStartUpGui();
  return UpdaterProgramMain(RunUpdaterMainForm);
}
