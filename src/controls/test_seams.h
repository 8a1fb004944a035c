// The controls' seam for tests. No program includes this header.
#pragma once

#include "controls/text_fader.h"

struct TTextFaderSeams {
  // How many times the fader went through its lines since it was started.
  static int RepeatedCount(const TTextFaderCore &Fader) { return Fader.FRepeatedCount; }
};
