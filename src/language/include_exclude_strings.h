// The texts of the include/exclude editor (the window in which the files and
// folders of a profile's include or exclude list are ticked).
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TIncludeExcludeFormStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Select files and directories") \
  TEXT(OK, "OK") \
  TEXT(Cancel, "Cancel") \
  TEXT(CreatingDirectoryList, "Creating directory list. Please be patient ...") \
  TEXT(FolderType, "Folder") \
  TEXT(FileType, "File") \
  TEXT(SuffixFileType, "%s file")
// clang-format on

struct TIncludeExcludeFormStrings {
  KV_TEXT_RECORD(TIncludeExcludeFormStrings)
};
inline std::shared_ptr<const TIncludeExcludeFormStrings> IncludeExcludeFormStrings() {
  return TTextRecordHolder<TIncludeExcludeFormStrings>::Current();
}
