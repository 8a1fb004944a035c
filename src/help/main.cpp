// Entry of the help viewer: a QApplication, web links through the desktop,
// the start-up's error box, then the program body with the help window.
#include "help/gui/help_form.h"
#include "help/help_program.h"
#include "shared/gui/desktop_url_opener.h"
#include "startup/gui/startup_gui.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  InstallStartUpGui();
  InstallDesktopUrlOpener();
  return HelpProgramMain(RunHelpWindow);
}
