// The language subsystem's seam for tests. No program includes this header.
#pragma once

#include "language/text_source.h"

#include <utility>

struct TTextSourceSeams {
  // Every lookup of Source is reported to Recorder; none switches it off.
  static void SetRecorder(TTextSource &Source, TTextSource::TLookupRecorder Recorder) {
    Source.FRecorder = std::move(Recorder);
  }
};
