// The fill of the main window's caption table and the group dialogue's.
#include "language/main_window_strings.h"

KV_TEXT_RECORD_FILL(TMainFormStrings)

void TMainFormStrings::BuildTexts() {}

KV_TEXT_RECORD_FILL_PLAIN(TFormGroupAddEditStrings)
