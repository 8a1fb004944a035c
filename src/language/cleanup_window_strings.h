// The captions of the clean-up window, which lists the steps of the
// program's ordered close while the I/O cleaner is on.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TCleanUpWindowCaptions(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Cleanup") \
  TEXT(Label1, "{ProductTitle} is cleaning up ...")
// clang-format on

struct TCleanUpWindowCaptions {
  KV_TEXT_RECORD(TCleanUpWindowCaptions)
};
inline std::shared_ptr<const TCleanUpWindowCaptions> CleanUpWindowCaptions() {
  return TTextRecordHolder<TCleanUpWindowCaptions>::Current();
}
