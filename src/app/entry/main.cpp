// Entry of the main program "kovra".
#include "app/gui/program_main.h"
#include "startup/unattended.h"

int main(int argc, char **argv) {
  // Also a start that only hands its command line over needs a platform.
  ChooseOffscreenPlatformWithoutDisplay();
  TKovraApplication app(argc, argv);
  QStringList parameters = QCoreApplication::arguments();
  parameters.removeFirst();
  return ProgramMain(parameters);
}
