// The fill of the export and import wizards' texts.
#include "language/profiles_transfer_texts.h"

KV_TEXT_RECORD_FILL_PLAIN(TProfilesTransferTexts)
