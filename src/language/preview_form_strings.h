// The texts of the preview window a run shows before it copies (and for a
// dry run): menu, labels, column titles, legend, warning line and buttons.
// The run-specific lines (caption, summaries, disk-space note) are built from
// TGeneralStrings.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TPreviewFormStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(ExcludeItem, "Exclude this item") \
  TEXT(ExcludeSelectedItems, "Exclude all selected items") \
  TEXT(ExcludeAllItemsOfThisType, "Exclude all items of this type") \
  TEXT(Open, "Open") \
  TEXT(SourceLabel, "Source:") \
  TEXT(DestinationLabel, "Destination:") \
  TEXT(ColumnSource, "Source") \
  TEXT(ColumnSize, "Size") \
  TEXT(ColumnLastChange, "Last change") \
  TEXT(ColumnAction, "Action") \
  TEXT(ColumnDestination, "Destination") \
  TEXT(CloseAdvice, "Close advice") \
  TEXT(Legend, "Legend") \
  TEXT(LegendDeleted, "File or directory will be deleted") \
  TEXT(LegendDestinationNewer, "Destination file is newer than the source file") \
  TEXT(LegendIgnored, "File or directory will be ignored") \
  TEXT(LegendToDestination, "File will be copied/moved from source to destination") \
  TEXT(LegendToSource, "File will be copied/moved from destination to source") \
  TEXT(NewerDataWarning, "<b><fc:223>Warning:</fc></b> more recent data will be replaced by older data!") \
  TEXT(DontShowAgain, "Do not show this window again") \
  TEXT(OK, "OK") \
  TEXT(Cancel, "Cancel")
// clang-format on

struct TPreviewFormStrings {
  KV_TEXT_RECORD(TPreviewFormStrings)
};
inline std::shared_ptr<const TPreviewFormStrings> PreviewFormStrings() {
  return TTextRecordHolder<TPreviewFormStrings>::Current();
}
