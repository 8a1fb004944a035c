// The fill of the start-up's texts.
#include "language/startup_texts.h"

KV_TEXT_RECORD_FILL_PLAIN(TStartUpStrings)
