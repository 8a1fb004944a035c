// The fill of the mail sender's two records.
#include "language/sendmail_strings.h"

KV_TEXT_RECORD_FILL(TMailSenderGeneralStrings)
KV_TEXT_RECORD_FILL(TSendMailMainFormStrings)

void TMailSenderGeneralStrings::BuildTexts() {}
void TSendMailMainFormStrings::BuildTexts() {}
