// A small program for the start-up tests: it carries a version block and runs
// the shared start-up sequence without any window, then prints what it
// decided. Exit code 1 when the start-up stopped, as the programs do.
#include "shared/startup_state.h"
#include "startup/startup_utils.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  TStartUpUtils::DetectWindowsVersion();
  const bool goOn = ProgramStartUp();
  const TStartUpState &state = StartUpState();
  std::printf("settings=%s\nportable=%d\nreadonly=%d\n",
              state.SettingsFolder.toLocal8Bit().constData(), state.Portable ? 1 : 0,
              state.ReadOnlyMode ? 1 : 0);
  return goOn ? 0 : 1;
}
