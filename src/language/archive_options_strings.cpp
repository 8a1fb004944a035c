// The fill of the archive options dialogue's texts.
#include "language/archive_options_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TArchiveOptionsFormStrings)
