// The fill of the update windows' caption tables.
#include "language/update_window_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TFormUpdateAboutStrings)
KV_TEXT_RECORD_FILL_PLAIN(TFormUpdateDetailsStrings)
KV_TEXT_RECORD_FILL_PLAIN(TFormUpdateAvailableStrings)
