// Entry of the main program "kovra".
#include "app/gui/program_main.h"

int main(int argc, char **argv) {
  TKovraApplication app(argc, argv);
  QStringList parameters = QCoreApplication::arguments();
  parameters.removeFirst();
  return ProgramMain(parameters);
}
