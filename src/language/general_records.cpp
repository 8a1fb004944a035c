// The fill of the five small records of the general texts.
#include "language/general_records.h"

KV_TEXT_RECORD_FILL_PLAIN(TCleanUpFormStrings)
KV_TEXT_RECORD_FILL_PLAIN(TProfileGroupStrings)
KV_TEXT_RECORD_FILL_PLAIN(TProfileColumnStrings)
KV_TEXT_RECORD_FILL_PLAIN(TFileComparisonStrings)
KV_TEXT_RECORD_FILL(TRemovableMediaOptionStrings)

void TRemovableMediaOptionStrings::BuildTexts() {
  DriveLetterDestination = DriveLetterSource;
  DriveLabelDestination = DriveLabelSource;
}
