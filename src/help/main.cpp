// Entry of the help viewer: a QApplication, then the program body with its
// services.
#include "help/gui/help_services.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  return HelpProgramMain(HelpServices());
}
