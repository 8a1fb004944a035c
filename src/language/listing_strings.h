// The texts of a run's listing and planning: folders that could not be read,
// special files left out, and destination entries kept because their source
// folder could not be read.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TListingStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(FolderNotReadable, "Could not read directory") \
  TEXT(SpecialFileSkipped, "Skipped (socket, pipe or device file)") \
  TEXT(NotDeletedSourceNotReadable, "Not deleted because its source directory could not be read")
// clang-format on

struct TListingStrings {
  KV_TEXT_RECORD(TListingStrings)
};

inline std::shared_ptr<const TListingStrings> ListingStrings() {
  return TTextRecordHolder<TListingStrings>::Current();
}
