// The fill of the small windows' texts.
#include "language/small_window_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TProgressTrayStrings)
KV_TEXT_RECORD_FILL_PLAIN(TNewDriveInfoStrings)
KV_TEXT_RECORD_FILL_PLAIN(TCleanUpStrings)
