// The texts of the low-memory question a large run asks when free physical
// memory runs short (its message and log line live in TGeneralStrings).
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TMemoryLowStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Low system memory (RAM)") \
  TEXT(ReadAndUnderstood, "I read and understood the text above") \
  TEXT(ContinueProcess, "Continue process") \
  TEXT(StopProcess, "Stop process")
// clang-format on

struct TMemoryLowStrings {
  KV_TEXT_RECORD(TMemoryLowStrings)
};
inline std::shared_ptr<const TMemoryLowStrings> MemoryLowStrings() {
  return TTextRecordHolder<TMemoryLowStrings>::Current();
}
