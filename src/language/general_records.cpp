// The fill of the six small records of the general texts.
#include "language/general_records.h"

KV_TEXT_RECORD_FILL(TCleanUpFormStrings)
KV_TEXT_RECORD_FILL(TProfileGroupStrings)
KV_TEXT_RECORD_FILL(TProfileColumnStrings)
KV_TEXT_RECORD_FILL(TFileComparisonStrings)
KV_TEXT_RECORD_FILL(TDriveStrings)
KV_TEXT_RECORD_FILL(TRemovableMediaOptionStrings)

void TCleanUpFormStrings::BuildTexts() {}
void TProfileGroupStrings::BuildTexts() {}
void TProfileColumnStrings::BuildTexts() {}
void TFileComparisonStrings::BuildTexts() {}
void TDriveStrings::BuildTexts() {}

void TRemovableMediaOptionStrings::BuildTexts() {
  DriveLetterDestination = DriveLetterSource;
  DriveLabelDestination = DriveLabelSource;
}
