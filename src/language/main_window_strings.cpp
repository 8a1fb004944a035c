// The fill of the main window's caption table.
#include "language/main_window_strings.h"

KV_TEXT_RECORD_FILL(TMainFormStrings)

void TMainFormStrings::BuildTexts() {}
