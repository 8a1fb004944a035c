// The fill of the updater program's texts.
#include "language/updater_program_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TUpdaterGeneralStrings)
