// The main window's seam for tests. No program includes this header.
#pragma once

#include "app/gui/main_window.h"

struct TMainWindowSeams {
  // The queue the window's run, stop, pause and close commands go to: Queue
  // in place of the window's own.
  static void ReplaceProfileRunQueue(TKovraMainForm &Window, TProfileRunQueue &Queue) {
    Window.FQueue = &Queue;
  }
};
