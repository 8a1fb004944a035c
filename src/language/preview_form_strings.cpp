// The fill of the preview window's texts.
#include "language/preview_form_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TPreviewFormStrings)
