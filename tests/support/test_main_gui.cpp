// Entry of the test executables that create widgets. The offscreen platform
// is chosen when none is set, so the suites also run (and are listed) without
// a display. A suite that needs its own screens defines KovraTestPlatform()
// (for example offscreen with a screen layout); that choice always wins.
#include "support/event_loop_reset.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

__attribute__((weak)) const char *KovraTestPlatform() {
  return nullptr;
}

int main(int argc, char **argv) {
  if (const char *platform = KovraTestPlatform())
    setenv("QT_QPA_PLATFORM", platform, 1);
  else
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  testsupport::InstallEventLoopReset();
  return RUN_ALL_TESTS();
}
