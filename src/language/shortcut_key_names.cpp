// The fill of the shortcut key names.
#include "language/shortcut_key_names.h"

KV_TEXT_RECORD_FILL_PLAIN(TTranslateShortCutText)
