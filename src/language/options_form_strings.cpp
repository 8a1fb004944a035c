// The fill of the options window's texts.
#include "language/options_form_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TFormOptionsStrings)
