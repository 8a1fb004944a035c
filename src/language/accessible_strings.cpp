// The fill of the texts assistive technology reads.
#include "language/accessible_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TAccessibleStrings)
