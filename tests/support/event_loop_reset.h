// Keeps one test's end of the application loop from reaching the next test.
// Code that closes the program calls QCoreApplication::exit(); without a
// running application loop Qt keeps that request, and every local loop
// started later (a modal dialogue's, QSignalSpy::wait) returns at once.
// After each test the events it left queued run (a close posts its exit),
// then a probe loop shows whether loops still run; when they do not, the
// application loop is run once and left, which clears the request.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace testsupport {

// Runs one round of events; false when the loop returned without running
// (the kept exit request).
inline bool LocalLoopRuns() {
  QEventLoop probe;
  QTimer::singleShot(0, &probe, &QEventLoop::quit);
  return probe.exec() != -1;
}

// Runs the queued events and clears an exit request they leave: a test that
// closes the program's composition and starts it again calls it between.
inline void ClearKeptExit() {
  LocalLoopRuns();
  if (LocalLoopRuns())
    return;
  QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

class TEventLoopReset : public ::testing::EmptyTestEventListener {
public:
  void OnTestEnd(const ::testing::TestInfo &) override { ClearKeptExit(); }
};

// Installs the reset for every test of the executable (gtest owns it).
inline void InstallEventLoopReset() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TEventLoopReset);
}

} // namespace testsupport
