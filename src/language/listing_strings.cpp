// The fill of the listing texts.
#include "language/listing_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TListingStrings)
