// The fill of the low-memory question's texts.
#include "language/memory_low_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TMemoryLowStrings)
