// The fill of the include/exclude editor's texts.
#include "language/include_exclude_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TIncludeExcludeFormStrings)
