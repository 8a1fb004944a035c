// The fill of the quick copy window's texts.
#include "language/quick_copy_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TQuickCopyFormStrings)
