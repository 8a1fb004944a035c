// The fill of the clean-up window's captions.
#include "language/cleanup_window_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TCleanUpWindowCaptions)
