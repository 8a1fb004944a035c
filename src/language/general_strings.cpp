// The fill of the general texts: the translated fields, then the built ones.
#include "language/general_strings.h"

KV_TEXT_RECORD_FILL(TGeneralStrings)

void TGeneralStrings::BuildTexts() {
  StepXOfY = Step + QStringLiteral(" %d ") + Of_ + QStringLiteral(" %d");
  CancelHint = Cancel;
  OKHint = OK;
  UsageInfoCaptions[2] = QString(DiffVariables::ProductTitle);
}
