// Entry of the test executables that need no widgets: a QCoreApplication
// gives the tests an event loop (message-pumping waits, timers, sockets).
#include "support/event_loop_reset.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  testsupport::InstallEventLoopReset();
  return RUN_ALL_TESTS();
}
