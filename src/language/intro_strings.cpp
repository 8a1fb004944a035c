// The fill of the introduction window's texts.
#include "language/intro_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TIntroStrings)
