// Waits for a window's state that the platform brings about (exposed on its
// screen, the active window), on the event loop instead of QTest's waits,
// which poll and give up after five seconds.
#pragma once

#include "support/wait_for.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace testsupport {

inline bool WaitForExposed(QWidget &Window) {
  return WaitUntil(
      [&Window] { return Window.windowHandle() && Window.windowHandle()->isExposed(); });
}

inline bool WaitForActive(QWidget &Window) {
  return WaitUntil([&Window] { return QApplication::activeWindow() == Window.window(); });
}

} // namespace testsupport
