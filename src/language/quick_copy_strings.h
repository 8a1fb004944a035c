// The texts of the quick copy window. Its mode list takes the copy modes'
// names and one-line descriptions from TGeneralTables.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TQuickCopyFormStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "QuickCopy") \
  TEXT(Headline, "Fast processing of directories and files") \
  TEXT(DropHint, "Drag and drop directory path into input fields") \
  TEXT(SourceDirectory, "Source directory:") \
  TEXT(DestinationDirectory, "Destination directory:") \
  TEXT(Mode, "Mode:") \
  TEXT(ShowArchiveOptions, "Show advanced archive options") \
  TEXT(Tip, "<b>Tip:</b> QuickCopy profiles are not visible<br>in the profile list and are<br>deleted after termination.") \
  TEXT(BrowseTitle, "Select a directory") \
  TEXT(OK, "OK") \
  TEXT(Cancel, "Cancel")
// clang-format on

struct TQuickCopyFormStrings {
  KV_TEXT_RECORD(TQuickCopyFormStrings)
};
inline std::shared_ptr<const TQuickCopyFormStrings> QuickCopyFormStrings() {
  return TTextRecordHolder<TQuickCopyFormStrings>::Current();
}
